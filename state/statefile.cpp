#include "state/statefile.h"

#include "state/fileio.h"
#include "state/stateformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Process {

namespace {

using FileIo::Descriptor;

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

QString shownPath(const QByteArray& path)
{
    return shown(QFile::decodeName(path));
}

// An open state file: what fstat said of it and its first HeadSize bytes.
struct OpenedState
{
    Descriptor fd;
    struct stat info{};
    std::array<char, HeadSize> headBytes;
    qsizetype headSize = 0;

    QByteArrayView head() const { return {headBytes.data(), headSize}; }
};

QString tooShort(qint64 size)
{
    return QStringLiteral("it has only %1 bytes, too few to hold the party, which ends at byte %2")
        .arg(size)
        .arg(PartyBlockEnd);
}

// Opens a state for reading and reads its head. The open never waits: a pipe or a
// device is refused on what fstat says of the opened file, not on its name.
// Returns why the file is not a state, as a clause, or nothing.
QString openState(const QString& fileName, OpenedState& opened)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return error == EACCES ? QStringLiteral("you do not have permission to read it") : FileIo::describe(error);
    }
    opened.fd = Descriptor(fd);
    if (::fstat(fd, &opened.info) < 0)
        return FileIo::describe(errno);
    if (S_ISDIR(opened.info.st_mode))
        return QStringLiteral("it is a folder, not a state file");
    if (!S_ISREG(opened.info.st_mode))
        return QStringLiteral("it is not a regular file but a device, a pipe or a socket, so it cannot be a save state");

    const qint64 got = FileIo::readInto(fd, 0, opened.headBytes.data(), HeadSize);
    if (got < 0)
        return QStringLiteral("reading it failed: %1").arg(FileIo::describe(int(-got)));
    opened.headSize = got;
    switch (CheckHead(opened.head(), opened.info.st_size)) {
    case StateShape::State:
        return {};
    case StateShape::NotAState:
        return QStringLiteral("it is not a ZSNES save state: it does not begin with \"%1\"")
            .arg(QLatin1StringView(StateSignature));
    case StateShape::TooShort:
        return tooShort(qMin(qint64(opened.info.st_size), qint64(opened.headSize)));
    }
    Q_UNREACHABLE();
    return {};
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Nothing about the file changed: same file, same length, not written to.
bool unchanged(const struct stat& before, const struct stat& after)
{
    return sameFile(before, after) && before.st_size == after.st_size && sameTime(before.st_mtim, after.st_mtim)
        && sameTime(before.st_ctim, after.st_ctim);
}

// The copy of the state that a save writes, beside the state in its folder, and
// renames over it at the end. Where the file system allows, the copy has no name
// until just before that rename, so a save that dies leaves nothing behind; a copy
// that was never renamed is removed.
class TemporaryCopy
{
public:
    TemporaryCopy(int folder, QByteArray stateName) : m_folder(folder), m_stateName(std::move(stateName)) {}
    ~TemporaryCopy()
    {
        if (!m_name.isEmpty() && !m_renamed)
            ::unlinkat(m_folder, m_name.constData(), 0);
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    int create()
    {
        if (::access("/proc/self/fd", X_OK) == 0) { // needed to give an unnamed file a name
            const int fd = ::openat(m_folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            if (fd >= 0) {
                m_fd = Descriptor(fd);
                return 0;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
        return withFreshName([this](const QByteArray& name) {
            const int fd = ::openat(m_folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0)
                return errno;
            m_fd = Descriptor(fd);
            m_name = name;
            return 0;
        });
    }

    int fd() const { return m_fd.get(); }

    // Puts the finished copy in the state's place in one step.
    int replaceState()
    {
        if (m_name.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
            const int error = withFreshName([&](const QByteArray& name) {
                if (::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) < 0)
                    return errno;
                m_name = name;
                return 0;
            });
            if (error != 0)
                return error;
        }
        if (::renameat(m_folder, m_name.constData(), m_folder, m_stateName.constData()) < 0)
            return errno;
        m_renamed = true;
        return 0;
    }

private:
    // Tries names ".<state name>.XXXXXX" until one is free. The state's part is cut
    // so that the whole name fits the file system's limit.
    template <typename Use>
    int withFreshName(Use use)
    {
        static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        constexpr int RandomLetters = 6;
        long nameMax = ::fpathconf(m_folder, _PC_NAME_MAX);
        if (nameMax <= 0)
            nameMax = 255;
        qsizetype keep = qMax<qsizetype>(0, qMin<qsizetype>(m_stateName.size(), nameMax - RandomLetters - 2));
        while (keep > 0 && keep < m_stateName.size() && (quint8(m_stateName[keep]) & 0xC0) == 0x80)
            --keep; // not inside a UTF-8 character
        const QByteArray prefix = '.' + m_stateName.left(keep) + '.';
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            QByteArray name = prefix;
            for (int i = 0; i < RandomLetters; ++i)
                name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
            error = use(name);
        }
        return error;
    }

    int m_folder;
    QByteArray m_stateName;
    Descriptor m_fd;
    QByteArray m_name; // empty while the copy has no name
    bool m_renamed = false;
};

// Gives the copy the state's owner and group, or the group alone where this process
// may not give away files but belongs to the group; otherwise the copy stays ours.
void keepOwner(int copy, const struct stat& state)
{
    struct stat now{};
    if (::fstat(copy, &now) == 0 && now.st_uid == state.st_uid && now.st_gid == state.st_gid)
        return;
    if (::fchown(copy, state.st_uid, state.st_gid) < 0)
        (void)::fchown(copy, uid_t(-1), state.st_gid);
}

// Reads back the start of the finished copy: a last check, for the price of one
// small read, that the file put in the state's place holds what it should.
bool copyHolds(int copy, qint64 size, QByteArrayView head)
{
    struct stat info{};
    if (::fstat(copy, &info) < 0 || info.st_size != size)
        return false;
    std::array<char, HeadSize> written;
    return FileIo::readInto(copy, 0, written.data(), HeadSize) == head.size()
        && QByteArrayView(written.data(), head.size()) == head;
}

struct SplitPath
{
    QByteArray folder;
    QByteArray name;
};

// The folder and the name of an absolute path.
SplitPath split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

QString temporaryCopyProblem(int error, const QByteArray& folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder \"%1\" does not allow creating the temporary copy that a safe save needs.")
            .arg(shownPath(folder));
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long for the temporary copy that a safe save needs.");
    default:
        return QStringLiteral("the temporary copy that a safe save needs could not be made: %1.")
            .arg(FileIo::describe(error));
    }
}

