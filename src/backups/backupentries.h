// Finding the backups in a state's folder by their names, and putting them in order, newest first.
#pragma once

#include <QByteArray>
#include <QList>

#include <ctime>

// Inside the backup store only; the rest of the program uses backups.h.
namespace Backups::Internal {

// The sequence number of a backup's name ("<state> 2026-12-12 15-04-05" is 1,
// "... (2)" is 2), or 0 for a name that is not a backup's.
int sequenceOf(const QByteArray& name);

// A backup as found on disk.
struct Entry
{
    QByteArray folder; // the state's folder, inside the backup folder
    QByteArray name;
    qint64 size = 0;
    timespec modified{};
    int sequence = 1;
};

// Newest first: by the time it was kept, then by its place within that second.
bool newerThan(const Entry& a, const Entry& b);

// The names in a folder, "." and ".." left out; an errno value, or 0.
int namesIn(int parent, const QByteArray& folder, QList<QByteArray>& names);

// The backups in a state's folder, in no particular order; an errno value, or 0.
int backupsIn(int stateFolder, const QByteArray& folderName, QList<Entry>& entries);

} // namespace Backups::Internal
