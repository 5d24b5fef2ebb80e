// The dialog that picks a backup of the open state to restore.
#pragma once

#include "backups/backupsummaries.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// File > Restore Backup...: the backups of the open state, newest first, each with
// when it was kept and the party it holds, so that the player can tell them apart.
// A backup that cannot be restored is shown, greyed, with the reason. The dialog
// only shows what Backups::summarise found; it reads nothing itself.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT

public:
    // What the backups are of: a state file, or a game running in RetroArch, whose
    // one backup is its party as it was when the editor connected.
    enum class Of { StateFile, LiveGame };

    // backups as Backups::list gives them, newest first, summarised; statePath
    // names the state (for a live game, as OpenState::displayName does).
    RestoreBackupDialog(const QString& statePath, const QList<Backups::Summary>& backups, Of of = Of::StateFile,
                        QWidget* parent = nullptr);
    RestoreBackupDialog(const QString& statePath, const QList<Backups::Summary>& backups, QWidget* parent)
        : RestoreBackupDialog(statePath, backups, Of::StateFile, parent)
    {
    }

    // The path of the backup chosen; empty while none that can be restored is selected.
    QString chosenBackup() const;

private:
    void updateRestoreButton();

    QLabel* m_heading = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};
