#include "live/livegame.h"

#include "state/partymember.h"

#include <QDeadlineTimer>
#include <QThread>

#include <utility>

namespace Live {

namespace {

// Between looks at GET_STATUS while a toggle takes effect: RetroArch answers at
// once when it is between two turns of its loop, and is not to be flooded then.
constexpr unsigned long LookIntervalMs = 5;

// The system id of RetroArch's SNES cores.
const QString SnesSystem = QStringLiteral("super_nes");

QString commandNameOf(const Request& request)
{
    const qsizetype space = request.datagram.indexOf(' ');
    return QString::fromLatin1(space < 0 ? request.datagram : request.datagram.first(space));
}

// A run of bytes a save writes, and what the game held there before.
struct Piece
{
    qint64 offset;
    QByteArray bytes;
    QByteArray before;
};

// The runs of bytes where wanted differs from current, each at most one write piece.
void appendChangedRuns(qint64 offset, const QByteArray& wanted, const QByteArray& current, std::vector<Piece>& pieces)
{
    qsizetype at = 0;
    while (at < wanted.size()) {
        if (wanted[at] == current[at]) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < wanted.size() && wanted[end] != current[end] && end - at < MostBytesPerWrite)
            ++end;
        pieces.push_back({offset + at, wanted.mid(at, end - at), current.mid(at, end - at)});
        at = end;
    }
}

} // namespace

LiveGame::LiveGame(Options options)
    : m_options(options)
    , m_client(options.port, options.timeout)
{
}

LiveProblem LiveGame::problem(LiveProblemKind kind, const QString& detail) const
{
    return {kind, port(), detail};
}

LiveGame::Answer LiveGame::ask(const Formatted& formatted)
{
    const Request* request = std::get_if<Request>(&formatted);
    if (!request)
        return {problem(LiveProblemKind::Unexpected), {}};
    const CommandClient::Exchange exchange = m_client.send(*request);
    if (!exchange.reply)
        return {problem(m_connected ? LiveProblemKind::GoneAway : LiveProblemKind::NoAnswer), {}};
    ParsedReply parsed = ParseReply(*request, *exchange.reply);
    if (parsed.problem == ReplyProblem::Malformed)
        return {problem(LiveProblemKind::BadAnswer, commandNameOf(*request)), std::move(parsed)};
    return {{}, std::move(parsed)};
}

bool LiveGame::tell(Command command)
{
    const Formatted formatted = FormatCommand(command);
    const Request* request = std::get_if<Request>(&formatted);
    return request && m_client.send(*request).sent;
}

std::optional<LiveProblem> LiveGame::readStatus(Status& status)
{
    Answer answer = ask(FormatCommand(Command::GetStatus));
    if (answer.problem)
        return answer.problem;
    status = answer.parsed.reply.status;
    return {};
}

std::optional<LiveProblem> LiveGame::connect()
{
    m_connected = false;
    const Answer version = ask(FormatCommand(Command::Version));
    if (version.problem)
        return version.problem;
    Status status;
    if (std::optional<LiveProblem> failed = readStatus(status))
        return failed;
    if (status.state == RunState::Contentless)
        return problem(LiveProblemKind::NoGame);
    if (status.system != SnesSystem)
        return problem(LiveProblemKind::OtherSystem, status.system);

    // The memory map first: it checks addresses against the core's own regions. A
    // RetroArch that does not know a command ignores it, hence no answer is one more
    // "no" here.
    QString reason;
    for (Route route : m_options.routes) {
        const Answer read = ask(FormatRead(route, SaveStates::PartyInWorkRam, SaveStates::PartyBlockSize));
        if (read.problem && read.problem->kind == LiveProblemKind::NoAnswer)
            continue;
        if (read.problem)
            return read.problem;
        if (!read.parsed.problem) {
            m_route = route;
            m_version = version.parsed.reply.version;
            m_game = status;
            m_connected = true;
            return {};
        }
        if (reason.isEmpty())
            reason = read.parsed.reason;
    }
    return problem(LiveProblemKind::NoMemory, reason);
}

std::optional<LiveProblem> LiveGame::checkSameGame(Status& status)
{
    if (std::optional<LiveProblem> failed = readStatus(status))
        return failed;
    if (status.state == RunState::Contentless)
        return problem(LiveProblemKind::NoGame);
    if (status.system != m_game.system || status.content != m_game.content || status.crc32 != m_game.crc32)
        return problem(LiveProblemKind::OtherGame, status.content);
    return {};
}

std::optional<LiveProblem> LiveGame::readWorkRam(qint64 offset, qint64 count, QByteArray& bytes)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    QByteArray result;
    while (result.size() < count) {
        const qint64 piece = qMin(MostBytesPerRead, count - result.size());
        const Answer read = ask(FormatRead(m_route, offset + result.size(), piece));
        if (read.problem)
            return read.problem;
        if (read.parsed.problem)
            return problem(LiveProblemKind::NoMemory, read.parsed.reason);
        result += read.parsed.reply.bytes;
    }
    bytes = result;
    return {};
}

std::optional<LiveProblem> LiveGame::readParty(PartyBytes& party)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    Status status;
    if (std::optional<LiveProblem> failed = checkSameGame(status))
        return failed;
    PartyBytes read;
    if (std::optional<LiveProblem> failed = readWorkRam(SaveStates::PartyInWorkRam, SaveStates::PartyBlockSize,
                                                        read.partyBlock))
        return failed;
    if (std::optional<LiveProblem> failed = readWorkRam(SaveStates::GoldInWorkRam, SaveStates::GoldSize, read.gold))
        return failed;
    party = std::move(read);
    return {};
}

