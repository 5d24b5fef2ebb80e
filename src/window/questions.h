// The questions the editor asks before something that cannot be undone.
#pragma once

#include "files/fileproblem.h"

#include <QMessageBox>
#include <QString>

#include <vector>

class QWidget;

// The questions the editor asks before it goes on with something that cannot be
// undone.
namespace Questions {

struct Choice
{
    QString text; // the button's caption, with its access key ("&Save")
    QMessageBox::ButtonRole role;
};

struct Question
{
    QString text; // shown as plain text, so file names show as they are
    std::vector<Choice> choices;
    int defaultChoice = 0; // pressed by Enter
    int escapeChoice = 0;  // pressed by Escape and by closing the box
};

// Asks the question in a modal message box over parent; returns the index of the
// choice the user made.
int ask(QWidget* parent, const Question& question);

enum class SaveChanges { Save, Discard, Cancel };

// "Save changes to <file name>?" before unsaved edits would be thrown away. Only the
// file's name is shown, not its folder. Escape cancels.
SaveChanges askSaveChanges(QWidget* parent, const QString& filePath);

enum class ChangedOnDisk { Overwrite, Cancel };

// Before a save would overwrite a state whose party another program (the emulator)
// changed since it was loaded. Only the file's name is shown. Cancel is the default
// and the Escape button: overwriting throws the other program's party away.
ChangedOnDisk askOverwriteChanged(QWidget* parent, const QString& filePath);

enum class NewerOnDisk { Reload, KeepMyEdits };

// When the emulator saved into the open slot while the editor holds unsaved edits.
// Only the file's name is shown. Keeping the edits is the default and the Escape
// button: reloading throws them away.
NewerOnDisk askReloadNewer(QWidget* parent, const QString& filePath);

// The same two questions for a game running in RetroArch, named as RetroArch
// reports it: the party changed in the game since the editor read it.
ChangedOnDisk askOverwriteChangedInGame(QWidget* parent, const QString& gameName);
NewerOnDisk askReloadNewerInGame(QWidget* parent, const QString& gameName);

// A note the player reads before the editor goes on: OK, the default, goes on;
// Cancel (and Escape) does not. True for OK.
bool acknowledgeNote(QWidget* parent, const QString& note);

enum class WithoutBackup { Write, Cancel };

// Before a save or a restore whose backup of the file as it is could not be kept:
// why (a sentence naming the state and the cause), then whether to write all the
// same. Cancel is the default and the Escape button: without the backup the file
// as it is could not be had back.
WithoutBackup askWriteWithoutBackup(QWidget* parent, SaveStates::FileCommand command, const QString& filePath,
                                    const QString& why);

} // namespace Questions
