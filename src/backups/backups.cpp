// The backup store: its folder, writing, publishing, trimming, listing and reading backups.
#include "backups/backups.h"

#include "backups/backupentries.h"
#include "backups/checksums.h"
#include "backups/storecommon.h"

#include "files/fileio.h"
#include "files/guarded.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups {

using namespace Internal;

namespace {

constexpr int HashLetters = 8;
constexpr int MaxSequence = 999; // backups of one state within one second
// " 2026-12-12 15-04-05 (999)": what follows the state's name in a backup's name.
constexpr int TimeAndSequenceLength = 26;
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

// Writes content into a pending file, makes it the user's alone, and flushes it.
int fill(const FileIo::PendingFile& file, const QByteArray& content, const timespec* modified = nullptr)
{
    if (const int error = FileIo::writeAt(file.fd(), 0, content))
        return error;
    if (::fchmod(file.fd(), S_IRUSR | S_IWUSR) < 0)
        return errno;
    if (modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, *modified};
        if (::futimens(file.fd(), times) < 0)
            return errno;
    }
    if (FileIo::retryOnInterrupt([&] { return ::fsync(file.fd()); }) < 0)
        return errno;
    return 0;
}

// Removes the named pending files that a crash left in a state's folder. Every
// writer holds the folder lock, so while it is held no pending file is in use.
void removeLeftovers(int stateFolder)
{
    QList<QByteArray> names;
    if (namesIn(stateFolder, ".", names) != 0)
        return;
    for (const QByteArray& name : std::as_const(names))
        if (name.startsWith(PendingPrefix))
            ::unlinkat(stateFolder, name.constData(), 0);
}

// Writes a small file of ours in one step, replacing the old one.
int writeRecord(int folder, const char* name, const QByteArray& content)
{
    FileIo::PendingFile file(folder, PendingBase);
    if (const int error = file.create(false))
        return error;
    if (const int error = fill(file, content))
        return error;
    return file.putAt(name, FileIo::PendingFile::IfTaken::Replace);
}

// Gives the user alone access to a folder of ours that others may reach.
int makePrivate(int folder)
{
    struct stat info{};
    if (::fstat(folder, &info) < 0)
        return errno;
    if (info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0
        && ::fchmod(folder, info.st_mode & S_IRWXU) < 0)
        return errno;
    return 0;
}

// Opens the backup folder, creating it and the folders above it (0700) when create.
// On failure, failedPath names the folder the error is about.
int openBackupFolder(const QByteArray& path, bool create, Descriptor& folder, QByteArray& failedPath)
{
    failedPath = path;
    folder = Descriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        return 0;
    if (errno != ENOENT || !create)
        return errno;
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), S_IRWXU) < 0 && errno != EEXIST) {
            failedPath = part;
            return errno;
        }
    }
    folder = Descriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() ? 0 : errno;
}

// The folder of one state in the backup folder: its file name and a short hash of
// its absolute path. Should two paths share the hash, the record inside tells them
// apart and the second takes the next number.
struct StateFolder
{
    Descriptor fd;
    QByteArray name;
};

QByteArray recordOf(const QByteArray& absolutePath)
{
    return absolutePath + '\n';
}

int openStateFolder(int top, const QByteArray& absolutePath, bool create, StateFolder& found)
{
    const QByteArray hash = QCryptographicHash::hash(absolutePath, QCryptographicHash::Sha256).toHex().left(HashLetters);
    const QByteArray stateName = fileNameOf(absolutePath);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QByteArray suffix = '-' + hash + (attempt > 1 ? '-' + QByteArray::number(attempt) : QByteArray());
        const QByteArray name = FileIo::fittedName(stateName, FileIo::nameMax(top) - suffix.size()) + suffix;
        Descriptor fd(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.isOpen() && errno == ENOENT) {
            if (!create)
                return ENOENT;
            if (::mkdirat(top, name.constData(), S_IRWXU) < 0)
                return errno;
            fd = Descriptor(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!fd.isOpen())
                return errno;
            if (const int error = writeRecord(fd.get(), PathRecordName, recordOf(absolutePath)))
                return error;
        } else if (!fd.isOpen()) {
            if (errno == ENOTDIR || errno == ELOOP)
                continue; // something else has the name
            return errno;
        }

        QByteArray record;
        const int error = readSmallFile(fd.get(), PathRecordName, MaxRecordSize, record);
        if (error == 0 && record != recordOf(absolutePath))
            continue; // another state's folder
        if (error != 0 && error != ENOENT)
            return error;
        if (create) {
            if (error == ENOENT) // lost: the name and hash still say whose it is
                if (const int written = writeRecord(fd.get(), PathRecordName, recordOf(absolutePath)))
                    return written;
            if (const int tightened = makePrivate(fd.get()))
                return tightened;
        }
        found = {std::move(fd), name};
        return 0;
    }
    return EEXIST;
}

