// The one place that words every problem with a file for the player.
#include "files/fileproblem.h"

#include "files/fileio.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
};

// A size limit as the player set it: "256 MiB", or in bytes when not whole MiB.
QString sizeText(qint64 bytes)
{
    //: A limit on backups' size from the settings, in mebibytes.
    if (bytes > 0 && bytes % (1 << 20) == 0)
        return Text::tr("%1 MiB").arg(bytes >> 20);
    //: A limit on backups' size from the settings, when it is not whole MiB.
    return Text::tr("%1 bytes").arg(bytes);
}

} // namespace

QString Reason(const FileProblem& problem)
{
    const QString system = FileIo::describe(problem.error);
    const QString path = QDir::toNativeSeparators(problem.detail);
    switch (problem.kind) {
    case ProblemKind::SystemError:
    case ProblemKind::Gone:
        return system;
    case ProblemKind::FolderNotFlushed:
        //: The file was written, but the system did not confirm that its folder's entries reached the disk.
        return Text::tr("its folder could not be flushed to disk: %1").arg(system);
    case ProblemKind::NoPermissionToRead:
        return Text::tr("you do not have permission to read it");
    case ProblemKind::NoPermissionToChange:
        return Text::tr("you do not have permission to change it");
    case ProblemKind::ReadOnly:
        return Text::tr("the file is read-only");
    case ProblemKind::Folder:
        return Text::tr("it is a folder, not a state file");
    case ProblemKind::NotRegularFile:
        return Text::tr("it is not a regular file but a device, a pipe or a socket, so it cannot be a save state");
    case ProblemKind::NotAState:
    case ProblemKind::BrokenState:
        return problem.detail;
    case ProblemKind::TooShort:
        return Text::tr("it has only %1 bytes, too few to hold the party, which ends at byte %2")
            .arg(problem.first)
            .arg(problem.second);
    case ProblemKind::EndsBeforeSave:
        return Text::tr("it has only %1 bytes, but saving writes up to byte %2").arg(problem.first).arg(problem.second);
    case ProblemKind::ExperienceOutOfRange:
        return Text::tr("member %1's experience %2 is outside 0 to %3")
            .arg(problem.first)
            .arg(problem.second)
            .arg(0xFFFFFF); // the largest total the record's three bytes hold
    case ProblemKind::ChangedOnDisk:
        return Text::tr("it has changed on disk since it was loaded");
    case ProblemKind::ChangedWhileSaving:
        return Text::tr("it changed while it was being saved (another program, perhaps the emulator, is "
                              "writing it). Try again in a moment");
    case ProblemKind::ChangedWhileReading:
        return Text::tr("it changed while it was being read (another program, perhaps the emulator, is "
                              "writing it). Try again in a moment");
    case ProblemKind::TemporaryCopy:
        switch (problem.error) {
        case EACCES:
        case EPERM:
            return Text::tr("the folder \"%1\" does not allow creating the temporary copy that a safe save needs")
                .arg(QDir::toNativeSeparators(problem.detail));
        case ENAMETOOLONG:
            return Text::tr("the name is too long for the temporary copy that a safe save needs");
        default:
            return Text::tr("the temporary copy that a safe save needs could not be made: %1").arg(system);
        }
    case ProblemKind::AttributeNotKept:
        return Text::tr("its extended attribute %1 could not be kept: %2").arg(problem.detail, system);
    case ProblemKind::PermissionsNotKept:
        return Text::tr("its permissions could not be kept: %1").arg(system);
    case ProblemKind::CopyNotWhole:
        return Text::tr("the copy did not come out whole");
    case ProblemKind::OutOfMemory:
        return Text::tr("there is not enough memory");
    case ProblemKind::BackupNotAState:
        return Text::tr("the backup is not a state this editor reads (%1)").arg(problem.detail);
    case ProblemKind::TooLarge:
        return Text::tr("at %1 bytes it is larger than the %2 bytes that are read of a file")
            .arg(problem.first)
            .arg(problem.second);
    case ProblemKind::NoFileName:
        //: The path given has no file name at its end.
        return Text::tr("it does not name a file");
    case ProblemKind::BackupTooLarge:
        return Text::tr("it has %1 bytes, more than the %2 a backup may hold")
            .arg(problem.first)
            .arg(sizeText(problem.second));
    case ProblemKind::NoDataFolder:
        return Text::tr("the system names no folder where this program may keep its data");
    case ProblemKind::FileAsBackupFolder:
        return Text::tr("\"%1\" is a file where the backup folder should be").arg(path);
    case ProblemKind::BackupFolderNotMade:
        return Text::tr("the backup folder \"%1\" cannot be made or opened: %2").arg(path, system);
    case ProblemKind::BackupFolderNotOpened:
        return Text::tr("the backup folder \"%1\" cannot be opened: %2").arg(path, system);
    case ProblemKind::BackupFolderNotPrivate:
        return Text::tr("the backup folder \"%1\" cannot be made private: %2").arg(path, system);
    case ProblemKind::BackupFolderBusy:
        //: Another running editor, not a copy of a file.
        return Text::tr("another copy of the editor is writing into the backup folder \"%1\". Try again in a moment")
            .arg(path);
    case ProblemKind::BackupFolderNotLocked:
        return Text::tr("the backup folder \"%1\" cannot be locked: %2").arg(path, system);
    case ProblemKind::StateFolderNotMade:
        //: "its folder": the folder that holds this state's backups, inside the backup folder.
        return Text::tr("its folder in the backup folder \"%1\" cannot be made or opened: %2").arg(path, system);
    case ProblemKind::StateFolderNotOpened:
        return Text::tr("its folder in the backup folder \"%1\" cannot be opened: %2").arg(path, system);
    case ProblemKind::FolderNotRead:
        return Text::tr("the folder \"%1\" cannot be read: %2").arg(path, system);
    case ProblemKind::ChecksumsNotRead:
        return Text::tr("the checksums of its backups, \"%1\", cannot be read: %2").arg(path, system);
    case ProblemKind::BackupNotWritten:
        return Text::tr("the backup cannot be written into the folder \"%1\": %2").arg(path, system);
    case ProblemKind::SecondFull:
        //: Backups of a state kept within the same second get numbers; the folder has used them all.
        return Text::tr("the folder \"%1\" already holds %n backups kept within the same second", nullptr,
                        static_cast<int>(problem.first))
            .arg(path);
    case ProblemKind::BackupFolderGone:
        //: Why a backup cannot be read: the folder that held it cannot be opened.
        return Text::tr("its folder cannot be opened: %1").arg(system);
    case ProblemKind::BackupIsLink:
        return Text::tr("it is a symbolic link, not a backup");
    case ProblemKind::BackupIsFolder:
        return Text::tr("it is a folder, not a backup");
    case ProblemKind::BackupNotRegular:
        return Text::tr("it is not a regular file");
    case ProblemKind::BackupNotRead:
        return Text::tr("reading it failed: %1").arg(system);
    case ProblemKind::BackupChangedWhileRead:
        //: "it" is a backup being read.
        return Text::tr("it changed while it was read");
    case ProblemKind::BackupChecksumNotRead:
        return Text::tr("its checksum cannot be read from %1: %2").arg(path, system);
    case ProblemKind::NoChecksum:
        return Text::tr("no checksum was recorded for it in %1, so it cannot be checked").arg(path);
    case ProblemKind::BackupDamaged:
        //: "it" is a backup: its bytes no longer match the checksum taken when it was kept.
        return Text::tr("it is damaged or cut short: its %1 bytes are not those it held when it was kept")
            .arg(problem.first);
    case ProblemKind::OldBackupNotRemoved:
    case ProblemKind::LargerThanAllBackups:
        return DescribeNotice(problem);
    case ProblemKind::Unexpected:
        return problem.detail.isEmpty() ? Text::tr("an unexpected error occurred")
                                        : Text::tr("an unexpected error occurred (%1)").arg(problem.detail);
    }
    Q_UNREACHABLE();
    return {};
}

