#pragma once

#include "state/editorstate.h"

#include <QString>

namespace Process {

// The outcome of reading or writing a state file: empty error means success.
struct FileResult
{
    QString error;
    // The save wrote nothing because the file no longer holds what was loaded.
    bool changedOnDisk = false;

    bool ok() const { return error.isEmpty(); }
    static FileResult success() { return {}; }
    static FileResult failure(const QString& message) { return {message}; }
};

// Reads the party block of a state file into state's Party and PartyExp, and
// remembers it with the file's size in state.OnDisk. The file is only read: one
// open that cannot block (a pipe or a device is refused, never waited on), one read.
// Refused, with state left exactly as it was: a file that is missing, unreadable,
// not a regular file, does not begin with the state signature, or is too short to
// hold the party. An empty file name does nothing.
FileResult LoadState(const QString& fileName, EditorState& state);

// Whether a save goes ahead when the file's size or party block differ from what
// state.OnDisk remembers.
enum class IfChangedOnDisk { Refuse, Overwrite };

// Writes state's party, then 999,999 gold when maxGold, then each member's
// experience total into the file, all at once: a copy of the file is patched beside
// it and renamed over it, so on any failure the file is byte for byte as it was and
// state keeps the user's edits. The file is checked as Load checks it, as it is on
// disk at save time. With Refuse, a file that changed since the load is left alone
// and the result says changedOnDisk. The copy keeps the file's permissions, owner
// and group (where this process may set them) and extended attributes; the memory
// used does not grow with the file. On success state holds the party as the file
// now holds it, read back from the copy before it replaced the state.
// An empty file name does nothing.
FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state,
                     IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse);

// Makes a write beyond the process's file-size limit fail with an error instead of
// ending the program with a signal. Called once at start.
void IgnoreFileSizeSignal();

} // namespace Process
