// The party of a game running in RetroArch, read and saved through its network commands, with the promises a save to a file keeps.
#pragma once

#include "live/commandclient.h"
#include "live/commands.h"
#include "live/liveproblem.h"
#include "state/partyinworkram.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace Live {

// What the editor reads of the game's work RAM at one moment.
struct PartyBytes
{
    QByteArray partyBlock; // PartyBlockSize bytes from PartyInWorkRam
    QByteArray gold;       // GoldSize bytes from GoldInWorkRam

    friend bool operator==(const PartyBytes&, const PartyBytes&) = default;
};

// A connection to RetroArch on this computer and the game it runs. Every call waits
// for RetroArch at most a timeout per request, and returns a problem, or nothing
// when it worked.
class LiveGame
{
public:
    struct Options
    {
        quint16 port = DefaultPort;
        std::chrono::milliseconds timeout = DefaultTimeout;
        // How many frames the game runs after a write before it is read back: long
        // enough for a game that holds the party elsewhere to write over the edits.
        int framesAfterWrite = 2;
        // How long a pause or a resume may take to show in GET_STATUS before the
        // toggle is taken as lost and sent again (RetroArch 1.14 takes two frames,
        // and now and then misses one), and how many toggles are sent at most.
        std::chrono::milliseconds toggleWait{1000};
        int toggles = 2;
        // The routes to work RAM that connecting tries, in this order.
        std::vector<Route> routes{Route::CoreMemory, Route::CoreRam};
    };

    explicit LiveGame(Options options);

    // VERSION and GET_STATUS: RetroArch runs a SNES game. Then the route to work RAM:
    // the memory map when a read of the party works there, else offsets into work RAM.
    std::optional<LiveProblem> connect();
    bool isConnected() const { return m_connected; }
    Route route() const { return m_route; }
    QString version() const { return m_version; }
    // The game as GET_STATUS named it when connecting.
    Status game() const { return m_game; }
    quint16 port() const { return m_client.port(); }

    // The party block and the gold as the game holds them now, while it runs on.
    std::optional<LiveProblem> readParty(PartyBytes& party);
    // Any part of work RAM, in as many reads as it takes.
    std::optional<LiveProblem> readWorkRam(qint64 offset, qint64 count, QByteArray& bytes);

    // Writes the patches (a save plan's, within the party block and the gold) into the
    // game, all or nothing: pauses a running game, checks that the bytes are still
    // those of asRead, writes only the bytes that differ, lets the game run a few
    // frames and reads them back, then resumes the game if it paused it.
    std::optional<LiveProblem> save(const PartyBytes& asRead, const std::vector<SaveStates::WorkRamPatch>& patches);

private:
    struct Answer
    {
        std::optional<LiveProblem> problem; // no answer, or not the answer asked for
        ParsedReply parsed;                 // the answer, which may be RetroArch's refusal
    };
    Answer ask(const Formatted& formatted);
    bool tell(Command command);
    LiveProblem problem(LiveProblemKind kind, const QString& detail = {}) const;
    std::optional<LiveProblem> readStatus(Status& status);
    std::optional<LiveProblem> checkSameGame(Status& status);
    std::optional<LiveProblem> toggleTo(RunState wanted);
    std::optional<LiveProblem> write(qint64 offset, QByteArrayView bytes);

    Options m_options;
    CommandClient m_client;
    bool m_connected = false;
    Route m_route = Route::CoreMemory;
    QString m_version;
    Status m_game;
};

} // namespace Live
