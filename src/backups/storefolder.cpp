// The store's folders: the backup folder, made, kept private and locked, and the folder of each state in it.
#include "backups/storefolder.h"

#include "backups/backups.h"
#include "backups/unnamedwrite.h"

#include <QCryptographicHash>
#include <QFile>

#include <utility>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups::Internal {

namespace {

// How many hex letters of the path's SHA-256 go into a state folder's name: 8 of the 64.
constexpr int HashLetters = 8;

// Gives the user alone access to a folder of ours that others may reach.
int makePrivate(int folder)
{
    struct stat info{};
    if (::fstat(folder, &info) < 0)
        return errno;
    // Only a folder the user owns is changed, and only when group or others have any permission.
    // The user's own bits are kept, so mode 0755 becomes 0700.
    if (info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0
        && ::fchmod(folder, info.st_mode & S_IRWXU) < 0)
        return errno;
    return 0;
}

QByteArray recordOf(const QByteArray& absolutePath)
{
    return absolutePath + '\n';
}

// Removes the named pending files that a crash left in a state's folder. Every
// writer holds the folder lock, so while it is held no pending file is in use.
void removeLeftovers(int stateFolder)
{
    // If the folder cannot be listed, leftovers stay until a later open.
    QList<QByteArray> names;
    if (namesIn(stateFolder, ".", names) != 0)
        return;
    for (const QByteArray& name : std::as_const(names))
        if (name.startsWith(PendingPrefix))
            ::unlinkat(stateFolder, name.constData(), 0);
}

} // namespace

// Tries the whole path first. Only when it is missing and create is set are the folders along it
// made from the top down, so /a/b/c tries /a, /a/b, then /a/b/c.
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
        // Each folder made here gets 0700, less the umask. One that already exists is left as it
        // is and counts as done.
        if (::mkdir(part.constData(), S_IRWXU) < 0 && errno != EEXIST) {
            failedPath = part;
            return errno;
        }
    }
    folder = Descriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() ? 0 : errno;
}

int openStateFolder(int top, const QByteArray& absolutePath, bool create, StateFolder& found)
{
    // The same absolute path always gives the same eight letters, so a state finds its folder
    // again after a restart.
    const QByteArray hash = QCryptographicHash::hash(absolutePath, QCryptographicHash::Sha256).toHex().left(HashLetters);
    const QByteArray stateName = fileNameOf(absolutePath);
    // Up to 100 names are tried: "name-hash", then "name-hash-2" and so on. EEXIST comes back when
    // every one belongs to another state or is not a folder.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QByteArray suffix = '-' + hash + (attempt > 1 ? '-' + QByteArray::number(attempt) : QByteArray());
        // The state's name is cut so that the suffix always fits within the folder's name limit.
        const QByteArray name = FileIo::fittedName(stateName, FileIo::nameMax(top) - suffix.size()) + suffix;
        Descriptor fd(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // A missing folder is made only when create is set, and its path record is written at once
        // so that a later lookup can tell whose it is.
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
            // With O_DIRECTORY and O_NOFOLLOW, a plain file or symbolic link under this name fails
            // here, and the next number is tried.
            if (errno == ENOTDIR || errno == ELOOP)
                continue; // something else has the name
            return errno;
        }

        QByteArray record;
        const int error = readSmallFile(fd.get(), PathRecordName, MaxRecordSize, record);
        // A record that differs means another state uses this name, as when two paths share the
        // hash, so the next number is tried.
        if (error == 0 && record != recordOf(absolutePath))
            continue; // another state's folder
        if (error != 0 && error != ENOENT)
            return error;
        // Only a creating caller restores a missing record and tightens permissions; a listing
        // takes the folder as it finds it.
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

// The moved-from lock no longer counts as locked, so only one of the two objects unlocks in its
// destructor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_folder(other.m_folder), m_locked(std::exchange(other.m_locked, false))
{
}

FolderLock::~FolderLock()
{
    if (m_locked)
        ::flock(m_folder, LOCK_UN);
}

// Up to 100 non-blocking tries 50 ms apart, about five seconds in all. An interrupt counts as a
// busy try, and EWOULDBLOCK comes back when the lock is still held.
int FolderLock::take(int folder)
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

// The backup folder is locked before the state folder is found or made, before leftovers are
// removed and before the checksum file is read. While this Store lives, no other lock holder
// rewrites those checksums.
Step<Store> openStore(const Settings& settings, const QByteArray& absolutePath)
{
    Store store;
    store.topPath = QFile::encodeName(settings.folder);
    QByteArray failedPath;
    if (const int error = openBackupFolder(store.topPath, true, store.top, failedPath)) {
        struct stat info{};
        // ENOTDIR, with something other than a folder at the failing part, is reported as a file
        // standing where a folder of the backup path should be.
        if (error == ENOTDIR && ::stat(failedPath.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
            return Problems::FileAsBackupFolder{QFile::decodeName(failedPath)};
        return Problems::BackupFolderNotMade{error, QFile::decodeName(failedPath)};
    }
    if (const int error = makePrivate(store.top.get()))
        return Problems::BackupFolderNotPrivate{error, QFile::decodeName(store.topPath)};
    // Busy means another process still held the lock after the wait; any other error is a failure
    // to lock.
    if (const int error = store.lock.take(store.top.get()))
        return error == EWOULDBLOCK ? FileProblem(Problems::BackupFolderBusy{QFile::decodeName(store.topPath)})
                                    : Problems::BackupFolderNotLocked{error, QFile::decodeName(store.topPath)};
    if (const int error = openStateFolder(store.top.get(), absolutePath, true, store.own))
        return Problems::StateFolderNotMade{error, QFile::decodeName(store.topPath)};
    store.ownPath = joined(store.topPath, store.own.name);

    // Done only with the lock held: every writer holds it, so no pending file left here belongs to
    // a running write.
    removeLeftovers(store.own.fd.get());
    if (const int error = backupsIn(store.own.fd.get(), store.own.name, store.backups))
        return Problems::FolderNotRead{error, QFile::decodeName(store.ownPath)};
    if (const int error = readChecksums(store.own.fd.get(), store.sums))
        return Problems::ChecksumsNotRead{error, QFile::decodeName(joined(store.ownPath, ChecksumsName))};
    // Lines for backups that are gone are dropped from the store's list, so the next rewrite of
    // the checksum file leaves them out.
    store.sums = withoutRemoved(store.own.fd.get(), store.sums);
    return Step<Store>(std::move(store));
}

} // namespace Backups::Internal
