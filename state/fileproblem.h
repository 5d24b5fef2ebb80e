#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Why opening or saving a state did not happen, as a value: what went wrong, the
// system's error number where it said why, and what the file turned out to be. The
// words a player reads are made from it in one place, by Describe().
namespace Process {

enum class FileCommand { Open, Save, Restore };

enum class ProblemKind {
    SystemError,          // error says why (no such file, no space left, ...)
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

    static FileProblem system(int error) { return {ProblemKind::SystemError, error, {}, 0, 0}; }
    static FileProblem of(ProblemKind kind, QString detail = {}) { return {kind, 0, std::move(detail), 0, 0}; }
    static FileProblem sizes(ProblemKind kind, qint64 first, qint64 second) { return {kind, 0, {}, first, second}; }
};

// The outcome of reading or writing a state file.
struct FileResult
{
    FileCommand command = FileCommand::Open;
    QString fileName;
    std::optional<FileProblem> problem; // none: it worked

    bool ok() const { return !problem.has_value(); }
    bool changedOnDisk() const { return problem && problem->kind == ProblemKind::ChangedOnDisk; }
    // The message for the player, naming the file; empty when it worked.
    QString message() const;

    static FileResult success(FileCommand command, const QString& fileName) { return {command, fileName, {}}; }
    static FileResult failure(FileCommand command, const QString& fileName, FileProblem problem)
    {
        return {command, fileName, std::move(problem)};
    }
};

// "Cannot open "<file>": <why>." or "Cannot save into "<file>": <why>. The file was
// not changed."
QString Describe(FileCommand command, const QString& fileName, const FileProblem& problem);

// The reason alone, as a clause: "there is no space left on the device".
QString Reason(const FileProblem& problem);

} // namespace Process
