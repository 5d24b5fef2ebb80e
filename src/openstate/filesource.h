// A state file as the source of the open state: its reads, its all-or-nothing writes with a backup first, and its following.
#pragma once

#include "backups/backups.h"
#include "openstate/backupbeforewrite.h"
#include "openstate/statesource.h"

#include <functional>

class StateWatcher;

// A state file as what the open state shows. A save and a restore each read top
// to bottom: prepare the write (every check, the new content), keep a backup of
// the file as the checks found it, commit. The watcher follows the file while it
// is open, as the emulator may save into it at any time.
class FileSource : public StateSource
{
    Q_OBJECT

public:
    // The player's backup settings, read at each use: they may change them meanwhile.
    using SettingsSource = std::function<Backups::Settings()>;

    explicit FileSource(SettingsSource backupSettings, QObject* parent = nullptr);

    // Reads the state at path (absolute) into state, all or nothing; the file is
    // this source's from then on.
    Sources::Outcome open(const QString& path, SaveStates::EditorState& state);
    // No file any more: a live game took its place.
    void close();
    // The file; empty before one was opened, and once closed.
    const QString& path() const { return m_path; }

    QString displayName() const override { return m_path; }
    QString goneMessage() const override;
    Sources::Outcome read(SaveStates::EditorState& state) override { return open(m_path, state); }
    Sources::Outcome save(SaveStates::EditorState& state, bool maxGold, Sources::Consent consent) override;
    Sources::BackupList backups() const override;
    Sources::Outcome restore(const QString& backupPath, Sources::Consent consent,
                             SaveStates::EditorState& state) override;
    void follow(const SaveStates::EditorState& state) override;
    void recheck() override;
    bool isBack() const override;

private:
    Sources::Outcome refusedWrite(SaveStates::FileCommand command, const SaveStates::FileProblem& problem) const;
    BackupBeforeWrite::Result keepBackup(const SaveStates::FileAboutToChange& file, BackupBeforeWrite::When when);
    Sources::Outcome needsNoBackupConsent(const BackupBeforeWrite::Result& kept) const;
    SaveStates::FileResult commit(SaveStates::FileCommand command, SaveStates::PreparedWrite&& write,
                                  SaveStates::EditorState& state);
    static Sources::Outcome failed(const SaveStates::FileResult& result);

    SettingsSource m_backupSettings;
    QString m_path;
    BackupBeforeWrite m_backups;
    StateWatcher* m_watcher = nullptr;
};
