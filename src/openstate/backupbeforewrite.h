// When a save or a restore keeps a backup of the state it writes into.
#pragma once

#include "backups/backups.h"
#include "files/fileio.h"
#include "forms/statefile.h"

#include <QString>
#include <QStringList>

#include <optional>

// When the editor keeps a backup of a state before it writes into it: whenever the
// file on disk is not the very file the editor itself last wrote there. So the
// first save after a load keeps the state as the player had it, a second save of
// the same session keeps nothing more, and once the file was written by anyone
// else (the emulator saved into the slot, whether or not the editor loaded it
// again) the next write keeps that content first. The file, not the load, decides:
// every way of loading and reloading a state is covered without telling this unit.
class BackupBeforeWrite
{
public:
    enum class Outcome {
        Kept,      // a backup holds the file as it is on disk (the newest may have held it already)
        NotNeeded, // the file is what the editor wrote (what it held before was kept then)
        TurnedOff, // the player turned backups off: nothing was read or written
        Failed,    // nothing was kept; problem says why
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        std::optional<SaveStates::FileProblem> problem; // Failed
        QString note;        // Kept: what the player may want to know although the backup is safe
        QStringList removed; // Kept: the older backups that went to make room
    };

    // A save keeps a backup only when needed. A restore replaces the whole file
    // with other content, so it always keeps the file as it is (the store keeps no
    // second copy of what its newest backup of the state holds).
    enum class When { Needed, Always };

    // Just before a write replaces file, the state at path (absolute, as the
    // editor names it).
    Result beforeWrite(const Backups::Settings& settings, const QString& path, const SaveStates::FileAboutToChange& file,
                       When when);

    // After a write into path: the file as the write left it.
    void written(const QString& path, const FileIo::Stamp& file);
    // The next write keeps a backup, whatever the file holds.
    void forget();

private:
    QString m_path;          // the state the editor wrote into last
    std::optional<FileIo::Stamp> m_written; // the file it left there
};
