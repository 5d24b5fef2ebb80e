#pragma once

#include "editor/backupbeforewrite.h"
#include "editor/editorlayout.h"
#include "editor/statefilechooser.h"
#include "state/editorstate.h"
#include "state/fileproblem.h"
#include "state/memberfields.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QTabWidget;
class StateWatcher;

// The editor's main window: pick a member on the tab strip, edit the member page,
// load and save the state file from the File menu.
class frmEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmEditor(std::unique_ptr<StateFileChooser> chooser = std::make_unique<DialogStateFileChooser>(),
                       QWidget* parent = nullptr);

    // Loads a state file and shows the member of the selected tab; on failure says
    // why and keeps what the editor held. Every way of opening a state ends here;
    // the ones that could replace unsaved edits ask about them first.
    bool loadFile(const QString& path);

    const Process::EditorState& editorState() const { return m_state; }
    // The state file that Save writes to: the last one loaded successfully.
    const QString& fileName() const { return FileName; }
    // Whether the party holds edits that have not been saved.
    bool hasUnsavedEdits() const { return m_unsavedEdits; }

    // The desktop session is ending (the user logs out, the computer shuts down).
    // When the user may be asked, asks about unsaved edits as closing the window
    // does; otherwise saves them, as a save that refuses a changed file. False when
    // the session should go on.
    bool endSession(bool userMayBeAsked);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void tbsOptions_Click();
    void txtName_Change();
    void numericBox_Change(QLineEdit* box, Process::MemberField field);
    void chkAilments_Click();
    void cmdGold_Click();
    void mnuFileLoad_Click();
    void mnuFileReload_Click();
    void mnuFileSave_Click();
    void mnuFileRestoreBackup_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();
    void openRecentFile(const QString& path);

private:
    void createMenus();
    void createPage(QWidget* client);
    void showMember();
    void updateRecentMenu();

    bool save();
    // Keeps a backup of the state before a save or a restore writes into it; false
    // when none could be kept and the user would rather not write without one.
    bool keepBackup(Process::FileCommand command);
    void restoreBackup(const QString& backupPath);
    // Asks about unsaved edits; false when the user chose to keep them on screen.
    bool maybeSave();
    void setCurrentFile(const QString& path);
    void setUnsavedEdits(bool unsaved);
    void reportFailure(const QString& message);

    // Following the file while the emulator saves into it (see StateWatcher).
    enum class DiskNews { None, Changed, Gone }; // what to tell the player on coming back
    void followFile();
    void diskChanged(const Process::EditorState& onDisk);
    void diskFileRemoved();
    void diskFileReturned();
    void takeFromDisk(const Process::EditorState& onDisk);
    void tellAboutDiskWhenActive();
    void tellAboutDisk();

    // The editor's own state; the widgets only show it.
    Process::EditorState m_state;
    QString FileName; // empty until a state has loaded
    bool m_maxGold = false;
    bool m_unsavedEdits = false;
    BackupBeforeWrite m_backups;
    StateWatcher* m_watcher = nullptr;
    DiskNews m_diskNews = DiskNews::None;
    std::optional<Process::EditorState> m_newerOnDisk; // what Reload shows, while edits wait

    std::unique_ptr<StateFileChooser> OSdlg;

    QTabWidget* tbsOptions = nullptr;
    QWidget* picOptions = nullptr;
    EditorLayout::PageWidgets m_page;
    QAction* mnuFileReload = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileRestoreBackup = nullptr;
    QMenu* mnuFileRecent = nullptr;
};
