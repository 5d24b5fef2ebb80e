#include "editor/openstate.h"

#include "editor/editorlayout.h"
#include "editor/statewatcher.h"
#include "state/guarded.h"
#include "state/statefile.h"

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
    for (const EditorLayout::NumericBox& box : EditorLayout::NumericBoxes)
        if (box.field == field)
            return QCoreApplication::translate("EditorLayout", box.accessibleName);
    return {};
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
        return failed(result);
    m_fileName = absolutePath;
    follow();
    newHistory(); // the gold choice may make a change of the new state
    emit partyReplaced();
    return {};
}

OpenState::Outcome OpenState::reload()
{
    return load(m_fileName);
}

OpenState::Outcome OpenState::save(Consent consent)
{
    if (!isOpen())
        return {};
    const auto ifChanged =
        consent.overwriteNewer ? SaveStates::IfChangedOnDisk::Overwrite : SaveStates::IfChangedOnDisk::Refuse;
    BackupBeforeWrite::Result kept;
    Outcome outcome = write(
        [&](const SaveStates::BeforeWrite& beforeWrite) {
            return SaveStates::SaveState(m_fileName, m_maxGold, m_state, ifChanged, beforeWrite);
        },
        BackupBeforeWrite::When::Needed, consent, kept);
    if (!outcome.done())
        return outcome;
    if (kept.outcome == BackupBeforeWrite::Outcome::TurnedOff)
        m_backups.forget(); // nothing was kept of what the file held: once turned on, the next write keeps it
    m_history.setClean(); // the page already shows what was saved
    updateUnsaved();
    follow();
    return outcome;
}

OpenState::BackupList OpenState::backups() const
{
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
    // Read before the file as it is now is kept: that may remove the oldest
    // backups, the chosen one among them.
    SaveStates::OrProblem<Backups::ReadResult> read = Guarded([&] { return Backups::read(backupPath); });
    if (const auto* problem = std::get_if<FileProblem>(&read))
        return {Outcome::Kind::Failed, SaveStates::Describe(FileCommand::ReadBackup, backupPath, *problem), {}, {}, false};
    const Backups::ReadResult& backup = std::get<Backups::ReadResult>(read);
    if (!backup.ok())
        return {Outcome::Kind::Failed, backup.message(), {}, {}, false};

    BackupBeforeWrite::Result kept;
    Outcome outcome = write(
        [&](const SaveStates::BeforeWrite& beforeWrite) {
            return SaveStates::RestoreState(m_fileName, backup.bytes, m_state, beforeWrite);
        },
        BackupBeforeWrite::When::Always, consent, kept);
    if (!outcome.done())
        return outcome;
    // The restored bytes count as the editor's own while a backup holds them; if
    // the chosen one made room for the file as it was, the next save keeps them.
    if (kept.removed.contains(QDir::cleanPath(QFileInfo(backupPath).absoluteFilePath())))
        m_backups.forget();
    newHistory();
    follow();
    emit partyReplaced();
    return outcome;
}

// Inspects, keeps a backup of a write that passed every check, then writes. The
// backup's problem stops the write unless the player consented to go without.
OpenState::Outcome OpenState::write(const std::function<FileResult(const SaveStates::BeforeWrite&)>& writeFile,
                                    BackupBeforeWrite::When when, Consent consent, BackupBeforeWrite::Result& kept)
{
    const Backups::Settings settings = m_backupSettings();
    bool stoppedForBackup = false;
    const SaveStates::BeforeWrite keepBackup =
        [&](const SaveStates::FileAboutToChange& file) -> std::optional<FileProblem> {
        SaveStates::OrProblem<BackupBeforeWrite::Result> result =
            Guarded([&] { return m_backups.beforeWrite(settings, m_fileName, file, when); });
        if (auto* problem = std::get_if<FileProblem>(&result))
            kept = {BackupBeforeWrite::Outcome::Failed, std::move(*problem), {}, {}};
        else
            kept = std::get<BackupBeforeWrite::Result>(std::move(result));
        if (kept.outcome != BackupBeforeWrite::Outcome::Failed || consent.withoutBackup)
            return {};
        stoppedForBackup = true;
        return kept.problem;
    };
    const FileCommand command = when == BackupBeforeWrite::When::Always ? FileCommand::Restore : FileCommand::Save;
    const FileResult result = GuardedCommand(command, m_fileName, [&] { return writeFile(keepBackup); });
    if (stoppedForBackup)
        return {Outcome::Kind::NeedsNoBackupConsent,
                SaveStates::Describe(FileCommand::KeepBackup, m_fileName, *kept.problem), {}, {}, false};
    if (result.changedOnDisk())
        return {Outcome::Kind::NeedsOverwriteConsent, {}, {}, {}, false};
    if (!result.wrote())
        return failed(result);
    m_backups.written(m_fileName, result.written);
    return {Outcome::Kind::Done, {}, kept.note, result.message(), false};
}

OpenState::Outcome OpenState::failed(const FileResult& result)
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
    pushMemberStep(ofMember(QString::fromUtf8(EditorLayout::NameAccessibleName), member), memberKey(member, NameKey),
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
    m_watcher->follow(m_fileName, m_state.OnDisk);
}

void OpenState::recheckDisk()
{
    m_watcher->recheck();
}

void OpenState::diskChanged(const SaveStates::EditorState& onDisk)
{
    if (m_history.isClean()) {
        takeFromDisk(onDisk);
        return;
    }
    if (onDisk.OnDisk == m_state.OnDisk) { // back to the party the edits began from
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
        if (QFileInfo::exists(m_fileName)) // back already: the watcher reads it as any change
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
    m_state = onDisk;
    m_state.CurrentMember = member;
    m_news = DiskNews::None;
    m_newerOnDisk.reset();
    newHistory();
    emit partyReplaced();
}
