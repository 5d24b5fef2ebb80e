// Keeping a backup of a state before the editor first writes into it.
#include "openstate/backupbeforewrite.h"

BackupBeforeWrite::Result BackupBeforeWrite::beforeWrite(const Backups::Settings& settings, const QString& path,
                                                         const SaveStates::FileAboutToChange& file, When when)
{
    if (!settings.enabled)
        return {Outcome::TurnedOff, {}, {}, {}};
    // The skip happens only for a save, and only when both the path and the file's stamp match
    // what written() recorded. A restore always keeps a backup, and after forget() the stamp is
    // empty, so it never matches.
    if (when == When::Needed && path == m_path && file.stamp() == m_written)
        return {Outcome::NotNeeded, {}, {}, {}};
    QByteArray bytes;
    // The file is read whole, up to Backups::MaxBackupSize. A read problem fails before keep() is
    // ever called.
    if (auto problem = file.readWhole(Backups::MaxBackupSize, bytes))
        return {Outcome::Failed, std::move(problem), {}, {}};
    const Backups::KeepResult kept = Backups::keep(settings, path, bytes);
    if (!kept.ok())
        return {Outcome::Failed, kept.problem, {}, {}};
    return {Outcome::Kept, {}, kept.noticeMessage(), kept.removed};
}

void BackupBeforeWrite::written(const QString& path, const FileIo::Stamp& file)
{
    m_path = path;
    m_written = file;
}

// Both are cleared, so the next Needed write keeps a backup whatever the file holds.
void BackupBeforeWrite::forget()
{
    m_path.clear();
    m_written.reset();
}
