// The dialog that picks a backup of the open state to restore.
#include "window/restorebackupdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of each row keeps its backup's path under this role, and chosenBackup reads it back
// from there, so the text the row shows never has to be parsed.
constexpr int PathRole = Qt::UserRole;

// The time as the backups' names give it, but with colons: one form everywhere,
// whatever the locale.
QString timeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

RestoreBackupDialog::RestoreBackupDialog(const QString& statePath, const QList<Backups::Summary>& backups, Of of,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRestoreBackup"));
    setWindowTitle(tr("Restore Backup"));
    const QString stateName = QFileInfo(statePath).fileName();

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblBackups"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    // Three cases, checked in this order: a live game always gets its own text, whatever backups
    // holds; otherwise an empty list gets the "no backups yet" text; otherwise the heading says
    // the list is newest first.
    m_heading->setText(
        of == Of::LiveGame
            //: Restore Backup for a game running in RetroArch. %1 names the game, as in "party in RetroArch".
            ? tr("%1 as it was when you connected. Restoring writes this party and gold into the running game.")
                  .arg(stateName)
        : backups.isEmpty()
            ? tr("There are no backups of %1 yet. One is kept before the editor first writes into it.")
                  .arg(stateName)
            : tr("Backups of %1, newest first. The one you restore takes the state's place; the state as "
                 "it is now is kept as a backup first.")
                  .arg(stateName));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstBackups"));
    //: Column headings of the list of backups: when each was kept, and the party it holds.
    m_list->setHeaderLabels({tr("Kept"), tr("Party")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_heading->setBuddy(m_list);
    // This ends up as the first enabled row. Because backups come newest first, that is the newest
    // one that can be restored. It stays null when the list is empty or every row is greyed.
    QTreeWidgetItem* firstRestorable = nullptr;
    for (const Backups::Summary& summary : backups) {
        const Backups::Backup& backup = summary.backup;
        auto* item = new QTreeWidgetItem(m_list, {timeText(backup.time), summary.text});
        item->setData(0, PathRole, backup.path);
        // Only a state file's backups show their path as a tooltip; a live game's row shows none
        // in the time column.
        if (of == Of::StateFile)
            item->setToolTip(0, QDir::toNativeSeparators(backup.path));
        item->setToolTip(1, summary.text);
        // A greyed row loses both flags, so neither clicking it nor moving onto it with the arrow
        // keys selects it.
        if (!summary.restorable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (!firstRestorable)
            firstRestorable = item;
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &RestoreBackupDialog::updateRestoreButton);
    // A double-click or Enter on a row accepts the dialog only when that row yields a path, so
    // activating a greyed row does nothing.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (!chosenBackup().isEmpty())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(640, 320);

    // Making this row current selects it, which fires itemSelectionChanged and with it
    // updateRestoreButton.
    if (firstRestorable)
        m_list->setCurrentItem(firstRestorable);
    // Called again in any case: when no row can be restored, no selection signal fires, and the
    // button would otherwise keep its enabled start.
    updateRestoreButton();
}

QString RestoreBackupDialog::chosenBackup() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // Empty unless exactly one row is selected and that row is enabled; with nothing selected, the
    // list is empty and the size check fails.
    if (selected.size() != 1 || !(selected.constFirst()->flags() & Qt::ItemIsEnabled))
        return {};
    return selected.constFirst()->data(0, PathRole).toString();
}

void RestoreBackupDialog::updateRestoreButton()
{
    m_restore->setEnabled(!chosenBackup().isEmpty());
    // Restore is the default button only while it is enabled, so Enter in the dialog restores only
    // when a restorable backup is chosen.
    m_restore->setDefault(m_restore->isEnabled());
}
