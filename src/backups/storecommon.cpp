// What the parts of the backup store share: paths as messages show them, problems, small files read whole.
#include "backups/storecommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>

namespace Backups::Internal {

// Decoded with the local file name encoding and given the platform's separators.
QString shown(const QByteArray& path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    // Avoids a doubled slash: "/" and "a" give "/a", while "/b" and "a" give "/b/a".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray absolutePathOf(const QString& statePath)
{
    if (statePath.isEmpty())
        return {};
    return QFile::encodeName(QDir::cleanPath(QFileInfo(statePath).absoluteFilePath()));
}

QByteArray fileNameOf(const QByteArray& absolutePath)
{
    // Everything after the last slash. With no slash, lastIndexOf gives -1 and the whole path is
    // kept; a path ending in a slash gives an empty name.
    return absolutePath.mid(absolutePath.lastIndexOf('/') + 1);
}

// Turns each outcome into one errno: a folder or special file becomes EINVAL, an oversized one
// EFBIG, and a size change during the read ENODATA.
int readSmallFile(int folder, const char* name, qint64 limit, QByteArray& content)
{
    using Outcome = FileIo::WholeFile::Outcome;
    const FileIo::WholeFile read = FileIo::readWholeFile(folder, name, O_NOFOLLOW, limit, content);
    switch (read.outcome) {
    case Outcome::Done: return 0;
    case Outcome::OpenFailed:
    case Outcome::ReadFailed: return read.error;
    case Outcome::Folder:
    case Outcome::NotRegular: return EINVAL;
    case Outcome::TooLarge: return EFBIG;
    case Outcome::Changed: return ENODATA;
    }
    // Reached only for a value outside the listed outcomes.
    return EINVAL;
}

} // namespace Backups::Internal
