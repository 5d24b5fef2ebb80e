// The open dialog: its filters and folders from the table of emulators.
#include "window/statefilechooser.h"

#include "forms/emulators.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

QStringList StateFileFilters()
{
    QStringList every;
    QStringList each;
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators()) {
        every << emulator.slotPatterns;
        each << QStringLiteral("%1 (%2)").arg(emulator.statesTitle, emulator.slotPatterns.join(u' '));
    }
    //: A filter of the open dialog. Keep "(%1)" as it is: the dialog reads the patterns inside the parentheses.
    return QStringList{QCoreApplication::translate("StateFileChooser", "Save states (%1)").arg(every.join(u' '))} + each
        //: A filter of the open dialog. Keep "(*)" as it is: the dialog reads the pattern inside the parentheses.
        + QStringList{QCoreApplication::translate("StateFileChooser", "All files (*)")};
}

QList<QUrl> StateFolderPlaces(const QStringList& stateFolders)
{
    QList<QUrl> places{QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& folder : stateFolders)
        places << QUrl::fromLocalFile(folder);
    return places;
}

QString NewestStateFolder(const QStringList& stateFolders)
{
    QStringList patterns;
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators())
        patterns << emulator.slotPatterns;
    QString newest;
    QDateTime newestTime;
    for (const QString& folder : stateFolders) {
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
    //: The title of the dialog that File > Load opens.
    OSdlg.setWindowTitle(QCoreApplication::translate("StateFileChooser", "Open Save State"));
    OSdlg.setAcceptMode(QFileDialog::AcceptOpen);
    OSdlg.setFileMode(QFileDialog::ExistingFile);
    OSdlg.setNameFilters(StateFileFilters());
    const QStringList stateFolders = SaveStates::ExistingStateFolders();
    OSdlg.setSidebarUrls(StateFolderPlaces(stateFolders));
    const QString start = startFolder.isEmpty() ? NewestStateFolder(stateFolders) : startFolder;
    if (!start.isEmpty())
        OSdlg.setDirectory(start);
    if (OSdlg.exec() != QDialog::Accepted || OSdlg.selectedFiles().isEmpty())
        return {};
    return OSdlg.selectedFiles().constFirst();
}
