// The state the editor has open: its edits, their history, its saves and changes on disk.
#include "openstate/openstate.h"

#include "backups/backupsummaries.h"
#include "files/guarded.h"
#include "forms/statefile.h"
#include "openstate/livesource.h"
#include "openstate/statewatcher.h"
#include "party/expcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>
#include <variant>

using SaveStates::FileCommand;
using SaveStates::FileProblem;
using SaveStates::FileResult;
using SaveStates::Guarded;
using SaveStates::GuardedCommand;
using SaveStates::PreparedWrite;

namespace {

// The most steps the history keeps: the oldest go first.
constexpr int HistoryLimit = 1000;

// Keys of the steps that typing merges into one: one per box of each member, and
// the gold's. QUndoStack merges a step into the one before it of the same key.
constexpr int GoldKey = 1;
constexpr int NameKey = 2;
int fieldKey(int member, SaveStates::MemberField field)
{
    return member * 100 + 3 + int(field);
}
int memberKey(int member, int key)
{
    return member * 100 + key;
}

// How a step names what it changed, as Undo and Redo show it: the field, then the
// member's tab.
QString ofMember(const QString& what, int member)
{
    //: What an Undo or Redo changes back: a field (%1) of a member (%2, the member's tab, "P.2").
    return QCoreApplication::translate("OpenState", "%1 of %2").arg(what, QStringLiteral("P.%1").arg(member));
}

QString fieldName(SaveStates::MemberField field)
{
    return QCoreApplication::translate("EditorLayout", SaveStates::FieldWord(field));
}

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

// One step of the history: what an edit changed, before and after. Undo and redo
// put the values back through the open state, which tells the window.
class OpenState::EditStep : public QUndoCommand
{
public:
    struct Gold
    {
        std::optional<quint32> gold;
        friend bool operator==(const Gold&, const Gold&) = default;
    };
    struct GoldChoice
    {
        bool on = false;
        friend bool operator==(const GoldChoice&, const GoldChoice&) = default;
    };
    using Values = std::variant<MemberValues, Gold, GoldChoice>;

    // key: the typing this step continues, -1 for a step never merged.
    EditStep(OpenState& open, const QString& text, int key, int member, Values before, Values after)
        : QUndoCommand(text), m_open(open), m_key(key), m_member(member), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    int id() const override { return m_key; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Only while the player goes on typing into the same box.
        if (m_open.m_typing != m_key)
            return false;
        m_after = static_cast<const EditStep*>(other)->m_after;
        if (m_before == m_after) { // typed back to where it began: no step at all
            setObsolete(true);
            m_open.m_typing = 0;
        }
        return true;
    }
    void undo() override { apply(m_before); }
    void redo() override
    {
        if (std::exchange(m_done, true)) // the first redo is the edit itself, already made
            apply(m_after);
    }

private:
    void apply(const Values& values)
    {
        m_open.m_typing = 0;
        if (const auto* member = std::get_if<MemberValues>(&values))
            m_open.applyMemberValues(m_member, *member);
        else if (const auto* gold = std::get_if<Gold>(&values))
            m_open.applyGold(gold->gold);
        else
            m_open.applyMaxGold(std::get<GoldChoice>(values).on);
        emit m_open.stepApplied(m_member);
    }

