// The store's folders: the backup folder, made, kept private and locked, and the folder of each state in it.
#pragma once

#include "backups/backupentries.h"
#include "backups/checksums.h"
#include "backups/storecommon.h"

#include <QByteArray>
#include <QList>

namespace Backups {
struct Settings;
}

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// Opens the backup folder, creating it and the folders above it (0700) when create.
// On failure, failedPath names the folder the error is about.
int openBackupFolder(const QByteArray& path, bool create, Descriptor& folder, QByteArray& failedPath);

// The folder of one state in the backup folder: its file name and a short hash of
// its absolute path. Should two paths share the hash, the record inside tells them
// apart and the second takes the next number.
struct StateFolder
{
    Descriptor fd;
    QByteArray name;
};

// Finds the folder of the state at absolutePath in the backup folder top; when
// create, makes it (with its record) and gives the user alone access to it.
// An errno value (ENOENT: there is none and create is false), or 0.
int openStateFolder(int top, const QByteArray& absolutePath, bool create, StateFolder& found);

// Holds the backup folder for one process at a time: two editors keeping backups
// at once must not rewrite the same checksum file from two old copies.
class FolderLock
{
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;

    // Waits up to five seconds for another editor to finish its backup.
    int take(int folder);

private:
    int m_folder = -1;
    bool m_locked = false;
};

// The store of one state, open for a new backup: the backup folder, held against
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

// Opens the backup folder (made private and locked) and the state's folder in it,
// with its records; what a crash left there goes first.
Step<Store> openStore(const Settings& settings, const QByteArray& absolutePath);

} // namespace Backups::Internal
