// The POSIX calls of the safe file layer, each with its error as a value.
#include "files/fileio.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileIo {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    // Gives tr() under the context FileIo, used for the messages of describe.
    Q_DECLARE_TR_FUNCTIONS(FileIo)
};

// Bounded pieces keep memory flat however large the file is.
constexpr qint64 CopyChunk = 1 << 20;

// Plain reads and writes, for when the kernel cannot copy between the two files.
int copyByReading(int from, int to, qint64 offset, qint64 length)
{
    // One chunk at most, and smaller for a shorter copy, so a copy of 10 bytes allocates 10.
    std::vector<char> buffer(std::size_t(std::min(length, CopyChunk)));
    while (length > 0) {
        // A read of zero before length is used up means the source is shorter than expected:
        // ENODATA.
        const ssize_t got = retryOnInterrupt(
            [&] { return ::pread(from, buffer.data(), std::size_t(std::min<qint64>(length, qint64(buffer.size()))), offset); });
        if (got < 0)
            return errno;
        if (got == 0)
            return ENODATA;
        // pwrite may write less than asked, so the rest of each piece goes to the following
        // offsets until all of it is written.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = retryOnInterrupt([&] { return ::pwrite(to, buffer.data() + done, std::size_t(got - done), offset + done); });
            if (put < 0)
                return errno;
            done += put;
        }
        offset += got;
        length -= got;
    }
    return 0;
}

// Copies length bytes to the same offset in both files, in pieces of at most 1 MiB.
// copy_file_range moves in and out forward by itself.
int copyRange(int from, int to, qint64 offset, qint64 length)
{
    loff_t in = offset;
    loff_t out = offset;
    while (length > 0) {
        const ssize_t copied = retryOnInterrupt(
            [&] { return ::copy_file_range(from, &in, to, &out, std::size_t(std::min(length, CopyChunk)), 0); });
        if (copied < 0) {
            const int error = errno;
            // These errors mean the kernel cannot copy between these two files, so whatever is
            // left is copied with plain reads and writes, starting from where it stopped.
            if (error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL || error == EBADF)
                return copyByReading(from, to, in, length);
            return error;
        }
        // No bytes copied while some remain means the source ended early.
        if (copied == 0)
            return ENODATA;
        length -= copied;
    }
    return 0;
}

// The names of a file's extended attributes.
int attributeNames(int fd, std::vector<QByteArray>& names)
{
    std::vector<char> list;
    for (;;) {
        // The size is asked first and then the list is read. If the list grew in between, the read
        // fails with ERANGE and both steps run again; a file system without attributes gives no
        // names.
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? 0 : errno;
        list.resize(std::size_t(size));
        const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, list.data(), list.size());
        if (got >= 0) {
            list.resize(std::size_t(got));
            break;
        }
        if (errno != ERANGE) // grew meanwhile: ask again
            return errno;
    }
    // The list holds names that each end in a zero byte, so "user.a\0user.b\0" gives two names.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t length = std::strlen(list.data() + start);
        names.emplace_back(list.data() + start, qsizetype(length));
        start += length + 1;
    }
    return 0;
}

