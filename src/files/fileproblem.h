// Why a command on a state file or its backups did not happen, as a value.
#pragma once

#include "files/fileio.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

// Why opening or saving a state, or keeping, listing or reading its backups, did not
// happen, as a value: what went wrong, the system's error number where it said why,
// and what the file turned out to be. The words a player reads are made from it in
// one place, by Describe().
namespace SaveStates {

enum class FileCommand { Open, Save, Restore, KeepBackup, ListBackups, ReadBackup };

// Each way a command can fail, with the facts its sentence needs and nothing else.
// Reason() words them. A path is shown with native separators.
namespace Problems {

struct SystemError { int error; };          // the system said why (no space left, ...)
struct Gone { int error; };                 // there is no such file or folder (any more)
struct FolderNotFlushed { int error; };     // the file was written, but its folder could not be flushed
struct NoPermissionToRead {};
struct NoPermissionToChange {};             // the user may not write the file
struct ReadOnly {};                         // the file has no write permission for anyone
struct Folder {};
struct NotRegularFile {};                   // a device, a pipe or a socket
struct NotAState { QString what; };         // what the file is instead, as a clause
struct BrokenState { QString what; };       // what is wrong inside it, as a clause
struct TooShort { qint64 size; qint64 partyEnd; };
struct EndsBeforeSave { qint64 size; qint64 saveEnd; };
struct ExperienceOutOfRange { int member; qint64 total; qint64 most; };
struct ChangedOnDisk {};                    // the party differs from what was loaded
struct ChangedWhileSaving {};
struct ChangedWhileReading {};
struct TemporaryCopy { int error; QString folder; };
struct AttributeNotKept { int error; QString attribute; };
struct PermissionsNotKept { int error; };
struct CopyNotWhole {};
struct OutOfMemory {};
struct Unexpected { QString what = {}; };   // what the exception said, when anything
struct BackupNotAState { QString what; };   // what the bytes to restore are instead
struct TooLarge { qint64 size; qint64 most; };

// The backup store's.
struct NoFileName {};                       // the state's path names no file
struct BackupTooLarge { qint64 size; qint64 most; };
struct NoDataFolder {};                     // the system names no place for the program's data
struct FileAsBackupFolder { QString file; };
struct BackupFolderNotMade { int error; QString folder; };
struct BackupFolderNotOpened { int error; QString folder; };
struct BackupFolderNotPrivate { int error; QString folder; };
struct BackupFolderBusy { QString folder; }; // another editor is writing into it
struct BackupFolderNotLocked { int error; QString folder; };
struct StateFolderNotMade { int error; QString backupFolder; };
struct StateFolderNotOpened { int error; QString backupFolder; };
struct FolderNotRead { int error; QString folder; };
struct ChecksumsNotRead { int error; QString file; };
struct BackupNotWritten { int error; QString folder; };
struct SecondFull { QString folder; qint64 most; }; // the numbers of backups kept within one second
struct BackupFolderGone { int error; };     // the folder of a backup cannot be opened
struct BackupIsLink {};
struct BackupIsFolder {};
struct BackupNotRegular {};                 // a device, a pipe or a socket
struct BackupNotRead { int error; };
struct BackupChangedWhileRead {};
struct BackupChecksumNotRead { int error; QString file; };
struct NoChecksum { QString file; };
struct BackupDamaged { qint64 size; };

// Notices: the backup was kept, but the player may want to know this.
struct OldBackupNotRemoved { int error; QString backup; };
struct LargerThanAllBackups { qint64 size; qint64 most; };

} // namespace Problems

using FileProblem = std::variant<Problems::SystemError, Problems::Gone, Problems::FolderNotFlushed,
    Problems::NoPermissionToRead, Problems::NoPermissionToChange, Problems::ReadOnly, Problems::Folder,
    Problems::NotRegularFile, Problems::NotAState, Problems::BrokenState, Problems::TooShort, Problems::EndsBeforeSave,
    Problems::ExperienceOutOfRange, Problems::ChangedOnDisk, Problems::ChangedWhileSaving,
    Problems::ChangedWhileReading, Problems::TemporaryCopy, Problems::AttributeNotKept, Problems::PermissionsNotKept,
    Problems::CopyNotWhole, Problems::OutOfMemory, Problems::Unexpected, Problems::BackupNotAState, Problems::TooLarge,
    Problems::NoFileName, Problems::BackupTooLarge, Problems::NoDataFolder, Problems::FileAsBackupFolder,
    Problems::BackupFolderNotMade, Problems::BackupFolderNotOpened, Problems::BackupFolderNotPrivate,
    Problems::BackupFolderBusy, Problems::BackupFolderNotLocked, Problems::StateFolderNotMade,
    Problems::StateFolderNotOpened, Problems::FolderNotRead, Problems::ChecksumsNotRead, Problems::BackupNotWritten,
    Problems::SecondFull, Problems::BackupFolderGone, Problems::BackupIsLink, Problems::BackupIsFolder,
    Problems::BackupNotRegular, Problems::BackupNotRead, Problems::BackupChangedWhileRead,
    Problems::BackupChecksumNotRead, Problems::NoChecksum, Problems::BackupDamaged, Problems::OldBackupNotRemoved,
    Problems::LargerThanAllBackups>;

// An error the system gave; "no such file or folder" is a kind of its own.
FileProblem SystemProblem(int error);

// Whether problem is of the kind Kind: Is<Problems::Gone>(problem).
template <typename Kind>
bool Is(const FileProblem& problem)
{
    return std::holds_alternative<Kind>(problem);
}

// The outcome of reading or writing a state file: a problem or none, with what the
// message names (the command and the file), and the file a write left behind.
struct FileResult
{
    FileCommand command = FileCommand::Open;
    QString fileName;
    std::optional<FileProblem> problem; // none: it worked
    FileIo::Stamp written;              // after a save or a restore that wrote: the file as it left it

    bool ok() const { return !problem.has_value(); }
    bool changedOnDisk() const { return problem && Is<Problems::ChangedOnDisk>(*problem); }
    // The file is not there (deleted, moved or renamed, or its folder gone).
    bool gone() const { return problem && Is<Problems::Gone>(*problem); }
    // The new content is in the file's place, whatever else went wrong after.
    bool wrote() const { return !problem || Is<Problems::FolderNotFlushed>(*problem); }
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
// (OldBackupNotRemoved, LargerThanAllBackups) is a whole sentence of its own.
QString Reason(const FileProblem& problem);

} // namespace SaveStates
