#include "editor/statefilechooser.h"

#include "state/emulators.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StateFileChooser", text);
}

} // namespace

QStringList StateFileFilters()
{
    QStringList every;
    QStringList each;
    for (const Process::Emulator& emulator : Process::Emulators()) {
        every << emulator.slotPatterns;
        each << QStringLiteral("%1 (%2)").arg(emulator.statesTitle, emulator.slotPatterns.join(u' '));
    }
    return QStringList{tr("Save states (%1)").arg(every.join(u' '))} + each + QStringList{tr("All files (*)")};
}

QList<QUrl> StateFolderPlaces()
{
    QList<QUrl> places{QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& folder : Process::ExistingStateFolders())
        places << QUrl::fromLocalFile(folder);
    return places;
}

QString NewestStateFolder()
{
    QStringList patterns;
    for (const Process::Emulator& emulator : Process::Emulators())
        patterns << emulator.slotPatterns;
    QString newest;
    QDateTime newestTime;
    for (const QString& folder : Process::ExistingStateFolders()) {
        const QFileInfoList states = QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Time);
        if (!states.isEmpty() && (newestTime.isNull() || states.constFirst().lastModified() > newestTime)) {
            newest = folder;
            newestTime = states.constFirst().lastModified();
        }
    }
    return newest;
}

QString DialogStateFileChooser::chooseStateFile(QWidget* parent, const QString& startFolder)
{
    QFileDialog OSdlg(parent);
    OSdlg.setObjectName(QStringLiteral("OSdlg"));
    OSdlg.setAcceptMode(QFileDialog::AcceptOpen);
    OSdlg.setFileMode(QFileDialog::ExistingFile);
    OSdlg.setNameFilters(StateFileFilters());
    OSdlg.setSidebarUrls(StateFolderPlaces());
    const QString start = startFolder.isEmpty() ? NewestStateFolder() : startFolder;
    if (!start.isEmpty())
        OSdlg.setDirectory(start);
    if (OSdlg.exec() != QDialog::Accepted || OSdlg.selectedFiles().isEmpty())
        return {};
    return OSdlg.selectedFiles().constFirst();
}
