// Reading and saving the party of a game running in RetroArch.
#include "live/livegame.h"

#include "party/partymember.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <utility>

namespace Live {

namespace {

// Between looks at GET_STATUS while a toggle takes effect: RetroArch answers at
// once when it is between two turns of its loop, and is not to be flooded then.
constexpr unsigned long LookIntervalMs = 5;

// How many requests go out before their answers are waited for, and how many bytes
// the reads among them ask for (their answers take three characters a byte): well
// within what the sockets on both sides hold before they drop datagrams.
constexpr std::size_t MostRequestsPerBatch = 16;
constexpr qint64 MostBytesReadPerBatch = 4 * MostBytesPerRead;

// The system id of RetroArch's SNES cores.
const QString SnesSystem = QStringLiteral("super_nes");

QString commandNameOf(const Request& request)
{
    const qsizetype space = request.datagram.indexOf(' ');
    return QString::fromLatin1(space < 0 ? request.datagram : request.datagram.first(space));
}

std::optional<LiveProblem> firstProblemOf(const auto& answers)
{
    for (const auto& answer : answers) {
        if (answer.problem)
            return answer.problem;
    }
    return {};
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

std::vector<LiveGame::Answer> LiveGame::ask(const std::vector<Formatted>& batch)
{
    std::vector<Answer> answers(batch.size());
    std::vector<Request> requests;
    for (const Formatted& formatted : batch) {
        const Request* request = std::get_if<Request>(&formatted);
        if (!request) {
            for (Answer& answer : answers)
                answer.problem = problem(LiveProblemKind::Unexpected);
            return answers;
        }
        requests.push_back(*request);
    }
    const std::vector<CommandClient::Exchange> exchanges = m_client.send(requests);
    const LiveProblemKind silence = m_connected ? LiveProblemKind::GoneAway : LiveProblemKind::NoAnswer;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!exchanges[i].sent || (requests[i].hasReply() && !exchanges[i].reply)) {
            answers[i].problem = problem(silence);
            continue;
        }
        if (!requests[i].hasReply())
            continue;
        answers[i].parsed = ParseReply(requests[i], *exchanges[i].reply);
        if (answers[i].parsed.problem == ReplyProblem::Malformed)
            answers[i].problem = problem(LiveProblemKind::BadAnswer, commandNameOf(requests[i]));
    }
    return answers;
}

LiveGame::Answer LiveGame::ask(const Formatted& formatted)
{
    return ask(std::vector<Formatted>{formatted}).front();
}

std::optional<LiveProblem> LiveGame::connect()
{
    m_connected = false;
    const Answer version = ask(FormatCommand(Command::Version));
    if (version.problem)
        return version.problem;
    const Answer status = ask(FormatCommand(Command::GetStatus));
    if (status.problem)
        return status.problem;
    const Status& game = status.parsed.reply.status;
    if (game.state == RunState::Contentless)
        return problem(LiveProblemKind::NoGame);
    if (game.system != SnesSystem)
        return problem(LiveProblemKind::OtherSystem, game.system);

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
            m_game = game;
            m_connected = true;
            return {};
        }
        if (reason.isEmpty())
            reason = read.parsed.reason;
    }
    return problem(LiveProblemKind::NoMemory, reason);
}

std::optional<LiveProblem> LiveGame::checkSameGame(const Status& status) const
{
    if (status.state == RunState::Contentless)
        return problem(LiveProblemKind::NoGame);
    if (status.system != m_game.system || status.content != m_game.content || status.crc32 != m_game.crc32)
        return problem(LiveProblemKind::OtherGame, status.content);
    return {};
}

std::optional<LiveProblem> LiveGame::look(std::optional<Command> press, const std::vector<Place>& places, Look& seen)
{
    // GET_STATUS before the reads: bytes read in the turn whose status shows the game
    // paused, or later, are the bytes it holds until it runs again.
    std::vector<Formatted> batch;
    if (press)
        batch.push_back(FormatCommand(*press));
    const std::size_t statusAt = batch.size();
    batch.push_back(FormatCommand(Command::GetStatus));
    std::vector<std::size_t> placeOfRead;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (qint64 done = 0; done < places[i].count;) {
            const qint64 piece = qMin(MostBytesPerRead, places[i].count - done);
            batch.push_back(FormatRead(m_route, places[i].offset + done, piece));
            placeOfRead.push_back(i);
            done += piece;
        }
    }
    const std::vector<Answer> answers = ask(batch);
    if (std::optional<LiveProblem> failed = firstProblemOf(answers))
        return failed;
    Look result;
    result.status = answers[statusAt].parsed.reply.status;
    if (std::optional<LiveProblem> failed = checkSameGame(result.status))
        return failed;
    result.bytes.resize(places.size());
    for (std::size_t read = 0; read < placeOfRead.size(); ++read) {
        const Answer& answer = answers[statusAt + 1 + read];
        if (answer.parsed.problem)
            return problem(LiveProblemKind::NoMemory, answer.parsed.reason);
        result.bytes[placeOfRead[read]] += answer.parsed.reply.bytes;
    }
    seen = std::move(result);
    return {};
}

