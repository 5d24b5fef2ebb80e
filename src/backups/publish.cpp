// Giving a written backup its name, after the state and the time it is kept, once its checksum is recorded.
#include "backups/publish.h"

#include "backups/checksums.h"
#include "backups/unnamedwrite.h"

#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups::Internal {

namespace {

// Sequence 1 has no suffix and 2 through 999 add " (n)", so at most 999 backups of one state can
// share one second's time before publish gives up with SecondFull.
constexpr int MaxSequence = 999; // backups of one state within one second
// " 2026-12-12 15-04-05 (999)": what follows the state's name in a backup's name.
constexpr int TimeAndSequenceLength = 26;
// Nineteen characters, such as "2026-12-12 15-04-05"; with the space before it and a suffix of up
// to " (999)" after it, this makes the 26 bytes reserved above.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

} // namespace

// Tries base, then base (2), base (3) and so on. A name is passed over when fstatat finds it
// taken, or when the exclusive put reports EEXIST because another writer took it in between.
Step<Entry> publish(const Store& store, FileIo::PendingFile& file, const QByteArray& stateName,
                    const QByteArray& bytes, const QDateTime& at, const timespec& modified)
{
    const int folder = store.own.fd.get();
    // The state's name is cut so that the whole backup name, time and sequence included, fits the
    // folder's name limit; with a limit of 255 the state keeps at most 229 bytes.
    const QByteArray base = FileIo::fittedName(stateName, FileIo::nameMax(folder) - TimeAndSequenceLength) + ' '
        + at.toLocalTime().toString(TimeFormat).toLatin1();
    const QByteArray sum = checksumOf(bytes);
    for (int sequence = 1; sequence <= MaxSequence; ++sequence) {
        const QByteArray name = sequence == 1 ? base : base + " (" + QByteArray::number(sequence) + ')';
        // Any existing entry takes the name, a symbolic link included, because the link is not
        // followed. Only ENOENT means the name is free; any other stat error stops the backup.
        struct stat taken{};
        if (::fstatat(folder, name.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (const int error = errno; error != ENOENT)
            return cannotWrite(store, error);
        // The checksum file is rewritten from the store's list, with any stale line for this name
        // replaced, before the file gets the name; store.sums itself is left unchanged.
        Checksums withNew = store.sums;
        withNew.removeIf([&](const auto& entry) { return entry.first == name; });
        withNew.append({name, sum});
        if (const int error = writeRecord(folder, ChecksumsName, checksumsText(withNew)))
            return cannotWrite(store, error);
        // Fail never replaces a file. On EEXIST the next number is tried, and this name's line
        // stays in the checksum file, which was already rewritten.
        const int error = file.putAt(name, FileIo::PendingFile::IfTaken::Fail);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return cannotWrite(store, error);
        // Flushing the folder makes the new name itself last through a crash, not only the file's
        // contents, which were flushed when written.
        if (FileIo::retryOnInterrupt([&] { return ::fsync(folder); }) < 0) {
            const int synced = errno;
            return cannotWrite(store, synced);
        }
        // The entry takes the size of bytes and the given modified time; nothing is read back from
        // the file.
        return Entry{store.own.name, name, bytes.size(), modified, sequence};
    }
    return Problems::SecondFull{QFile::decodeName(store.ownPath), MaxSequence};
}

} // namespace Backups::Internal
