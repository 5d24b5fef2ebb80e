#include "editor/frmeditor.h"

#include "about/frmabout.h"
#include "editor/applicationfont.h"
#include "editor/editorsettings.h"
#include "editor/filecommand.h"
#include "editor/questions.h"
#include "editor/recentfiles.h"
#include "editor/restorebackupdialog.h"
#include "editor/statewatcher.h"
#include "editor/translations.h"
#include "state/namecodec.h"
#include "state/overloaded.h"
#include "state/statefile.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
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

const QString Caption = QString::fromUtf8(EditorLayout::Caption);
// The gold button's captions, translated when shown.
const char* const GoldOn = QT_TRANSLATE_NOOP("frmEditor", "Max Out Gold - OK");
const char* const GoldOff = QT_TRANSLATE_NOOP("frmEditor", "Max Out Gold - NO");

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
        return std::all_of(input.cbegin(), input.cend(), Process::IsNameCharacter) ? Acceptable : Invalid;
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

// The one local file a drag carries, or an empty string when it carries anything
// else: several files, a web address, text.
QString draggedStateFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// Takes a drag of one state file as a copy, never a move: a move would let the
// source delete the file once it is dropped.
bool acceptStateDrag(QDropEvent* event)
{
    if (draggedStateFile(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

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
      OSdlg(std::move(chooser))
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(Caption);
    setWindowIcon(Pictures::EditorIcon());
    setAcceptDrops(true);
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
    for (int member = 1; member <= Process::MemberCount; ++member)
        tbsOptions->addTab(new QWidget, QStringLiteral("P.%1").arg(member));
    connect(tbsOptions, &QTabWidget::currentChanged, this, &frmEditor::tbsOptions_Click);

    createPage(client);

    m_watcher = new StateWatcher(this);
    connect(m_watcher, &StateWatcher::changed, this, &frmEditor::diskChanged);
    connect(m_watcher, &StateWatcher::removed, this, &frmEditor::diskFileRemoved);
    connect(m_watcher, &StateWatcher::returned, this, &frmEditor::diskFileReturned);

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

    // "R" is Open Recent's access key.
    //: The File menu's access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.
    mnuFileReload = mnuFile->addAction(tr("Rel&oad"), this, &frmEditor::mnuFileReload_Click);
    mnuFileReload->setObjectName(QStringLiteral("mnuFileReload"));
    mnuFileReload->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
    mnuFileReload->setEnabled(false);

    mnuFileRecent = mnuFile->addMenu(tr("Open &Recent"));
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    mnuFileRecent->setToolTipsVisible(true); // each item's tooltip is its full path
    // Another editor window may have loaded a state meanwhile.
    connect(mnuFile, &QMenu::aboutToShow, this, &frmEditor::updateRecentMenu);
    updateRecentMenu();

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

    // A command on the menu bar itself, without a submenu.
    //: A command on the menu bar beside File: opens the credits window.
    QAction* mnuFileAbout = menuBar()->addAction(tr("&About"), this, &frmEditor::mnuFileAbout_Click);
    mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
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
    txtName->setAccessibleName(QString::fromUtf8(EditorLayout::NameAccessibleName));
    keepToolTip(txtName, tr("Up to %n characters", nullptr, EditorLayout::NameLength));
    connect(txtName, &QLineEdit::textEdited, this, &frmEditor::txtName_Change);

    for (const EditorLayout::NumericBox& numeric : EditorLayout::NumericBoxes) {
        QLineEdit* box = m_page.*numeric.box;
        box->setAccessibleName(QCoreApplication::translate("EditorLayout", numeric.accessibleName));
        //: The tooltip of a number box: the values it takes.
        keepToolTip(box, tr("0 to %1").arg(Process::FieldMaximum(numeric.field)));
        connect(box, &QLineEdit::textEdited, this, [this, box, field = numeric.field] { numericBox_Change(box, field); });
    }

    connect(m_page.chkAilments, &QCheckBox::clicked, this, &frmEditor::chkAilments_Click);
    connect(m_page.cmdGold, &QPushButton::clicked, this, &frmEditor::cmdGold_Click);
}

// Shows the member of the selected tab. Only the user's own edits store into the
// record: putting values on the page never changes them.
void frmEditor::tbsOptions_Click()
{
    if (FileName.isEmpty()) // nothing loaded yet
        return;
    m_state.CurrentMember = tbsOptions->currentIndex() + 1;
    showMember();
}

void frmEditor::showMember()
{
    const int member = m_state.CurrentMember;
    m_page.txtName->setText(Process::ShownName(m_state.Party(member).Name));
    for (const EditorLayout::NumericBox& numeric : EditorLayout::NumericBoxes)
        (m_page.*numeric.box)->setText(Process::FieldText(m_state, member, numeric.field));
    m_page.chkAilments->setChecked(m_state.Party(member).Ailments == 0);
}

// The page takes input only once a load has shown a member, so the edit handlers
// always have a current member; the checks keep a stray signal harmless.

void frmEditor::txtName_Change()
{
    if (!m_state.hasCurrentMember())
        return;
    Process::EditName(m_state, m_page.txtName->text());
    setUnsavedEdits(true);
}

void frmEditor::numericBox_Change(QLineEdit* box, Process::MemberField field)
{
    if (!m_state.hasCurrentMember())
        return;
    const QString kept = Process::EditField(m_state, field, box->text());
    if (kept != box->text())
        box->setText(kept);
    setUnsavedEdits(true);
}

void frmEditor::chkAilments_Click()
{
    if (!m_state.hasCurrentMember())
        return;
    Process::EditAilments(m_state, m_page.chkAilments->isChecked());
    setUnsavedEdits(true);
}

// The choice applies to every later save until the button is clicked again.
void frmEditor::cmdGold_Click()
{
    m_maxGold = !m_maxGold;
    m_page.cmdGold->setText(tr(m_maxGold ? GoldOn : GoldOff));
    setUnsavedEdits(true);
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
    if (path.isEmpty())
        return false;
    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const Process::FileResult result = runFileCommand(Process::FileCommand::Open, absolutePath,
                                                      [&] { return Process::LoadState(absolutePath, m_state); });
    if (!result.ok()) {
        reportFailure(result.message());
        return false;
    }
    setCurrentFile(absolutePath);
    mnuFileReload->setEnabled(true);
    mnuFileSave->setEnabled(true);
    mnuFileRestoreBackup->setEnabled(true);
    picOptions->setEnabled(true);
    tbsOptions_Click();
    followFile();
    return true;
}

// The same file again, as it is on disk now; the tab stays.
void frmEditor::mnuFileReload_Click()
{
    if (!FileName.isEmpty() && maybeSave())
        loadFile(FileName);
}

void frmEditor::mnuFileSave_Click()
{
    save();
}

bool frmEditor::save()
{
    const auto saveState = [this](Process::IfChangedOnDisk ifChanged) {
        return runFileCommand(Process::FileCommand::Save, FileName,
                              [&] { return Process::SaveState(FileName, m_maxGold, m_state, ifChanged); });
    };
    if (!keepBackup(Process::FileCommand::Save))
        return false;
    Process::FileResult result = saveState(Process::IfChangedOnDisk::Refuse);
    if (result.changedOnDisk()) {
        if (Questions::askOverwriteChanged(this, FileName) == Questions::ChangedOnDisk::Cancel)
            return false;
        // The emulator may have saved again while the question was open.
        if (!keepBackup(Process::FileCommand::Save))
            return false;
        result = saveState(Process::IfChangedOnDisk::Overwrite);
    }
    if (!result.ok()) {
        reportFailure(result.message());
        return false;
    }
    m_backups.written(backupSettings(), FileName);
    setUnsavedEdits(false);
    followFile();
    return true;
}

bool frmEditor::keepBackup(Process::FileCommand command)
{
    const BackupBeforeWrite::Result kept = m_backups.beforeWrite(
        backupSettings(), FileName,
        command == Process::FileCommand::Restore ? BackupBeforeWrite::When::Always : BackupBeforeWrite::When::Needed);
    if (kept.outcome == BackupBeforeWrite::Outcome::Failed)
        return Questions::askWriteWithoutBackup(this, command, FileName, kept.error) == Questions::WithoutBackup::Write;
    if (!kept.note.isEmpty()) {
        QMessageBox box(QMessageBox::Information, Caption, kept.note, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return true;
}

void frmEditor::mnuFileRestoreBackup_Click()
{
    if (!maybeSave())
        return;
    const Backups::ListResult listed = Backups::list(backupSettings(), FileName);
    if (!listed.ok()) {
        reportFailure(listed.error);
        return;
    }
    RestoreBackupDialog dialog(FileName, listed.backups, this);
    if (dialog.exec() == QDialog::Accepted)
        restoreBackup(dialog.chosenBackup());
}

// Puts a backup's bytes in the state's place and shows the party they hold, on the
// member that was selected.
void frmEditor::restoreBackup(const QString& backupPath)
{
    // Read before the file as it is now is kept: that may remove the oldest
    // backups, the chosen one among them.
    const Backups::ReadResult backup = readBackup(FileName, backupPath);
    if (!backup.ok()) {
        reportFailure(backup.error);
        return;
    }
    if (!keepBackup(Process::FileCommand::Restore))
        return;
    const Process::FileResult result = runFileCommand(Process::FileCommand::Restore, FileName, [&] {
        return Process::RestoreState(FileName, backup.bytes, m_state);
    });
    if (!result.ok()) {
        reportFailure(result.message());
        return;
    }
    // The restored bytes count as the editor's own while a backup holds them; if
    // the chosen one made room for the file as it was, the next save keeps them.
    if (QFileInfo::exists(backupPath))
        m_backups.written(FileName, backup.bytes);
    else
        m_backups.forget();
    setUnsavedEdits(false);
    showMember();
    followFile();
}

bool frmEditor::maybeSave()
{
    if (!m_unsavedEdits)
        return true;
    switch (Questions::askSaveChanges(this, FileName)) {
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_watcher->recheck();
        // Once the activation is over, so that a question does not open inside it.
        QTimer::singleShot(0, this, &frmEditor::tellAboutDisk);
    }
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
    // Nobody to ask and no one to see a message: the edits go into the file as a
    // save puts them there, a backup first, unless the party changed on disk since
    // the load (then the file stays as the emulator wrote it) or no backup can be
    // kept (the question's own default: nothing written without one).
    if (!m_unsavedEdits)
        return true;
    if (m_backups.beforeWrite(backupSettings(), FileName, BackupBeforeWrite::When::Needed).outcome
        == BackupBeforeWrite::Outcome::Failed)
        return true;
    const Process::FileResult saved =
        runFileCommand(Process::FileCommand::Save, FileName, [&] { return Process::SaveState(FileName, m_maxGold, m_state); });
    if (saved.ok()) {
        m_backups.written(backupSettings(), FileName);
        setUnsavedEdits(false);
        followFile();
    }
    return true;
}

void frmEditor::mnuFileAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmEditor::openRecentFile(const QString& path)
{
    if (!maybeSave())
        return;
    if (!loadFile(path)) {
        RecentFiles::remove(path);
        updateRecentMenu();
    }
}

void frmEditor::updateRecentMenu()
{
    // An item may be running this very update, so the old items go later.
    for (QAction* item : mnuFileRecent->actions()) {
        mnuFileRecent->removeAction(item);
        item->deleteLater();
    }
    const QStringList paths = RecentFiles::list();
    for (int i = 0; i < paths.size(); ++i) {
        QString name = QFileInfo(paths[i]).fileName();
        name.replace(u'&', QStringLiteral("&&")); // shown as it is, not as an access key
        QAction* item = mnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(paths[i]));
        connect(item, &QAction::triggered, this, [this, path = paths[i]] { openRecentFile(path); });
    }
    mnuFileRecent->setEnabled(!paths.isEmpty());
}

void frmEditor::dragEnterEvent(QDragEnterEvent* event)
{
    acceptStateDrag(event);
}

void frmEditor::dragMoveEvent(QDragMoveEvent* event)
{
    acceptStateDrag(event);
}

void frmEditor::dropEvent(QDropEvent* event)
{
    if (!acceptStateDrag(event))
        return;
    // Opened once the drop is over, so that the source is not kept waiting while
    // the editor asks about unsaved edits.
    QTimer::singleShot(0, this, [this, path = draggedStateFile(event->mimeData())] {
        if (maybeSave())
            loadFile(path);
    });
}

void frmEditor::setCurrentFile(const QString& path)
{
    FileName = path;
    setWindowFilePath(path);
    // "[*]" is where the title marks unsaved edits; doubled, it shows as itself.
    QString name = QFileInfo(path).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, Caption));
    setUnsavedEdits(false);
    RecentFiles::add(path);
    updateRecentMenu();
}

void frmEditor::setUnsavedEdits(bool unsaved)
{
    m_unsavedEdits = unsaved;
    setWindowModified(unsaved);
}

void frmEditor::reportFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, Caption, message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Following the file. The emulator may save into the open slot at any time: with
// nothing to lose the page shows the new party at once; edits are never replaced
// without asking, and the question waits until the player is back in the window,
// so that it never takes the keyboard from the game.

void frmEditor::followFile()
{
    m_diskNews = DiskNews::None;
    m_newerOnDisk.reset();
    m_watcher->follow(FileName, m_state.OnDisk);
}

void frmEditor::diskChanged(const Process::EditorState& onDisk)
{
    if (!m_unsavedEdits) {
        takeFromDisk(onDisk);
        return;
    }
    if (onDisk.OnDisk == m_state.OnDisk) { // back to the party the edits began from
        m_diskNews = DiskNews::None;
        m_newerOnDisk.reset();
        return;
    }
    m_newerOnDisk = onDisk;
    m_diskNews = DiskNews::Changed;
    tellAboutDiskWhenActive();
}

void frmEditor::diskFileRemoved()
{
    m_newerOnDisk.reset();
    m_diskNews = DiskNews::Gone;
    tellAboutDiskWhenActive();
}

void frmEditor::diskFileReturned()
{
    if (m_diskNews == DiskNews::Gone)
        m_diskNews = DiskNews::None;
}

void frmEditor::takeFromDisk(const Process::EditorState& onDisk)
{
    const int member = m_state.CurrentMember;
    m_state = onDisk;
    m_state.CurrentMember = member;
    m_diskNews = DiskNews::None;
    m_newerOnDisk.reset();
    setUnsavedEdits(false);
    showMember();
}

// Now, if the player is in the window; otherwise when the window is next activated.
void frmEditor::tellAboutDiskWhenActive()
{
    if (isActiveWindow())
        QTimer::singleShot(0, this, &frmEditor::tellAboutDisk);
}

void frmEditor::tellAboutDisk()
{
    // Not over a dialog or a menu the player is busy with: a dialog's closing
    // activates the window again; after a menu, the next activation tells.
    if (m_diskNews == DiskNews::None || !isActiveWindow() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    if (std::exchange(m_diskNews, DiskNews::None) == DiskNews::Gone) {
        if (QFileInfo::exists(FileName)) // back already: the watcher reads it as any change
            return;
        reportFailure(QStringLiteral("%1 is no longer on disk: it was deleted, moved or renamed. The party stays "
                                     "in the editor, edits included; Save writes into %1 again once it is back.")
                          .arg(QFileInfo(FileName).fileName()));
        return;
    }
    // The newest party on disk, even if it changed again while the question was open.
    if (Questions::askReloadNewer(this, FileName) == Questions::NewerOnDisk::Reload && m_newerOnDisk)
        takeFromDisk(*m_newerOnDisk);
    else if (m_diskNews == DiskNews::None)
        m_newerOnDisk.reset();
}
