// The File menu's Open Recent: the states loaded last, one item each.
#include "window/recentfilesmenu.h"

#include "openstate/recentfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentFilesMenu::RecentFilesMenu(QMenu* fileMenu, OpenFile open, QObject* parent)
    : QObject(parent), m_open(std::move(open))
{
    // The texts keep the window's context, where translators find the rest of the File menu.
    m_menu = fileMenu->addMenu(QCoreApplication::translate("frmEditor", "Open &Recent"));
    m_menu->setObjectName(QStringLiteral("mnuFileRecent"));
    m_menu->setToolTipsVisible(true); // each item's tooltip is its full path
    // Another editor window may have loaded a state meanwhile.
    connect(fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::update);
    update();
}

void RecentFilesMenu::add(const QString& path)
{
    RecentFiles::add(path);
    update();
}

// An entry goes from the list only when its file is gone; one that failed for
// another reason (caught half-written, say) may open next time.
void RecentFilesMenu::open(const QString& path)
{
    if (m_open(path)) {
        RecentFiles::remove(path);
        update();
    }
}

void RecentFilesMenu::update()
{
    // An item may be running this very update, so the old items go later.
    for (QAction* item : m_menu->actions()) {
        m_menu->removeAction(item);
        item->deleteLater();
    }
    const QStringList paths = RecentFiles::list();
    for (int i = 0; i < paths.size(); ++i) {
        QString name = QFileInfo(paths[i]).fileName();
        name.replace(u'&', QStringLiteral("&&")); // shown as it is, not as an access key
        QAction* item = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(paths[i]));
        connect(item, &QAction::triggered, this, [this, path = paths[i]] { open(path); });
    }
    m_menu->setEnabled(!paths.isEmpty());
}
