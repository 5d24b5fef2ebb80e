// The party of a game running in RetroArch, read and saved through its network commands, with the promises a save to a file keeps.
#pragma once

#include "live/commandclient.h"
#include "live/commands.h"
#include "live/liveproblem.h"
#include "party/partyinworkram.h"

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
    // A run of work RAM to read.
    struct Place
    {
        qint64 offset;
        qint64 count;
    };
    // GET_STATUS and the bytes at some places, asked in one batch.
    struct Look
    {
        Status status;
        std::vector<QByteArray> bytes; // one for each place
    };

    // One batch of requests, the answers in the same order.
    std::vector<Answer> ask(const std::vector<Formatted>& batch);
    Answer ask(const Formatted& formatted);
    LiveProblem problem(LiveProblemKind kind, const QString& detail = {}) const;
    // The press of a key-like command (or none), GET_STATUS, then the reads of places,
    // in one batch; a problem unless RetroArch still runs the game connected to.
    std::optional<LiveProblem> look(std::optional<Command> press, const std::vector<Place>& places, Look& seen);
    std::optional<LiveProblem> checkSameGame(const Status& status) const;
    // Toggles the pause until GET_STATUS shows wanted; seen holds the last look,
    // with the places read in the turn that showed it.
    std::optional<LiveProblem> toggleTo(RunState wanted, const std::vector<Place>& places, Look& seen);
    // Bytes to write at an offset, at most one write piece.
    struct Run
    {
        qint64 offset;
        QByteArray bytes;
    };
    // Writes the runs in batches and stops at the first problem; or, when putting
    // bytes back, only once RetroArch has gone away. All or nothing is the caller's
    // part.
    std::optional<LiveProblem> write(const std::vector<Run>& runs, bool puttingBack = false);

    Options m_options;
    CommandClient m_client;
    bool m_connected = false;
    Route m_route = Route::CoreMemory;
    QString m_version;
    Status m_game;
};

} // namespace Live
