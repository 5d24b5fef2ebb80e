#include "editor/statefilechooser.h"

#include <QFileDialog>

namespace {

// The names each emulator gives its slots: RetroArch Game.state, Game.state1 to
// Game.state9 and Game.state.auto; Snes9x Game.000 to Game.009 and its .oops and
// .undo backups; ZSNES Game.zst and Game.zs1 to Game.zs9.
const QString RetroArchNames = QStringLiteral("*.state *.state? *.state.auto");
const QString Snes9xNames = QStringLiteral("*.00? *.oops *.undo");
const QString ZsnesNames = QStringLiteral("*.zs*");

} // namespace

QStringList StateFileFilters()
{
    return {
        QStringLiteral("Save states (%1 %2 %3)").arg(RetroArchNames, Snes9xNames, ZsnesNames),
        QStringLiteral("RetroArch states (%1)").arg(RetroArchNames),
        QStringLiteral("Snes9x snapshots (%1)").arg(Snes9xNames),
        QStringLiteral("ZSNES states (%1)").arg(ZsnesNames),
        QStringLiteral("All files (*)"),
    };
}

QString DialogStateFileChooser::chooseStateFile(QWidget* parent, const QString& startFolder)
{
    QFileDialog OSdlg(parent);
    OSdlg.setObjectName(QStringLiteral("OSdlg"));
    OSdlg.setAcceptMode(QFileDialog::AcceptOpen);
    OSdlg.setFileMode(QFileDialog::ExistingFile);
    OSdlg.setNameFilters(StateFileFilters());
    if (!startFolder.isEmpty())
        OSdlg.setDirectory(startFolder);
    if (OSdlg.exec() != QDialog::Accepted || OSdlg.selectedFiles().isEmpty())
        return {};
    return OSdlg.selectedFiles().constFirst();
}
