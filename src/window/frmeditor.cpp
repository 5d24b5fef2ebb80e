// The editor's main window: its menus, member pages and messages.
#include "window/frmeditor.h"

#include "about/frmabout.h"
#include "files/fileproblem.h"
#include "openstate/editorsettings.h"
#include "openstate/recentfiles.h"
#include "party/namecodec.h"
#include "party/overloaded.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "window/applicationfont.h"
#include "window/busycursor.h"
#include "window/questions.h"
#include "window/recentfilesmenu.h"
#include "window/restorebackupdialog.h"
#include "window/statedrop.h"
#include "window/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>
#include <variant>

namespace {

// The program's name, as the window's title and the title of its message boxes.
QString caption()
{
    return QCoreApplication::translate("EditorLayout", EditorLayout::Caption);
}
// The gold button's caption for the choice.
QString goldCaption(bool maxGold)
{
    return QCoreApplication::translate("EditorLayout",
                                       maxGold ? EditorLayout::GoldOnCaption : EditorLayout::GoldOffCaption);
}

QRect pixels(const EditorLayout::Box& box)
{
    return Twips::rect(box.left, box.top, box.width, box.height);
}

// Names are stored one byte per character: only Latin-1 characters fit, and the
// game's blanks would end the name early.
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return std::all_of(input.cbegin(), input.cend(), SaveStates::IsNameCharacter) ? Acceptable : Invalid;
    }
};

// Creates the widget of one row of the page and keeps it where the row says.
QWidget* createControl(const EditorLayout::Control& control, QWidget* page, EditorLayout::PageWidgets& widgets)
{
    using Widgets = EditorLayout::PageWidgets;
    const QString caption = QString::fromUtf8(control.caption);
    QWidget* widget = std::visit(
        Overloaded{
            [&](EditorLayout::Label) -> QWidget* { return new QLabel(caption, page); },
            [&](QLineEdit* Widgets::*slot) -> QWidget* {
                auto* box = new QLineEdit(page);
                box->setAcceptDrops(false); // a dropped state opens in the window, not as text in a box
                return widgets.*slot = box;
            },
            [&](QCheckBox* Widgets::*slot) -> QWidget* { return widgets.*slot = new QCheckBox(caption, page); },
            [&](QPushButton* Widgets::*slot) -> QWidget* { return widgets.*slot = new QPushButton(caption, page); },
        },
        control.slot);
    widget->setObjectName(QString::fromUtf8(control.name));
    if (std::holds_alternative<EditorLayout::Label>(control.slot)) {
        widget->move(pixels(control.box).topLeft());
        widget->adjustSize(); // a label is as wide as its caption
    } else {
        widget->setGeometry(pixels(control.box));
    }
    return widget;
}

// The layout's face, Arial, or where it is missing its metric twin Liberation Sans
// by name: asked for a missing family, Qt sorts every installed font to find a
// stand-in, a large part of the time the window takes to show.
QString layoutFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
        if (installed.contains(family))
            return family;
    return QStringLiteral("Arial"); // whatever the system puts in its place
}

// Whether a box is wide enough to show all of its text.
bool textFits(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    constexpr int TextMargin = 2; // kept clear by the box on each side of its text
    return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - 2 * TextMargin;
}

// The box's tooltip names its range, and shows the whole text when the box is too
// narrow for it.
void keepToolTip(QLineEdit* box, const QString& range)
{
    const auto update = [box, range] {
        //: A box's tooltip when its value is too long to show: its range, then the value.
        box->setToolTip(textFits(box) ? range
                                      : QCoreApplication::translate("frmEditor", "%1\nWhole value: %2")
                                            .arg(range, box->text()));
    };
    update();
    QObject::connect(box, &QLineEdit::textChanged, box, update);
}

