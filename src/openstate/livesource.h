// A game running in RetroArch as a source of the open state.
#pragma once

#include "live/livegame.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

// A game running in RetroArch as what the open state shows: the connection, the
// party and gold as first read when connecting (the live game's one backup), and
// the following of the game, a read about once a second while the window is shown,
// as the state watcher follows a file.
class LiveSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int FollowIntervalMs = 1000;

    explicit LiveSource(const Live::LiveGame::Options& options, QObject* parent = nullptr);

    // Connects and reads the party; party holds it when nothing went wrong.
    std::optional<Live::LiveProblem> connectAndRead(Live::PartyBytes& party);
    std::optional<Live::LiveProblem> read(Live::PartyBytes& party);
    std::optional<Live::LiveProblem> save(const Live::PartyBytes& asRead,
                                          const std::vector<SaveStates::WorkRamPatch>& patches);

    const Live::LiveGame& game() const { return m_game; }
    // The party and gold as first read when connecting, and when.
    const Live::PartyBytes& asConnected() const { return m_asConnected; }
    const QDateTime& connectedAt() const { return m_connectedAt; }

    // Follows the game from known, the bytes the open state holds now; after a loss
    // too, once a read worked again.
    void follow(const Live::PartyBytes& known);
    // Reads only while the window is shown: nobody sees the page otherwise.
    void setShown(bool shown);
    // Reads at once (the player came back to the window), if following.
    void recheck();
    bool isFollowing() const { return m_timer.isActive(); }
    // The bytes last read, which changed() said last.
    const Live::PartyBytes& known() const { return m_known; }

signals:
    // The game holds other bytes than the last ones known.
    void changed(const Live::PartyBytes& now);
    // A read failed: RetroArch went away, or runs another game or none. Following
    // stops until follow() is called again.
    void lost(const Live::LiveProblem& problem);

private:
    void look();
    void updateTimer();

    Live::LiveGame m_game;
    Live::PartyBytes m_asConnected;
    QDateTime m_connectedAt;
    Live::PartyBytes m_known;
    QTimer m_timer;
    bool m_following = false;
    bool m_shown = false;
};
