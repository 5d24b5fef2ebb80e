// Reading a backup back, checked against the checksum recorded when it was kept.
#pragma once

#include "backups/storecommon.h"

#include <QByteArray>

#include <optional>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// The bytes of a backup, checked against its recorded checksum, or why it was refused.
std::optional<FileProblem> readBackup(int stateFolder, const QByteArray& name, QByteArray& bytes);

} // namespace Backups::Internal