// Keeps a box's own undo out of the way: Undo and Redo, by key or from the box's
// context menu, act on the one history of the open state. Enter or leaving the box
// ends a step of typing.
class BoxUndoFilter : public QObject
{
public:
    BoxUndoFilter(QAction* undo, QAction* redo, QObject* parent) : QObject(parent), m_undo(undo), m_redo(redo) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Left to the window's shortcuts, which the box would otherwise take.
            auto* key = static_cast<QKeyEvent*>(event);
            if (isHistoryKey(key)) {
                event->ignore();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            // Reaches the box only when no shortcut took it (Undo greyed out).
            return isHistoryKey(static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu: {
            auto* box = qobject_cast<QLineEdit*>(watched);
            if (!box)
                return false;
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            for (QAction* item : menu->actions())
                if (item->objectName() == u"edit-undo")
                    redirect(item, m_undo);
                else if (item->objectName() == u"edit-redo")
                    redirect(item, m_redo);
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default: return false;
        }
    }

private:
    bool isHistoryKey(QKeyEvent* key) const
    {
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {m_undo, m_redo})
            if (action->shortcuts().contains(pressed))
                return true;
        return false;
    }
    static void redirect(QAction* item, QAction* to)
    {
        item->disconnect();
        item->setEnabled(to->isEnabled());
        QObject::connect(item, &QAction::triggered, to, &QAction::trigger);
    }

    QAction* m_undo;
    QAction* m_redo;
};

// The player's backup settings, read at each use: they may change them meanwhile.
Backups::Settings backupSettings()
{
    return Backups::readSettings(EditorSettings::open());
}

// Where the open dialog starts: the folder of the state loaded last, while it exists.
QString lastStateFolder()
{
    const QStringList recent = RecentFiles::list();
    if (recent.isEmpty())
        return {};
    const QFileInfo folder(QFileInfo(recent.constFirst()).absolutePath());
    return folder.isDir() ? folder.filePath() : QString();
}

} // namespace

frmEditor::frmEditor(std::unique_ptr<StateFileChooser> chooser, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      m_open(backupSettings, this), OSdlg(std::move(chooser))
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(caption());
    setWindowIcon(Pictures::EditorIcon());
    // A state dropped onto the window opens as one chosen from File > Load does.
    new StateDrop(this, [this](const QString& path) {
        if (maybeSave())
            loadFile(path);
    });
    // The whole program, menus and message boxes too, in the layout's face: one
    // face to load rather than two, and one look throughout.
    const QFont font = applicationFont(layoutFontFamily(), EditorLayout::FontPointSize, Translations::language());
    QApplication::setFont(font);
    setFont(font);

    createMenus();

    auto* client = new QWidget(this);
    client->setFixedSize(Twips::size(EditorLayout::ClientWidth, EditorLayout::ClientHeight));
    setCentralWidget(client);

    tbsOptions = new QTabWidget(client);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    tbsOptions->setGeometry(pixels(EditorLayout::TabStrip));
    // The tabs only choose the member; the one member page lies over all of them.
    for (int member = 1; member <= SaveStates::MemberCount; ++member)
        tbsOptions->addTab(new QWidget, QStringLiteral("P.%1").arg(member));
    connect(tbsOptions, &QTabWidget::currentChanged, this, &frmEditor::tbsOptions_Click);

    createPage(client);

    connect(&m_open, &OpenState::partyReplaced, this, &frmEditor::showMember);
    connect(&m_open, &OpenState::stepApplied, this, &frmEditor::showStep);
    connect(&m_open, &OpenState::unsavedChangesChanged, this, &QWidget::setWindowModified);
    connect(&m_open, &OpenState::newsArrived, this, &frmEditor::tellAboutDiskWhenActive);

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!endSession(session.allowsInteraction()))
            session.cancel();
    });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

