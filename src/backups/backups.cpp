// The backup store: its settings, keeping a backup step by step, listing and reading backups.
#include "backups/backups.h"

#include "backups/backupentries.h"
#include "backups/checksums.h"
#include "backups/publish.h"
#include "backups/storefolder.h"
#include "backups/trim.h"
#include "backups/unnamedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>
#include <cerrno>
#include <ctime>

#include <fcntl.h>

namespace Backups {

using namespace Internal;

namespace {

// The bytes of a backup, checked against its recorded checksum, or why it was refused.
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

// What keeps nothing before anything is opened: a path without a file name, more
// bytes than a backup is read back with, no place for the program's data.
std::optional<FileProblem> refusal(const Settings& settings, const QByteArray& absolutePath, const QByteArray& bytes)
{
    if (fileNameOf(absolutePath).isEmpty())
        return FileProblem::of(ProblemKind::NoFileName);
    if (bytes.size() > MaxBackupSize)
        return FileProblem::sizes(ProblemKind::BackupTooLarge, bytes.size(), MaxBackupSize);
    if (settings.folder.isEmpty())
        return FileProblem::of(ProblemKind::NoDataFolder);
    return {};
}

// The name of the newest backup of the state when it holds exactly bytes. One that
// cannot be read back is no reason to skip the new one.
std::optional<QByteArray> sameAsNewest(const Store& store, const QByteArray& bytes)
{
    if (store.backups.isEmpty())
        return {};
    const Entry& newest = *std::min_element(store.backups.cbegin(), store.backups.cend(), newerThan);
    QByteArray held;
    if (newest.size == bytes.size() && !readBackup(store.own.fd.get(), newest.name, held) && held == bytes)
        return newest.name;
    return {};
}

timespec timespecOf(const QDateTime& time)
{
    const qint64 msecs = time.toMSecsSinceEpoch();
    return {time_t(msecs / 1000), long(msecs % 1000) * 1'000'000};
}

} // namespace

QString defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/backups");
}

Settings readSettings(const QSettings& from)
{
    Settings settings;
    settings.folder = defaultFolder();
    const auto number = [&](const QString& key, qint64 fallback, qint64 most) {
        bool whole = false;
        const qint64 value = from.value(key).toString().trimmed().toLongLong(&whole);
        return whole ? qBound<qint64>(1, value, most) : fallback;
    };
    const QString enabled = from.value(QStringLiteral("Backups/Enabled")).toString().trimmed().toLower();
    settings.enabled = !QStringList{QStringLiteral("false"), QStringLiteral("0"), QStringLiteral("no"),
                                    QStringLiteral("off")}
                            .contains(enabled);
    settings.keptPerState = int(number(QStringLiteral("Backups/KeptPerState"), settings.keptPerState, 1 << 20));
    settings.maxTotalBytes = number(QStringLiteral("Backups/MaxTotalMiB"), settings.maxTotalBytes >> 20, qint64(1) << 30)
        << 20;
    return settings;
}

KeepResult keep(const Settings& settings, const QString& statePath, const QByteArray& bytes, const QDateTime& when)
{
    const QByteArray absolute = absolutePathOf(statePath);
    KeepResult result;
    result.statePath = shown(absolute);
    if (!settings.enabled) {
        result.outcome = KeepOutcome::TurnedOff;
        return result;
    }
    const auto failed = [&](const FileProblem& problem) {
        result.problem = problem;
        return result;
    };
    if (const std::optional<FileProblem> refused = refusal(settings, absolute, bytes))
        return failed(*refused);

    Step<Store> opened = openStore(settings, absolute);
    if (const FileProblem* problem = problemOf(opened))
        return failed(*problem);
    const Store& store = std::get<Store>(opened);
    if (const std::optional<QByteArray> newest = sameAsNewest(store, bytes)) {
        result.outcome = KeepOutcome::SameAsNewest;
        result.backupPath = shown(joined(store.ownPath, *newest));
        return result;
    }

    const QDateTime at = when.isValid() ? when : QDateTime::currentDateTime();
    const timespec modified = timespecOf(at);
    const auto written = writeUnnamed(store, bytes, modified);
    if (const FileProblem* problem = problemOf(written))
        return failed(*problem);
    const Step<Entry> published = publish(store, *std::get<0>(written), fileNameOf(absolute), bytes, at, modified);
    if (const FileProblem* problem = problemOf(published))
        return failed(*problem);
    const Entry& kept = std::get<Entry>(published);

    Trimmed trimmed = trim(settings, store, kept);
    result.outcome = KeepOutcome::Stored;
    result.backupPath = shown(joined(store.ownPath, kept.name));
    if (!trimmed.notices.isEmpty())
        result.notice = trimmed.notices.takeFirst();
    result.furtherNotices = std::move(trimmed.notices);
    result.removed = std::move(trimmed.removed);
    return result;
}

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

QString KeepResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::KeepBackup, statePath, *problem) : QString();
}

QString KeepResult::noticeMessage() const
{
    QStringList sentences;
    if (notice)
        sentences += SaveStates::DescribeNotice(*notice);
    for (const FileProblem& further : furtherNotices)
        sentences += SaveStates::DescribeNotice(further);
    return sentences.join(u' ');
}

} // namespace Backups