QString Describe(FileCommand command, const QString& fileName, const FileProblem& problem)
{
    const QString file = QDir::toNativeSeparators(fileName);
    switch (command) {
    case FileCommand::Open:
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot open \"%1\": %2.").arg(file, Reason(problem));
    case FileCommand::Save:
        if (problem.kind == ProblemKind::Gone)
            return Text::tr("Cannot save into \"%1\": there is no such file any more (it was deleted, moved or "
                                  "renamed after it was loaded). Nothing was written.")
                .arg(file);
        if (problem.kind == ProblemKind::FolderNotFlushed)
            return Text::tr("\"%1\" now holds the edits, but the system could not confirm that they are safely on "
                            "disk: %2. Until a save succeeds, a power cut could bring back the state as it was.")
                .arg(file, FileIo::describe(problem.error));
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot save into \"%1\": %2. The file was not changed.").arg(file, Reason(problem));
    case FileCommand::Restore:
        if (problem.kind == ProblemKind::FolderNotFlushed)
            return Text::tr("\"%1\" now holds the backup, but the system could not confirm that it is safely on "
                            "disk: %2. Until a save succeeds, a power cut could bring back the state as it was.")
                .arg(file, FileIo::describe(problem.error));
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot restore \"%1\": %2. The file was not changed.").arg(file, Reason(problem));
    case FileCommand::KeepBackup:
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot keep a backup of \"%1\": %2.").arg(file, Reason(problem));
    case FileCommand::ListBackups:
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot list the backups of \"%1\": %2.").arg(file, Reason(problem));
    case FileCommand::ReadBackup:
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot read the backup \"%1\": %2.").arg(file, Reason(problem));
    }
    Q_UNREACHABLE();
    return {};
}

QString DescribeGoneWhileOpen(const QString& fileName)
{
    return Text::tr("\"%1\" is no longer on disk: it was deleted, moved or renamed. The party stays in the editor, "
                    "edits included; Save writes into it again once it is back.")
        .arg(QDir::toNativeSeparators(fileName));
}

bool FileProblem::isGoneError(int error)
{
    return FileIo::Stamp::isGone(error);
}

QString DescribeNotice(const FileProblem& notice)
{
    switch (notice.kind) {
    case ProblemKind::OldBackupNotRemoved:
        return Text::tr("The old backup \"%1\" could not be removed: %2.")
            .arg(QDir::toNativeSeparators(notice.detail), FileIo::describe(notice.error));
    case ProblemKind::LargerThanAllBackups:
        return Text::tr("This backup alone has %1 bytes, more than the %2 that all backups may take together; it is "
                        "kept, and no older backup was removed for it.")
            .arg(notice.first)
            .arg(sizeText(notice.second));
    default:
        return Reason(notice);
    }
}

QString FileResult::message() const
{
    return problem ? Describe(command, fileName, *problem) : QString();
}

} // namespace SaveStates
