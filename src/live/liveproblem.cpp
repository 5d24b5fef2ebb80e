// The words a player reads when a live game could not be reached, read or saved.
#include "live/liveproblem.h"

#include <QCoreApplication>

namespace Live {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    // Q_DECLARE_TR_FUNCTIONS gives Text a static tr() whose translation context is LiveProblem, so
    // translators find every sentence below under that one context.
    Q_DECLARE_TR_FUNCTIONS(LiveProblem)
};

} // namespace

// Each kind maps to one whole sentence, and port or detail is filled in only where the sentence
// names it. For example, {NoAnswer, port 4000} gives a text with "port 4000" in both places where
// %1 stands, because arg() replaces every %1.
QString Describe(const LiveProblem& problem)
{
    // With no default label, the compiler's switch warnings can flag a kind added to the enum
    // without a case here. Every current kind returns.
    switch (problem.kind) {
    case LiveProblemKind::NoAnswer:
        //: %1 is a UDP port number. The menu path is RetroArch's own.
        return Text::tr("RetroArch did not answer on port %1 of this computer. Turn on its network commands "
                        "(in RetroArch: Settings > Network > Network Commands, with Network Command Port %1), "
                        "make sure a game runs, and connect again.")
            .arg(problem.port);
    case LiveProblemKind::NoGame:
        return Text::tr("RetroArch runs no game. Start the game in RetroArch, then connect again.");
    // The detail is shown as RetroArch reported it. An empty detail leaves the parentheses empty.
    case LiveProblemKind::OtherSystem:
        //: %1 is the system id RetroArch reports, such as "mega_drive".
        return Text::tr("RetroArch runs a game for another system (%1), not for the Super Nintendo.")
            .arg(problem.detail);
    // This sentence does not use detail. It sends the player to the state-file route instead.
    case LiveProblemKind::NoMemory:
        return Text::tr("The core that RetroArch runs gives no access to the game's memory, so the party cannot be "
                        "edited while the game runs. Save a state in RetroArch and open it here instead: the "
                        "editor follows the state file whenever RetroArch saves it again.");
    case LiveProblemKind::BadAnswer:
        //: %1 is a RetroArch command name, such as READ_CORE_MEMORY.
        return Text::tr("RetroArch's answer to %1 was not what the editor asked for. Nothing was changed in the "
                        "game.")
            .arg(problem.detail);
    case LiveProblemKind::GoneAway:
        return Text::tr("RetroArch stopped answering on port %1: it was closed or restarted, or its network "
                        "commands were turned off. Nothing was changed in the game.")
            .arg(problem.port);
    case LiveProblemKind::OtherGame:
        return Text::tr("RetroArch now runs \"%1\", not the game the editor connected to. Nothing was changed in "
                        "the game; connect again to edit this one.")
            .arg(problem.detail);
    case LiveProblemKind::NotPaused:
        return Text::tr("RetroArch did not pause the game for the save. Nothing was changed in the game.");
    case LiveProblemKind::ChangedInGame:
        return Text::tr("The party changed in the game since the editor read it. Nothing was changed in the game; "
                        "reload to see the party as it is now.");
    // The reason is inserted untranslated, inside the translated sentence.
    case LiveProblemKind::WriteRefused:
        //: %1 is RetroArch's own reason, in English.
        return Text::tr("RetroArch refused to change the game's memory (%1). Nothing was changed in the game.")
            .arg(problem.detail);
    case LiveProblemKind::NotKept:
        return Text::tr("The game did not keep the edits: read back after saving, the party differs from what was "
                        "written. The game may hold the party elsewhere at the moment (in a battle or a menu); "
                        "the edits stay here, try again once the game is back on the map.");
    // Unlike NotVerified, the game may hold a mix of old and new bytes here, so the player is
    // pointed to a saved state.
    case LiveProblemKind::PartlyWritten:
        return Text::tr("The save failed halfway (RetroArch stopped answering or did not confirm a write), and the "
                        "bytes written so far could not be put back: the party in the game may be partly edited. "
                        "Load a state of the game in RetroArch, or save again once RetroArch answers.");
    case LiveProblemKind::NotVerified:
        return Text::tr("The edits were sent to the game, but RetroArch stopped answering on port %1 before they "
                        "could be read back, so the editor cannot tell whether the game has them. The edits stay "
                        "here; save again once RetroArch answers.")
            .arg(problem.port);
    // This is the one kind where the edits did reach the game. LiveSource::write treats it as a
    // finished save and passes this text on as its message.
    case LiveProblemKind::NotResumed:
        return Text::tr("The edits are in the game, but RetroArch did not resume it after the save. Unpause it in "
                        "RetroArch.");
    case LiveProblemKind::NotConnected:
        return Text::tr("The editor is not connected to a game in RetroArch.");
    case LiveProblemKind::Unexpected:
        return Text::tr("The editor was about to send RetroArch a request it must not send. Nothing was changed in "
                        "the game.");
    }
    // This is reached only if kind holds a value outside the enumerators. The empty return covers
    // builds where Q_UNREACHABLE does not stop execution.
    Q_UNREACHABLE();
    return {};
}

} // namespace Live
