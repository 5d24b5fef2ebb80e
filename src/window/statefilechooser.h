// How the editor asks for a state file to open.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// Asks the user for a state file to open. The editor's own chooser is the file
// dialog; tests put in one that answers without a dialog.
class StateFileChooser
{
public:
    virtual ~StateFileChooser() = default;
    // The chosen file, or an empty string when the user cancelled. The choice
    // starts in startFolder unless that is empty.
    virtual QString chooseStateFile(QWidget* parent, const QString& startFolder) = 0;
};

// The open dialog's filters, "Name (*.a *.b)": the one of all save states first,
// then one for each emulator, then all files.
QStringList StateFileFilters();

// The places the open dialog offers at its side: the home folder, then the folders
// where emulators keep their states that exist here (SaveStates::ExistingStateFolders).
QList<QUrl> StateFolderPlaces(const QStringList& stateFolders);

// Of those folders, the one with the most recently written state, where a player
// who has not opened a state yet most likely wants to start; empty when none has one.
QString NewestStateFolder(const QStringList& stateFolders);

// The open dialog: existing files, save states shown first, the emulators'
// folders at its side; without a folder to start in, it starts in the newest.
class DialogStateFileChooser : public StateFileChooser
{
public:
    QString chooseStateFile(QWidget* parent, const QString& startFolder) override;
};
