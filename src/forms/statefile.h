// Loading, saving and restoring a state file, each all or nothing.
#pragma once

#include "files/fileproblem.h"
#include "files/guarded.h"
#include "party/editorstate.h"

#include <QString>

#include <memory>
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
    // Its bytes, whole, read from the very descriptor the write replaces; refused
    // when it has more than limit of them.
    std::optional<FileProblem> readWhole(qint64 limit, QByteArray& bytes) const;

private:
    int m_fd;
    FileIo::Stamp m_stamp;
};

// A save or a restore that has passed every check and has its new content ready,
// holding the state file open as it inspected it. Nothing is written until commit:
// a backup of file() is kept first, so the backup holds exactly what goes.
class PreparedWrite
{
public:
    struct Parts; // what the checks found and the content they made

    explicit PreparedWrite(std::unique_ptr<Parts> parts);
    PreparedWrite(PreparedWrite&&) noexcept;
    PreparedWrite& operator=(PreparedWrite&&) noexcept;
    ~PreparedWrite();

    FileAboutToChange file() const;

    // Puts the new content in the file's place, all or nothing: a copy is written
    // beside the file, read back, given the file's permissions, owner, group (where
    // this process may set them) and extended attributes, and renamed over it if the
    // file is still what the checks saw; then the folder is flushed. On any failure
    // the file is byte for byte as it was and state keeps the player's edits. Once
    // the file holds the new content (wrote()), state holds its party, and the
    // result's written stamp names the file as the write left it; should the folder
    // not be flushed, the result says so although the file holds the new party.
    FileResult commit(EditorState& state) &&;

private:
    std::unique_ptr<Parts> m_parts;
};

// The first half of a save: writes state's party, then the gold of GoldToWrite
// (if any), then each member's experience total into work RAM, in the same form the
// file has (compressed stays compressed, every other block and byte stays as it
// is). The file is checked as Load checks it, as it is on disk now. With Refuse, a
// file whose party changed since the load is refused with ChangedOnDisk.
OrProblem<PreparedWrite> PrepareSave(const QString& fileName, bool maxGold, const EditorState& state,
                                     IfChangedOnDisk ifChanged);

// The first half of a restore: content, the bytes of a whole state file (a backup,
// say), to go in the file's place. Refused unless content is a state the editor
// reads and the file on disk is one too.
OrProblem<PreparedWrite> PrepareRestore(const QString& fileName, const QByteArray& content);

// A save without a backup: PrepareSave, then commit. An empty file name does
// nothing.
FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state,
                     IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse);

// A restore without a backup: PrepareRestore, then commit.
FileResult RestoreState(const QString& fileName, const QByteArray& content, EditorState& state);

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
