// Giving a written backup its name, after the state and the time it is kept, once its checksum is recorded.
#pragma once

#include "backups/backupentries.h"
#include "backups/storecommon.h"
#include "backups/storefolder.h"

#include <QByteArray>
#include <QDateTime>

#include <ctime>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// Gives the written backup its name, after the state and the time it is kept, with
// a number after it when that is taken; never in place of another file. Its
// checksum is recorded first: a crash in between leaves a line without a file,
// never a backup that cannot be checked.
Step<Entry> publish(const Store& store, FileIo::PendingFile& file, const QByteArray& stateName,
                    const QByteArray& bytes, const QDateTime& at, const timespec& modified);

} // namespace Backups::Internal
