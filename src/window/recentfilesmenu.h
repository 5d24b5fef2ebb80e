// The File menu's Open Recent: the states loaded last, one item each.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

// Open Recent, a submenu of the File menu: an item for each state loaded last, most
// recent first, built again each time the File menu opens (another editor window
// may have loaded a state meanwhile). An item whose file is gone leaves the list
// when the player chooses it.
class RecentFilesMenu : public QObject
{
    Q_OBJECT

public:
    // Opens path as the player chose it, asking first what the window asks; true
    // when the file is not there.
    using OpenFile = std::function<bool(const QString& path)>;

    // Adds the submenu at the end of fileMenu.
    RecentFilesMenu(QMenu* fileMenu, OpenFile open, QObject* parent);

    // Puts path first in the list, as the state that loaded last.
    void add(const QString& path);

private:
    void update();
    void open(const QString& path);

    QMenu* m_menu;
    OpenFile m_open;
};
