// Finding the backups in a state's folder by their names, and putting them in order, newest first.
#include "backups/backupentries.h"

#include <QRegularExpression>
#include <QString>

#include <tuple>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backups::Internal {

// The name must be some text, a space, the date and the time. An optional " (n)" may follow, where
// n is 1 to 999 with no leading zero. "Game.zs1 2026-12-12 15-04-05 (12)" gives 12. Without a
// suffix the result is 1. "(0)" or "(1000)" do not match, so they give 0.
int sequenceOf(const QByteArray& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+ \\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}(?: \\(([1-9]\\d{0,2})\\))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    // Latin-1 keeps one character per byte, whatever the name's encoding.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(name));
    if (!match.hasMatch())
        return 0;
    return match.hasCaptured(1) ? match.captured(1).toInt() : 1;
}

// A strict order: newest time first, then the higher sequence, then folder and name. Ties are
// always broken, so sorts and min_element give the same answer on every run.
bool newerThan(const Entry& a, const Entry& b)
{
    if (a.modified.tv_sec != b.modified.tv_sec)
        return a.modified.tv_sec > b.modified.tv_sec;
    if (a.modified.tv_nsec != b.modified.tv_nsec)
        return a.modified.tv_nsec > b.modified.tv_nsec;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    return std::tie(a.folder, a.name) > std::tie(b.folder, b.name);
}

// O_NOFOLLOW makes opening fail when the folder is a symbolic link. After fdopendir the DIR owns
// fd, and closedir closes it; only when fdopendir fails is fd closed by hand. errno is cleared
// before each readdir because a null return means either the end or an error, and only errno tells
// them apart.
int namesIn(int parent, const QByteArray& folder, QList<QByteArray>& names)
{
    const int fd = ::openat(parent, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    return error;
}

// Lists "." relative to stateFolder, so it reads the folder that descriptor already holds. Names
// that are not a backup's, that cannot be stat'ed, that are symbolic links or that are not regular
// files are skipped silently; only a failure to list the folder is returned.
int backupsIn(int stateFolder, const QByteArray& folderName, QList<Entry>& entries)
{
    QList<QByteArray> names;
    if (const int error = namesIn(stateFolder, ".", names))
        return error;
    for (const QByteArray& name : names) {
        const int sequence = sequenceOf(name);
        struct stat info{};
        if (sequence == 0 || ::fstatat(stateFolder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) < 0
            || !S_ISREG(info.st_mode))
            continue;
        entries.append({folderName, name, qint64(info.st_size), info.st_mtim, sequence});
    }
    return 0;
}

} // namespace Backups::Internal
