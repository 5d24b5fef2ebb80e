#include "editor/openstate.h"

#include "editor/statewatcher.h"
#include "state/guarded.h"
#include "state/statefile.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

using SaveStates::FileCommand;
using SaveStates::FileProblem;
using SaveStates::FileResult;
using SaveStates::Guarded;
using SaveStates::GuardedCommand;

OpenState::OpenState(SettingsSource backupSettings, QObject* parent)
    : QObject(parent), m_backupSettings(std::move(backupSettings))
{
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
    setEdited(false); // the gold choice may make a change of the new state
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
    setEdited(false); // the page already shows what was saved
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
    setEdited(false);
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
    return m_edited || (isOpen() && m_maxGold && !m_state.HoldsMaxGold());
}

void OpenState::setEdited(bool edited)
{
    m_edited = edited;
    if (const bool unsaved = hasUnsavedChanges(); unsaved != m_toldUnsaved) {
        m_toldUnsaved = unsaved;
        emit unsavedChangesChanged(unsaved);
    }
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
    SaveStates::EditName(m_state, text);
    setEdited(true);
}

QString OpenState::editField(SaveStates::MemberField field, const QString& text)
{
    if (!m_state.hasCurrentMember())
        return text;
    const QString kept = SaveStates::EditField(m_state, field, text);
    setEdited(true);
    return kept;
}

void OpenState::editAilments(bool none)
{
    if (!m_state.hasCurrentMember())
        return;
    SaveStates::EditAilments(m_state, none);
    setEdited(true);
}

void OpenState::toggleMaxGold()
{
    m_maxGold = !m_maxGold;
    setEdited(true); // a click counts as an edit, whichever way it goes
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
    if (!m_edited) {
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
    setEdited(false);
    emit partyReplaced();
}
