// Trimming the store after a backup is kept: the oldest go, beyond the count kept per state and the size of all.
#pragma once

#include "backups/backupentries.h"
#include "backups/storecommon.h"
#include "backups/storefolder.h"

#include <QList>
#include <QStringList>

namespace Backups {
struct Settings;
}

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// What the trim did beside keeping the new backup.
struct Trimmed
{
    QList<FileProblem> notices; // what the player should know, in order
    QStringList removed;        // the backups that went
};

// Removes the oldest backups that the limits leave no room for; the one just kept
// stays whatever happens.
Trimmed trim(const Settings& settings, const Store& store, const Entry& kept);

} // namespace Backups::Internal
