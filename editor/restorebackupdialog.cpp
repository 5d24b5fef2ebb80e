#include "editor/restorebackupdialog.h"

#include "editor/filecommand.h"
#include "state/namecodec.h"
#include "state/statefile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PathRole = Qt::UserRole;

// The time as the backups' names give it, but with colons: one form everywhere,
// whatever the locale.
QString timeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString partyText(const Process::EditorState& state)
{
    QStringList members;
    for (int member = 1; member <= Process::MemberCount; ++member) {
        const Process::PartyMember& record = state.Party(member);
        const QString name = Process::ShownName(record.Name);
        members << QStringLiteral("%1 Lv %2").arg(name.isEmpty() ? QStringLiteral("(no name)") : name)
                       .arg(record.Level);
    }
    return members.join(QStringLiteral(", "));
}

QString sentence(QString clause)
{
    if (!clause.isEmpty())
        clause[0] = clause[0].toUpper();
    return clause + u'.';
}

// What a backup holds, for the list: the names and levels of its party, or why it
// cannot be restored (damaged since it was kept, or not a state the editor reads).
struct BackupSummary
{
    bool restorable = false;
    QString text;
};

BackupSummary summarizeBackup(const QString& statePath, const QString& backupPath)
{
    BackupSummary summary;
    // Guarded like a file command: a backup too large for the memory left says so.
    const Process::FileResult guarded = runFileCommand(Process::FileCommand::Restore, statePath, [&] {
        const Backups::ReadResult backup = Backups::read(backupPath);
        Process::EditorState state;
        if (!backup.ok())
            summary = {false, backup.message()};
        else if (const auto problem = Process::ReadPartyFromBytes(backup.bytes, state))
            summary = {false, sentence(Process::Reason(*problem))};
        else
            summary = {true, partyText(state)};
        return Process::FileResult::success(Process::FileCommand::Restore, statePath);
    });
    if (!guarded.ok())
        summary = {false, guarded.message()};
    return summary;
}

} // namespace

Backups::ReadResult readBackup(const QString& statePath, const QString& backupPath)
{
    Backups::ReadResult backup;
    const Process::FileResult guarded = runFileCommand(Process::FileCommand::Restore, statePath, [&] {
        backup = Backups::read(backupPath);
        return Process::FileResult::success(Process::FileCommand::Restore, statePath);
    });
    if (!guarded.ok())
        backup = {{}, guarded.problem, backupPath};
    return backup;
}

RestoreBackupDialog::RestoreBackupDialog(const QString& statePath, const QList<Backups::Backup>& backups,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRestoreBackup"));
    setWindowTitle(QStringLiteral("Restore Backup"));
    const QString stateName = QFileInfo(statePath).fileName();

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblBackups"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    m_heading->setText(
        backups.isEmpty()
            ? QStringLiteral("There are no backups of %1 yet. One is kept before the editor first writes into it.")
                  .arg(stateName)
            : QStringLiteral("Backups of %1, newest first. The one you restore takes the state's place; the state as "
                             "it is now is kept as a backup first.")
                  .arg(stateName));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstBackups"));
    m_list->setHeaderLabels({QStringLiteral("Kept"), QStringLiteral("Party")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_heading->setBuddy(m_list);
    QTreeWidgetItem* firstRestorable = nullptr;
    for (const Backups::Backup& backup : backups) {
        const BackupSummary summary = summarizeBackup(statePath, backup.path);
        auto* item = new QTreeWidgetItem(m_list, {timeText(backup.time), summary.text});
        item->setData(0, PathRole, backup.path);
        item->setToolTip(0, QDir::toNativeSeparators(backup.path));
        item->setToolTip(1, summary.text);
        if (!summary.restorable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (!firstRestorable)
            firstRestorable = item;
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &RestoreBackupDialog::updateRestoreButton);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (!chosenBackup().isEmpty())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(640, 320);

    if (firstRestorable)
        m_list->setCurrentItem(firstRestorable);
    updateRestoreButton();
}

QString RestoreBackupDialog::chosenBackup() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1 || !(selected.constFirst()->flags() & Qt::ItemIsEnabled))
        return {};
    return selected.constFirst()->data(0, PathRole).toString();
}

void RestoreBackupDialog::updateRestoreButton()
{
    m_restore->setEnabled(!chosenBackup().isEmpty());
    m_restore->setDefault(m_restore->isEnabled());
}
