#pragma once

#include "state/fileproblem.h"

#include <QString>

#include <exception>
#include <new>
#include <type_traits>
#include <variant>

namespace Process {

// What work gave, or the problem that stopped it.
template <typename Value>
using OrProblem = std::variant<Value, FileProblem>;

// Runs work and hands back what it returns. An exception it throws, such as
// running out of memory, comes back as the problem it is: it never reaches the
// event loop, and whatever the caller holds stays as it was.
template <typename Work>
auto Guarded(Work&& work) -> OrProblem<std::invoke_result_t<Work&>>
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return FileProblem::of(ProblemKind::OutOfMemory);
    } catch (const std::exception& e) {
        return FileProblem::of(ProblemKind::Unexpected, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return FileProblem::of(ProblemKind::Unexpected);
    }
}

} // namespace Process