void frmEditor::createMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));

    QAction* mnuFileLoad = mnuFile->addAction(tr("&Load"), this, &frmEditor::mnuFileLoad_Click);
    mnuFileLoad->setObjectName(QStringLiteral("mnuFileLoad"));
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    //: File menu: asks for RetroArch's network command port, then edits the party of the game it runs.
    mnuFileConnect = mnuFile->addAction(tr("&Connect to RetroArch..."), this, &frmEditor::mnuFileConnect_Click);
    mnuFileConnect->setObjectName(QStringLiteral("mnuFileConnect"));

    // "R" is Open Recent's access key.
    //: The File menu's access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.
    mnuFileReload = mnuFile->addAction(tr("Rel&oad"), this, &frmEditor::mnuFileReload_Click);
    mnuFileReload->setObjectName(QStringLiteral("mnuFileReload"));
    mnuFileReload->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
    mnuFileReload->setEnabled(false);

    mnuFileRecent = new RecentFilesMenu(
        mnuFile, [this](const QString& path) { return maybeSave() && loadAndShow(path).fileGone; }, this);

    mnuFileSave = mnuFile->addAction(tr("&Save"), this, &frmEditor::mnuFileSave_Click);
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave->setEnabled(false);

    mnuFileRestoreBackup =
        mnuFile->addAction(tr("Restore &Backup..."), this, &frmEditor::mnuFileRestoreBackup_Click);
    mnuFileRestoreBackup->setObjectName(QStringLiteral("mnuFileRestoreBackup"));
    mnuFileRestoreBackup->setEnabled(false);

    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));

    QAction* mnuFileExit = mnuFile->addAction(tr("&Exit"), this, &frmEditor::mnuFileExit_Click);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    QMenu* mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditUndo = mnuEdit->addAction(QString(), this, &frmEditor::mnuEditUndo_Click);
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo = mnuEdit->addAction(QString(), this, &frmEditor::mnuEditRedo_Click);
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const QUndoStack& history = m_open.history();
    connect(&history, &QUndoStack::indexChanged, this, &frmEditor::updateEditMenu);
    connect(&history, &QUndoStack::cleanChanged, this, &frmEditor::updateEditMenu);
    updateEditMenu();

    // A command on the menu bar itself, without a submenu.
    //: A command on the menu bar beside File: opens the credits window.
    QAction* mnuFileAbout = menuBar()->addAction(tr("&About"), this, &frmEditor::mnuFileAbout_Click);
    mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
}

// Undo and Redo name the step they take back or again, and are greyed out when
// there is none.
void frmEditor::updateEditMenu()
{
    const QUndoStack& history = m_open.history();
    //: Edit menu: takes back the step named by %1, as in "Undo Level of P.2".
    mnuEditUndo->setText(history.canUndo() ? tr("&Undo %1").arg(history.undoText()) : tr("&Undo"));
    mnuEditUndo->setEnabled(history.canUndo());
    //: Edit menu: makes again the step named by %1, as in "Redo Level of P.2".
    mnuEditRedo->setText(history.canRedo() ? tr("&Redo %1").arg(history.redoText()) : tr("&Redo"));
    mnuEditRedo->setEnabled(history.canRedo());
}

void frmEditor::mnuEditUndo_Click()
{
    m_open.undo();
}

void frmEditor::mnuEditRedo_Click()
{
    m_open.redo();
}

// An undo or a redo shows the member of the step, on its tab.
void frmEditor::showStep(int member)
{
    if (member >= 1 && tbsOptions->currentIndex() != member - 1)
        tbsOptions->setCurrentIndex(member - 1); // shows the member
    else
        showMember();
}