int attributeValue(int fd, const QByteArray& name, QByteArray& value)
{
    for (;;) {
        // Same two steps as for the list: the size, then the value, asked again on ERANGE. An
        // empty value needs no second call.
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return errno;
        value.resize(size);
        const ssize_t got = size == 0 ? 0 : ::fgetxattr(fd, name.constData(), value.data(), std::size_t(size));
        if (got >= 0) {
            value.resize(got);
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
}

// Attributes the player's own tools set: losing one of them fails the save.
bool mustBeKept(const QByteArray& name)
{
    // User attributes and POSIX ACLs; others, such as security ones, may be dropped when the copy
    // is refused them.
    return name.startsWith("user.") || name.startsWith("system.posix_acl_");
}

} // namespace

// Closes the descriptor it held, then takes over the other's. Assigning an object to itself
// changes nothing.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Ownership passes to the caller, which must close the descriptor; this object then holds -1 and
// closes nothing.
int Descriptor::release()
{
    return std::exchange(m_fd, -1);
}

// Cuts to at most room bytes without splitting a UTF-8 sequence: the cut moves back while the
// first byte left out is a continuation byte. "café" (c, a, f, 0xC3, 0xA9) with room 4 gives
// "caf". A negative room gives an empty name.
QByteArray fittedName(const QByteArray& name, qsizetype room)
{
    qsizetype keep = qBound<qsizetype>(0, room, name.size());
    while (keep > 0 && keep < name.size() && (quint8(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.left(keep);
}

long nameMax(int folder)
{
    const long max = ::fpathconf(folder, _PC_NAME_MAX);
    // 255 when fpathconf fails or gives no limit.
    return max > 0 ? max : 255;
}

// Removes an interim name that was never turned into the final one. An O_TMPFILE file has no name
// and needs nothing here.
PendingFile::~PendingFile()
{
    if (!m_interim.isEmpty())
        ::unlinkat(m_folder, m_interim.constData(), 0);
}

// Tries interim names until one is free.
template <typename Use>
int PendingFile::withInterimName(Use use)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int RandomLetters = 6;
    // Gives names such as ".base.Ab3xYz"; the base is cut so that the two dots and the six letters
    // fit the name limit.
    const QByteArray prefix = '.' + fittedName(m_base, nameMax(m_folder) - RandomLetters - 2) + '.';
    int error = EEXIST;
    // Only EEXIST leads to another try, up to 100 of them; any other result ends the loop, success
    // included.
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        QByteArray name = prefix;
        // sizeof Letters - 1 leaves out the ending zero byte, so each letter is one of 62.
        for (int i = 0; i < RandomLetters; ++i)
            name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        error = use(name);
    }
    return error;
}

int PendingFile::create(bool unnamed)
{
    // Without /proc/self/fd, or where O_TMPFILE is refused, a named interim file is made instead.
    if (unnamed && ::access("/proc/self/fd", X_OK) == 0) { // needed to give an unnamed file a name
        const int fd = ::openat(m_folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_fd = Descriptor(fd);
            return 0;
        }
        // These errors mean the file system or kernel does not offer O_TMPFILE; any other error is
        // returned as it is.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
    }
    return withInterimName([this](const QByteArray& name) {
        // O_EXCL never opens an existing file, so a name already taken gives EEXIST and
        // withInterimName draws another.
        const int fd = ::openat(m_folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        m_fd = Descriptor(fd);
        m_interim = name;
        return 0;
    });
}

// Gives the written file its final name. Fail never touches an existing file and returns EEXIST
// for it; Replace puts the file in place of any file with that name in one rename.
int PendingFile::putAt(const QByteArray& name, IfTaken ifTaken)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
    switch (ifTaken) {
    case IfTaken::Fail:
        // An unnamed file is linked in through /proc/self/fd, and linkat fails with EEXIST when
        // the name exists.
        if (m_interim.isEmpty()) // a link cannot replace anything
            return ::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) < 0 ? errno : 0;
        // RENAME_NOREPLACE refuses a taken name with EEXIST. EINVAL or ENOSYS means the exclusive
        // rename is not available here.
        if (::renameat2(m_folder, m_interim.constData(), m_folder, name.constData(), RENAME_NOREPLACE) == 0) {
            m_interim.clear();
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // No exclusive rename here: a second name, which cannot replace anything;
        // the interim one goes with this object.
        return ::linkat(m_folder, m_interim.constData(), m_folder, name.constData(), 0) < 0 ? errno : 0;
    case IfTaken::Replace:
        // An unnamed file is first linked under an interim name, then renamed like a named one.
        if (m_interim.isEmpty()) { // a rename needs a name to start from
            const int error = withInterimName([&](const QByteArray& interim) {
                if (::linkat(AT_FDCWD, self.constData(), m_folder, interim.constData(), AT_SYMLINK_FOLLOW) < 0)
                    return errno;
                m_interim = interim;
                return 0;
            });
            if (error != 0)
                return error;
        }
        // The rename swaps the names in one step, so readers see either the old file or the new
        // one, never a part.
        if (::renameat(m_folder, m_interim.constData(), m_folder, name.constData()) < 0)
            return errno;
        m_interim.clear();
        return 0;
    }
    return EINVAL;
}

// Reads up to size bytes at offset and stops early at end of file. A failure gives the negative
// errno, even after some bytes were read.
qint64 readInto(int fd, qint64 offset, char* buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = retryOnInterrupt(
            [&] { return ::pread(fd, buffer + done, std::size_t(size - done), offset + done); });
        if (got < 0)
            return -errno;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

WholeFile openRegularFile(int folder, const char* name, int flags, Descriptor& fd, struct stat& info)
{
    using Outcome = WholeFile::Outcome;
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY stops a terminal from
    // becoming the controlling one.
    Descriptor opened(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags));
    if (!opened.isOpen())
        return {Outcome::OpenFailed, errno, 0};
    if (::fstat(opened.get(), &info) < 0)
        return {Outcome::ReadFailed, errno, 0};
    if (S_ISDIR(info.st_mode))
        return {Outcome::Folder, 0, 0};
    // Devices, FIFOs and sockets are refused after the open, by the type that fstat reports.
    if (!S_ISREG(info.st_mode))
        return {Outcome::NotRegular, 0, 0};
    // fd is set only on Done; on every other outcome the opened descriptor closes here.
    fd = std::move(opened);
    return {Outcome::Done, 0, info.st_size};
}

namespace {

qint64 nanoseconds(const timespec& time)
{
    // Whole nanoseconds: 2 s and 500 ns give 2000000500.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

Stamp stampOf(const struct stat& info)
{
    Stamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.statusChanged = nanoseconds(info.st_ctim);
    return stamp;
}

Stamp stampOf(int fd)
{
    struct stat info{};
    // A failed fstat gives a stamp made from errno alone.
    if (::fstat(fd, &info) < 0)
        return {errno};
    return stampOf(info);
}

Stamp stampAt(int folder, const char* name, int flags)
{
    struct stat info{};
    if (::fstatat(folder, name, &info, flags) < 0)
        return {errno};
    return stampOf(info);
}

Stamp stampAt(const QString& path)
{
    return stampAt(AT_FDCWD, QFile::encodeName(path).constData());
}

WholeFile readWholeFile(int folder, const char* name, int flags, qint64 limit, QByteArray& content)
{
    using Outcome = WholeFile::Outcome;
    Descriptor fd;
    struct stat info{};
    if (const WholeFile opened = openRegularFile(folder, name, flags, fd, info); opened.outcome != Outcome::Done)
        return opened;
    return readOpenFile(fd.get(), info.st_size, limit, content);
}

WholeFile readOpenFile(int fd, qint64 size, qint64 limit, QByteArray& content)
{
    using Outcome = WholeFile::Outcome;
    // Checked against the size from stat before any memory is allocated.
    if (size > limit)
        return {Outcome::TooLarge, 0, size};
    // The extra byte catches growth: a grown file reads size + 1 bytes, a shrunk one fewer, and
    // both come back as Changed.
    QByteArray whole(qsizetype(size) + 1, Qt::Uninitialized); // one more, to notice growth
    const qint64 got = readInto(fd, 0, whole.data(), whole.size());
    if (got < 0)
        return {Outcome::ReadFailed, int(-got), size};
    if (got != size)
        return {Outcome::Changed, 0, size};
    whole.truncate(got);
    content = std::move(whole);
    return {Outcome::Done, 0, size};
}

int writeAt(int fd, qint64 offset, const QByteArray& bytes)
{
    // Short writes are continued at the next offset; empty bytes write nothing and return 0.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t put = retryOnInterrupt(
            [&] { return ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), offset + done); });
        if (put < 0)
            return errno;
        done += put;
    }
    return 0;
}

