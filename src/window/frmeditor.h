// The editor's main window.
#pragma once

#include "openstate/openstate.h"
#include "party/editorstate.h"
#include "party/memberfields.h"
#include "window/editorlayout.h"
#include "window/statefilechooser.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QTabWidget;
class RecentFilesMenu;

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
    // Connects to the game RetroArch runs on this computer, listening on port, and
    // shows its party; on failure says why and keeps what the editor held. The
    // menu's way and the command line's end here.
    // timeout: how long each request waits for RetroArch.
    bool connectToRetroArch(quint16 port, std::chrono::milliseconds timeout = Live::DefaultTimeout);

    const SaveStates::EditorState& editorState() const { return m_open.state(); }
    // The state file that Save writes to: the last one loaded successfully.
    const QString& fileName() const { return m_open.fileName(); }
    // Whether a save would change the file: edits, or the gold choice.
    bool hasUnsavedEdits() const { return m_open.hasUnsavedChanges(); }

    // The desktop session is ending (the user logs out, the computer shuts down).
    // When the user may be asked, asks about unsaved edits as closing the window
    // does; otherwise saves them, as a save that refuses a changed file. False when
    // the session should go on.
    bool endSession(bool userMayBeAsked);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void tbsOptions_Click();
    void txtName_Change();
    void numericBox_Change(QLineEdit* box, SaveStates::MemberField field);
    void chkAilments_Click();
    void cmdGold_Click();
    void txtGold_Change();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuFileLoad_Click();
    void mnuFileConnect_Click();
    void mnuFileReload_Click();
    void mnuFileSave_Click();
    void mnuFileRestoreBackup_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();

private:
    void createMenus();
    void createPage(QWidget* client);
    void showMember();
    void showGold();
    void showStep(int member);
    void updateEditMenu();

    // Loads path and shows it, or says why not.
    OpenState::Outcome loadAndShow(const QString& path);
    bool save();
    // Asks what a write needs answered and tries again with the answers; true once
    // it is done.
    bool completeWrite(SaveStates::FileCommand command,
                       const std::function<OpenState::Outcome(OpenState::Consent)>& write);
    // Asks about unsaved edits; false when the user chose to keep them on screen.
    bool maybeSave();
    void setCurrentFile(const QString& path);
    void setCurrentLiveGame();
    void enableStateCommands();
    void updateShown();
    void reportFailure(const QString& message);
    void showNote(const QString& note);

    // Telling the player what happened to the file on disk, once they are back.
    void tellAboutDiskWhenActive();
    void tellAboutDisk();

    // The open state; the widgets only show it and ask.
    OpenState m_open;

    std::unique_ptr<StateFileChooser> OSdlg;

    QTabWidget* tbsOptions = nullptr;
    QWidget* picOptions = nullptr;
    EditorLayout::PageWidgets m_page;
    QAction* mnuFileReload = nullptr;
    QAction* mnuFileConnect = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileRestoreBackup = nullptr;
    RecentFilesMenu* mnuFileRecent = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    quint16 m_lastLivePort = 0; // the port of the live game open
};