void frmEditor::createPage(QWidget* client)
{
    picOptions = new QWidget(client);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->setGeometry(pixels(EditorLayout::Page));
    picOptions->setEnabled(false);

    QWidget* previous = tbsOptions;
    std::vector<std::pair<QLabel*, EditorLayout::TextBoxSlot>> buddies;
    for (const EditorLayout::Control& control : EditorLayout::PageControls) {
        // Only the captions the layout marks have translations: the game's own
        // words stay as the game shows them.
        const QByteArray caption = QCoreApplication::translate("EditorLayout", control.caption).toUtf8();
        EditorLayout::Control shown = control;
        shown.caption = caption.constData();
        QWidget* widget = createControl(shown, picOptions, m_page);
        if (const auto* label = std::get_if<EditorLayout::Label>(&control.slot); label && label->buddy)
            buddies.emplace_back(static_cast<QLabel*>(widget), label->buddy);
        if (widget->focusPolicy() & Qt::TabFocus) {
            setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // A label may come before its box in the table.
    for (const auto& [label, box] : buddies)
        label->setBuddy(m_page.*box);

    for (const EditorLayout::Line& line : EditorLayout::DividerLines) {
        auto* divider = new QFrame(picOptions);
        divider->setObjectName(QString::fromUtf8(line.name));
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setLineWidth(1);
        divider->setGeometry(QRect(Twips::point(line.left, line.top), Twips::point(line.right, line.top)));
    }

    QLineEdit* txtName = m_page.txtName;
    txtName->setMaxLength(EditorLayout::NameLength);
    txtName->setValidator(new NameValidator(txtName));
    txtName->setAccessibleName(QString::fromUtf8(SaveStates::NameWord));
    keepToolTip(txtName, tr("Up to %n characters", nullptr, EditorLayout::NameLength));
    connect(txtName, &QLineEdit::textEdited, this, &frmEditor::txtName_Change);

    for (const EditorLayout::NumericBox& numeric : EditorLayout::NumericBoxes) {
        QLineEdit* box = m_page.*numeric.box;
        box->setAccessibleName(QCoreApplication::translate("EditorLayout", SaveStates::FieldWord(numeric.field)));
        //: The tooltip of a number box: the values it takes.
        keepToolTip(box, tr("0 to %1").arg(SaveStates::FieldMaximum(numeric.field)));
        connect(box, &QLineEdit::textEdited, this, [this, box, field = numeric.field] { numericBox_Change(box, field); });
    }

    QLineEdit* txtGold = m_page.txtGold;
    txtGold->setAccessibleName(QCoreApplication::translate("EditorLayout", SaveStates::GoldWord));
    keepToolTip(txtGold, tr("0 to %1").arg(SaveStates::MaxGoldAmount));
    connect(txtGold, &QLineEdit::textEdited, this, &frmEditor::txtGold_Change);

    // Each box's typing is one step, until the player presses Enter or leaves it.
    auto* undoFilter = new BoxUndoFilter(mnuEditUndo, mnuEditRedo, this);
    for (QLineEdit* box : picOptions->findChildren<QLineEdit*>()) {
        box->installEventFilter(undoFilter);
        connect(box, &QLineEdit::editingFinished, &m_open, &OpenState::finishTyping);
    }

    connect(m_page.chkAilments, &QCheckBox::clicked, this, &frmEditor::chkAilments_Click);
    connect(m_page.cmdGold, &QPushButton::clicked, this, &frmEditor::cmdGold_Click);
}

// Shows the member of the selected tab. Only the user's own edits store into the
// record: putting values on the page never changes them.
void frmEditor::tbsOptions_Click()
{
    if (!m_open.isOpen()) // nothing loaded yet
        return;
    m_open.showMember(tbsOptions->currentIndex() + 1);
    showMember();
}

void frmEditor::showMember()
{
    const SaveStates::EditorState& state = m_open.state();
    const int member = state.CurrentMember;
    if (!state.hasCurrentMember())
        return;
    m_page.txtName->setText(SaveStates::ShownName(state.Party(member).Name));
    for (const EditorLayout::NumericBox& numeric : EditorLayout::NumericBoxes)
        (m_page.*numeric.box)->setText(SaveStates::FieldText(state, member, numeric.field));
    m_page.chkAilments->setChecked(state.Party(member).Ailments == 0);
    showGold();
}

// The gold that a save writes: 999,999 while the choice is on, read-only then. A
// state whose work RAM does not reach the gold has none to show.
void frmEditor::showGold()
{
    const SaveStates::EditorState& state = m_open.state();
    const bool maxGold = m_open.maxGold();
    m_page.cmdGold->setText(goldCaption(maxGold));
    QLineEdit* box = m_page.txtGold;
    box->setEnabled(state.Gold.has_value());
    box->setReadOnly(maxGold);
    const QString shown = !state.Gold ? QString() : QString::number(maxGold ? SaveStates::MaxGoldAmount : *state.Gold);
    if (box->text() != shown)
        box->setText(shown);
}

void frmEditor::txtGold_Change()
{
    const QString kept = m_open.editGold(m_page.txtGold->text());
    if (kept != m_page.txtGold->text())
        m_page.txtGold->setText(kept);
}

void frmEditor::txtName_Change()
{
    m_open.editName(m_page.txtName->text());
}

void frmEditor::numericBox_Change(QLineEdit* box, SaveStates::MemberField field)
{
    const QString kept = m_open.editField(field, box->text());
    if (kept != box->text())
        box->setText(kept);
}

void frmEditor::chkAilments_Click()
{
    m_open.editAilments(m_page.chkAilments->isChecked());
}

// The choice applies to every later save until the button is clicked again.
void frmEditor::cmdGold_Click()
{
    m_open.toggleMaxGold();
    showGold();
}

void frmEditor::mnuFileLoad_Click()
{
    if (!maybeSave())
        return;
    const QString chosen = OSdlg->chooseStateFile(this, lastStateFolder());
    if (!chosen.isEmpty())
        loadFile(chosen);
}

bool frmEditor::loadFile(const QString& path)
{
    return loadAndShow(path).done();
}

OpenState::Outcome frmEditor::loadAndShow(const QString& path)
{
    if (path.isEmpty())
        return {OpenState::Outcome::Kind::Failed, {}, {}, {}, false};
    const OpenState::Outcome outcome = whileBusy([&] { return m_open.load(path); });
    if (!outcome.done()) {
        reportFailure(outcome.message);
        return outcome;
    }
    setCurrentFile(m_open.fileName());
    enableStateCommands();
    return outcome;
}

void frmEditor::enableStateCommands()
{
    mnuFileReload->setEnabled(true);
    mnuFileSave->setEnabled(true);
    mnuFileRestoreBackup->setEnabled(true);
    picOptions->setEnabled(true);
    tbsOptions_Click();
}

void frmEditor::mnuFileConnect_Click()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgConnectRetroArch"));
    dialog.setWindowTitle(caption());
    dialog.setInputMode(QInputDialog::IntInput);
    //: Asked before connecting; RetroArch's own name of the setting.
    dialog.setLabelText(tr("RetroArch on this computer, Network Command Port:"));
    dialog.setIntRange(1, 65535);
    dialog.setIntValue(m_open.isLive() ? m_lastLivePort : Live::DefaultPort);
    // The edits are asked about only once the player has chosen to connect.
    if (dialog.exec() != QDialog::Accepted || !maybeSave())
        return;
    connectToRetroArch(quint16(dialog.intValue()));
}

bool frmEditor::connectToRetroArch(quint16 port, std::chrono::milliseconds timeout)
{
    Live::LiveGame::Options options;
    options.port = port;
    options.timeout = timeout;
    const OpenState::Outcome outcome = whileBusy([&] { return m_open.connectLive(options); });
    if (!outcome.done()) {
        reportFailure(outcome.message);
        return false;
    }
    m_lastLivePort = port;
    setCurrentLiveGame();
    enableStateCommands();
    return true;
}

// The same file again, as it is on disk now; the tab stays.
void frmEditor::mnuFileReload_Click()
{
    if (!m_open.isOpen() || !maybeSave())
        return;
    if (!m_open.isLive()) {
        loadFile(m_open.fileName());
        return;
    }
    const OpenState::Outcome outcome = whileBusy([&] { return m_open.reload(); });
    if (!outcome.done())
        reportFailure(outcome.message);
}

void frmEditor::mnuFileSave_Click()
{
    save();
}

bool frmEditor::save()
{
    return completeWrite(SaveStates::FileCommand::Save, [this](OpenState::Consent consent) { return m_open.save(consent); });
}

bool frmEditor::completeWrite(SaveStates::FileCommand command,
                              const std::function<OpenState::Outcome(OpenState::Consent)>& write)
{
    using Kind = OpenState::Outcome::Kind;
    OpenState::Consent consent;
    for (;;) {
        const OpenState::Outcome outcome = whileBusy([&] { return write(consent); });
        switch (outcome.kind) {
        case Kind::Done:
            if (!outcome.note.isEmpty())
                showNote(outcome.note);
            if (!outcome.warning.isEmpty())
                reportFailure(outcome.warning);
            return true;
        case Kind::NeedsOverwriteConsent:
            // Asked once per write: an answer given is never asked for again.
            if (consent.overwriteNewer
                || (m_open.isLive() ? Questions::askOverwriteChangedInGame(this, m_open.liveGameName())
                                    : Questions::askOverwriteChanged(this, m_open.fileName()))
                       == Questions::ChangedOnDisk::Cancel)
                return false;
            consent.overwriteNewer = true;
            break;
        case Kind::NeedsNoBackupConsent:
            if (consent.withoutBackup
                || Questions::askWriteWithoutBackup(this, command, m_open.fileName(), outcome.message)
                       != Questions::WithoutBackup::Write)
                return false;
            consent.withoutBackup = true;
            break;
        case Kind::NeedsWriteNote:
            if (consent.writeNoted || !Questions::acknowledgeNote(this, outcome.message))
                return false;
            consent.writeNoted = true;
            break;
        case Kind::Failed:
            reportFailure(outcome.message);
            return false;
        }
    }
}

void frmEditor::mnuFileRestoreBackup_Click()
{
    if (!maybeSave())
        return;
    const OpenState::BackupList listed = whileBusy([this] { return m_open.backups(); });
    if (!listed.problem.isEmpty()) {
        reportFailure(listed.problem);
        return;
    }
    RestoreBackupDialog dialog(m_open.isLive() ? m_open.displayName() : m_open.fileName(), listed.summaries,
                               m_open.isLive() ? RestoreBackupDialog::Of::LiveGame : RestoreBackupDialog::Of::StateFile,
                               this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Puts the backup's bytes in the state's place and shows the party they hold,
    // on the member that was selected.
    completeWrite(SaveStates::FileCommand::Restore, [this, chosen = dialog.chosenBackup()](OpenState::Consent consent) {
        return m_open.restore(chosen, consent);
    });
}

bool frmEditor::maybeSave()
{
    if (!m_open.hasUnsavedChanges())
        return true;
    switch (Questions::askSaveChanges(this, m_open.displayName())) {
    case Questions::SaveChanges::Save: return save();
    case Questions::SaveChanges::Discard: return true;
    case Questions::SaveChanges::Cancel: break;
    }
    return false;
}

void frmEditor::mnuFileExit_Click()
{
    close();
}

void frmEditor::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateShown();
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_open.recheckDisk();
        // Once the activation is over, so that a question does not open inside it.
        QTimer::singleShot(0, this, &frmEditor::tellAboutDisk);
    }
}

