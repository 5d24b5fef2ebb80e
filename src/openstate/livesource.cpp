// A game running in RetroArch as the source of the open state.
#include "openstate/livesource.h"

#include "files/fileproblem.h"
#include "party/expcodec.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>

using Sources::Outcome;

namespace {

// The party of a live game's bytes, as a load reads a file's.
SaveStates::EditorState stateOf(const Live::PartyBytes& party, int currentMember)
{
    SaveStates::EditorState state;
    const std::optional<quint32> gold =
        party.gold.size() == SaveStates::GoldSize ? std::optional(SaveStates::GoldFromBytes(party.gold)) : std::nullopt;
    SaveStates::ReadParty(party.partyBlock, gold,
                          {QStringLiteral("RetroArch"), SaveStates::WorkRamSize, party.partyBlock}, state);
    state.CurrentMember = currentMember;
    return state;
}

// The bytes of the game after patches were written over party.
Live::PartyBytes patched(Live::PartyBytes party, const std::vector<SaveStates::WorkRamPatch>& patches)
{
    for (const SaveStates::WorkRamPatch& patch : patches) {
        for (auto [start, bytes] : {std::pair(SaveStates::PartyInWorkRam, &party.partyBlock),
                                    std::pair(SaveStates::GoldInWorkRam, &party.gold)}) {
            if (patch.offset >= start && patch.end() <= start + bytes->size())
                bytes->replace(patch.offset - start, patch.bytes.size(), patch.bytes);
        }
    }
    return party;
}

} // namespace

QString LiveSource::backupPath()
{
    return QStringLiteral("retroarch:as-connected");
}

LiveSource::LiveSource(const Live::LiveGame::Options& options, QObject* parent)
    : StateSource(parent), m_game(options)
{
    m_timer.setInterval(FollowIntervalMs);
    // Coarse: a second give or take is all the following needs, and the system may
    // bunch the wake-ups.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LiveSource::look);
}

Outcome LiveSource::connectAndRead(SaveStates::EditorState& state)
{
    if (std::optional<Live::LiveProblem> problem = m_game.connect())
        return Outcome::failed(Live::Describe(*problem));
    Live::PartyBytes party;
    if (std::optional<Live::LiveProblem> problem = m_game.readParty(party))
        return Outcome::failed(Live::Describe(*problem));
    m_asConnected = party;
    m_connectedAt = QDateTime::currentDateTime();
    m_asRead = party;
    state = stateOf(party, state.CurrentMember);
    return {};
}

QString LiveSource::displayName() const
{
    //: How a question names a game running in RetroArch, as in "Save changes to %1?".
    return QCoreApplication::translate("OpenState", "%1 in RetroArch").arg(gameName());
}

QString LiveSource::goneMessage() const
{
    return m_lost ? Live::Describe(*m_lost) : QString();
}

Outcome LiveSource::read(SaveStates::EditorState& state)
{
    Live::PartyBytes party;
    if (const std::optional<Live::LiveProblem> problem = m_game.readParty(party))
        return Outcome::failed(Live::Describe(*problem));
    m_asRead = party;
    state = stateOf(party, state.CurrentMember);
    return {};
}

// The note first, once a connection: it waits for the player's answer.
Outcome LiveSource::writeNote(Sources::Consent consent)
{
    if (m_writeNoted || consent.writeNoted) {
        m_writeNoted = true;
        return {};
    }
    // The texts here keep the open state's context, where translators know them from.
    return {Outcome::Kind::NeedsWriteNote,
            QCoreApplication::translate("OpenState", "Writing into the running game turns off RetroArch's hardcore "
                                                     "achievements mode for the rest of this session."),
            {}, {}, false};
}

