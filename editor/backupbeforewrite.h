#pragma once

#include "state/backups.h"

#include <QByteArray>
#include <QString>

// When the editor keeps a backup of a state before it writes into it: whenever the
// file on disk is not exactly what the editor itself last wrote there. So the first
// save after a load keeps the state as the player had it, a second save of the same
// session keeps nothing more, and once the file has other content (the emulator
// saved into the slot, whether or not the editor loaded it again) the next write
// keeps that content first. The content, not the load, decides: every way of
// loading and reloading a state is covered without telling this unit.
class BackupBeforeWrite
{
public:
    enum class Outcome {
        Kept,      // a backup holds the file as it is on disk (the newest may have held it already)
        NotNeeded, // the file is what the editor wrote (what it held before was kept then), or there is none
        TurnedOff, // the player turned backups off: nothing was read or written
        Failed,    // nothing was kept; error says why
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString error; // Failed: a sentence naming the state and the cause
        QString note;  // Kept: what the player may want to know although the backup is safe
    };

    // A save keeps a backup only when needed. A restore replaces the whole file
    // with other content, so it always keeps the file as it is (the store keeps no
    // second copy of what its newest backup of the state holds).
    enum class When { Needed, Always };

    // Before writing into the state at path (absolute, as the editor names it).
    Result beforeWrite(const Backups::Settings& settings, const QString& path, When when);

    // After a write into path succeeded. The file is read back: it now holds what
    // the editor wrote.
    void written(const Backups::Settings& settings, const QString& path);
    // The same when the editor knows exactly what it wrote (a restore).
    void written(const QString& path, const QByteArray& content);
    // The next write keeps a backup, whatever the file holds.
    void forget();

private:
    QString m_path;       // the state the editor wrote into last
    QByteArray m_written; // the SHA-256 of what it wrote there; empty for nothing
};