void frmEditor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    updateShown();
}

void frmEditor::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    updateShown();
}

// A live game is read only while the player can see the page.
void frmEditor::updateShown()
{
    m_open.setShown(isVisible() && !isMinimized());
}

void frmEditor::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

bool frmEditor::endSession(bool userMayBeAsked)
{
    if (userMayBeAsked)
        return maybeSave();
    // Nobody to ask and no one to see a message: a save that takes every
    // question's default. The file stays as the emulator wrote it when the party
    // changed on disk since the load, and nothing is written without a backup.
    if (m_open.hasUnsavedChanges())
        m_open.save();
    return true;
}

void frmEditor::mnuFileAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmEditor::setCurrentFile(const QString& path)
{
    setWindowFilePath(path);
    // "[*]" is where the title marks unsaved edits; doubled, it shows as itself.
    QString name = QFileInfo(path).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    //: The window's title: the open state's file name, then the program's name. "[*]" marks unsaved changes.
    setWindowTitle(tr("%1[*] - %2").arg(name, caption()));
    setWindowModified(m_open.hasUnsavedChanges());
    mnuFileRecent->add(path);
}

// The title names the game as RetroArch reports it, and says that it runs.
void frmEditor::setCurrentLiveGame()
{
    setWindowFilePath(QString());
    QString name = m_open.liveGameName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    //: The window's title while editing a game running in RetroArch: the game's name as RetroArch reports it, then
    //: the program's name. "[*]" marks unsaved changes.
    setWindowTitle(tr("%1 (live in RetroArch)[*] - %2").arg(name, caption()));
    setWindowModified(m_open.hasUnsavedChanges());
}

