// Writing a file of the store whole before it has a name: a new backup, or a record that replaces the old one.
#include "backups/unnamedwrite.h"

#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups::Internal {

namespace {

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

} // namespace

int writeRecord(int folder, const char* name, const QByteArray& content)
{
    FileIo::PendingFile file(folder, PendingBase);
    if (const int error = file.create(false))
        return error;
    if (const int error = fill(file, content))
        return error;
    return file.putAt(name, FileIo::PendingFile::IfTaken::Replace);
}

FileProblem cannotWrite(const Store& store, int error)
{
    return Problems::BackupNotWritten{error, QFile::decodeName(store.ownPath)};
}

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

} // namespace Backups::Internal
