// Listing a state's backups, newest first, and reading one back checked against its recorded checksum.
#include "backups/readback.h"

#include "backups/backupentries.h"
#include "backups/backups.h"
#include "backups/checksums.h"
#include "backups/storefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace Backups {

namespace Internal {

// Reads the named file of the state folder, then compares its SHA-256 with the line recorded for
// that name in the checksum file. bytes is set only when every check passes.
std::optional<FileProblem> readBackup(int stateFolder, const QByteArray& name, QByteArray& bytes)
{
    using Outcome = FileIo::WholeFile::Outcome;
    QByteArray content;
    // O_NOFOLLOW makes a symbolic link fail to open with ELOOP, and the next lines report that as
    // BackupIsLink rather than as a system error.
    const FileIo::WholeFile read = FileIo::readWholeFile(stateFolder, name.constData(), O_NOFOLLOW, MaxBackupSize, content);
    switch (read.outcome) {
    case Outcome::Done: break;
    case Outcome::OpenFailed:
        return read.error == ELOOP ? FileProblem(Problems::BackupIsLink{}) : SystemProblem(read.error);
    case Outcome::Folder: return Problems::BackupIsFolder{};
    case Outcome::NotRegular: return Problems::BackupNotRegular{};
    case Outcome::TooLarge: return Problems::BackupTooLarge{read.size, MaxBackupSize};
    case Outcome::ReadFailed: return Problems::BackupNotRead{read.error};
    case Outcome::Changed: return Problems::BackupChangedWhileRead{};
    }

    // The checksum file is read afresh from the folder on every call. When it is missing there are
    // no sums, so the backup is refused as NoChecksum rather than returned unchecked.
    Checksums sums;
    if (const int error = readChecksums(stateFolder, sums))
        return Problems::BackupChecksumNotRead{error, QString::fromLatin1(ChecksumsName)};
    // An empty result means no line names this backup, and no backup is accepted without one.
    const QByteArray expected = recordedChecksum(sums, name);
    if (expected.isEmpty())
        return Problems::NoChecksum{QString::fromLatin1(ChecksumsName)};
    if (checksumOf(content) != expected)
        return Problems::BackupDamaged{content.size()};
    // Copied out only after the checksum matches, so a damaged or unchecked backup leaves bytes as
    // the caller passed it.
    bytes = content;
    return {};
}

} // namespace Internal

using namespace Internal;

// Lists without making anything: both folders are opened with create false. A missing backup
// folder or state folder gives an empty list with no problem; any other failure sets problem.
ListResult list(const Settings& settings, const QString& statePath)
{
    const QByteArray absolute = absolutePathOf(statePath);
    const QByteArray topPath = QFile::encodeName(settings.folder);
    ListResult result;
    result.statePath = shown(absolute);
    const auto failed = [&](const FileProblem& problem) {
        result.problem = problem;
        return result;
    };
    // A path whose file name is empty, such as the root, or an empty backup folder setting gives
    // an empty result without touching the disk.
    if (fileNameOf(absolute).isEmpty() || settings.folder.isEmpty())
        return result;
    Descriptor top;
    QByteArray failedPath;
    // ENOENT means no backup was ever kept there, which is not a problem for a listing.
    if (const int error = openBackupFolder(topPath, false, top, failedPath))
        return error == ENOENT ? result : failed(Problems::BackupFolderNotOpened{error, QFile::decodeName(topPath)});
    StateFolder own;
    if (const int error = openStateFolder(top.get(), absolute, false, own))
        return error == ENOENT ? result : failed(Problems::StateFolderNotOpened{error, QFile::decodeName(topPath)});
    QList<Entry> entries;
    const QByteArray ownPath = joined(topPath, own.name);
    if (const int error = backupsIn(own.fd.get(), own.name, entries))
        return failed(Problems::FolderNotRead{error, QFile::decodeName(ownPath)});
    // Sorted by newerThan, so the newest backup comes first.
    std::sort(entries.begin(), entries.end(), newerThan);

    for (const Entry& entry : std::as_const(entries)) {
        // The modification time in milliseconds: for example 1700000000 s and 999999999 ns give
        // 1700000000999. Parts below a millisecond are dropped.
        const qint64 msecs = qint64(entry.modified.tv_sec) * 1000 + entry.modified.tv_nsec / 1'000'000;
        result.backups.append({shown(joined(ownPath, entry.name)), QFile::decodeName(entry.name),
                               QDateTime::fromMSecsSinceEpoch(msecs), entry.size});
    }
    return result;
}

// Accepts any path to a backup. The folder is opened by path, and the file is then read relative
// to it, so the last component must itself be a regular file and not a link.
ReadResult read(const QString& backupPath)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(backupPath).absoluteFilePath()));
    const qsizetype slash = path.lastIndexOf('/');
    // For a file directly under the root, slash is 0 and the folder is "/" itself; "/a" gives the
    // folder "/" and the name "a".
    const QByteArray folderPath = slash == 0 ? QByteArray("/") : path.left(slash);
    ReadResult result;
    result.backupPath = shown(path);
    // errno is read right after this open fails, before any other call can change it.
    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        result.problem = Problems::BackupFolderGone{errno};
    else
        result.problem = readBackup(folder.get(), path.mid(slash + 1), result.bytes);
    return result;
}

// Empty when there was no problem.
QString ListResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ListBackups, statePath, *problem) : QString();
}

QString ReadResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ReadBackup, backupPath, *problem) : QString();
}

} // namespace Backups