void frmEditor::reportFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, caption(), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void frmEditor::showNote(const QString& note)
{
    QMessageBox box(QMessageBox::Information, caption(), note, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The news waits until the player is in the window, so that a question never
// takes the keyboard from the game: now, if the player is here; otherwise when
// the window is next activated.
void frmEditor::tellAboutDiskWhenActive()
{
    if (isActiveWindow())
        QTimer::singleShot(0, this, &frmEditor::tellAboutDisk);
}

void frmEditor::tellAboutDisk()
{
    // Not over a dialog or a menu the player is busy with: a dialog's closing
    // activates the window again; after a menu, the next activation tells.
    if (m_open.pendingNews() == OpenState::DiskNews::None || !isActiveWindow() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    switch (m_open.takeNews()) {
    case OpenState::DiskNews::None: return;
    case OpenState::DiskNews::Gone: reportFailure(m_open.goneMessage()); return;
    case OpenState::DiskNews::Changed:
        if ((m_open.isLive() ? Questions::askReloadNewerInGame(this, m_open.liveGameName())
                             : Questions::askReloadNewer(this, m_open.fileName()))
            == Questions::NewerOnDisk::Reload)
            m_open.takeNewerFromDisk();
        else
            m_open.keepEditsOverNewer();
        return;
    }
}
