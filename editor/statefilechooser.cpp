#include "editor/statefilechooser.h"

#include <QFileDialog>

QString DialogStateFileChooser::chooseStateFile(QWidget* parent, const QString& startFolder)
{
    QFileDialog OSdlg(parent);
    OSdlg.setObjectName(QStringLiteral("OSdlg"));
    OSdlg.setAcceptMode(QFileDialog::AcceptOpen);
    OSdlg.setFileMode(QFileDialog::ExistingFile);
    OSdlg.setNameFilter(QStringLiteral("Zsnes States (*.zs*)"));
    if (!startFolder.isEmpty())
        OSdlg.setDirectory(startFolder);
    if (OSdlg.exec() != QDialog::Accepted || OSdlg.selectedFiles().isEmpty())
        return {};
    return OSdlg.selectedFiles().constFirst();
}
