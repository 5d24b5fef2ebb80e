// What the parts of the backup store share: the names of its own files, paths as messages show them, problems.
#pragma once

#include "files/fileio.h"
#include "files/guarded.h"

#include <QByteArray>
#include <QString>

#include <variant>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

using FileIo::Descriptor;
using SaveStates::FileProblem;
namespace Problems = SaveStates::Problems;
using SaveStates::SystemProblem;

inline constexpr char PathRecordName[] = "state-path.txt";
inline constexpr char ChecksumsName[] = "SHA256SUMS";
// Files being written are named ".pending.Ab3xYz" until they are whole.
inline constexpr char PendingBase[] = "pending";
inline constexpr char PendingPrefix[] = ".pending.";
// Twenty lines of a hundred bytes each are usual; more than this is not ours.
inline constexpr qint64 MaxRecordSize = 1 << 20;

// A path as messages show it.
QString shown(const QByteArray& path);

QByteArray joined(const QByteArray& folder, const QByteArray& name);


// The state's path made absolute and cleaned (symbolic links are not followed);
// empty for an empty path.
QByteArray absolutePathOf(const QString& statePath);

QByteArray fileNameOf(const QByteArray& absolutePath);

// Reads a whole small file of a folder, refusing one larger than limit (EFBIG).
int readSmallFile(int folder, const char* name, qint64 limit, QByteArray& content);

// What a step of keeping a backup gave, or the problem that stopped it.
template <typename Value>
using Step = SaveStates::OrProblem<Value>;

template <typename Value>
const FileProblem* problemOf(const Step<Value>& step)
{
    return std::get_if<FileProblem>(&step);
}

} // namespace Backups::Internal
