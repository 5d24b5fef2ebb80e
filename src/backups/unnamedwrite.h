// Writing a file of the store whole before it has a name: a new backup, or a record that replaces the old one.
#pragma once

#include "backups/storecommon.h"
#include "backups/storefolder.h"

#include <QByteArray>

#include <memory>
#include <ctime>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// Writes a small file of ours in one step, replacing the old one; an errno value, or 0.
int writeRecord(int folder, const char* name, const QByteArray& content);

// Why nothing could be written into the state's folder of store.
FileProblem cannotWrite(const Store& store, int error);

// Writes bytes into a new file of the state's folder that has no name yet (or a
// pending one), the user's alone, dated modified and flushed.
Step<std::unique_ptr<FileIo::PendingFile>> writeUnnamed(const Store& store, const QByteArray& bytes,
                                                        const timespec& modified);

} // namespace Backups::Internal
