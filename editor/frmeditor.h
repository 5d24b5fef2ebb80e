#pragma once

#include "editor/statefilechooser.h"
#include "state/editorstate.h"
#include "state/memberfields.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The editor's main window: pick a member on the tab strip, edit the member page,
// load and save the state file from the File menu.
class frmEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmEditor(std::unique_ptr<StateFileChooser> chooser = std::make_unique<DialogStateFileChooser>(),
                       QWidget* parent = nullptr);

    const Process::EditorState& editorState() const { return m_state; }
    // The state file that Save writes to: the last one loaded successfully.
    const QString& fileName() const { return FileName; }

private slots:
    void tbsOptions_Click();
    void txtName_Change();
    void numericBox_Change(QLineEdit* box, Process::MemberField field);
    void chkAilments_Click();
    void cmdGold_Click();
    void mnuFileLoad_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();

private:
    void createMenus();
    void createPage(QWidget* client);
    void showMember();
    void reportFailure(const QString& message);

    Process::EditorState m_state;
    std::unique_ptr<StateFileChooser> OSdlg;
    QString FileName;

    QTabWidget* tbsOptions = nullptr;
    QWidget* picOptions = nullptr;
    QLineEdit* txtName = nullptr;
    std::vector<std::pair<QLineEdit*, Process::MemberField>> numericBoxes;
    QCheckBox* chkAilments = nullptr;
    QPushButton* cmdGold = nullptr;
    QAction* mnuFileSave = nullptr;
};
