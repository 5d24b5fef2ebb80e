// What the open state reads its party from and writes it into: a state file or a live game.
#pragma once

#include "backups/backupsummaries.h"
#include "party/editorstate.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Sources {

// What a command came to. Its own type, not a value or a problem: besides done
// and failed, a command can stop at a question the player answers first.
struct Outcome
{
    enum class Kind {
        Done,
        NeedsOverwriteConsent, // the party on disk changed since the load
        NeedsNoBackupConsent,  // no backup could be kept; message says why
        NeedsWriteNote,        // a live game: the first write of the connection waits for the player to read
                               // what writing into a running game does (message)
        Failed,                // message says why; nothing changed
    };
    Kind kind = Kind::Done;
    QString message;      // Failed, NeedsNoBackupConsent
    QString note;         // Done: what the player may want to know (a backup's note)
    QString warning;      // Done: written, but not confirmed on disk
    bool fileGone = false; // Failed: the file is not there

    bool done() const { return kind == Kind::Done; }

    static Outcome failed(QString message) { return {Kind::Failed, std::move(message), {}, {}, false}; }
};

// The answers the player gave to the questions of an earlier attempt.
struct Consent
{
    bool overwriteNewer = false;
    bool withoutBackup = false;
    bool writeNoted = false; // the player read the note on writing into a live game
};

// The open state's backups, newest first, each summed up for a player.
struct BackupList
{
    QList<Backups::Summary> summaries;
    QString problem; // why they could not be listed
};

} // namespace Sources

// Where the open state's party comes from and goes to. The open state keeps the
// edits and their history; a source reads, writes, keeps backups and follows what
// another program (the emulator) does to it, and tells the open state through its
// signals.
class StateSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The source as a question names it: the file, or the game in RetroArch.
    virtual QString displayName() const = 0;
    // What the player reads once removed() was told.
    virtual QString goneMessage() const = 0;

    // Reads the party anew into state, all or nothing.
    virtual Sources::Outcome read(SaveStates::EditorState& state) = 0;
    // Writes state's party (and the gold, when chosen); when done, state holds what
    // the source holds now.
    virtual Sources::Outcome save(SaveStates::EditorState& state, bool maxGold, Sources::Consent consent) = 0;
    virtual Sources::BackupList backups() const = 0;
    // Puts a backup in the source's place; when done, state holds its party.
    virtual Sources::Outcome restore(const QString& backupPath, Sources::Consent consent,
                                     SaveStates::EditorState& state) = 0;

    // Follows the source from the party that state holds, as read or written last.
    virtual void follow(const SaveStates::EditorState& state) = 0;
    // Looks again at once (the player came back to the window).
    virtual void recheck() = 0;
    // The window is shown, or not.
    virtual void setShown(bool) {}
    // The party that changed() told of last is the one the open state shows now.
    virtual void tookChange() {}
    // Whether what removed() told of is back already.
    virtual bool isBack() const = 0;

signals:
    // The source holds another party than the one followed; onDisk is it, read.
    void changed(const SaveStates::EditorState& onDisk);
    // It is gone: the file deleted or moved away, RetroArch gone or changed games.
    void removed();
    // What removed() told of is back.
    void returned();
};
