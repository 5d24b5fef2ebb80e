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

std::optional<FileProblem> readBackup(int stateFolder, const QByteArray& name, QByteArray& bytes)
{
    using Outcome = FileIo::WholeFile::Outcome;
    QByteArray content;
    const FileIo::WholeFile read = FileIo::readWholeFile(stateFolder, name.constData(), O_NOFOLLOW, MaxBackupSize, content);
    switch (read.outcome) {
    case Outcome::Done: break;
    case Outcome::OpenFailed:
        return read.error == ELOOP ? FileProblem::of(ProblemKind::BackupIsLink) : FileProblem::system(read.error);
    case Outcome::Folder: return FileProblem::of(ProblemKind::BackupIsFolder);
    case Outcome::NotRegular: return FileProblem::of(ProblemKind::BackupNotRegular);
    case Outcome::TooLarge: return FileProblem::sizes(ProblemKind::BackupTooLarge, read.size, MaxBackupSize);
    case Outcome::ReadFailed: return FileProblem{ProblemKind::BackupNotRead, read.error, {}, 0, 0};
    case Outcome::Changed: return FileProblem::of(ProblemKind::BackupChangedWhileRead);
    }

    Checksums sums;
    if (const int error = readChecksums(stateFolder, sums))
        return problemAt(ProblemKind::BackupChecksumNotRead, ChecksumsName, error);
    const QByteArray expected = recordedChecksum(sums, name);
    if (expected.isEmpty())
        return problemAt(ProblemKind::NoChecksum, ChecksumsName);
    if (checksumOf(content) != expected)
        return FileProblem::sizes(ProblemKind::BackupDamaged, content.size(), 0);
    bytes = content;
    return {};
}

} // namespace Internal

using namespace Internal;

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
    if (fileNameOf(absolute).isEmpty() || settings.folder.isEmpty())
        return result;
    Descriptor top;
    QByteArray failedPath;
    if (const int error = openBackupFolder(topPath, false, top, failedPath))
        return error == ENOENT ? result : failed(problemAt(ProblemKind::BackupFolderNotOpened, topPath, error));
    StateFolder own;
    if (const int error = openStateFolder(top.get(), absolute, false, own))
        return error == ENOENT ? result : failed(problemAt(ProblemKind::StateFolderNotOpened, topPath, error));
    QList<Entry> entries;
    const QByteArray ownPath = joined(topPath, own.name);
    if (const int error = backupsIn(own.fd.get(), own.name, entries))
        return failed(problemAt(ProblemKind::FolderNotRead, ownPath, error));
    std::sort(entries.begin(), entries.end(), newerThan);

    for (const Entry& entry : std::as_const(entries)) {
        const qint64 msecs = qint64(entry.modified.tv_sec) * 1000 + entry.modified.tv_nsec / 1'000'000;
        result.backups.append({shown(joined(ownPath, entry.name)), QFile::decodeName(entry.name),
                               QDateTime::fromMSecsSinceEpoch(msecs), entry.size});
    }
    return result;
}

ReadResult read(const QString& backupPath)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(backupPath).absoluteFilePath()));
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash == 0 ? QByteArray("/") : path.left(slash);
    ReadResult result;
    result.backupPath = shown(path);
    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        result.problem = FileProblem{ProblemKind::BackupFolderGone, errno, {}, 0, 0};
    else
        result.problem = readBackup(folder.get(), path.mid(slash + 1), result.bytes);
    return result;
}

QString ListResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ListBackups, statePath, *problem) : QString();
}

QString ReadResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ReadBackup, backupPath, *problem) : QString();
}

} // namespace Backups
