// A game running in RetroArch as the source of the open state.
#pragma once

#include "live/livegame.h"
#include "openstate/statesource.h"

#include <QDateTime>
#include <QTimer>

#include <optional>

// A game running in RetroArch as what the open state shows: the connection, the
// party and gold as first read when connecting (the live game's one backup), and
// the following of the game, a read about once a second while the window is shown,
// as the state watcher follows a file. A write shows the note on hardcore mode
// first, once a connection, and then changes only the bytes that differ.
class LiveSource : public StateSource
{
    Q_OBJECT

public:
    static constexpr int FollowIntervalMs = 1000;
    // The one backup of a live game, as backups() lists it.
    static QString backupPath();

    explicit LiveSource(const Live::LiveGame::Options& options, QObject* parent = nullptr);

    // Connects and reads the party into state, all or nothing.
    Sources::Outcome connectAndRead(SaveStates::EditorState& state);
    // The game RetroArch runs, as GET_STATUS names it.
    QString gameName() const { return m_game.game().content; }

    QString displayName() const override;
    QString goneMessage() const override;
    Sources::Outcome read(SaveStates::EditorState& state) override;
    Sources::Outcome save(SaveStates::EditorState& state, bool maxGold, Sources::Consent consent) override;
    Sources::BackupList backups() const override;
    Sources::Outcome restore(const QString& backupPath, Sources::Consent consent,
                             SaveStates::EditorState& state) override;
    // Follows the game from the bytes last read or written; after a loss too, once
    // a read worked again.
    void follow(const SaveStates::EditorState& state) override;
    void recheck() override;
    // Reads only while the window is shown: nobody sees the page otherwise.
    void setShown(bool shown) override;
    void tookChange() override { m_asRead = m_known; }
    bool isBack() const override { return false; }

private:
    Sources::Outcome writeNote(Sources::Consent consent);
    Sources::Outcome write(const std::vector<SaveStates::WorkRamPatch>& patches, Sources::Consent consent,
                           Live::PartyBytes& written);
    void look();
    void updateTimer();

    Live::LiveGame m_game;
    Live::PartyBytes m_asConnected;
    QDateTime m_connectedAt;
    Live::PartyBytes m_asRead; // the game's bytes that the party shown began from
    Live::PartyBytes m_known;  // the bytes last read, which changed() told of last
    std::optional<Live::LiveProblem> m_lost; // why following stopped, told as removed()
    bool m_writeNoted = false; // the player read the note on writing, this connection
    QTimer m_timer;
    bool m_following = false;
    bool m_shown = false;
};