std::optional<LiveProblem> LiveGame::readWorkRam(qint64 offset, qint64 count, QByteArray& bytes)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    QByteArray result;
    for (qint64 asked = 0; asked < count;) {
        std::vector<Formatted> batch;
        for (qint64 batchBytes = 0; asked < count && batch.size() < MostRequestsPerBatch;) {
            const qint64 piece = qMin(MostBytesPerRead, count - asked);
            if (batchBytes + piece > MostBytesReadPerBatch)
                break;
            batch.push_back(FormatRead(m_route, offset + asked, piece));
            batchBytes += piece;
            asked += piece;
        }
        for (const Answer& read : ask(batch)) {
            if (read.problem)
                return read.problem;
            if (read.parsed.problem)
                return problem(LiveProblemKind::NoMemory, read.parsed.reason);
            result += read.parsed.reply.bytes;
        }
    }
    bytes = result;
    return {};
}

std::optional<LiveProblem> LiveGame::readParty(PartyBytes& party)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    const std::vector<Place> places{{SaveStates::PartyInWorkRam, SaveStates::PartyBlockSize},
                                    {SaveStates::GoldInWorkRam, SaveStates::GoldSize}};
    Look seen;
    if (std::optional<LiveProblem> failed = look({}, places, seen))
        return failed;
    party = {seen.bytes[0], seen.bytes[1]};
    return {};
}

std::optional<LiveProblem> LiveGame::toggleTo(RunState wanted, const std::vector<Place>& places, Look& seen)
{
    // RetroArch takes PAUSE_TOGGLE as a key pressed for one turn of its loop; now and
    // then it does not see the press. The state is looked at before each toggle, so a
    // toggle that was only slow is never undone by the next. The look sent with the
    // press is answered in the turn that takes it, before the toggle takes effect.
    for (int toggle = 0; toggle < m_options.toggles; ++toggle) {
        std::optional<Command> press = Command::PauseToggle;
        const QDeadlineTimer deadline(m_options.toggleWait);
        do {
            if (std::optional<LiveProblem> failed = look(std::exchange(press, std::nullopt), places, seen))
                return failed;
            if (seen.status.state == wanted)
                return {};
            QThread::msleep(LookIntervalMs);
        } while (!deadline.hasExpired());
    }
    return problem(wanted == RunState::Paused ? LiveProblemKind::NotPaused : LiveProblemKind::NotResumed);
}

std::optional<LiveProblem> LiveGame::write(const std::vector<Run>& runs, bool puttingBack)
{
    // WRITE_CORE_RAM is never answered: the read after the writes tells whether they took.
    std::optional<LiveProblem> first;
    for (std::size_t from = 0; from < runs.size(); from += MostRequestsPerBatch) {
        std::vector<Formatted> batch;
        for (std::size_t i = from; i < std::min(runs.size(), from + MostRequestsPerBatch); ++i)
            batch.push_back(FormatWrite(m_route, runs[i].offset, runs[i].bytes));
        for (const Answer& answer : ask(batch)) {
            std::optional<LiveProblem> failed = answer.problem;
            if (!failed && answer.parsed.problem)
                failed = problem(LiveProblemKind::WriteRefused, answer.parsed.reason);
            if (failed && !first)
                first = failed;
        }
        if (first && (!puttingBack || first->kind == LiveProblemKind::GoneAway))
            return first;
    }
    return first;
}