// Holds the backup folder for one process at a time: two editors keeping backups
// at once must not rewrite the same checksum file from two old copies.
class FolderLock
{
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept
        : m_folder(other.m_folder), m_locked(std::exchange(other.m_locked, false))
    {
    }
    ~FolderLock()
    {
        if (m_locked)
            ::flock(m_folder, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;

    // Waits up to five seconds for another editor to finish its backup.
    int take(int folder)
    {
        m_folder = folder;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0) {
                m_locked = true;
                return 0;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return errno;
            const timespec pause{0, 50'000'000};
            ::nanosleep(&pause, nullptr);
        }
        return EWOULDBLOCK;
    }

private:
    int m_folder = -1;
    bool m_locked = false;
};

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

// other editors, the state's own folder in it, its backups and their checksums.
struct Store
{
    QByteArray topPath;
    Descriptor top;
    FolderLock lock; // after top, so that it is let go before top is closed
    StateFolder own;
    QByteArray ownPath;
    QList<Entry> backups;
    Checksums sums; // of the backups still there
};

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

// Opens the backup folder (made private and locked) and the state's folder in it,
// with its records; what a crash left there goes first.
Step<Store> openStore(const Settings& settings, const QByteArray& absolutePath)
{
    Store store;
    store.topPath = QFile::encodeName(settings.folder);
    QByteArray failedPath;
    if (const int error = openBackupFolder(store.topPath, true, store.top, failedPath)) {
        struct stat info{};
        if (error == ENOTDIR && ::stat(failedPath.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
            return problemAt(ProblemKind::FileAsBackupFolder, failedPath);
        return problemAt(ProblemKind::BackupFolderNotMade, failedPath, error);
    }
    if (const int error = makePrivate(store.top.get()))
        return problemAt(ProblemKind::BackupFolderNotPrivate, store.topPath, error);
    if (const int error = store.lock.take(store.top.get()))
        return error == EWOULDBLOCK ? problemAt(ProblemKind::BackupFolderBusy, store.topPath)
                                    : problemAt(ProblemKind::BackupFolderNotLocked, store.topPath, error);
    if (const int error = openStateFolder(store.top.get(), absolutePath, true, store.own))
        return problemAt(ProblemKind::StateFolderNotMade, store.topPath, error);
    store.ownPath = joined(store.topPath, store.own.name);

    removeLeftovers(store.own.fd.get());
    if (const int error = backupsIn(store.own.fd.get(), store.own.name, store.backups))
        return problemAt(ProblemKind::FolderNotRead, store.ownPath, error);
    if (const int error = readChecksums(store.own.fd.get(), store.sums))
        return problemAt(ProblemKind::ChecksumsNotRead, joined(store.ownPath, ChecksumsName), error);
    store.sums = withoutRemoved(store.own.fd.get(), store.sums);
    return Step<Store>(std::move(store));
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

FileProblem cannotWrite(const Store& store, int error)
{
    return problemAt(ProblemKind::BackupNotWritten, store.ownPath, error);
}

// Writes bytes into a new file of the state's folder that has no name yet (or a
// pending one), the user's alone, dated modified and flushed.
Step<std::unique_ptr<FileIo::PendingFile>> writeUnnamed(const Store& store, const QByteArray& bytes,
                                                        const timespec& modified)
{
    auto file = std::make_unique<FileIo::PendingFile>(store.own.fd.get(), PendingBase);
    int error = file->create(true);
    if (error == 0)
        error = fill(*file, bytes, &modified);
    if (error != 0)
        return cannotWrite(store, error);
    return file;
}

// Gives the written backup its name, after the state and the time it is kept, with
// a number after it when that is taken; never in place of another file. Its
// checksum is recorded first: a crash in between leaves a line without a file,
// never a backup that cannot be checked.
Step<Entry> publish(const Store& store, FileIo::PendingFile& file, const QByteArray& stateName,
                    const QByteArray& bytes, const QDateTime& at, const timespec& modified)
{
    const int folder = store.own.fd.get();
    const QByteArray base = FileIo::fittedName(stateName, FileIo::nameMax(folder) - TimeAndSequenceLength) + ' '
        + at.toLocalTime().toString(TimeFormat).toLatin1();
    const QByteArray sum = checksumOf(bytes);
    for (int sequence = 1; sequence <= MaxSequence; ++sequence) {
        const QByteArray name = sequence == 1 ? base : base + " (" + QByteArray::number(sequence) + ')';
        struct stat taken{};
        if (::fstatat(folder, name.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (const int error = errno; error != ENOENT)
            return cannotWrite(store, error);
        Checksums withNew = store.sums;
        withNew.removeIf([&](const auto& entry) { return entry.first == name; });
        withNew.append({name, sum});
        if (const int error = writeRecord(folder, ChecksumsName, checksumsText(withNew)))
            return cannotWrite(store, error);
        const int error = file.putAt(name, FileIo::PendingFile::IfTaken::Fail);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return cannotWrite(store, error);
        if (FileIo::retryOnInterrupt([&] { return ::fsync(folder); }) < 0) {
            const int synced = errno;
            return cannotWrite(store, synced);
        }
        return Entry{store.own.name, name, bytes.size(), modified, sequence};
    }
    FileProblem full = problemAt(ProblemKind::SecondFull, store.ownPath);
    full.first = MaxSequence;
    return full;
}

// What the trim did beside keeping the new backup.
struct Trimmed
{
    QList<FileProblem> notices; // what the player should know, in order
    QStringList removed;        // the backups that went
};

// Removes the oldest backups that the limits leave no room for; the one just kept
// stays whatever happens.
Trimmed trim(const Settings& settings, const Store& store, const Entry& kept)
{
    Trimmed trimmed;
    const int top = store.top.get();
    QList<QByteArray> touched;
    const auto remove = [&](int folder, const Entry& entry) {
        const QByteArray path = joined(joined(store.topPath, entry.folder), entry.name);
        if (::unlinkat(folder, entry.name.constData(), 0) < 0 && errno != ENOENT) {
            trimmed.notices += problemAt(ProblemKind::OldBackupNotRemoved, path, errno);
            return false;
        }
        trimmed.removed += shown(path);
        if (!touched.contains(entry.folder))
            touched.append(entry.folder);
        return true;
    };

    QList<Entry> mine;
    if (backupsIn(store.own.fd.get(), store.own.name, mine) == 0) {
        std::sort(mine.begin(), mine.end(), newerThan);
        int room = settings.keptPerState - 1; // the new one has its place
        for (const Entry& entry : std::as_const(mine)) {
            if (entry.name == kept.name)
                continue;
            if (room > 0)
                --room;
            else
                remove(store.own.fd.get(), entry);
        }
    }

    if (kept.size > settings.maxTotalBytes) {
        trimmed.notices += FileProblem::sizes(ProblemKind::LargerThanAllBackups, kept.size, settings.maxTotalBytes);
    } else {
        QList<QByteArray> names;
        namesIn(top, ".", names);
        QList<Entry> all;
        for (const QByteArray& name : std::as_const(names)) {
            const Descriptor folder(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat record{};
            if (folder.isOpen() && ::fstatat(folder.get(), PathRecordName, &record, AT_SYMLINK_NOFOLLOW) == 0)
                backupsIn(folder.get(), name, all);
        }
        qint64 total = 0;
        for (const Entry& entry : std::as_const(all))
            total += entry.size;
        std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return newerThan(b, a); });
        for (const Entry& entry : std::as_const(all)) {
            if (total <= settings.maxTotalBytes)
                break;
            if (entry.folder == kept.folder && entry.name == kept.name)
                continue;
            const Descriptor folder(
                ::openat(top, entry.folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (folder.isOpen() && remove(folder.get(), entry))
                total -= entry.size;
        }
    }

    // The checksums of removed backups go; a state left without backups loses its folder.
    for (const QByteArray& name : std::as_const(touched)) {
        const Descriptor folder(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.isOpen())
            continue;
        Checksums sums;
        if (readChecksums(folder.get(), sums) == 0)
            writeRecord(folder.get(), ChecksumsName, checksumsText(withoutRemoved(folder.get(), sums)));
        QList<Entry> left;
        if (name != store.own.name && backupsIn(folder.get(), name, left) == 0 && left.isEmpty()) {
            ::unlinkat(folder.get(), ChecksumsName, 0);
            ::unlinkat(folder.get(), PathRecordName, 0);
            ::unlinkat(top, name.constData(), AT_REMOVEDIR); // stays if the player put anything else there
        }
    }
    return trimmed;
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

QString ListResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ListBackups, statePath, *problem) : QString();
}

QString ReadResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::ReadBackup, backupPath, *problem) : QString();
}

} // namespace Backups
