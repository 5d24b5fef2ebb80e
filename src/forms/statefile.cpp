// Loading, saving and restoring state files, each all or nothing.
#include "forms/statefile.h"

#include "files/fileio.h"
#include "forms/unwrapping.h"
#include "party/expcodec.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StateFile)
};

using FileIo::Descriptor;
using Problem = std::optional<FileProblem>;

// A state file opened for reading, what fstat said of it, and its state taken apart.
struct OpenedState
{
    Descriptor fd;
    struct stat info{};
    FileIo::Stamp stamp;
    UnwrappedState state;
};

// The gold of an opened state, also of one read only as far as the party (work RAM
// then lies in the file as it is, and its three bytes are read on their own).
std::optional<quint32> goldOf(const OpenedState& opened)
{
    const QByteArrayView workRam = opened.state.workRam();
    if (const std::optional<quint32> gold = GoldOf(workRam))
        return gold;
    const qint64 inFile = opened.state.workRamInFile();
    if (inFile < 0 || opened.state.workRamSize() < GoldInWorkRam + GoldSize)
        return {};
    char bytes[GoldSize];
    if (FileIo::readInto(opened.fd.get(), inFile + GoldInWorkRam, bytes, GoldSize) != GoldSize)
        return {};
    return GoldFromBytes(QByteArrayView(bytes, GoldSize));
}

// Opens a state and takes it apart.
Problem openAndUnwrap(const QString& fileName, OpenedState& opened)
{
    const FileIo::WholeFile open =
        FileIo::openRegularFile(AT_FDCWD, QFile::encodeName(fileName).constData(), 0, opened.fd, opened.info);
    if (Problem problem = ProblemOf(open, 0))
        return problem;
    opened.stamp = FileIo::stampOf(opened.info);
    const int fd = opened.fd.get();
    const qint64 size = opened.info.st_size;
    QByteArray bytes(qMin(size, FirstReadBytes()), Qt::Uninitialized);
    qint64 got = FileIo::readInto(fd, 0, bytes.data(), bytes.size());
    if (got < 0)
        return SystemProblem(int(-got));
    bytes.truncate(got);
    const ReadPlan plan = PlanRead(bytes, size);
    if (plan.problem)
        return plan.problem;
    if (plan.bytes > bytes.size()) {
        const qint64 start = bytes.size();
        QByteArray whole(plan.bytes, Qt::Uninitialized); // exactly, without room to grow
        std::memcpy(whole.data(), bytes.constData(), start);
        bytes = std::move(whole);
        got = FileIo::readInto(fd, start, bytes.data() + start, plan.bytes - start);
        if (got < 0)
            return SystemProblem(int(-got));
        if (start + got < plan.bytes)
            return SystemProblem(ENODATA);
    }
    bytes.truncate(plan.bytes);
    Unwrapping unwrapped = UnwrapFile(std::move(bytes), size);
    if (unwrapped.problem)
        return unwrapped.problem;
    opened.state = std::move(unwrapped.state);
    return {};
}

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

FileProblem temporaryCopyProblem(int error, const QByteArray& folder)
{
    return Problems::TemporaryCopy{error, QFile::decodeName(folder)};
}

// What a save found on disk: the state as it is now, and where it really lives.
struct Inspection
{
    OpenedState old;
    SplitPath where; // where a symbolic link leads
};

// Bytes to write at file offsets of a copy of the old file, or the whole new file.
struct FilePatch
{
    qint64 offset;
    QByteArray bytes;
};
using NewContent = std::variant<std::vector<FilePatch>, QByteArray>;

// The first step of a save: what is on disk now, whether it may be written, and
// whether its party changed since the load.
Problem inspect(const QString& fileName, const DiskSnapshot& loaded, IfChangedOnDisk ifChanged, Inspection& now)
{
    if (Problem problem = openAndUnwrap(fileName, now.old))
        return problem;
    if ((now.old.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return FileProblem(Problems::ReadOnly{});
    if (ifChanged == IfChangedOnDisk::Refuse && loaded != SnapshotOf(now.old.state))
        return FileProblem(Problems::ChangedOnDisk{});

    // The copy goes beside the file itself, where a symbolic link leads.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(QFile::encodeName(fileName).constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return SystemProblem(errno);
    const QByteArray target(resolved.get());
    if (!FileIo::stampAt(AT_FDCWD, target.constData()).isSameFileAs(now.old.stamp))
        return FileProblem(Problems::ChangedWhileSaving{});
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) < 0)
        return errno == EACCES ? FileProblem(Problems::NoPermissionToChange{}) : SystemProblem(errno);
    now.where = split(target);
    return {};
}

