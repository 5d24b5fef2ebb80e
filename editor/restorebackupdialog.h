#pragma once

#include "state/backups.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// A backup's bytes, checked as Backups::read checks them; running out of memory
// comes back as an error like the others, naming statePath.
Backups::ReadResult readBackup(const QString& statePath, const QString& backupPath);

// File > Restore Backup...: the backups of the open state, newest first, each with
// when it was kept and the party it holds, so that the player can tell them apart.
// A backup that cannot be restored is shown, greyed, with the reason.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT

public:
    // backups as Backups::list gives them, newest first.
    RestoreBackupDialog(const QString& statePath, const QList<Backups::Backup>& backups, QWidget* parent = nullptr);

    // The path of the backup chosen; empty while none that can be restored is selected.
    QString chosenBackup() const;

private:
    void updateRestoreButton();

    QLabel* m_heading = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};
