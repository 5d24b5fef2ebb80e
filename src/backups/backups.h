// The backup store: copies of state files as they were before the editor wrote into them.
#pragma once

#include "files/fileproblem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// Copies of state files as they were before the editor wrote into them, kept in a
// folder of the player's own so that a regretted edit can be undone.
//
// On disk, under the backup folder (0700):
//   Game.zs1-1f2e3d4c/                 one folder per state (0700): its file name and
//                                      a short hash of its absolute path
//     state-path.txt                   that absolute path, so the folder can be checked
//     SHA256SUMS                       a checksum per backup, as sha256sum writes them
//     Game.zs1 2026-12-12 15-04-05     a backup (0600): the state's bytes, untouched
//     Game.zs1 2026-12-12 15-04-05 (2) a second backup within the same second
//     .pending.Ab3xYz                  one of the two records being rewritten (or a
//                                      backup, where the file system cannot keep it
//                                      nameless); what a crash leaves of it goes
//                                      with the next backup of that state
// Files of other names are never counted, listed or removed.
namespace Backups {

// A backup is read back whole, so its size is bounded; a larger state is not kept.
constexpr qint64 MaxBackupSize = qint64(64) << 20;

struct Settings
{
    QString folder;               // where backups are kept; see defaultFolder()
    bool enabled = true;
    int keptPerState = 20;        // the newest this many of each state stay
    qint64 maxTotalBytes = qint64(256) << 20; // all states together
};

// <QStandardPaths::AppDataLocation>/backups, or an empty text when there is no such place.
QString defaultFolder();

// The player's choices in from, the rest as defaultFolder() and the defaults above:
//   Backups/Enabled       false, 0, no or off turn backups off
//   Backups/KeptPerState  a whole number, at least 1
//   Backups/MaxTotalMiB   a whole number of MiB, at least 1
// A value that is not a whole number is ignored; one below 1 counts as 1.
Settings readSettings(const QSettings& from);

enum class KeepOutcome {
    Stored,       // a new backup holds the bytes
    SameAsNewest, // the newest backup of the state already holds exactly these bytes
    TurnedOff,    // the player turned backups off: nothing was written
    Failed,       // nothing was kept; problem says why
};

// Its own type, not a value or a problem: a backup that was kept may still carry
// notices, and the trim says what it removed.
struct KeepResult
{
    KeepOutcome outcome = KeepOutcome::Failed;
    std::optional<SaveStates::FileProblem> problem; // Failed: why
    // Stored: the new backup. SameAsNewest: the backup that already holds the bytes.
    QString backupPath;
    // Stored: what the player may want to know although the backup is safe: that it
    // alone is larger than the size limit, or that an old backup could not be removed.
    std::optional<SaveStates::FileProblem> notice;
    QList<SaveStates::FileProblem> furtherNotices; // when there was more than one, in order
    QStringList removed;                        // absolute paths of the backups the trim removed
    QString statePath;                          // the state, absolute and cleaned, as messages name it

    bool ok() const { return outcome != KeepOutcome::Failed; }
    // Failed: a sentence naming the state, the folder or file, and the cause; empty otherwise.
    QString message() const;
    // The notices as whole sentences; empty when there are none.
    QString noticeMessage() const;
};

// Keeps bytes, the content of the state at statePath as it is on disk, as a new
// backup of that state, all or nothing: the copy is written and flushed under no
// name (or a pending one) and appears under its final name in one step, after its
// checksum was recorded; it never replaces another file. The backup is named after the
// state and when (local time), and its modification time is set to when.
// Then the oldest backups go: beyond settings.keptPerState of this state, and while
// all states' backups together exceed settings.maxTotalBytes. The backup just kept is
// never removed; when it alone exceeds the size limit no other is removed for it
// (that could not bring the total within the limit) and note says so.
// statePath is made absolute and cleaned, but symbolic links are not followed.
KeepResult keep(const Settings& settings, const QString& statePath, const QByteArray& bytes,
                const QDateTime& when = QDateTime::currentDateTime());

struct Backup
{
    QString path;
    QString name; // "Game.zs1 2026-12-12 15-04-05"
    QDateTime time; // when it was kept, in local time
    qint64 size = 0;

    friend bool operator==(const Backup&, const Backup&) = default;
};

// Like a value or a problem, with the state's path as messages name it.
struct ListResult
{
    QList<Backup> backups; // newest first
    std::optional<SaveStates::FileProblem> problem;
    QString statePath; // as messages name it

    bool ok() const { return !problem.has_value(); }
    // A sentence naming the state and the cause; empty when the list is whole.
    QString message() const;
};

// The backups of the state at statePath, newest first (by modification time, which
// a keep sets to the time it was kept, then by the number within a second); none
// when there are none. Nothing is checked or changed: read() checks a backup.
ListResult list(const Settings& settings, const QString& statePath);

// Like a value or a problem, with the backup's path as messages name it.
struct ReadResult
{
    QByteArray bytes;
    std::optional<SaveStates::FileProblem> problem;
    QString backupPath; // absolute and cleaned, as messages name it

    bool ok() const { return !problem.has_value(); }
    // A sentence naming the backup and the cause; empty when it was read.
    QString message() const;
};

// The bytes of a backup, checked against the checksum recorded when it was kept.
// Refused: anything that is not a regular file, a file larger than MaxBackupSize
// (before anything is allocated for it), one without a recorded checksum, and one
// whose content no longer matches it (cut short or damaged).
ReadResult read(const QString& backupPath);

} // namespace Backups
