#pragma once

#include "state/statefile.h"

#include <QString>

#include <functional>

// Runs the file work of a command (a load or a save) behind the busy pointer. Any
// exception it throws, such as running out of memory, comes back as a failure
// whose message starts with failurePrefix, like every other failure: it never
// reaches the event loop, and the caller keeps the file and the edits as they were.
Process::FileResult runFileCommand(const QString& failurePrefix, const std::function<Process::FileResult()>& work);
