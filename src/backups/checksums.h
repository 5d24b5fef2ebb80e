// The checksum file of a state's folder: one SHA-256 per backup, written as sha256sum writes them.
#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// The checksum file in the format of sha256sum, which a player can check with
// "sha256sum -c SHA256SUMS"; names with a backslash or a line break are escaped as
// sha256sum escapes them.
using Checksums = QList<std::pair<QByteArray, QByteArray>>; // name, hexadecimal SHA-256

QByteArray checksumOf(const QByteArray& bytes);

QByteArray checksumsText(const Checksums& sums);

// The lines of text that are checksums; others are passed over.
Checksums parsedChecksums(const QByteArray& text);

// The checksums recorded in a state's folder, none when it has no checksum file;
// an errno value, or 0.
int readChecksums(int stateFolder, Checksums& sums);

// The checksum recorded for the backup name, or an empty one.
QByteArray recordedChecksum(const Checksums& sums, const QByteArray& name);

// The checksums of the backups still in the folder, in their order.
Checksums withoutRemoved(int stateFolder, const Checksums& sums);

} // namespace Backups::Internal
