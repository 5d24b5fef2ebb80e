#pragma once

#include "state/fileproblem.h"

#include <QString>

#include <functional>

// Runs the file work of a command (a load or a save of fileName) behind the busy
// pointer. Any exception it throws, such as running out of memory, comes back as a
// failure like every other: it never reaches the event loop, and the caller keeps
// the file and the edits as they were.
Process::FileResult runFileCommand(Process::FileCommand command, const QString& fileName,
                                   const std::function<Process::FileResult()>& work);

// The same without the busy pointer, for work the player did not ask for.
Process::FileResult runFileWorkQuietly(Process::FileCommand command, const QString& fileName,
                                       const std::function<Process::FileResult()>& work);
