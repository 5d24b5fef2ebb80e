#pragma once

#include "state/editorstate.h"

#include <QString>

namespace Process {

// The outcome of reading or writing a state file: empty error means success.
struct FileResult
{
    QString error;

    bool ok() const { return error.isEmpty(); }
    static FileResult success() { return {}; }
    static FileResult failure(const QString& message) { return {message}; }
};

// Reads the party block of a state file into state's Party and PartyExp. The file is
// only read. On failure (missing, unreadable, a folder, too short to hold the party)
// state is left exactly as it was. An empty file name does nothing.
FileResult LoadState(const QString& fileName, EditorState& state);

// Writes state's party, then 999,999 gold when maxGold, then each member's
// experience total into the file, all at once: the new file replaces the old only
// when everything succeeded, so on failure the file is byte for byte as it was and
// state keeps the user's edits. On success the file is read back into state.
// An empty file name does nothing.
FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state);

} // namespace Process