const QString ChangedWhileSaving = QStringLiteral(
    "it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a "
    "moment.");

} // namespace

FileResult LoadState(const QString& fileName, EditorState& state)
{
    if (fileName.isEmpty())
        return FileResult::success();

    OpenedState opened;
    if (const QString reason = openState(fileName, opened); !reason.isEmpty())
        return FileResult::failure(QStringLiteral("Cannot open \"%1\": %2.").arg(shown(fileName), reason));

    ReadParty(PartyBlockOf(opened.head()), opened.info.st_size, state);
    return FileResult::success();
}

FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state, IfChangedOnDisk ifChanged)
{
    if (fileName.isEmpty())
        return FileResult::success();

    const auto failure = [&](const QString& reason) {
        return FileResult::failure(
            QStringLiteral("Cannot save into \"%1\": %2 The file was not changed.").arg(shown(fileName), reason));
    };

    const SavePlan plan = PlanSave(state, maxGold);
    if (!plan.problem.isEmpty())
        return failure(plan.problem);

    OpenedState old;
    if (const QString reason = openState(fileName, old); !reason.isEmpty())
        return failure(reason + u'.');
    const qint64 size = old.info.st_size;
    if (size < plan.lastPosition())
        return failure(QStringLiteral("it has only %1 bytes, but saving writes up to byte %2.")
                           .arg(size)
                           .arg(plan.lastPosition()));
    if ((old.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return failure(QStringLiteral("the file is read-only."));
    if (ifChanged == IfChangedOnDisk::Refuse && state.OnDisk != DiskSnapshot{size, PartyBlockOf(old.head()).toByteArray()}) {
        FileResult changed = FileResult::failure(
            QStringLiteral("%1 has changed on disk since it was loaded (the emulator may have saved into this slot).")
                .arg(QFileInfo(fileName).fileName()));
        changed.changedOnDisk = true;
        return changed;
    }

    // The copy goes beside the file itself, where a symbolic link leads.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(QFile::encodeName(fileName).constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return failure(FileIo::describe(errno) + u'.');
    const QByteArray target(resolved.get());
    struct stat atTarget{};
    if (::stat(target.constData(), &atTarget) < 0 || !sameFile(atTarget, old.info))
        return failure(ChangedWhileSaving);
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) < 0)
        return failure(errno == EACCES ? QStringLiteral("you do not have permission to change it.")
                                       : FileIo::describe(errno) + u'.');

    const SplitPath where = split(target);
    const Descriptor folder(::open(where.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return failure(temporaryCopyProblem(errno, where.folder));
    TemporaryCopy copy(folder.get(), where.name);
    if (const int error = copy.create())
        return failure(temporaryCopyProblem(error, where.folder));

    if (const int error = FileIo::copyContents(old.fd.get(), copy.fd(), size))
        return failure(error == ENODATA ? ChangedWhileSaving : FileIo::describe(error) + u'.');
    for (const StatePatch& patch : plan.patches)
        if (const int error = FileIo::writeAt(copy.fd(), patch.position - 1, patch.bytes))
            return failure(FileIo::describe(error) + u'.');
    struct stat afterCopy{};
    if (::fstat(old.fd.get(), &afterCopy) < 0 || !unchanged(old.info, afterCopy))
        return failure(ChangedWhileSaving);
    QByteArray newHead = old.head().toByteArray();
    ApplyPatches(newHead, plan.patches);
    if (!copyHolds(copy.fd(), size, newHead))
        return failure(QStringLiteral("the copy did not come out whole."));

    keepOwner(copy.fd(), old.info);
    QByteArray attribute;
    if (const int error = FileIo::copyAttributes(old.fd.get(), copy.fd(), &attribute))
        return failure(QStringLiteral("its extended attribute %1 could not be kept: %2.")
                           .arg(QString::fromUtf8(attribute), FileIo::describe(error)));
    // After the owner and the ACL, which both can change the mode bits.
    if (::fchmod(copy.fd(), old.info.st_mode & 07777) < 0)
        return failure(QStringLiteral("its permissions could not be kept: %1.").arg(FileIo::describe(errno)));
    if (::fsync(copy.fd()) < 0)
        return failure(FileIo::describe(errno) + u'.');

    struct stat beforeRename{};
    if (::fstatat(folder.get(), where.name.constData(), &beforeRename, AT_SYMLINK_NOFOLLOW) < 0
        || !unchanged(old.info, beforeRename))
        return failure(ChangedWhileSaving);
    if (const int error = copy.replaceState())
        return failure(error == EACCES || error == EPERM || error == ENAMETOOLONG
                           ? temporaryCopyProblem(error, where.folder)
                           : FileIo::describe(error) + u'.');

    // The copy was read back before it took the state's place: the editor now holds
    // exactly what the file holds, without opening it again.
    ReadParty(PartyBlockOf(newHead), size, state);
    return FileResult::success();
}

void IgnoreFileSizeSignal()
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace Process