std::optional<LiveProblem> LiveGame::save(const PartyBytes& asRead, const std::vector<SaveStates::WorkRamPatch>& patches)
{
    if (!m_connected)
        return problem(LiveProblemKind::NotConnected);
    // What the editor read at each patch's place: a patch outside what it read
    // cannot be checked against the game, and is not written.
    std::vector<QByteArray> seenBefore;
    std::vector<Place> places;
    for (const SaveStates::WorkRamPatch& patch : patches) {
        std::optional<QByteArray> base;
        for (const auto& [start, bytes] : {std::pair(SaveStates::PartyInWorkRam, asRead.partyBlock),
                                           std::pair(SaveStates::GoldInWorkRam, asRead.gold)}) {
            if (!patch.bytes.isEmpty() && patch.offset >= start && patch.end() <= start + bytes.size())
                base = bytes.mid(patch.offset - start, patch.bytes.size());
        }
        if (!base)
            return problem(LiveProblemKind::Unexpected);
        seenBefore.push_back(*base);
        places.push_back({patch.offset, patch.bytes.size()});
    }

    // The state of the game and the bytes to save as it holds them now, in one turn;
    // a running game is paused, and the bytes are those of the turn that shows it
    // paused.
    Look now;
    if (std::optional<LiveProblem> failed = look({}, places, now))
        return failed;
    bool pausedHere = false;
    if (now.status.state == RunState::Playing) {
        if (std::optional<LiveProblem> failed = toggleTo(RunState::Paused, places, now))
            return failed;
        pausedHere = true;
    }
    // Every way out resumes a game paused here, and only such a game: one still
    // paused, as the last look shows, or a look just before.
    std::optional<RunState> lastSeen;
    const auto finish = [&](std::optional<LiveProblem> outcome) -> std::optional<LiveProblem> {
        if (!pausedHere)
            return outcome;
        std::optional<LiveProblem> resumeProblem;
        if (!lastSeen) {
            Look before;
            resumeProblem = look({}, {}, before);
            lastSeen = before.status.state;
        }
        Look resumed;
        if (!resumeProblem && lastSeen == RunState::Paused)
            resumeProblem = toggleTo(RunState::Playing, {}, resumed);
        if (outcome)
            return outcome;
        if (resumeProblem)
            return problem(LiveProblemKind::NotResumed);
        return std::nullopt;
    };

    if (now.bytes != seenBefore)
        return finish(problem(LiveProblemKind::ChangedInGame));

    // The runs of bytes that differ, each at most one write piece, and what the game
    // holds there now.
    std::vector<Run> wanted;
    std::vector<Run> before;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const QByteArray& bytes = patches[i].bytes;
        const QByteArray& current = now.bytes[i];
        for (qsizetype at = 0; at < bytes.size();) {
            if (bytes[at] == current[at]) {
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < bytes.size() && bytes[end] != current[end] && end - at < MostBytesPerWrite)
                ++end;
            wanted.push_back({patches[i].offset + at, bytes.mid(at, end - at)});
            before.push_back({patches[i].offset + at, current.mid(at, end - at)});
            at = end;
        }
    }
    if (const std::optional<LiveProblem> failed = write(wanted)) {
        // All or nothing: everything goes back, the failed piece included, as
        // RetroArch may have written it all the same; a read shows whether it did.
        // A refused or miscounted piece may be refused or miscounted again on its
        // way back, so only the read decides; a RetroArch that went away is not
        // waited for again and again.
        write(before, true);
        Look check;
        if (look({}, places, check) || check.bytes != now.bytes)
            return finish(problem(LiveProblemKind::PartlyWritten));
        return finish(failed);
    }

    // The game runs on a few frames: a game that keeps the party elsewhere just now
    // writes over the edits meanwhile. FRAMEADVANCE is a key: the turn of RetroArch's
    // loop that takes the press answers the GET_STATUS sent with it, then runs the
    // frame. A look between two presses is a turn without the press, so that the
    // next press is a new one; after the last, the read back is asked once the
    // answer has come, so it is read after the frame.
    for (int frame = 0; frame < m_options.framesAfterWrite; ++frame) {
        Look between;
        if ((frame > 0 && look({}, {}, between)) || look(Command::FrameAdvance, {}, between))
            return finish(problem(LiveProblemKind::NotVerified));
    }
    Look after;
    if (look({}, places, after))
        return finish(problem(LiveProblemKind::NotVerified));
    lastSeen = after.status.state;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (after.bytes[i] != patches[i].bytes)
            return finish(problem(LiveProblemKind::NotKept));
    }
    return finish(std::nullopt);
}

} // namespace Live
