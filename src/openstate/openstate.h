// The state the editor has open, whether a file or a game running in RetroArch.
#pragma once

#include "backups/backups.h"
#include "backups/backupsummaries.h"
#include "live/livegame.h"
#include "party/editorstate.h"
#include "party/memberfields.h"
#include "openstate/statesource.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

class FileSource;
class LiveSource;

// The state the editor has open, behind one of two sources (StateSource): a state
// file, or a game running in RetroArch (a live game). The commands are the same
// for both; each source reads, writes, keeps backups and follows in its own way. Its name, the party as loaded and
// edited, the gold choice, the backups kept before writes (for a live game, the
// party as it was when connecting) and the following of the source while the
// emulator changes it. Loads, saves, restores and reloads return
// what they came to; asking the player is the window's part, which calls again
// with the answers. Nothing here shows anything.
//
// Every edit is a step of one history (an undo stack): undone and redone here, so
// that any kind of open state has it. A load, a reload, a restore and a newer
// party taken from disk start a new history; the history's clean point is the
// party as last loaded or saved.
class OpenState : public QObject
{
    Q_OBJECT

public:
    // The player's backup settings, read at each use: they may change them meanwhile.
    using SettingsSource = std::function<Backups::Settings()>;

    explicit OpenState(SettingsSource backupSettings, QObject* parent = nullptr);

    // How a command ended, and the player's answers (see statesource.h).
    using Outcome = Sources::Outcome;
    using Consent = Sources::Consent;
    using BackupList = Sources::BackupList;

    // Opens the state at path, which becomes the open state; on failure what was
    // open stays open, as it was.
    Outcome load(const QString& path);
    // Connects to the game RetroArch runs on this computer (options.port) and makes
    // it the open state; on failure what was open stays open, as it was.
    Outcome connectLive(const Live::LiveGame::Options& options);
    // The open state again, as it is on disk (in the game) now; the member shown stays.
    Outcome reload();
    // Writes the party (and the gold, when chosen) into the open state.
    Outcome save(Consent consent);
    Outcome save() { return save(Consent()); }
    // The open state's backups, newest first, each summed up for a player.
    BackupList backups() const;
    // The one backup of a live game, as backups() lists it: the party and gold as
    // first read when connecting.
    static QString liveBackupPath();
    // Puts a backup's bytes in the open state's place.
    Outcome restore(const QString& backupPath, Consent consent);
    Outcome restore(const QString& backupPath) { return restore(backupPath, Consent()); }

    bool isOpen() const;
    // The state file open; empty for a live game.
    const QString& fileName() const;
    bool isLive() const { return m_live != nullptr; }
    // The game RetroArch runs, as GET_STATUS names it; empty for a file.
    QString liveGameName() const;
    // The open state as a question names it: the file, or the game in RetroArch.
    QString displayName() const;
    // What the player reads when the news is Gone: the file is gone, or RetroArch
    // went away (or changed games).
    QString goneMessage() const;
    // The window is shown (not hidden, not minimised): a live game is followed
    // only then.
    void setShown(bool shown);
    const SaveStates::EditorState& state() const { return m_state; }

    // Whether the next save would change the file: the history away from its
    // clean point, or the gold choice on while the state holds other gold.
    bool hasUnsavedChanges() const;
    bool maxGold() const { return m_maxGold; }

    // The player's edits on the member page, of the current member. Each is a step
    // of the history; typing into one box is one step until finishTyping().
    void showMember(int member);
    void editName(const QString& text);
    // The text the box should hold: the value as it was kept.
    QString editField(SaveStates::MemberField field, const QString& text);
    void editAilments(bool none);
    // The party's gold; the text the box should hold.
    QString editGold(const QString& text);
    // The choice lasts, over loads too, until it is toggled again.
    void toggleMaxGold();
    // The player left the box or pressed Enter: the next keystroke starts a new step.
    void finishTyping();

    // The history of the edits. Undo and redo never write the file.
    const QUndoStack& history() const { return m_history; }
    void undo();
    void redo();

    // Following the file. What the player should hear of the file on disk, told
    // once: a newer party while edits wait, or the file gone.
    enum class DiskNews { None, Changed, Gone };
    DiskNews pendingNews() const { return m_news; }
    // Takes the news to tell now; None when there is nothing (left) to tell.
    DiskNews takeNews();
    // The player answered Changed with Reload: the newest party on disk replaces
    // the edits.
    void takeNewerFromDisk();
    // The player answered Changed by keeping the edits.
    void keepEditsOverNewer();
    // Looks at the file again (the window was activated).
    void recheckDisk();

signals:
    // The party shown changed: a load, a reload, a restore, a save, or a newer
    // party on disk taken while there were no edits.
    void partyReplaced();
    void unsavedChangesChanged(bool unsaved);
    // News for the player waits (see takeNews).
    void newsArrived();
    // An undo or a redo put values back: member is the one they belong to, or 0
    // for the party's gold and the gold choice.
    void stepApplied(int member);

private:
    class EditStep;
    friend class EditStep;
    // What a step puts back, in the order of the steps' kinds.
    struct MemberValues
    {
        SaveStates::PartyMember record;
        qint32 exp = 0;
        friend bool operator==(const MemberValues&, const MemberValues&) = default;
    };
    MemberValues memberValues(int member) const;
    void pushMemberStep(const QString& what, int typedKey, const MemberValues& before);
    void pushStep(EditStep* step);
    void applyMemberValues(int member, const MemberValues& values);
    void applyGold(std::optional<quint32> gold);
    void applyMaxGold(bool on);
    void newHistory();
    void updateUnsaved();

    // The open source: the live game, or else the file (which may be none yet).
    StateSource& source() const;
    // The outcome of a command that failed. When it says the open file is gone,
    // that news counts as told and is not told again.
    Outcome tellFailure(const Outcome& outcome);
    void dropLive();
    void follow();
    void diskChanged(const SaveStates::EditorState& onDisk);
    void diskFileRemoved();
    void diskFileReturned();
    void takeFromDisk(const SaveStates::EditorState& onDisk);

    SaveStates::EditorState m_state;
    bool m_maxGold = false;
    QUndoStack m_history;
    int m_typing = 0; // the key of the step being typed into; 0: none
    bool m_toldUnsaved = false; // what unsavedChangesChanged said last
    FileSource* m_file = nullptr; // the state file, once one is open
    LiveSource* m_live = nullptr; // the live game, when that is what is open
    bool m_shown = false;
    DiskNews m_news = DiskNews::None;
    bool m_goneTold = false; // the player heard the file is gone; not again until it is back
    std::optional<SaveStates::EditorState> m_newerOnDisk; // what Reload shows, while edits wait
};
