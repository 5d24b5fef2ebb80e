// Following the open state file while an emulator writes into it.
#include "openstate/statewatcher.h"

#include "files/guarded.h"
#include "forms/statefile.h"

#include <QFileInfo>
#include <QFileSystemWatcher>


StateWatcher::StateWatcher(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &StateWatcher::settleTick);
}

void StateWatcher::follow(const QString& path, const SaveStates::DiskSnapshot& known)
{
    if (!m_watcher) { // made with the first state, so that a start without one does not wait for it
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { noticed(true); });
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { noticed(false); });
    }
    if (path != m_path) {
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
        m_path = path;
        m_folder = QFileInfo(path).absolutePath();
        m_watched = {};
    }
    m_known = known;
    m_gone = false;
    const Stamp now = stampOf();
    keepWatching(now);
    m_lastSeen = m_lastSettled = now;
    m_settle.start();
}

void StateWatcher::stop()
{
    m_settle.stop();
    if (m_watcher) {
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
    }
    m_path.clear();
    m_folder.clear();
    m_watched = {};
    m_known = {};
    m_gone = false;
}

void StateWatcher::recheck()
{
    if (m_path.isEmpty() || m_settle.isActive())
        return;
    const Stamp now = stampOf();
    keepWatching(now);
    if (now != m_lastSettled) {
        m_lastSeen = now;
        m_settle.start();
    }
}

StateWatcher::Stamp StateWatcher::stampOf() const
{
    return FileIo::stampAt(m_path);
}

// Every notice about the file restarts the wait; a notice about the folder only
// when the file is not as it was last read, since it may be about another slot.
void StateWatcher::noticed(bool aboutTheFile)
{
    if (m_path.isEmpty())
        return;
    const Stamp now = stampOf();
    keepWatching(now);
    if (!aboutTheFile && !m_settle.isActive() && now == m_lastSettled)
        return;
    m_lastSeen = now;
    m_settle.start();
}

// Settled once a whole wait passed with the file as it was at its start.
void StateWatcher::settleTick()
{
    const Stamp now = stampOf();
    keepWatching(now);
    if (now != m_lastSeen) {
        m_lastSeen = now;
        m_settle.start();
        return;
    }
    readSettled(now);
}

void StateWatcher::readSettled(const Stamp& settled)
{
    m_lastSettled = settled;
    if (settled.gone()) {
        if (!m_gone) {
            m_gone = true;
            emit removed();
        }
        return;
    }
    SaveStates::EditorState onDisk;
    // As a load reads it, without the busy pointer: the player did not ask.
    const SaveStates::FileResult result = SaveStates::GuardedCommand(SaveStates::FileCommand::Open, m_path,
                                                               [&] { return SaveStates::LoadState(m_path, onDisk); });
    if (const Stamp after = stampOf(); after != settled) { // written to during the read: what was read may be torn
        m_lastSeen = after;
        m_settle.start();
        return;
    }
    if (!result.ok()) // half-written, or not a state: the next change is awaited
        return;
    if (m_gone) {
        m_gone = false;
        emit returned();
    }
    if (onDisk.OnDisk == m_known)
        return;
    m_known = onDisk.OnDisk;
    emit changed(onDisk);
}

// Watches the folder while it exists, and the file that is at the path now: after
// a rename over it, that is another file than the one watched.
void StateWatcher::keepWatching(const Stamp& now)
{
    if (!m_watcher->directories().contains(m_folder) && QFileInfo(m_folder).isDir())
        m_watcher->addPath(m_folder);
    if (now.error != 0)
        return;
    const bool watching = m_watcher->files().contains(m_path);
    if (watching && now.device == m_watched.device && now.inode == m_watched.inode)
        return;
    if (watching)
        m_watcher->removePath(m_path);
    if (m_watcher->addPath(m_path))
        m_watched = now;
}
