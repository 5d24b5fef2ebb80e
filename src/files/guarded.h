// Runs work so that an exception comes back as a problem instead of escaping.
#pragma once

#include "files/fileproblem.h"

#include <QString>

#include <exception>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

namespace SaveStates {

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
        return FileProblem(Problems::OutOfMemory{});
    } catch (const std::exception& e) {
        return FileProblem(Problems::Unexpected{QString::fromLocal8Bit(e.what())});
    } catch (...) {
        return FileProblem(Problems::Unexpected{});
    }
}

// The same for work that itself gives a value or a problem.
template <typename Work>
auto GuardedOrProblem(Work&& work) -> std::invoke_result_t<Work&>
{
    auto result = Guarded(std::forward<Work>(work));
    if (auto* problem = std::get_if<FileProblem>(&result))
        return std::move(*problem);
    return std::get<0>(std::move(result));
}

// A file command's result, also when the command threw: then it failed with the
// problem it threw.
template <typename Work>
FileResult GuardedCommand(FileCommand command, const QString& fileName, Work&& work)
{
    OrProblem<FileResult> result = Guarded(std::forward<Work>(work));
    if (auto* problem = std::get_if<FileProblem>(&result))
        return FileResult::failure(command, fileName, std::move(*problem));
    return std::get<FileResult>(std::move(result));
}

} // namespace SaveStates
