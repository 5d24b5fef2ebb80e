/*
 * Runs a piece of file work so that any exception it throws comes back as a FileResult failure
 * carrying the caller's command and file name. runFileCommand shows the busy pointer for the whole
 * call; runFileWorkQuietly does the same without it.
 */
#include "editor/filecommand.h"

#include "editor/busycursor.h"

#include <exception>
#include <new>

Process::FileResult runFileCommand(Process::FileCommand command, const QString& fileName,
                                   const std::function<Process::FileResult()>& work)
{
    // A local object, so the busy pointer also ends when work throws and the failure path returns.
    const BusyCursor busy;
    return runFileWorkQuietly(command, fileName, work);
}

Process::FileResult runFileWorkQuietly(Process::FileCommand command, const QString& fileName,
                                       const std::function<Process::FileResult()>& work)
{
    using Process::FileProblem;
    using Process::ProblemKind;
    FileProblem problem;
    try {
        return work();
    } catch (const std::bad_alloc&) {
        problem = FileProblem::of(ProblemKind::OutOfMemory);
    } catch (const std::exception& e) {
        // The exception's text, read as local 8-bit, goes with the problem.
        problem = FileProblem::of(ProblemKind::Unexpected, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        problem = FileProblem::of(ProblemKind::Unexpected);
    }
    return Process::FileResult::failure(command, fileName, problem);
}
