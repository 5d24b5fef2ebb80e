#pragma once

#include "state/fileio.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Why opening or saving a state did not happen, as a value: what went wrong, the
// system's error number where it said why, and what the file turned out to be. The
// words a player reads are made from it in one place, by Describe().
namespace Process {

enum class FileCommand { Open, Save, Restore };

enum class ProblemKind {
    SystemError,          // error says why (no space left, ...)
    Gone,                 // there is no such file or folder (any more); error says which
    FolderNotFlushed,     // error: the file was written, but its folder could not be flushed
    NoPermissionToRead,
    NoPermissionToChange, // the user may not write the file
    ReadOnly,             // the file has no write permission for anyone
    Folder,
    NotRegularFile,       // a device, a pipe or a socket
    NotAState,            // detail: what the file is instead, as a clause
    BrokenState,          // detail: what is wrong inside it, as a clause
    TooShort,             // first: the file's size; second: the last byte the party needs
    EndsBeforeSave,       // first: the file's size; second: the last byte a save writes
    ExperienceOutOfRange, // first: the member; second: the total
    ChangedOnDisk,        // the party differs from what was loaded
    ChangedWhileSaving,
    ChangedWhileReading,
    TemporaryCopy,        // error, with detail the folder where the copy was to go
    AttributeNotKept,     // error, with detail the attribute's name
    PermissionsNotKept,   // error
    CopyNotWhole,
    OutOfMemory,
    Unexpected,           // detail: what the exception said, when anything
    BackupNotAState,      // detail: what the bytes to restore are instead
    TooLarge,             // first: the file's size; second: the most that is read
};

struct FileProblem
{
    ProblemKind kind = ProblemKind::Unexpected;
    int error = 0;
    QString detail;
    qint64 first = 0;
    qint64 second = 0;

    // An error the system gave; "no such file or folder" is a kind of its own.
    static FileProblem system(int error)
    {
        return {isGoneError(error) ? ProblemKind::Gone : ProblemKind::SystemError, error, {}, 0, 0};
    }
    static bool isGoneError(int error);
    static FileProblem of(ProblemKind kind, QString detail = {}) { return {kind, 0, std::move(detail), 0, 0}; }
    static FileProblem sizes(ProblemKind kind, qint64 first, qint64 second) { return {kind, 0, {}, first, second}; }
};

// The outcome of reading or writing a state file.
struct FileResult
{
    FileCommand command = FileCommand::Open;
    QString fileName;
    std::optional<FileProblem> problem; // none: it worked
    FileIo::Stamp written;              // after a save or a restore that wrote: the file as it left it

    bool ok() const { return !problem.has_value(); }
    bool changedOnDisk() const { return problem && problem->kind == ProblemKind::ChangedOnDisk; }
    // The file is not there (deleted, moved or renamed, or its folder gone).
    bool gone() const { return problem && problem->kind == ProblemKind::Gone; }
    // The new content is in the file's place, whatever else went wrong after.
    bool wrote() const { return !problem || problem->kind == ProblemKind::FolderNotFlushed; }
    // The message for the player, naming the file; empty when it worked.
    QString message() const;

    static FileResult success(FileCommand command, const QString& fileName) { return {command, fileName, {}, {}}; }
    static FileResult failure(FileCommand command, const QString& fileName, FileProblem problem)
    {
        return {command, fileName, std::move(problem), {}};
    }
};

// "Cannot open "<file>": <why>." or "Cannot save into "<file>": <why>. The file was
// not changed."
QString Describe(FileCommand command, const QString& fileName, const FileProblem& problem);

// The open state is no longer where it was loaded from: "<file> is no longer on
// disk: ...".
QString DescribeGoneWhileOpen(const QString& fileName);

// The reason alone, as a clause: "there is no space left on the device".
QString Reason(const FileProblem& problem);

} // namespace Process
