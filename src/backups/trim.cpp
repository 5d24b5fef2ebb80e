// Trimming the store after a backup is kept: the oldest go, beyond the count kept per state and the size of all.
#include "backups/trim.h"

#include "backups/backups.h"
#include "backups/checksums.h"
#include "backups/unnamedwrite.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups::Internal {

// First the state's own backups beyond keptPerState go, oldest first. Then the oldest across all
// state folders go until the total fits maxTotalBytes. Last, each folder that lost a backup gets
// its checksum file rewritten.
Trimmed trim(const Settings& settings, const Store& store, const Entry& kept)
{
    Trimmed trimmed;
    const int top = store.top.get();
    QList<QByteArray> touched;
    const auto remove = [&](int folder, const Entry& entry) {
        const QByteArray path = joined(joined(store.topPath, entry.folder), entry.name);
        // A file that is already gone counts as removed. Any other failure becomes a notice, and
        // that backup stays and is still counted.
        if (::unlinkat(folder, entry.name.constData(), 0) < 0 && errno != ENOENT) {
            trimmed.notices += Problems::OldBackupNotRemoved{errno, QFile::decodeName(path)};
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
        // keptPerState 5 keeps the new backup and the four newest others. A value of 1 or less
        // leaves no room, so every other backup of this state goes.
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

    // A backup larger than the whole limit could not fit even after every other backup went, so
    // the size pass is skipped with a notice.
    if (kept.size > settings.maxTotalBytes) {
        trimmed.notices += Problems::LargerThanAllBackups{kept.size, settings.maxTotalBytes};
    } else {
        QList<QByteArray> names;
        namesIn(top, ".", names);
        QList<Entry> all;
        for (const QByteArray& name : std::as_const(names)) {
            const Descriptor folder(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat record{};
            // Only folders that hold a path record count as state folders; other entries of the
            // backup folder are neither counted nor touched.
            if (folder.isOpen() && ::fstatat(folder.get(), PathRecordName, &record, AT_SYMLINK_NOFOLLOW) == 0)
                backupsIn(folder.get(), name, all);
        }
        qint64 total = 0;
        for (const Entry& entry : std::as_const(all))
            total += entry.size;
        // Oldest first, the reverse of newerThan.
        std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return newerThan(b, a); });
        for (const Entry& entry : std::as_const(all)) {
            if (total <= settings.maxTotalBytes)
                break;
            // The new backup counts toward the total but is never removed, so the loop may end
            // with the total still above the limit.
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
        // A folder that can no longer be opened is skipped, and its checksum file stays as it was.
        const Descriptor folder(::openat(top, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.isOpen())
            continue;
        Checksums sums;
        if (readChecksums(folder.get(), sums) == 0)
            writeRecord(folder.get(), ChecksumsName, checksumsText(withoutRemoved(folder.get(), sums)));
        QList<Entry> left;
        // The current state's folder is always kept. Another folder left empty loses its two
        // records, and then the folder itself.
        if (name != store.own.name && backupsIn(folder.get(), name, left) == 0 && left.isEmpty()) {
            ::unlinkat(folder.get(), ChecksumsName, 0);
            ::unlinkat(folder.get(), PathRecordName, 0);
            ::unlinkat(top, name.constData(), AT_REMOVEDIR); // stays if the player put anything else there
        }
    }
    return trimmed;
}

} // namespace Backups::Internal
