// Why a command on a state file or its backups did not happen, as a value.
#pragma once

#include "files/fileio.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Why opening or saving a state, or keeping, listing or reading its backups, did not
// happen, as a value: what went wrong, the system's error number where it said why,
// and what the file turned out to be. The words a player reads are made from it in
// one place, by Describe().
namespace SaveStates {

enum class FileCommand { Open, Save, Restore, KeepBackup, ListBackups, ReadBackup };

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

    // The backup store's. A detail that is a path is shown with native separators.
    NoFileName,              // the state's path names no file
    BackupTooLarge,          // first: the size; second: the most a backup may hold
    NoDataFolder,            // the system names no place for the program's data
    FileAsBackupFolder,      // detail: the file that is where the backup folder should be
    BackupFolderNotMade,     // error, with detail the folder that cannot be made or opened
    BackupFolderNotOpened,   // error, with detail the backup folder
    BackupFolderNotPrivate,  // error, with detail the backup folder
    BackupFolderBusy,        // detail: the backup folder, which another editor is writing into
    BackupFolderNotLocked,   // error, with detail the backup folder
    StateFolderNotMade,      // error, with detail the backup folder that was to hold the state's
    StateFolderNotOpened,    // error, with detail the backup folder that holds the state's
    FolderNotRead,           // error, with detail the folder whose names cannot be read
    ChecksumsNotRead,        // error, with detail the checksum file of a state's backups
    BackupNotWritten,        // error, with detail the folder it was to go into
    SecondFull,              // detail: the folder; first: how many backups one second may have
    BackupFolderGone,        // error: the folder of a backup cannot be opened
    BackupIsLink,
    BackupIsFolder,
    BackupNotRegular,        // a device, a pipe or a socket
    BackupNotRead,           // error
    BackupChangedWhileRead,
    BackupChecksumNotRead,   // error, with detail the name of the checksum file
    NoChecksum,              // detail: the name of the checksum file
    BackupDamaged,           // first: its size
    // Notices: the backup was kept, but the player may want to know this.
    OldBackupNotRemoved,     // error, with detail the backup
    LargerThanAllBackups,    // first: its size; second: the most all backups may take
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
// not changed."; for the backup commands, file is the state (KeepBackup,
// ListBackups) or the backup (ReadBackup).
QString Describe(FileCommand command, const QString& fileName, const FileProblem& problem);

// The open state is no longer where it was loaded from: "<file> is no longer on
// disk: ...".
QString DescribeGoneWhileOpen(const QString& fileName);

// The reason alone, as a clause: "there is no space left on the device". A notice
// is its own sentence.
QString Reason(const FileProblem& problem);

// A notice (OldBackupNotRemoved, LargerThanAllBackups) as a whole sentence.
QString DescribeNotice(const FileProblem& notice);

} // namespace SaveStates