// Writing into the game: only the bytes that differ, read back, all through
// LiveGame::save.
Outcome LiveSource::save(SaveStates::EditorState& state, bool maxGold, Sources::Consent consent)
{
    // A party that cannot be saved is refused before the note is asked.
    const SaveStates::SavePlan plan = SaveStates::PlanSave(state, maxGold);
    if (plan.problem)
        return Outcome::failed(SaveStates::Describe(
            SaveStates::FileCommand::Save, displayName(),
            SaveStates::Problems::ExperienceOutOfRange{plan.problem->member, plan.problem->total, SaveStates::MaxExpTotal}));
    if (Outcome noted = writeNote(consent); !noted.done())
        return noted;
    Live::PartyBytes written;
    Outcome outcome = write(plan.patches, consent, written);
    if (!outcome.done())
        return outcome;
    // The page shows what was written; the game holds it now.
    m_asRead = written;
    const SaveStates::EditorState inGame = stateOf(written, state.CurrentMember);
    state.OnDisk = inGame.OnDisk;
    state.Gold = inGame.Gold;
    state.GoldOnDisk = inGame.GoldOnDisk;
    return outcome;
}

Outcome LiveSource::write(const std::vector<SaveStates::WorkRamPatch>& patches, Sources::Consent consent,
                          Live::PartyBytes& written)
{
    Live::PartyBytes asRead = m_asRead;
    if (consent.overwriteNewer) { // over whatever the game holds now
        if (const std::optional<Live::LiveProblem> problem = m_game.readParty(asRead))
            return Outcome::failed(Live::Describe(*problem));
    }
    const std::optional<Live::LiveProblem> problem = m_game.save(asRead, patches);
    if (problem && problem->kind == Live::LiveProblemKind::ChangedInGame && !consent.overwriteNewer)
        return {Outcome::Kind::NeedsOverwriteConsent, {}, {}, {}, false};
    if (problem && problem->kind != Live::LiveProblemKind::NotResumed)
        return Outcome::failed(Live::Describe(*problem));
    written = patched(asRead, patches);
    // Written and read back, only the game was left paused.
    return {Outcome::Kind::Done, {}, {}, problem ? Live::Describe(*problem) : QString(), false};
}

Sources::BackupList LiveSource::backups() const
{
    const SaveStates::EditorState state = stateOf(m_asConnected, 0);
    Backups::Summary connected;
    connected.backup.path = backupPath();
    connected.backup.name = displayName();
    connected.backup.time = m_connectedAt;
    connected.restorable = true;
    //: The live game's one backup in Restore Backup: its party (%1, names and levels) and gold (%2).
    connected.text = QCoreApplication::translate("OpenState", "As it was when you connected: %1; %2 gold")
                         .arg(Backups::PartyText(state))
                         .arg(state.Gold ? QString::number(*state.Gold) : QString());
    return {{connected}, {}};
}

Outcome LiveSource::restore(const QString& backupPath, Sources::Consent consent, SaveStates::EditorState& state)
{
    if (backupPath != LiveSource::backupPath())
        return Outcome::failed({});
    if (Outcome noted = writeNote(consent); !noted.done())
        return noted;
    Live::PartyBytes written;
    Outcome outcome = write({{SaveStates::PartyInWorkRam, m_asConnected.partyBlock},
                             {SaveStates::GoldInWorkRam, m_asConnected.gold}},
                            consent, written);
    if (!outcome.done())
        return outcome;
    m_asRead = written;
    state = stateOf(written, state.CurrentMember);
    return outcome;
}

void LiveSource::follow(const SaveStates::EditorState&)
{
    m_lost.reset();
    m_known = m_asRead;
    m_following = true;
    updateTimer();
}

void LiveSource::setShown(bool shown)
{
    m_shown = shown;
    updateTimer();
}

void LiveSource::recheck()
{
    if (m_timer.isActive()) {
        m_timer.start(); // the next look a whole interval after this one
        look();
    }
}

void LiveSource::updateTimer()
{
    const bool wanted = m_following && m_shown;
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

// The game as a file that changed on disk, and RetroArch gone as a file gone.
void LiveSource::look()
{
    Live::PartyBytes now;
    if (std::optional<Live::LiveProblem> problem = m_game.readParty(now)) {
        // Told once: a RetroArch that is gone would otherwise make every look wait
        // its timeout.
        m_following = false;
        updateTimer();
        m_lost = problem;
        emit removed();
        return;
    }
    if (now == m_known)
        return;
    m_known = now;
    emit changed(stateOf(now, 1));
}
