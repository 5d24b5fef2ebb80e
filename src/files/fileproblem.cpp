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

QString system(int error)
{
    return FileIo::describe(error);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The clause of each kind.
using namespace Problems;

QString reasonOf(const SystemError& p) { return system(p.error); }
QString reasonOf(const Gone& p) { return system(p.error); }
QString reasonOf(const FolderNotFlushed& p)
{
    //: The file was written, but the system did not confirm that its folder's entries reached the disk.
    return Text::tr("its folder could not be flushed to disk: %1").arg(system(p.error));
}
QString reasonOf(const NoPermissionToRead&) { return Text::tr("you do not have permission to read it"); }
QString reasonOf(const NoPermissionToChange&) { return Text::tr("you do not have permission to change it"); }
QString reasonOf(const ReadOnly&) { return Text::tr("the file is read-only"); }
QString reasonOf(const Folder&) { return Text::tr("it is a folder, not a state file"); }
QString reasonOf(const NotRegularFile&)
{
    return Text::tr("it is not a regular file but a device, a pipe or a socket, so it cannot be a save state");
}
QString reasonOf(const NotAState& p) { return p.what; }
QString reasonOf(const BrokenState& p) { return p.what; }
QString reasonOf(const TooShort& p)
{
    return Text::tr("it has only %1 bytes, too few to hold the party, which ends at byte %2").arg(p.size).arg(p.partyEnd);
}
QString reasonOf(const EndsBeforeSave& p)
{
    return Text::tr("it has only %1 bytes, but saving writes up to byte %2").arg(p.size).arg(p.saveEnd);
}
QString reasonOf(const ExperienceOutOfRange& p)
{
    return Text::tr("member %1's experience %2 is outside 0 to %3").arg(p.member).arg(p.total).arg(p.most);
}
QString reasonOf(const ChangedOnDisk&) { return Text::tr("it has changed on disk since it was loaded"); }
QString reasonOf(const ChangedWhileSaving&)
{
    return Text::tr("it changed while it was being saved (another program, perhaps the emulator, is "
                    "writing it). Try again in a moment");
}
QString reasonOf(const ChangedWhileReading&)
{
    return Text::tr("it changed while it was being read (another program, perhaps the emulator, is "
                    "writing it). Try again in a moment");
}
QString reasonOf(const TemporaryCopy& p)
{
    switch (p.error) {
    case EACCES:
    case EPERM:
        return Text::tr("the folder \"%1\" does not allow creating the temporary copy that a safe save needs")
            .arg(native(p.folder));
    case ENAMETOOLONG:
        return Text::tr("the name is too long for the temporary copy that a safe save needs");
    default:
        return Text::tr("the temporary copy that a safe save needs could not be made: %1").arg(system(p.error));
    }
}
QString reasonOf(const AttributeNotKept& p)
{
    return Text::tr("its extended attribute %1 could not be kept: %2").arg(p.attribute, system(p.error));
}
QString reasonOf(const PermissionsNotKept& p)
{
    return Text::tr("its permissions could not be kept: %1").arg(system(p.error));
}
QString reasonOf(const CopyNotWhole&) { return Text::tr("the copy did not come out whole"); }
QString reasonOf(const OutOfMemory&) { return Text::tr("there is not enough memory"); }
QString reasonOf(const Unexpected& p)
{
    return p.what.isEmpty() ? Text::tr("an unexpected error occurred")
                            : Text::tr("an unexpected error occurred (%1)").arg(p.what);
}
QString reasonOf(const BackupNotAState& p)
{
    return Text::tr("the backup is not a state this editor reads (%1)").arg(p.what);
}
QString reasonOf(const TooLarge& p)
{
    return Text::tr("at %1 bytes it is larger than the %2 bytes that are read of a file").arg(p.size).arg(p.most);
}
QString reasonOf(const NoFileName&)
{
    //: The path given has no file name at its end.
    return Text::tr("it does not name a file");
}
QString reasonOf(const BackupTooLarge& p)
{
    return Text::tr("it has %1 bytes, more than the %2 a backup may hold").arg(p.size).arg(sizeText(p.most));
}
QString reasonOf(const NoDataFolder&)
{
    return Text::tr("the system names no folder where this program may keep its data");
}
QString reasonOf(const FileAsBackupFolder& p)
{
    return Text::tr("\"%1\" is a file where the backup folder should be").arg(native(p.file));
}
QString reasonOf(const BackupFolderNotMade& p)
{
    return Text::tr("the backup folder \"%1\" cannot be made or opened: %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const BackupFolderNotOpened& p)
{
    return Text::tr("the backup folder \"%1\" cannot be opened: %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const BackupFolderNotPrivate& p)
{
    return Text::tr("the backup folder \"%1\" cannot be made private: %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const BackupFolderBusy& p)
{
    //: Another running editor, not a copy of a file.
    return Text::tr("another copy of the editor is writing into the backup folder \"%1\". Try again in a moment")
        .arg(native(p.folder));
}
QString reasonOf(const BackupFolderNotLocked& p)
{
    return Text::tr("the backup folder \"%1\" cannot be locked: %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const StateFolderNotMade& p)
{
    //: "its folder": the folder that holds this state's backups, inside the backup folder.
    return Text::tr("its folder in the backup folder \"%1\" cannot be made or opened: %2")
        .arg(native(p.backupFolder), system(p.error));
}
QString reasonOf(const StateFolderNotOpened& p)
{
    return Text::tr("its folder in the backup folder \"%1\" cannot be opened: %2")
        .arg(native(p.backupFolder), system(p.error));
}
QString reasonOf(const FolderNotRead& p)
{
    return Text::tr("the folder \"%1\" cannot be read: %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const ChecksumsNotRead& p)
{
    return Text::tr("the checksums of its backups, \"%1\", cannot be read: %2").arg(native(p.file), system(p.error));
}
QString reasonOf(const BackupNotWritten& p)
{
    return Text::tr("the backup cannot be written into the folder \"%1\": %2").arg(native(p.folder), system(p.error));
}
QString reasonOf(const SecondFull& p)
{
    //: Backups of a state kept within the same second get numbers; the folder has used them all.
    return Text::tr("the folder \"%1\" already holds %n backups kept within the same second", nullptr,
                    static_cast<int>(p.most))
        .arg(native(p.folder));
}
QString reasonOf(const BackupFolderGone& p)
{
    //: Why a backup cannot be read: the folder that held it cannot be opened.
    return Text::tr("its folder cannot be opened: %1").arg(system(p.error));
}
QString reasonOf(const BackupIsLink&) { return Text::tr("it is a symbolic link, not a backup"); }
QString reasonOf(const BackupIsFolder&) { return Text::tr("it is a folder, not a backup"); }
QString reasonOf(const BackupNotRegular&) { return Text::tr("it is not a regular file"); }
QString reasonOf(const BackupNotRead& p) { return Text::tr("reading it failed: %1").arg(system(p.error)); }
QString reasonOf(const BackupChangedWhileRead&)
{
    //: "it" is a backup being read.
    return Text::tr("it changed while it was read");
}
QString reasonOf(const BackupChecksumNotRead& p)
{
    return Text::tr("its checksum cannot be read from %1: %2").arg(native(p.file), system(p.error));
}
QString reasonOf(const NoChecksum& p)
{
    return Text::tr("no checksum was recorded for it in %1, so it cannot be checked").arg(native(p.file));
}
QString reasonOf(const BackupDamaged& p)
{
    //: "it" is a backup: its bytes no longer match the checksum taken when it was kept.
    return Text::tr("it is damaged or cut short: its %1 bytes are not those it held when it was kept").arg(p.size);
}

// The notices are sentences of their own.
QString reasonOf(const OldBackupNotRemoved& p)
{
    return Text::tr("The old backup \"%1\" could not be removed: %2.").arg(native(p.backup), system(p.error));
}
QString reasonOf(const LargerThanAllBackups& p)
{
    return Text::tr("This backup alone has %1 bytes, more than the %2 that all backups may take together; it is "
                    "kept, and no older backup was removed for it.")
        .arg(p.size)
        .arg(sizeText(p.most));
}

} // namespace

QString Reason(const FileProblem& problem)
{
    return std::visit([](const auto& kind) { return reasonOf(kind); }, problem);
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
        if (Is<Gone>(problem))
            return Text::tr("Cannot save into \"%1\": there is no such file any more (it was deleted, moved or "
                                  "renamed after it was loaded). Nothing was written.")
                .arg(file);
        if (const auto* notFlushed = std::get_if<FolderNotFlushed>(&problem))
            return Text::tr("\"%1\" now holds the edits, but the system could not confirm that they are safely on "
                            "disk: %2. Until a save succeeds, a power cut could bring back the state as it was.")
                .arg(file, system(notFlushed->error));
        //: %2 is why, a clause that can stand as a sentence of its own ("there is no such file or folder"): join it
        //: so that it may stay in lower case (German: ", denn %2").
        return Text::tr("Cannot save into \"%1\": %2. The file was not changed.").arg(file, Reason(problem));
    case FileCommand::Restore:
        if (const auto* notFlushed = std::get_if<FolderNotFlushed>(&problem))
            return Text::tr("\"%1\" now holds the backup, but the system could not confirm that it is safely on "
                            "disk: %2. Until a save succeeds, a power cut could bring back the state as it was.")
                .arg(file, system(notFlushed->error));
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

FileProblem SystemProblem(int error)
{
    if (FileIo::Stamp::isGone(error))
        return Gone{error};
    return SystemError{error};
}

QString FileResult::message() const
{
    return problem ? Describe(command, fileName, *problem) : QString();
}

} // namespace SaveStates
