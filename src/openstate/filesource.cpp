// A state file as the source of the open state.
#include "openstate/filesource.h"

#include "files/guarded.h"
#include "forms/statefile.h"
#include "openstate/statewatcher.h"

#include <QDir>
#include <QFileInfo>

using SaveStates::FileCommand;
using SaveStates::FileProblem;
using SaveStates::FileResult;
using SaveStates::Guarded;
using SaveStates::GuardedCommand;
using SaveStates::PreparedWrite;
using Sources::Outcome;

FileSource::FileSource(SettingsSource backupSettings, QObject* parent)
    : StateSource(parent), m_backupSettings(std::move(backupSettings)), m_watcher(new StateWatcher(this))
{
    connect(m_watcher, &StateWatcher::changed, this, &StateSource::changed);
    connect(m_watcher, &StateWatcher::removed, this, &StateSource::removed);
    connect(m_watcher, &StateWatcher::returned, this, &StateSource::returned);
}

Outcome FileSource::open(const QString& path, SaveStates::EditorState& state)
{
    // All or nothing: on failure the party stays as it was.
    const FileResult result = GuardedCommand(FileCommand::Open, path, [&] { return SaveStates::LoadState(path, state); });
    if (!result.ok())
        return failed(result);
    m_path = path;
    return {};
}

void FileSource::close()
{
    m_watcher->stop();
    m_path.clear();
}

QString FileSource::goneMessage() const
{
    return SaveStates::DescribeGoneWhileOpen(m_path);
}

Outcome FileSource::save(SaveStates::EditorState& state, bool maxGold, Sources::Consent consent)
{
    const auto ifChanged =
        consent.overwriteNewer ? SaveStates::IfChangedOnDisk::Overwrite : SaveStates::IfChangedOnDisk::Refuse;

    // Prepare: plan, inspect the file as it is now, make the new content.
    SaveStates::OrProblem<PreparedWrite> prepared =
        SaveStates::GuardedOrProblem([&] { return SaveStates::PrepareSave(m_path, maxGold, state, ifChanged); });
    if (const FileProblem* refused = std::get_if<FileProblem>(&prepared))
        return refusedWrite(FileCommand::Save, *refused);
    PreparedWrite& write = std::get<PreparedWrite>(prepared);

    // Keep a backup of the file as the checks found it, when it needs one.
    const BackupBeforeWrite::Result kept = keepBackup(write.file(), BackupBeforeWrite::When::Needed);
    if (kept.outcome == BackupBeforeWrite::Outcome::Failed && !consent.withoutBackup)
        return needsNoBackupConsent(kept);

    // Commit.
    const FileResult result = commit(FileCommand::Save, std::move(write), state);
    if (!result.wrote())
        return failed(result);
    if (kept.outcome == BackupBeforeWrite::Outcome::TurnedOff)
        m_backups.forget(); // nothing was kept of what the file held: once turned on, the next write keeps it
    return {Outcome::Kind::Done, {}, kept.note, result.message(), false};
}

Sources::BackupList FileSource::backups() const
{
    SaveStates::OrProblem<Sources::BackupList> list = Guarded([&] {
        Sources::BackupList found;
        const Backups::ListResult listed = Backups::list(m_backupSettings(), m_path);
        if (!listed.ok())
            found.problem = listed.message();
        else
            found.summaries = Backups::summarise(listed.backups);
        return found;
    });
    if (const auto* problem = std::get_if<FileProblem>(&list))
        return {{}, SaveStates::Describe(FileCommand::ListBackups, m_path, *problem)};
    return std::get<Sources::BackupList>(std::move(list));
}

Outcome FileSource::restore(const QString& backupPath, Sources::Consent consent, SaveStates::EditorState& state)
{
    // Read before the file as it is now is kept: that may remove the oldest
    // backups, the chosen one among them.
    SaveStates::OrProblem<Backups::ReadResult> read = Guarded([&] { return Backups::read(backupPath); });
    if (const auto* problem = std::get_if<FileProblem>(&read))
        return Outcome::failed(SaveStates::Describe(FileCommand::ReadBackup, backupPath, *problem));
    const Backups::ReadResult& backup = std::get<Backups::ReadResult>(read);
    if (!backup.ok())
        return Outcome::failed(backup.message());

    // Prepare: the backup's bytes must be a state, and so must the file as it is now.
    SaveStates::OrProblem<PreparedWrite> prepared =
        SaveStates::GuardedOrProblem([&] { return SaveStates::PrepareRestore(m_path, backup.bytes); });
    if (const FileProblem* refused = std::get_if<FileProblem>(&prepared))
        return refusedWrite(FileCommand::Restore, *refused);
    PreparedWrite& write = std::get<PreparedWrite>(prepared);

    // Keep a backup of the file as the checks found it: the whole file goes.
    const BackupBeforeWrite::Result kept = keepBackup(write.file(), BackupBeforeWrite::When::Always);
    if (kept.outcome == BackupBeforeWrite::Outcome::Failed && !consent.withoutBackup)
        return needsNoBackupConsent(kept);

    // Commit.
    const FileResult result = commit(FileCommand::Restore, std::move(write), state);
    if (!result.wrote())
        return failed(result);
    // The restored bytes count as the editor's own while a backup holds them; if
    // the chosen one made room for the file as it was, the next save keeps them.
    if (kept.removed.contains(QDir::cleanPath(QFileInfo(backupPath).absoluteFilePath())))
        m_backups.forget();
    return {Outcome::Kind::Done, {}, kept.note, result.message(), false};
}

void FileSource::follow(const SaveStates::EditorState& state)
{
    m_watcher->follow(m_path, state.OnDisk);
}

void FileSource::recheck()
{
    m_watcher->recheck();
}

bool FileSource::isBack() const
{
    return QFileInfo::exists(m_path);
}

// A write refused before anything was written: a newer party on disk asks the
// player, anything else fails.
Outcome FileSource::refusedWrite(FileCommand command, const FileProblem& problem) const
{
    const FileResult refused = FileResult::failure(command, m_path, problem);
    if (refused.changedOnDisk())
        return {Outcome::Kind::NeedsOverwriteConsent, {}, {}, {}, false};
    return failed(refused);
}

BackupBeforeWrite::Result FileSource::keepBackup(const SaveStates::FileAboutToChange& file,
                                                 BackupBeforeWrite::When when)
{
    const Backups::Settings settings = m_backupSettings();
    SaveStates::OrProblem<BackupBeforeWrite::Result> kept =
        Guarded([&] { return m_backups.beforeWrite(settings, m_path, file, when); });
    if (auto* problem = std::get_if<FileProblem>(&kept))
        return {BackupBeforeWrite::Outcome::Failed, std::move(*problem), {}, {}};
    return std::get<BackupBeforeWrite::Result>(std::move(kept));
}

Outcome FileSource::needsNoBackupConsent(const BackupBeforeWrite::Result& kept) const
{
    return {Outcome::Kind::NeedsNoBackupConsent, SaveStates::Describe(FileCommand::KeepBackup, m_path, *kept.problem),
            {}, {}, false};
}

// Puts the prepared content in the file's place; the file the write left is the
// editor's own from now on.
FileResult FileSource::commit(FileCommand command, PreparedWrite&& write, SaveStates::EditorState& state)
{
    const FileResult result = GuardedCommand(command, m_path, [&] { return std::move(write).commit(state); });
    if (result.wrote())
        m_backups.written(m_path, result.written);
    return result;
}

Outcome FileSource::failed(const FileResult& result)
{
    return {Outcome::Kind::Failed, result.message(), {}, {}, result.gone()};
}
