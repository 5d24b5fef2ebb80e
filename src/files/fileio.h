// The POSIX calls of the safe file layer, each with its error as a value.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

#include <sys/types.h>

struct stat;

// Thin, error-checked wrappers over the POSIX calls the state file layer makes.
// Every function reports failure as an errno value (0 is success), never by
// throwing or by a signal.
namespace FileIo {

// Owns an open file descriptor and closes it when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    int release();

private:
    int m_fd = -1;
};

// Calls call again for as long as it fails with EINTR.
template <typename Call>
auto retryOnInterrupt(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// The first room bytes of name, not cut inside a UTF-8 character.
QByteArray fittedName(const QByteArray& name, qsizetype room);
// The longest file name the file system of a folder takes.
long nameMax(int folder);

// A new file in a folder that gets its final name only once it is whole. Where the
// file system allows, it has no name at all until then, so a process that dies
// leaves nothing behind; elsewhere it has an interim hidden name, ".<base>.Ab3xYz"
// (base cut to fit the folder's name limit), which goes with this object unless
// the file got its final name.
class PendingFile
{
public:
    PendingFile(int folder, QByteArray interimBase) : m_folder(folder), m_base(std::move(interimBase)) {}
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the file, without a name where it can (unnamed) and may.
    int create(bool unnamed = true);
    int fd() const { return m_fd.get(); }

    enum class IfTaken { Replace, Fail };
    // Gives the file its final name in one step: in place of what has that name, or
    // only when the name is free (EEXIST otherwise).
    int putAt(const QByteArray& name, IfTaken ifTaken);

private:
    template <typename Use> int withInterimName(Use use);

    int m_folder;
    QByteArray m_base;
    Descriptor m_fd;
    QByteArray m_interim; // empty while the file has no name
};

// Reads up to size bytes at offset into buffer, retrying short reads; stops early
// only at the end of the file. The count read, or minus an errno value.
qint64 readInto(int fd, qint64 offset, char* buffer, qint64 size);

// What opening a file, or reading it whole, found.
struct WholeFile
{
    enum class Outcome {
        Done,       // it is open (openRegularFile), or content holds the file (readWholeFile)
        OpenFailed, // error says why (ELOOP: a symbolic link where none is followed)
        Folder,
        NotRegular, // a device, a pipe or a socket, never waited on
        TooLarge,   // size is the file's
        ReadFailed, // error says why
        Changed,    // it grew or shrank while it was read
    };
    Outcome outcome = Outcome::OpenFailed;
    int error = 0;
    qint64 size = 0;
};

// Opens a regular file for reading without waiting, with flags added (such as
// O_NOFOLLOW): a pipe or a device is refused on what fstat says of the opened
// file, not on its name, so nothing ever blocks on it. info is what fstat said.
WholeFile openRegularFile(int folder, const char* name, int flags, Descriptor& fd, struct stat& info);

// What stat says of a file: enough to tell whether it is still the same file, as
// it was. A writer that changes it in place moves its times; one that renames
// another file over it changes its inode.
struct Stamp
{
    int error = 0; // why stat failed; the rest holds only when it is 0
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds
    qint64 statusChanged = 0;

    // Not there: removed, renamed away, or its folder gone.
    bool gone() const { return isGone(error); }
    bool isSameFileAs(const Stamp& other) const
    {
        return error == 0 && other.error == 0 && device == other.device && inode == other.inode;
    }
    static bool isGone(int error) { return error == ENOENT || error == ENOTDIR; }
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
Stamp stampOf(const struct stat& info);
// Of an open file.
Stamp stampOf(int fd);
// Of name in folder (AT_FDCWD for a path), following symbolic links unless flags
// hold AT_SYMLINK_NOFOLLOW.
Stamp stampAt(int folder, const char* name, int flags = 0);
// Of the file at path, following symbolic links.
Stamp stampAt(const QString& path);

// Reads a regular file whole into content, in one pass and bounded: name is
// opened in folder (AT_FDCWD for a path) without waiting, with flags added (such
// as O_NOFOLLOW), and a file over limit bytes is not read. content is only
// changed when the whole file was read.
WholeFile readWholeFile(int folder, const char* name, int flags, qint64 limit, QByteArray& content);
// The same for a file already open, of size bytes as fstat said.
WholeFile readOpenFile(int fd, qint64 size, qint64 limit, QByteArray& content);

// Writes all of bytes at offset.
int writeAt(int fd, qint64 offset, const QByteArray& bytes);

// Copies bytes 0 to size - 1 of from into to at the same offsets, in bounded pieces
// (in the kernel where it can), leaving holes of a sparse file as holes, then sets
// to's length to size. ENODATA when from turned out shorter than size.
int copyContents(int from, int to, qint64 size);

// Copies every extended attribute of from to to (POSIX ACLs among them) and removes
// those of to that from lacks. Attributes that this process may not set outside the
// user and ACL namespaces are passed over. On failure, failedName says which one.
int copyAttributes(int from, int to, QByteArray* failedName);

// The error as words for a player: "there is no space left on the device".
QString describe(int error);

} // namespace FileIo