// The second step: the new content, in the form the file has. Where nothing is
// compressed, work RAM lies in the file as it is and only the patched bytes are
// written; otherwise the whole file is made again.
Problem prepare(UnwrappedState& state, const SavePlan& plan, NewContent& content)
{
    if (plan.end() > state.workRamSize()) {
        const qint64 inFile = state.workRamInFile();
        if (inFile < 0)
            return Problems::BrokenState{Text::tr("its work RAM is too short")};
        return Problems::EndsBeforeSave{qint64(state.levels().front().size), inFile + plan.end()};
    }
    if (const qint64 inFile = state.workRamInFile(); inFile >= 0) {
        std::vector<FilePatch> patches;
        for (const WorkRamPatch& patch : plan.patches)
            patches.push_back({inFile + patch.offset, patch.bytes});
        content = std::move(patches);
        return {};
    }
    const QString form = state.description();
    QByteArray whole = std::move(state).rewrap(plan.patches);
    if (whole.isNull())
        return Problems::BrokenState{Text::tr("it could not be put together again in its form (%1)").arg(form)};
    content = std::move(whole);
    return {};
}

// Reads back what the copy holds where the new content was written: a last check,
// for the price of a small read, that the file put in the state's place is right.
bool copyHolds(int copy, qint64 size, const NewContent& content)
{
    struct stat info{};
    if (::fstat(copy, &info) < 0 || info.st_size != size)
        return false;
    const auto holds = [copy](qint64 offset, QByteArrayView bytes) {
        constexpr qint64 Piece = 64 * 1024; // bounded memory, whatever the content
        std::array<char, Piece> written;
        for (qint64 done = 0; done < bytes.size(); done += Piece) {
            const qint64 length = qMin(Piece, bytes.size() - done);
            if (FileIo::readInto(copy, offset + done, written.data(), length) != length
                || QByteArrayView(written.data(), length) != bytes.sliced(done, length))
                return false;
        }
        return true;
    };
    if (const auto* patches = std::get_if<std::vector<FilePatch>>(&content)) {
        return std::all_of(patches->cbegin(), patches->cend(),
                           [&](const FilePatch& patch) { return holds(patch.offset, patch.bytes); });
    }
    return holds(0, std::get<QByteArray>(content));
}

