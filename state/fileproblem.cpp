/*
 * Turns a FileProblem into the sentences a player reads. Reason builds one clause from the
 * problem's kind, filling it with the system's error text, the detail string or the two numbers,
 * as each kind uses them. Describe puts that clause into a sentence that names the command and the
 * file, with the platform's own separators. FileResult::message calls Describe only when there is
 * a problem. These texts are plain strings and are not passed through translation.
 */
#include "state/fileproblem.h"

#include "state/expcodec.h"
#include "state/fileio.h"

#include <QDir>

#include <cerrno>

namespace Process {

QString Reason(const FileProblem& problem)
{
    // Worked out once before the switch, though only the kinds that speak of the system's error
    // use it.
    const QString system = FileIo::describe(problem.error);
    switch (problem.kind) {
    case ProblemKind::SystemError:
        return system;
    case ProblemKind::NoPermissionToRead:
        return QStringLiteral("you do not have permission to read it");
    case ProblemKind::NoPermissionToChange:
        return QStringLiteral("you do not have permission to change it");
    case ProblemKind::ReadOnly:
        return QStringLiteral("the file is read-only");
    case ProblemKind::Folder:
        return QStringLiteral("it is a folder, not a state file");
    case ProblemKind::NotRegularFile:
        return QStringLiteral("it is not a regular file but a device, a pipe or a socket, so it cannot be a save state");
    case ProblemKind::NotAState:
    case ProblemKind::BrokenState:
        // The detail is already a whole clause, so it is passed on as it is.
        return problem.detail;
    case ProblemKind::TooShort:
        // For example, first 100 and second 256 give "it has only 100 bytes, too few to hold the
        // party, which ends at byte 256".
        return QStringLiteral("it has only %1 bytes, too few to hold the party, which ends at byte %2")
            .arg(problem.first)
            .arg(problem.second);
    case ProblemKind::EndsBeforeSave:
        return QStringLiteral("it has only %1 bytes, but saving writes up to byte %2").arg(problem.first).arg(problem.second);
    case ProblemKind::ExperienceOutOfRange:
        // Here first is the member and second that member's total; the upper bound comes from
        // MaxExpTotal in the experience codec.
        return QStringLiteral("member %1's experience %2 is outside 0 to %3")
            .arg(problem.first)
            .arg(problem.second)
            .arg(MaxExpTotal);
    case ProblemKind::ChangedOnDisk:
        return QStringLiteral("it has changed on disk since it was loaded");
    case ProblemKind::ChangedWhileSaving:
        return QStringLiteral("it changed while it was being saved (another program, perhaps the emulator, is "
                              "writing it). Try again in a moment");
    case ProblemKind::ChangedWhileReading:
        return QStringLiteral("it changed while it was being read (another program, perhaps the emulator, is "
                              "writing it). Try again in a moment");
    case ProblemKind::TemporaryCopy:
        // The error number picks the text: the permission errors name the folder held in detail, a
        // name that is too long gets a sentence of its own, and any other error adds the system's
        // description.
        switch (problem.error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("the folder \"%1\" does not allow creating the temporary copy that a safe save needs")
                .arg(QDir::toNativeSeparators(problem.detail));
        case ENAMETOOLONG:
            return QStringLiteral("the name is too long for the temporary copy that a safe save needs");
        default:
            return QStringLiteral("the temporary copy that a safe save needs could not be made: %1").arg(system);
        }
    case ProblemKind::AttributeNotKept:
        // Both values are filled in one pass, so a percent sign inside the attribute's name is not
        // taken as a place for the system text.
        return QStringLiteral("its extended attribute %1 could not be kept: %2").arg(problem.detail, system);
    case ProblemKind::PermissionsNotKept:
        return QStringLiteral("its permissions could not be kept: %1").arg(system);
    case ProblemKind::CopyNotWhole:
        return QStringLiteral("the copy did not come out whole");
    case ProblemKind::OutOfMemory:
        return QStringLiteral("there is not enough memory");
    case ProblemKind::BackupNotAState:
        return QStringLiteral("the backup is not a state this editor reads (%1)").arg(problem.detail);
    case ProblemKind::TooLarge:
        return QStringLiteral("at %1 bytes it is larger than the %2 bytes that are read of a file")
            .arg(problem.first)
            .arg(problem.second);
    case ProblemKind::Unexpected:
        return problem.detail.isEmpty() ? QStringLiteral("an unexpected error occurred")
                                        : QStringLiteral("an unexpected error occurred (%1)").arg(problem.detail);
    }
    // Reached only by a value outside the enumeration; the return after it keeps compilers that
    // warn about a missing return quiet.
    Q_UNREACHABLE();
    return {};
}

QString Describe(FileCommand command, const QString& fileName, const FileProblem& problem)
{
    const QString file = QDir::toNativeSeparators(fileName);
    switch (command) {
    case FileCommand::Open:
        return QStringLiteral("Cannot open \"%1\": %2.").arg(file, Reason(problem));
    case FileCommand::Save:
        // A save that failed with ENOENT gets its own sentence, saying that the file was deleted,
        // moved or renamed and that nothing was written, instead of the usual reason.
        if (problem.kind == ProblemKind::SystemError && problem.error == ENOENT)
            return QStringLiteral("Cannot save into \"%1\": there is no such file any more (it was deleted, moved or "
                                  "renamed after it was loaded). Nothing was written.")
                .arg(file);
        return QStringLiteral("Cannot save into \"%1\": %2. The file was not changed.").arg(file, Reason(problem));
    case FileCommand::Restore:
        return QStringLiteral("Cannot restore \"%1\": %2. The file was not changed.").arg(file, Reason(problem));
    }
    Q_UNREACHABLE();
    return {};
}

QString FileResult::message() const
{
    // Empty exactly when ok() is true, so a caller can show the message without checking first.
    return problem ? Describe(command, fileName, *problem) : QString();
}

} // namespace Process
