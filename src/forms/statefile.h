// Loading, saving and restoring a state file, each all or nothing.
#pragma once

#include "party/editorstate.h"
#include "files/fileproblem.h"

#include <QString>

#include <functional>
#include <optional>

namespace SaveStates {

// Reads the party of a state file into state's Party and PartyExp, and remembers
// what it saw in state.OnDisk. The file may be any state the editor reads (see
// unwrapping.h); it is only read: one open that cannot block (a pipe or a device
// is refused, never waited on), and no more than the form needs. Refused, with
// state left exactly as it was: a file that is missing, unreadable, not a regular
// file, not a state the editor reads, broken, or too short to hold the party. An
// empty file name does nothing.
FileResult LoadState(const QString& fileName, EditorState& state);

// Whether a save goes ahead when the party on disk differs from what state.OnDisk
// remembers.
enum class IfChangedOnDisk { Refuse, Overwrite };

// The state file that a save or a restore is about to replace, as its checks
// found it: for a backup of exactly what goes.
class FileAboutToChange
{
public:
    FileAboutToChange(int fd, const FileIo::Stamp& stamp);
    const FileIo::Stamp& stamp() const { return m_stamp; }
    // Its bytes, whole; refused when it has more than limit of them.
    std::optional<FileProblem> readWhole(qint64 limit, QByteArray& bytes) const;

private:
    int m_fd;
    FileIo::Stamp m_stamp;
};

// Called once a write has passed every check and before the file changes; a
// problem it returns stops the write, and the result carries it.
using BeforeWrite = std::function<std::optional<FileProblem>(const FileAboutToChange&)>;

// Writes state's party, then the gold of GoldToWrite (if any), then each member's
// experience total into work RAM, in the same form the file has (compressed stays
// compressed, every other block and byte stays as it is), all at once: a copy of
// the file is written beside it and renamed over it, so on any failure the file is
// byte for byte as it was and state keeps the user's edits. The file is checked as
// Load checks it, as it is on disk at save time. With Refuse, a file whose party
// changed since the load is left alone and the result says changedOnDisk(). The
// copy keeps the file's permissions, owner and group (where this process may set
// them) and extended attributes. On success state holds the party as the file
// now holds it, checked by reading the copy back before it replaced the state,
// and the result's written stamp names the file as the write left it. The folder
// is flushed after the rename; should that fail, the result's problem says so
// although the file holds the new party (wrote() is true). beforeWrite, when
// given, runs after every check, just before the copy is made.
// An empty file name does nothing.
FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state,
                     IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse, const BeforeWrite& beforeWrite = {});

// Puts content, the bytes of a whole state file (a backup, say), in the file's
// place, all or nothing, through the same copy as a save, which keeps the file's
// permissions, owner and attributes. Refused, writing nothing, unless content is a
// state the editor reads and the file on disk is one too. On success state holds
// the party of content. written and beforeWrite as for a save.
FileResult RestoreState(const QString& fileName, const QByteArray& content, EditorState& state,
                        const BeforeWrite& beforeWrite = {});

// The problem an open or a whole read found, none when it is Done; limit is the
// most that was to be read.
std::optional<FileProblem> ProblemOf(const FileIo::WholeFile& access, qint64 limit);

// The party of a whole state file's bytes, of any form the editor reads, into
// state, which stays as it was when they are no such state.
std::optional<FileProblem> ReadPartyFromBytes(const QByteArray& bytes, EditorState& state);

// Makes a write beyond the process's file-size limit fail with an error instead of
// ending the program with a signal. Called once at start.
void IgnoreFileSizeSignal();

} // namespace SaveStates