std::optional<LiveProblem> LiveGame::toggleTo(RunState wanted)
{
    // RetroArch takes PAUSE_TOGGLE as a key pressed for one turn of its loop; now and
    // then it does not see the press. The state is looked at before each toggle, so a
    // toggle that was only slow is never undone by the next.
    for (int toggle = 0; toggle < m_options.toggles; ++toggle) {
        if (!tell(Command::PauseToggle))
            return problem(LiveProblemKind::GoneAway);
        const QDeadlineTimer deadline(m_options.toggleWait);
        do {
            Status status;
            if (std::optional<LiveProblem> failed = readStatus(status))
                return failed;
            if (status.state == wanted)
                return {};
            if (status.state == RunState::Contentless)
                return problem(LiveProblemKind::NoGame);
            QThread::msleep(LookIntervalMs);
        } while (!deadline.hasExpired());
    }
    return problem(wanted == RunState::Paused ? LiveProblemKind::NotPaused : LiveProblemKind::NotResumed);
}

std::optional<LiveProblem> LiveGame::write(qint64 offset, QByteArrayView bytes)
{
    const Formatted formatted = FormatWrite(m_route, offset, bytes);
    if (m_route == Route::CoreRam) {
        // Never answered: the read back after the writes tells whether they took.
        const Request* request = std::get_if<Request>(&formatted);
        if (!request)
            return problem(LiveProblemKind::Unexpected);
        return m_client.send(*request).sent ? std::nullopt : std::optional(problem(LiveProblemKind::GoneAway));
    }
    const Answer answer = ask(formatted);
    if (answer.problem)
        return answer.problem;
    if (answer.parsed.problem)
        return problem(LiveProblemKind::WriteRefused, answer.parsed.reason);
    return {};
}

std::optional<LiveProblem> LiveGame::save(const PartyBytes& asRead, const std::vector<SaveStates::WorkRamPatch>& patches)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    // What the editor read at each patch's place: a patch outside what it read
    // cannot be checked against the game, and is not written.
    std::vector<QByteArray> seen;
    for (const SaveStates::WorkRamPatch& patch : patches) {
        std::optional<QByteArray> base;
        for (const auto& [start, bytes] : {std::pair(SaveStates::PartyInWorkRam, asRead.partyBlock),
                                           std::pair(SaveStates::GoldInWorkRam, asRead.gold)}) {
            if (!patch.bytes.isEmpty() && patch.offset >= start && patch.end() <= start + bytes.size())
                base = bytes.mid(patch.offset - start, patch.bytes.size());
        }
        if (!base)
            return problem(LiveProblemKind::Unexpected);
        seen.push_back(*base);
    }

    Status status;
    if (std::optional<LiveProblem> failed = checkSameGame(status))
        return failed;
    bool pausedHere = false;
    if (status.state == RunState::Playing) {
        if (std::optional<LiveProblem> failed = toggleTo(RunState::Paused))
            return failed;
        pausedHere = true;
    }
    // Every way out resumes a game paused here, and only such a game.
    const auto finish = [&](std::optional<LiveProblem> outcome) -> std::optional<LiveProblem> {
        if (!pausedHere)
            return outcome;
        Status now;
        std::optional<LiveProblem> resumeProblem = readStatus(now);
        if (!resumeProblem && now.state == RunState::Paused)
            resumeProblem = toggleTo(RunState::Playing);
        if (outcome)
            return outcome;
        if (resumeProblem)
            return problem(LiveProblemKind::NotResumed);
        return std::nullopt;
    };

    std::vector<QByteArray> current(patches.size());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (std::optional<LiveProblem> failed = readWorkRam(patches[i].offset, patches[i].bytes.size(), current[i]))
            return finish(failed);
        if (current[i] != seen[i])
            return finish(problem(LiveProblemKind::ChangedInGame));
    }

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < patches.size(); ++i)
        appendChangedRuns(patches[i].offset, patches[i].bytes, current[i], pieces);
    for (std::size_t done = 0; done < pieces.size(); ++done) {
        const std::optional<LiveProblem> failed = write(pieces[done].offset, pieces[done].bytes);
        if (!failed)
            continue;
        // All or nothing: what was written goes back, the failed piece included, as
        // RetroArch may have written it all the same; a read shows whether it did.
        // A refused or miscounted piece may be refused or miscounted again on its
        // way back, so only the read decides; a RetroArch that went away is not
        // waited for again and again.
        for (std::size_t back = 0; back <= done; ++back) {
            const std::optional<LiveProblem> notBack = write(pieces[back].offset, pieces[back].before);
            if (notBack && notBack->kind == LiveProblemKind::GoneAway)
                break;
        }
        for (std::size_t i = 0; i < patches.size(); ++i) {
            QByteArray now;
            if (readWorkRam(patches[i].offset, patches[i].bytes.size(), now) || now != current[i])
                return finish(problem(LiveProblemKind::PartlyWritten));
        }
        return finish(failed);
    }

    // The game runs on a few frames: a game that keeps the party elsewhere just now
    // writes over the edits meanwhile. FRAMEADVANCE is a key too: an answer shows the
    // turn of RetroArch's loop that saw the press, a second one a turn without it, so
    // that the next press is a new one.
    for (int frame = 0; frame < m_options.framesAfterWrite; ++frame) {
        Status now;
        if (!tell(Command::FrameAdvance) || readStatus(now) || readStatus(now))
            return finish(problem(LiveProblemKind::NotVerified));
    }
    for (std::size_t i = 0; i < patches.size(); ++i) {
        QByteArray after;
        if (readWorkRam(patches[i].offset, patches[i].bytes.size(), after))
            return finish(problem(LiveProblemKind::NotVerified));
        if (after != patches[i].bytes)
            return finish(problem(LiveProblemKind::NotKept));
    }
    return finish(std::nullopt);
}

} // namespace Live