// Copies only the data ranges of a sparse file, then sets the size with ftruncate, so holes at the
// end still count toward the size.
int copyContents(int from, int to, qint64 size)
{
    qint64 position = 0;
    while (position < size) {
        off_t data = ::lseek(from, position, SEEK_DATA);
        if (data < 0) {
            // ENXIO means no data after position: the rest is one hole, left to the ftruncate.
            if (errno == ENXIO) // only a hole is left
                break;
            // EINVAL means holes cannot be found here. The rest is copied as one range, because
            // SEEK_HOLE then fails as well and hole becomes size.
            if (errno != EINVAL)
                return errno;
            data = position; // holes unknown here: copy everything
        }
        if (data >= size)
            break;
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        // For a 10 MiB file with data only between 4 and 5 MiB, that one range is copied, the next
        // SEEK_DATA gives ENXIO, and ftruncate makes the copy 10 MiB.
        if (hole < 0 || hole > size)
            hole = size;
        if (const int error = copyRange(from, to, data, hole - data))
            return error;
        position = hole;
    }
    if (retryOnInterrupt([&] { return ::ftruncate(to, size); }) < 0)
        return errno;
    return 0;
}

// Copies every attribute of from onto to, then removes any kept-class attribute that to has and
// from lacks; failedName, when given, names the attribute that stopped it.
int copyAttributes(int from, int to, QByteArray* failedName)
{
    std::vector<QByteArray> kept;
    if (const int error = attributeNames(from, kept))
        return error;
    for (const QByteArray& name : kept) {
        QByteArray value;
        int error = attributeValue(from, name, value);
        if (error == ENODATA) // removed meanwhile
            continue;
        if (error == 0 && ::fsetxattr(to, name.constData(), value.constData(), std::size_t(value.size()), 0) < 0)
            error = errno;
        // A failure stops the copy for an attribute that must be kept. Others are passed over when
        // refused for permission or lack of support, so a security attribute refused with EPERM is
        // skipped, while a user one fails.
        if (error != 0 && (mustBeKept(name) || (error != EPERM && error != ENOTSUP && error != EACCES))) {
            if (failedName)
                *failedName = name;
            return error;
        }
    }

    // A new file may have been given attributes of its own, such as the default ACL
    // of its folder; the copy must carry the old file's and no others.
    std::vector<QByteArray> present;
    // When the copy's names cannot be listed, the copy still counts as done.
    if (attributeNames(to, present) != 0)
        return 0;
    for (const QByteArray& name : present) {
        // Only kept-class names missing from the original are removed; other attributes of the
        // copy stay.
        if (!mustBeKept(name) || std::find(kept.cbegin(), kept.cend(), name) != kept.cend())
            continue;
        if (::fremovexattr(to, name.constData()) < 0 && errno != ENODATA) {
            if (failedName)
                *failedName = name;
            return errno;
        }
    }
    return 0;
}

