/*
 * Decides whether the state file needs a backup before a write by comparing the SHA-256 of what is
 * on disk now with the digest recorded after the editor's last write to the same path. The caller
 * calls beforeWrite, then writes, then one of the written overloads once the write succeeds, and
 * forget when that record no longer stands for a backup. m_path and m_written carry the record
 * from one write to the next. Reads and backups run inside runFileCommand, so an exception comes
 * back as a Failed outcome.
 */
#include "editor/backupbeforewrite.h"

#include "editor/filecommand.h"
#include "state/statefile.h"

#include <QCryptographicHash>
#include <QDir>

#include <cerrno>

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// ENOTDIR as well as ENOENT: both mean nothing exists at the path, for example when a folder on
// the path is now a file.
bool isGone(const Process::FileResult& read)
{
    return read.problem && read.problem->kind == Process::ProblemKind::SystemError
        && (read.problem->error == ENOENT || read.problem->error == ENOTDIR);
}

} // namespace

BackupBeforeWrite::Result BackupBeforeWrite::beforeWrite(const Backups::Settings& settings, const QString& path,
                                                         When when)
{
    // Turned off means the file is not even read.
    if (!settings.enabled)
        return {Outcome::TurnedOff, {}, {}};
    Result result;
    // Run as a file command for the busy pointer and so that running out of memory
    // comes back as a reason like any other.
    const Process::FileResult guarded = runFileCommand(Process::FileCommand::Open, path, [&] {
        QByteArray bytes;
        // The read is capped at Backups::MaxBackupSize, the same limit the backup store takes.
        Process::FileResult read = Process::ReadWholeFile(path, Backups::MaxBackupSize, bytes);
        if (isGone(read)) { // nothing to keep: the write itself says the file is gone
            result = {Outcome::NotNeeded, {}, {}};
            return Process::FileResult::success(Process::FileCommand::Open, path);
        }
        if (!read.ok())
            return read;
        // Only Needed may skip the backup, and only for the same path with a recorded digest. An
        // empty m_written, after forget or a failed read-back, always leads to keep.
        if (when == When::Needed && path == m_path && !m_written.isEmpty() && digestOf(bytes) == m_written) {
            result = {Outcome::NotNeeded, {}, {}};
        } else {
            const Backups::KeepResult kept = Backups::keep(settings, path, bytes);
            result = kept.ok() ? Result{Outcome::Kept, {}, kept.noticeMessage()}
                               : Result{Outcome::Failed, kept.message(), {}};
        }
        // A failed keep still returns success here: its reason is already in result. The guarded
        // result fails only for a read error other than a missing file, or for an exception.
        return Process::FileResult::success(Process::FileCommand::Open, path);
    });
    if (!guarded.ok())
        result = {Outcome::Failed, Process::Describe(Process::FileCommand::KeepBackup, path, *guarded.problem), {}};
    return result;
}

void BackupBeforeWrite::written(const Backups::Settings& settings, const QString& path)
{
    m_path = path;
    m_written.clear(); // should the read fail, the next write keeps a backup
    if (!settings.enabled)
        return;
    // The returned result is not used. On a failed read, m_written stays empty from the clear
    // above.
    runFileCommand(Process::FileCommand::Open, path, [&] {
        QByteArray bytes;
        Process::FileResult read = Process::ReadWholeFile(path, Backups::MaxBackupSize, bytes);
        if (read.ok())
            m_written = digestOf(bytes);
        return read;
    });
}

void BackupBeforeWrite::written(const QString& path, const QByteArray& content)
{
    m_path = path;
    // Nothing is read: the digest comes from the bytes the caller says it wrote.
    m_written = digestOf(content);
}

void BackupBeforeWrite::forget()
{
    m_path.clear();
    m_written.clear();
}
