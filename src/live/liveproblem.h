// Why connecting to, reading or saving a game running in RetroArch did not happen, as a value, and the words a player reads for it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Live {

enum class LiveProblemKind {
    NoAnswer,        // nothing answered VERSION or GET_STATUS on the port
    NoGame,          // RetroArch runs no game
    OtherSystem,     // detail: the system RetroArch names instead of the SNES
    NoMemory,        // the core gives no access to work RAM by either route; detail: RetroArch's reason
    BadAnswer,       // detail: the command whose answer was not the one expected
    GoneAway,        // RetroArch stopped answering after the connection
    OtherGame,       // detail: the game RetroArch runs now instead of the one connected to
    NotPaused,       // RetroArch did not pause the game before a write
    ChangedInGame,   // the bytes to save changed in the game since they were read
    WriteRefused,    // detail: RetroArch's reason
    NotKept,         // the bytes read back after the write differ from those written
    PartlyWritten,   // a write stopped halfway and the bytes written could not be put back
    NotVerified,     // the bytes were sent, but RetroArch stopped answering before they were read back
    NotResumed,      // the save worked, but the game stayed paused
    NotConnected,    // a read or a save before a connection
    Unexpected,      // a request the formatter refuses: the caller's mistake
};

struct LiveProblem
{
    LiveProblemKind kind = LiveProblemKind::NotConnected;
    quint16 port = 0;
    QString detail;

    friend bool operator==(const LiveProblem&, const LiveProblem&) = default;
};

// The whole sentences a player reads for problem.
QString Describe(const LiveProblem& problem);

} // namespace Live