    OpenState& m_open;
    int m_key;
    int m_member; // 0: the party's gold
    Values m_before;
    Values m_after;
    bool m_done = false;
};

OpenState::OpenState(SettingsSource backupSettings, QObject* parent)
    : QObject(parent), m_backupSettings(std::move(backupSettings))
{
    m_history.setUndoLimit(HistoryLimit);
    connect(&m_history, &QUndoStack::cleanChanged, this, &OpenState::updateUnsaved);
    m_watcher = new StateWatcher(this);
    connect(m_watcher, &StateWatcher::changed, this, &OpenState::diskChanged);
    connect(m_watcher, &StateWatcher::removed, this, &OpenState::diskFileRemoved);
    connect(m_watcher, &StateWatcher::returned, this, &OpenState::diskFileReturned);
}

OpenState::Outcome OpenState::load(const QString& path)
{
    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // All or nothing: on failure the party stays as it was.
    const FileResult result =
        GuardedCommand(FileCommand::Open, absolutePath, [&] { return SaveStates::LoadState(absolutePath, m_state); });
    if (!result.ok())
        return tellFailure(result);
    dropLive();
    m_fileName = absolutePath;
    follow();
    newHistory(); // the gold choice may make a change of the new state
    emit partyReplaced();
    return {};
}

OpenState::Outcome OpenState::connectLive(const Live::LiveGame::Options& options)
{
    auto source = std::make_unique<LiveSource>(options, this);
    Live::PartyBytes party;
    if (const std::optional<Live::LiveProblem> problem = source->connectAndRead(party))
        return {Outcome::Kind::Failed, Live::Describe(*problem), {}, {}, false};
    dropLive();
    m_watcher->stop();
    m_fileName.clear();
    m_live = source.release();
    connect(m_live, &LiveSource::changed, this, &OpenState::liveChanged);
    connect(m_live, &LiveSource::lost, this, &OpenState::liveLost);
    m_live->setShown(m_shown);
    m_writeNoted = false;
    takeLive(party);
    return {};
}

void OpenState::dropLive()
{
    delete std::exchange(m_live, nullptr);
    m_liveLost.reset();
    m_liveAsRead = {};
}

// The game's bytes as the party shown, with a new history.
void OpenState::takeLive(const Live::PartyBytes& party)
{
    m_liveAsRead = party;
    m_state = stateOf(party, m_state.CurrentMember);
    follow();
    newHistory();
    emit partyReplaced();
}

OpenState::Outcome OpenState::reload()
{
    if (!m_live)
        return load(m_fileName);
    Live::PartyBytes party;
    if (const std::optional<Live::LiveProblem> problem = m_live->read(party))
        return {Outcome::Kind::Failed, Live::Describe(*problem), {}, {}, false};
    takeLive(party);
    return {};
}

QString OpenState::liveGameName() const
{
    return m_live ? m_live->game().game().content : QString();
}

QString OpenState::displayName() const
{
    //: How a question names a game running in RetroArch, as in "Save changes to %1?".
    return m_live ? tr("%1 in RetroArch").arg(liveGameName()) : m_fileName;
}

QString OpenState::goneMessage() const
{
    if (m_live)
        return m_liveLost ? Live::Describe(*m_liveLost) : QString();
    return SaveStates::DescribeGoneWhileOpen(m_fileName);
}

void OpenState::setShown(bool shown)
{
    m_shown = shown;
    if (m_live)
        m_live->setShown(shown);
}

QString OpenState::liveBackupPath()
{
    return QStringLiteral("retroarch:as-connected");
}

// Writing into the game: the note first, once a connection; then only the bytes
// that differ, read back, all through LiveGame::save.
OpenState::Outcome OpenState::saveLive(Consent consent)
{
    if (!m_writeNoted && !consent.writeNoted)
        return {Outcome::Kind::NeedsWriteNote, tr("Writing into the running game turns off RetroArch's hardcore "
                                                  "achievements mode for the rest of this session."),
                {}, {}, false};
    m_writeNoted = true;
    const SaveStates::SavePlan plan = SaveStates::PlanSave(m_state, m_maxGold);
    if (plan.problem)
        return {Outcome::Kind::Failed, SaveStates::Describe(FileCommand::Save, displayName(),
                    SaveStates::Problems::ExperienceOutOfRange{plan.problem->member, plan.problem->total,
                                                               SaveStates::MaxExpTotal}), {}, {},
                false};
    Live::PartyBytes written;
    Outcome outcome = writeLive(plan.patches, consent, written);
    if (!outcome.done())
        return outcome;
    // The page shows what was written; the game holds it now.
    m_liveAsRead = written;
    const SaveStates::EditorState inGame = stateOf(written, m_state.CurrentMember);
    m_state.OnDisk = inGame.OnDisk;
    m_state.Gold = inGame.Gold;
    m_state.GoldOnDisk = inGame.GoldOnDisk;
    m_history.setClean();
    updateUnsaved();
    follow();
    return outcome;
}

OpenState::Outcome OpenState::writeLive(const std::vector<SaveStates::WorkRamPatch>& patches, Consent consent,
                                        Live::PartyBytes& written)
{
    Live::PartyBytes asRead = m_liveAsRead;
    if (consent.overwriteNewer) { // over whatever the game holds now
        if (const std::optional<Live::LiveProblem> problem = m_live->read(asRead))
            return {Outcome::Kind::Failed, Live::Describe(*problem), {}, {}, false};
    }
    const std::optional<Live::LiveProblem> problem = m_live->save(asRead, patches);
    if (problem && problem->kind == Live::LiveProblemKind::ChangedInGame && !consent.overwriteNewer)
        return {Outcome::Kind::NeedsOverwriteConsent, {}, {}, {}, false};
    if (problem && problem->kind != Live::LiveProblemKind::NotResumed)
        return {Outcome::Kind::Failed, Live::Describe(*problem), {}, {}, false};
    written = patched(asRead, patches);
    // Written and read back, only the game was left paused.
    return {Outcome::Kind::Done, {}, {}, problem ? Live::Describe(*problem) : QString(), false};
}

OpenState::Outcome OpenState::save(Consent consent)
{
    if (!isOpen())
        return {};
    if (m_live)
        return saveLive(consent);
    const auto ifChanged =
        consent.overwriteNewer ? SaveStates::IfChangedOnDisk::Overwrite : SaveStates::IfChangedOnDisk::Refuse;

    // Prepare: plan, inspect the file as it is now, make the new content.
    SaveStates::OrProblem<PreparedWrite> prepared = SaveStates::GuardedOrProblem(
        [&] { return SaveStates::PrepareSave(m_fileName, m_maxGold, m_state, ifChanged); });
    if (const FileProblem* refused = std::get_if<FileProblem>(&prepared))
        return refusedWrite(FileCommand::Save, *refused);
    PreparedWrite& write = std::get<PreparedWrite>(prepared);

    // Keep a backup of the file as the checks found it, when it needs one.
    const BackupBeforeWrite::Result kept = keepBackup(write.file(), BackupBeforeWrite::When::Needed);
    if (kept.outcome == BackupBeforeWrite::Outcome::Failed && !consent.withoutBackup)
        return needsNoBackupConsent(kept);

    // Commit.
    const FileResult result = commit(FileCommand::Save, std::move(write));
    if (!result.wrote())
        return tellFailure(result);
    if (kept.outcome == BackupBeforeWrite::Outcome::TurnedOff)
        m_backups.forget(); // nothing was kept of what the file held: once turned on, the next write keeps it
    m_history.setClean(); // the page already shows what was saved
    updateUnsaved();
    follow();
    return {Outcome::Kind::Done, {}, kept.note, result.message(), false};
}

OpenState::BackupList OpenState::backups() const
{
    if (m_live) {
        const Live::PartyBytes& first = m_live->asConnected();
        const SaveStates::EditorState state = stateOf(first, 0);
        Backups::Summary connected;
        connected.backup.path = liveBackupPath();
        connected.backup.name = displayName();
        connected.backup.time = m_live->connectedAt();
        connected.restorable = true;
        //: The live game's one backup in Restore Backup: its party (%1, names and levels) and gold (%2).
        connected.text = tr("As it was when you connected: %1; %2 gold")
                             .arg(Backups::PartyText(state))
                             .arg(state.Gold ? QString::number(*state.Gold) : QString());
        return {{connected}, {}};
    }
    SaveStates::OrProblem<BackupList> list = Guarded([&] {
        BackupList found;
        const Backups::ListResult listed = Backups::list(m_backupSettings(), m_fileName);
        if (!listed.ok())
            found.problem = listed.message();
        else
            found.summaries = Backups::summarise(listed.backups);
        return found;
    });
    if (const auto* problem = std::get_if<FileProblem>(&list))
        return {{}, SaveStates::Describe(FileCommand::ListBackups, m_fileName, *problem)};
    return std::get<BackupList>(std::move(list));
}

OpenState::Outcome OpenState::restore(const QString& backupPath, Consent consent)
{
    if (!isOpen())
        return {};
    if (m_live) {
        if (backupPath != liveBackupPath())
            return {Outcome::Kind::Failed, {}, {}, {}, false};
        if (!m_writeNoted && !consent.writeNoted)
            return saveLive(consent); // asks for the note, writing nothing
        m_writeNoted = true;
        const Live::PartyBytes& first = m_live->asConnected();
        Live::PartyBytes written;
        Outcome outcome = writeLive({{SaveStates::PartyInWorkRam, first.partyBlock},
                                     {SaveStates::GoldInWorkRam, first.gold}},
                                    consent, written);
        if (outcome.done())
            takeLive(written);
        return outcome;
    }
    // Read before the file as it is now is kept: that may remove the oldest
    // backups, the chosen one among them.
    SaveStates::OrProblem<Backups::ReadResult> read = Guarded([&] { return Backups::read(backupPath); });
    if (const auto* problem = std::get_if<FileProblem>(&read))
        return {Outcome::Kind::Failed, SaveStates::Describe(FileCommand::ReadBackup, backupPath, *problem), {}, {}, false};
    const Backups::ReadResult& backup = std::get<Backups::ReadResult>(read);
    if (!backup.ok())
        return {Outcome::Kind::Failed, backup.message(), {}, {}, false};

    // Prepare: the backup's bytes must be a state, and so must the file as it is now.
    SaveStates::OrProblem<PreparedWrite> prepared =
        SaveStates::GuardedOrProblem([&] { return SaveStates::PrepareRestore(m_fileName, backup.bytes); });
    if (const FileProblem* refused = std::get_if<FileProblem>(&prepared))
        return refusedWrite(FileCommand::Restore, *refused);
    PreparedWrite& write = std::get<PreparedWrite>(prepared);

    // Keep a backup of the file as the checks found it: the whole file goes.
    const BackupBeforeWrite::Result kept = keepBackup(write.file(), BackupBeforeWrite::When::Always);
    if (kept.outcome == BackupBeforeWrite::Outcome::Failed && !consent.withoutBackup)
        return needsNoBackupConsent(kept);

    // Commit.
    const FileResult result = commit(FileCommand::Restore, std::move(write));
    if (!result.wrote())
        return tellFailure(result);
    // The restored bytes count as the editor's own while a backup holds them; if
    // the chosen one made room for the file as it was, the next save keeps them.
    if (kept.removed.contains(QDir::cleanPath(QFileInfo(backupPath).absoluteFilePath())))
        m_backups.forget();
    newHistory();
    follow();
    emit partyReplaced();
    return {Outcome::Kind::Done, {}, kept.note, result.message(), false};
}

// A write refused before anything was written: a newer party on disk asks the
// player, anything else fails.
OpenState::Outcome OpenState::refusedWrite(FileCommand command, const FileProblem& problem)
{
    const FileResult refused = FileResult::failure(command, m_fileName, problem);
    if (refused.changedOnDisk())
        return {Outcome::Kind::NeedsOverwriteConsent, {}, {}, {}, false};
    return tellFailure(refused);
}

BackupBeforeWrite::Result OpenState::keepBackup(const SaveStates::FileAboutToChange& file, BackupBeforeWrite::When when)
{
    const Backups::Settings settings = m_backupSettings();
    SaveStates::OrProblem<BackupBeforeWrite::Result> kept =
        Guarded([&] { return m_backups.beforeWrite(settings, m_fileName, file, when); });
    if (auto* problem = std::get_if<FileProblem>(&kept))
        return {BackupBeforeWrite::Outcome::Failed, std::move(*problem), {}, {}};
    return std::get<BackupBeforeWrite::Result>(std::move(kept));
}

OpenState::Outcome OpenState::needsNoBackupConsent(const BackupBeforeWrite::Result& kept) const
{
    return {Outcome::Kind::NeedsNoBackupConsent, SaveStates::Describe(FileCommand::KeepBackup, m_fileName, *kept.problem),
            {}, {}, false};
}

// Puts the prepared content in the file's place; the file the write left is the
// editor's own from now on.
FileResult OpenState::commit(FileCommand command, PreparedWrite&& write)
{
    const FileResult result = GuardedCommand(command, m_fileName, [&] { return std::move(write).commit(m_state); });
    if (result.wrote())
        m_backups.written(m_fileName, result.written);
    return result;
}

OpenState::Outcome OpenState::tellFailure(const FileResult& result)
{
    const bool gone = result.gone();
    // The message names the file gone: it is not told again as news.
    if (gone && result.fileName == m_fileName) {
        m_goneTold = true;
        if (m_news == DiskNews::Gone)
            m_news = DiskNews::None;
    }
    return {Outcome::Kind::Failed, result.message(), {}, {}, gone};
}

bool OpenState::hasUnsavedChanges() const
{
    return !m_history.isClean() || (isOpen() && m_maxGold && !m_state.HoldsMaxGold());
}

void OpenState::updateUnsaved()
{
    if (const bool unsaved = hasUnsavedChanges(); unsaved != m_toldUnsaved) {
        m_toldUnsaved = unsaved;
        emit unsavedChangesChanged(unsaved);
    }
}

void OpenState::newHistory()
{
    m_typing = 0;
    m_history.clear();
    updateUnsaved();
}

// Only the player's own edits store into the record: showing a member never
// changes it. Before a load shows a member there is nothing to edit; the checks
// keep a stray signal harmless.

void OpenState::showMember(int member)
{
    if (isOpen())
        m_state.CurrentMember = member;
}

void OpenState::editName(const QString& text)
{
    if (!m_state.hasCurrentMember())
        return;
    const int member = m_state.CurrentMember;
    const MemberValues before = memberValues(member);
    SaveStates::EditName(m_state, text);
    pushMemberStep(ofMember(QString::fromUtf8(SaveStates::NameWord), member), memberKey(member, NameKey),
                   before);
}

QString OpenState::editField(SaveStates::MemberField field, const QString& text)
{
    if (!m_state.hasCurrentMember())
        return text;
    const int member = m_state.CurrentMember;
    const MemberValues before = memberValues(member);
    const QString kept = SaveStates::EditField(m_state, field, text);
    pushMemberStep(ofMember(fieldName(field), member), fieldKey(member, field), before);
    return kept;
}

void OpenState::editAilments(bool none)
{
    if (!m_state.hasCurrentMember())
        return;
    const int member = m_state.CurrentMember;
    const MemberValues before = memberValues(member);
    SaveStates::EditAilments(m_state, none);
    //: A step of Undo and Redo: the No Ailments box of a member, as in "Ailments of P.2".
    pushMemberStep(ofMember(tr("Ailments"), member), -1, before);
}

QString OpenState::editGold(const QString& text)
{
    if (!isOpen() || !m_state.Gold || m_maxGold)
        return text;
    const EditStep::Gold before{m_state.Gold};
    const QString kept = SaveStates::EditGold(m_state, text);
    const EditStep::Gold after{m_state.Gold};
    if (after == before)
        return kept;
    //: The step of Undo and Redo that typing into the gold box makes.
    pushStep(new EditStep(*this, tr("Gold"), GoldKey, 0, before, after));
    return kept;
}

void OpenState::toggleMaxGold()
{
    const bool before = m_maxGold;
    m_maxGold = !m_maxGold;
    //: The step of Undo and Redo that the Max Out Gold button makes.
    pushStep(new EditStep(*this, tr("Max Out Gold"), -1, 0, EditStep::GoldChoice{before},
                          EditStep::GoldChoice{m_maxGold}));
}

void OpenState::finishTyping()
{
    m_typing = 0;
}

void OpenState::undo()
{
    m_typing = 0;
    m_history.undo();
}

void OpenState::redo()
{
    m_typing = 0;
    m_history.redo();
}

OpenState::MemberValues OpenState::memberValues(int member) const
{
    return {m_state.Party(member), m_state.PartyExp(member)};
}

// The edit is made already; the step remembers it. An edit that changed nothing
// is no step.
void OpenState::pushMemberStep(const QString& what, int typedKey, const MemberValues& before)
{
    const int member = m_state.CurrentMember;
    const MemberValues after = memberValues(member);
    if (after == before)
        return;
    pushStep(new EditStep(*this, what, typedKey, member, before, after));
}

// A step of typing merges into the one before it while the player goes on typing
// in the same box; any other step ends the typing.
void OpenState::pushStep(EditStep* step)
{
    const int key = step->id();
    const bool continuesTyping = key > 0 && m_typing == key;
    if (!continuesTyping)
        m_typing = 0;
    m_history.push(step);
    if (!continuesTyping && key > 0)
        m_typing = key;
    updateUnsaved();
}

void OpenState::applyMemberValues(int member, const MemberValues& values)
{
    m_state.Party(member) = values.record;
    m_state.PartyExp(member) = values.exp;
    m_state.CurrentMember = member; // the page shows the member the step belongs to
    updateUnsaved();
}

void OpenState::applyGold(std::optional<quint32> gold)
{
    m_state.Gold = gold;
    updateUnsaved();
}

void OpenState::applyMaxGold(bool on)
{
    m_maxGold = on;
    updateUnsaved();
}

// Following the file. The emulator may save into the open slot at any time: with
// nothing to lose the new party is taken at once; edits are never replaced
// without asking, and the window asks when the player is there to answer.

void OpenState::follow()
{
    m_news = DiskNews::None;
    m_goneTold = false;
    m_newerOnDisk.reset();
    if (m_live) {
        m_liveLost.reset();
        m_live->follow(m_liveAsRead);
        return;
    }
    m_watcher->follow(m_fileName, m_state.OnDisk);
}

void OpenState::recheckDisk()
{
    if (m_live)
        m_live->recheck();
    else
        m_watcher->recheck();
}

// The game as a file that changed on disk, and RetroArch gone as a file gone.
void OpenState::liveChanged(const Live::PartyBytes& now)
{
    diskChanged(stateOf(now, m_state.CurrentMember));
}

void OpenState::liveLost(const Live::LiveProblem& problem)
{
    m_liveLost = problem;
    diskFileRemoved();
}

void OpenState::diskChanged(const SaveStates::EditorState& onDisk)
{
    if (m_history.isClean()) {
        takeFromDisk(onDisk);
        return;
    }
    if (onDisk.OnDisk == m_state.OnDisk
        && onDisk.GoldOnDisk == m_state.GoldOnDisk) { // back to the party the edits began from
        m_news = DiskNews::None;
        m_newerOnDisk.reset();
        return;
    }
    m_newerOnDisk = onDisk;
    m_news = DiskNews::Changed;
    emit newsArrived();
}

void OpenState::diskFileRemoved()
{
    m_newerOnDisk.reset();
    if (m_goneTold)
        return;
    m_news = DiskNews::Gone;
    emit newsArrived();
}

void OpenState::diskFileReturned()
{
    m_goneTold = false;
    if (m_news == DiskNews::Gone)
        m_news = DiskNews::None;
}

OpenState::DiskNews OpenState::takeNews()
{
    const DiskNews news = std::exchange(m_news, DiskNews::None);
    if (news == DiskNews::Gone) {
        if (!m_live && QFileInfo::exists(m_fileName)) // back already: the watcher reads it as any change
            return DiskNews::None;
        m_goneTold = true;
    }
    return news;
}

void OpenState::takeNewerFromDisk()
{
    // The newest party on disk, even if it changed again while the question was open.
    if (m_newerOnDisk)
        takeFromDisk(*m_newerOnDisk);
}

void OpenState::keepEditsOverNewer()
{
    if (m_news == DiskNews::None) // nothing newer arrived while the player answered
        m_newerOnDisk.reset();
}

void OpenState::takeFromDisk(const SaveStates::EditorState& onDisk)
{
    const int member = m_state.CurrentMember;
    if (m_live) // the newest bytes read, which onDisk was made of
        m_liveAsRead = m_live->known();
    m_state = onDisk;
    m_state.CurrentMember = member;
    m_news = DiskNews::None;
    m_newerOnDisk.reset();
    newHistory();
    emit partyReplaced();
}
