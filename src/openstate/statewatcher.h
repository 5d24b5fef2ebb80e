// Following the open state file while an emulator writes into it.
#pragma once

#include "files/fileio.h"
#include "party/editorstate.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

// Follows the open state file while the emulator writes into its slot: watches the
// file and its folder (a writer that renames a new file over the old one ends the
// watch on the old file), waits until a change has settled, reads the file the way
// a load does and says what it found. Costs nothing while nothing changes: no
// timer runs between changes.
class StateWatcher : public QObject
{
    Q_OBJECT

public:
    // How long a changed file must keep its size and time before it is read.
    static constexpr int SettleMilliseconds = 400;

    explicit StateWatcher(QObject* parent = nullptr);

    // Follows the file at path, whose party as the editor holds it is known: after
    // each load and save. Looks once more after settling, for a change made between
    // the read and the watch.
    void follow(const QString& path, const SaveStates::DiskSnapshot& known);
    // Looks at the file again without a notice: for file systems that send none,
    // and for a folder that was removed and made again.
    void recheck();
    // Follows nothing until the next follow(): the open state is no longer a file.
    void stop();

    bool isSettling() const { return m_settle.isActive(); }

signals:
    // The file settled as a state whose party, form or size differs from the last
    // one known; onDisk is the file as a load reads it. A file that settled as
    // something a load refuses (half-written, not a state) says nothing: there is
    // nothing to show, and the next change is awaited.
    void changed(const SaveStates::EditorState& onDisk);
    // The file is gone (deleted, renamed away, its folder removed): once each time.
    void removed();
    // The file is there again after removed(); changed() follows if it differs.
    void returned();

private:
    using Stamp = FileIo::Stamp;
    Stamp stampOf() const;

    void noticed(bool aboutTheFile);
    void settleTick();
    void readSettled(const Stamp& settled);
    void keepWatching(const Stamp& now);

    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_settle;
    QString m_path;
    QString m_folder;
    SaveStates::DiskSnapshot m_known;
    Stamp m_lastSeen;    // at the last notice or tick: a difference restarts the wait
    Stamp m_lastSettled; // at the last read: a folder notice that leaves it is about another file
    Stamp m_watched;     // the file the watch is on
    bool m_gone = false;
};
