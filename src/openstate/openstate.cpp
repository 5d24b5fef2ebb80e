// The state the editor has open: its edits, their history, its saves and changes on disk.
#include "openstate/openstate.h"

#include "openstate/filesource.h"
#include "openstate/livesource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>
#include <variant>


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
    : QObject(parent), m_file(new FileSource(std::move(backupSettings), this))
{
    m_history.setUndoLimit(HistoryLimit);
    connect(&m_history, &QUndoStack::cleanChanged, this, &OpenState::updateUnsaved);
    connect(m_file, &StateSource::changed, this, &OpenState::diskChanged);
    connect(m_file, &StateSource::removed, this, &OpenState::diskFileRemoved);
    connect(m_file, &StateSource::returned, this, &OpenState::diskFileReturned);
}

bool OpenState::isOpen() const
{
    return !m_file->path().isEmpty() || m_live;
}

const QString& OpenState::fileName() const
{
    return m_file->path();
}

StateSource& OpenState::source() const
{
    if (m_live)
        return *m_live;
    return *m_file;
}

OpenState::Outcome OpenState::load(const QString& path)
{
    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool openFile = !m_live && absolutePath == fileName();
    // All or nothing: on failure the party stays as it was.
    const Outcome outcome = m_file->open(absolutePath, m_state);
    if (!outcome.done())
        return openFile ? tellFailure(outcome) : outcome;
    dropLive();
    follow();
    newHistory(); // the gold choice may make a change of the new state
    emit partyReplaced();
    return {};
}

OpenState::Outcome OpenState::connectLive(const Live::LiveGame::Options& options)
{
    auto live = std::make_unique<LiveSource>(options, this);
    SaveStates::EditorState state = m_state; // the member shown stays
    if (Outcome outcome = live->connectAndRead(state); !outcome.done())
        return outcome;
    dropLive();
    m_file->close();
    m_live = live.release();
    connect(m_live, &StateSource::changed, this, &OpenState::diskChanged);
    connect(m_live, &StateSource::removed, this, &OpenState::diskFileRemoved);
    m_live->setShown(m_shown);
    m_state = std::move(state);
    follow();
    newHistory();
    emit partyReplaced();
    return {};
}

void OpenState::dropLive()
{
    delete std::exchange(m_live, nullptr);
}

OpenState::Outcome OpenState::reload()
{
    if (!isOpen())
        return {};
    // All or nothing: on failure the party stays as it was.
    const Outcome outcome = source().read(m_state);
    if (!outcome.done())
        return tellFailure(outcome);
    follow();
    newHistory();
    emit partyReplaced();
    return {};
}

QString OpenState::liveGameName() const
{
    return m_live ? m_live->gameName() : QString();
}

QString OpenState::displayName() const
{
    return source().displayName();
}

QString OpenState::goneMessage() const
{
    return source().goneMessage();
}

void OpenState::setShown(bool shown)
{
    m_shown = shown;
    source().setShown(shown);
}

QString OpenState::liveBackupPath()
{
    return LiveSource::backupPath();
}

OpenState::Outcome OpenState::save(Consent consent)
{
    if (!isOpen())
        return {};
    const Outcome outcome = source().save(m_state, m_maxGold, consent);
    if (!outcome.done())
        return tellFailure(outcome);
    m_history.setClean(); // the page already shows what was saved
    updateUnsaved();
    follow();
    return outcome;
}

OpenState::BackupList OpenState::backups() const
{
    if (!isOpen())
        return {};
    return source().backups();
}

OpenState::Outcome OpenState::restore(const QString& backupPath, Consent consent)
{
    if (!isOpen())
        return {};
    const Outcome outcome = source().restore(backupPath, consent, m_state);
    if (!outcome.done())
        return tellFailure(outcome);
    newHistory();
    follow();
    emit partyReplaced();
    return outcome;
}

OpenState::Outcome OpenState::tellFailure(const Outcome& outcome)
{
    // The message names the file gone: it is not told again as news.
    if (outcome.fileGone) {
        m_goneTold = true;
        if (m_news == DiskNews::Gone)
            m_news = DiskNews::None;
    }
    return outcome;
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
    source().follow(m_state);
}

void OpenState::recheckDisk()
{
    source().recheck();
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
        if (source().isBack()) // back already: the watcher reads it as any change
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
    source().tookChange(); // the newest party the source told of, which onDisk was made of
    m_state = onDisk;
    m_state.CurrentMember = member;
    m_news = DiskNews::None;
    m_newerOnDisk.reset();
    newHistory();
    emit partyReplaced();
}
