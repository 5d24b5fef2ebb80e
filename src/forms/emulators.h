// The emulators whose states the editor reads, and what players read about them.
#pragma once

#include "forms/stateform.h"

#include <QString>
#include <QStringList>

#include <vector>

// The emulators whose states the editor reads, in one table: what players call
// them, what they name their slot files, where they keep them, and the forms
// their states take. Everything a player reads about them (the open dialog's
// filters and folders, the sentence of a refusal, --help, the manual page and
// README's table, the file type) is made from it, so adding an emulator is one
// form file under kinds/ (and in its build list) and one row in emulators.cpp,
// which declares the form's function above the table.
namespace SaveStates {

struct Emulator
{
    QString name;          // "RetroArch"
    QStringList cores;     // of a front end: the cores whose states are read
    QString versions;      // which versions write what the editor reads, for people (in English)
    QString statesTitle;   // the open dialog's filter: "RetroArch states"
    QStringList slotPatterns; // file name patterns of its slots: "*.state", "*.state?"
    QString slotNames;     // the same for people: "Game.state, Game.state1 to Game.state9"
    // Where it keeps states unless told otherwise, "~/" for the home folder and
    // "$XDG_CONFIG_HOME/" for the configuration folder; only some exist on a computer.
    QStringList folders;
    QString foldersNote;   // more about where the states are, for people (in English); may be empty
    // Folders inside those that hold the states of one core each (names as
    // patterns: "bsnes*"), where the emulator sorts states by core.
    QStringList coreFolders;
    // Only these get a file type of their own: the states of other emulators
    // may belong to any console, so file managers would offer the editor for
    // every game's states.
    bool ownFileType = false;
    // Every form its states can take, outside in.
    std::vector<const StateForm*> forms;
};

// The table, in the order players see it.
const std::vector<Emulator>& Emulators();

// Every form of every emulator, each once.
const std::vector<const StateForm*>& AllStateForms();

// A list for people: "a, b and c". lastJoin, translated, joins the last item to
// the others ("%1 and %2", "%1 or %2").
QString Listed(const QStringList& items, const QString& lastJoin);

// "RetroArch (bsnes, bsnes 2014, ... or Beetle bsnes core)"
QString EmulatorTitle(const Emulator& emulator);

// "the editor reads states of RetroArch (bsnes, ... core), Snes9x, Mednafen, Mesen 2
// and ZSNES", for messages.
QString WhatTheEditorReads();

// The folders of Emulators() that exist here, with their core folders, as
// absolute paths; home and configHome stand for "~/" and "$XDG_CONFIG_HOME/".
QStringList ExistingStateFolders(const QString& home, const QString& configHome);
// The same for the user running the editor.
QStringList ExistingStateFolders();

} // namespace SaveStates