// Turns an errno into a phrase that reads inside a sentence, translated through FileIo; a code not
// listed falls back to the system's text.
QString describe(int error)
{
    switch (error) {
    case 0: return Text::tr("no error");
    case ENOENT: return Text::tr("there is no such file or folder");
    case EACCES:
    case EPERM: return Text::tr("permission is denied");
    case EISDIR: return Text::tr("it is a folder");
    case ENOTDIR: return Text::tr("a part of its path is not a folder");
    case ELOOP: return Text::tr("its path goes through too many symbolic links, or a link that points to itself");
    case ENAMETOOLONG: return Text::tr("its name is too long");
    case EROFS: return Text::tr("it is on a read-only file system");
    case ENOSPC: return Text::tr("there is no space left on the device");
    case EDQUOT: return Text::tr("the disk quota is used up");
    case EFBIG: return Text::tr("the file is larger than this program may write (a file size limit is set)");
    case EIO: return Text::tr("the device reported an input/output error");
    case EMFILE:
    case ENFILE: return Text::tr("too many files are open");
    case ENOMEM: return Text::tr("there is not enough memory");
    case EBUSY:
    case ETXTBSY: return Text::tr("the file is in use");
    case EXDEV: return Text::tr("the file and its temporary copy would be on different devices");
    case ENODATA: return Text::tr("the file became shorter while it was read");
    case ESTALE: return Text::tr("the file is on a network share that no longer knows it");
    case ENXIO:
    case ENODEV: return Text::tr("there is no device behind it");
    default: {
        // The system's text gets its first letter lowered so that it reads like the phrases above.
        QString text = QString::fromLocal8Bit(::strerror(error));
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

} // namespace FileIo