// The last step, where all or nothing is decided: a copy beside the state with the
// new content, checked, given the old file's owner, attributes and mode, flushed,
// and renamed over the state if the state is still what inspect saw; then the
// folder is flushed. written is the file as the rename left it, set once it is in
// the state's place (FolderNotFlushed is the one problem that comes after).
Problem replaceWithCopy(const Inspection& now, const NewContent& content, FileIo::Stamp& written)
{
    const Descriptor folder(::open(now.where.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return temporaryCopyProblem(errno, now.where.folder);
    // Beside the state, named like it, and without a name at all where it can be.
    FileIo::PendingFile copy(folder.get(), now.where.name);
    if (const int error = copy.create())
        return temporaryCopyProblem(error, now.where.folder);

    const int old = now.old.fd.get();
    qint64 size = now.old.info.st_size;
    if (const auto* patches = std::get_if<std::vector<FilePatch>>(&content)) {
        if (const int error = FileIo::copyContents(old, copy.fd(), size))
            return error == ENODATA ? FileProblem(Problems::ChangedWhileSaving{}) : SystemProblem(error);
        for (const FilePatch& patch : *patches)
            if (const int error = FileIo::writeAt(copy.fd(), patch.offset, patch.bytes))
                return SystemProblem(error);
    } else {
        const QByteArray& whole = std::get<QByteArray>(content);
        size = whole.size();
        if (const int error = FileIo::writeAt(copy.fd(), 0, whole))
            return SystemProblem(error);
    }
    if (FileIo::stampOf(old) != now.old.stamp) // written to meanwhile
        return FileProblem(Problems::ChangedWhileSaving{});
    if (!copyHolds(copy.fd(), size, content))
        return FileProblem(Problems::CopyNotWhole{});

    keepOwner(copy.fd(), now.old.info);
    QByteArray attribute;
    if (const int error = FileIo::copyAttributes(old, copy.fd(), &attribute))
        return Problems::AttributeNotKept{error, QString::fromUtf8(attribute)};
    // After the owner and the ACL, which both can change the mode bits.
    if (::fchmod(copy.fd(), now.old.info.st_mode & 07777) < 0)
        return Problems::PermissionsNotKept{errno};
    if (::fsync(copy.fd()) < 0)
        return SystemProblem(errno);

    if (FileIo::stampAt(folder.get(), now.where.name.constData(), AT_SYMLINK_NOFOLLOW) != now.old.stamp)
        return FileProblem(Problems::ChangedWhileSaving{});
    if (const int error = copy.putAt(now.where.name, FileIo::PendingFile::IfTaken::Replace))
        return error == EACCES || error == EPERM || error == ENAMETOOLONG ? temporaryCopyProblem(error, now.where.folder)
                                                                          : SystemProblem(error);
    written = FileIo::stampOf(copy.fd());
    // The rename lives in the folder: until the folder is flushed too, a power cut
    // can bring back the old name's file although the new one was flushed.
    if (::fsync(folder.get()) < 0)
        return Problems::FolderNotFlushed{errno};
    return {};
}

} // namespace

FileAboutToChange::FileAboutToChange(int fd, const FileIo::Stamp& stamp) : m_fd(fd), m_stamp(stamp)
{
}

std::optional<FileProblem> FileAboutToChange::readWhole(qint64 limit, QByteArray& bytes) const
{
    return ProblemOf(FileIo::readOpenFile(m_fd, m_stamp.size, limit, bytes), limit);
}

std::optional<FileProblem> ProblemOf(const FileIo::WholeFile& access, qint64 limit)
{
    using Outcome = FileIo::WholeFile::Outcome;
    switch (access.outcome) {
    case Outcome::Done: return {};
    case Outcome::OpenFailed:
        return access.error == EACCES ? FileProblem(Problems::NoPermissionToRead{})
                                      : SystemProblem(access.error);
    case Outcome::Folder: return FileProblem(Problems::Folder{});
    case Outcome::NotRegular: return FileProblem(Problems::NotRegularFile{});
    case Outcome::TooLarge: return Problems::TooLarge{access.size, limit};
    case Outcome::ReadFailed: return SystemProblem(access.error);
    case Outcome::Changed: return FileProblem(Problems::ChangedWhileReading{});
    }
    Q_UNREACHABLE();
    return FileProblem(Problems::Unexpected{});
}

FileResult LoadState(const QString& fileName, EditorState& state)
{
    if (fileName.isEmpty())
        return FileResult::success(FileCommand::Open, fileName);
    OpenedState opened;
    if (Problem problem = openAndUnwrap(fileName, opened))
        return FileResult::failure(FileCommand::Open, fileName, std::move(*problem));
    ReadParty(PartyBlockOf(opened.state.workRam()), goldOf(opened), SnapshotOf(opened.state), state);
    return FileResult::success(FileCommand::Open, fileName);
}

// What the checks found and the content they made, and the party the editor
// holds once the file holds that content.
struct PreparedWrite::Parts
{
    FileCommand command;
    QString fileName;
    Inspection now;
    NewContent content;
    QByteArray partyBlock;
    std::optional<quint32> gold;
    DiskSnapshot snapshot;
};

PreparedWrite::PreparedWrite(std::unique_ptr<Parts> parts) : m_parts(std::move(parts))
{
}
PreparedWrite::PreparedWrite(PreparedWrite&&) noexcept = default;
PreparedWrite& PreparedWrite::operator=(PreparedWrite&&) noexcept = default;
PreparedWrite::~PreparedWrite() = default;

FileAboutToChange PreparedWrite::file() const
{
    return FileAboutToChange(m_parts->now.old.fd.get(), m_parts->now.old.stamp);
}

FileResult PreparedWrite::commit(EditorState& state) &&
{
    Parts& parts = *m_parts;
    FileResult result = FileResult::success(parts.command, parts.fileName);
    result.problem = replaceWithCopy(parts.now, parts.content, result.written);
    if (result.wrote())
        ReadParty(parts.partyBlock, parts.gold, std::move(parts.snapshot), state);
    return result;
}

OrProblem<PreparedWrite> PrepareSave(const QString& fileName, bool maxGold, const EditorState& state,
                                     IfChangedOnDisk ifChanged)
{
    const SavePlan plan = PlanSave(state, maxGold);
    if (plan.problem)
        return Problems::ExperienceOutOfRange{plan.problem->member, plan.problem->total, MaxExpTotal};
    Inspection now;
    if (Problem problem = inspect(fileName, state.OnDisk, ifChanged, now))
        return std::move(*problem);
    // The copy will be read back before it takes the state's place: the editor then
    // holds exactly what the file holds, without opening it again.
    DiskSnapshot saved = SnapshotOf(now.old.state);
    saved.partyBlock = plan.partyBlock().toByteArray();
    const std::optional<quint32> written = GoldToWrite(state, maxGold);
    const std::optional<quint32> gold = written ? written : goldOf(now.old);
    NewContent content;
    if (Problem problem = prepare(now.old.state, plan, content))
        return std::move(*problem);
    return PreparedWrite(std::make_unique<PreparedWrite::Parts>(PreparedWrite::Parts{
        FileCommand::Save, fileName, std::move(now), std::move(content), plan.partyBlock().toByteArray(), gold,
        std::move(saved)}));
}

OrProblem<PreparedWrite> PrepareRestore(const QString& fileName, const QByteArray& content)
{
    const Unwrapping restored = UnwrapWholeFile(content);
    if (restored.problem)
        return Problems::BackupNotAState{Reason(*restored.problem)};
    Inspection now;
    if (Problem problem = inspect(fileName, {}, IfChangedOnDisk::Overwrite, now))
        return std::move(*problem);
    const QByteArrayView workRam = restored.state.workRam();
    return PreparedWrite(std::make_unique<PreparedWrite::Parts>(PreparedWrite::Parts{
        FileCommand::Restore, fileName, std::move(now), NewContent(content), PartyBlockOf(workRam).toByteArray(),
        GoldOf(workRam), SnapshotOf(restored.state)}));
}

namespace {

// A prepared write's refusal as a command's result, or its commit.
FileResult commitWithoutBackup(FileCommand command, const QString& fileName, OrProblem<PreparedWrite> prepared,
                               EditorState& state)
{
    if (FileProblem* problem = std::get_if<FileProblem>(&prepared))
        return FileResult::failure(command, fileName, std::move(*problem));
    return std::get<PreparedWrite>(std::move(prepared)).commit(state);
}

} // namespace

FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state, IfChangedOnDisk ifChanged)
{
    if (fileName.isEmpty())
        return FileResult::success(FileCommand::Save, fileName);
    return commitWithoutBackup(FileCommand::Save, fileName, PrepareSave(fileName, maxGold, state, ifChanged), state);
}

FileResult RestoreState(const QString& fileName, const QByteArray& content, EditorState& state)
{
    return commitWithoutBackup(FileCommand::Restore, fileName, PrepareRestore(fileName, content), state);
}

std::optional<FileProblem> ReadPartyFromBytes(const QByteArray& bytes, EditorState& state)
{
    const Unwrapping unwrapped = UnwrapWholeFile(bytes);
    if (unwrapped.problem)
        return unwrapped.problem;
    ReadParty(PartyBlockOf(unwrapped.state.workRam()), GoldOf(unwrapped.state.workRam()), SnapshotOf(unwrapped.state),
              state);
    return {};
}

void IgnoreFileSizeSignal()
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace SaveStates
