#include "editor/frmeditor.h"

#include "about/frmabout.h"
#include "editor/busycursor.h"
#include "editor/editorlayout.h"
#include "state/namecodec.h"
#include "state/statefile.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>

namespace {

const QString GoldOn = QStringLiteral("Max Out Gold - OK");
const QString GoldOff = QStringLiteral("Max Out Gold - NO");

// The gold choice lives in the button's caption: "... - OK" means max it on save.
bool goldIsOn(const QPushButton* button)
{
    return button->text().endsWith(u"OK");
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
        return std::all_of(input.cbegin(), input.cend(), Process::IsNameCharacter) ? Acceptable : Invalid;
    }
};

QWidget* createControl(const EditorLayout::Control& control, QWidget* page)
{
    using EditorLayout::Kind;
    const QString caption = QString::fromUtf8(control.caption);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::Label: widget = new QLabel(caption, page); break;
    case Kind::TextBox: widget = new QLineEdit(page); break;
    case Kind::CheckBox: widget = new QCheckBox(caption, page); break;
    case Kind::Button: widget = new QPushButton(caption, page); break;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    if (control.kind == Kind::Label) {
        widget->move(pixels(control.box).topLeft());
        widget->adjustSize(); // a label is as wide as its caption
    } else {
        widget->setGeometry(pixels(control.box));
    }
    return widget;
}

} // namespace

frmEditor::frmEditor(std::unique_ptr<StateFileChooser> chooser, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      OSdlg(std::move(chooser))
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Quorvane I Save State Editor"));
    setWindowIcon(Pictures::EditorIcon());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(EditorLayout::FontPointSize);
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

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

void frmEditor::createMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));

    QAction* mnuFileLoad = mnuFile->addAction(QStringLiteral("&Load"), this, &frmEditor::mnuFileLoad_Click);
    mnuFileLoad->setObjectName(QStringLiteral("mnuFileLoad"));
    mnuFileLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"), this, &frmEditor::mnuFileSave_Click);
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave->setEnabled(false);

    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));

    QAction* mnuFileExit = mnuFile->addAction(QStringLiteral("&Exit"), this, &frmEditor::mnuFileExit_Click);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // A command on the menu bar itself, without a submenu.
    QAction* mnuFileAbout = menuBar()->addAction(QStringLiteral("&About"), this, &frmEditor::mnuFileAbout_Click);
    mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
}

void frmEditor::createPage(QWidget* client)
{
    picOptions = new QWidget(client);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->setGeometry(pixels(EditorLayout::Page));
    picOptions->setEnabled(false);

    QWidget* previous = tbsOptions;
    for (const EditorLayout::Control& control : EditorLayout::PageControls) {
        QWidget* widget = createControl(control, picOptions);
        if (widget->focusPolicy() & Qt::TabFocus) {
            setTabOrder(previous, widget);
            previous = widget;
        }
    }
    for (const EditorLayout::Line& line : EditorLayout::DividerLines) {
        auto* divider = new QFrame(picOptions);
        divider->setObjectName(QString::fromUtf8(line.name));
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setLineWidth(1);
        divider->setGeometry(QRect(Twips::point(line.left, line.top), Twips::point(line.right, line.top)));
    }

    txtName = picOptions->findChild<QLineEdit*>(QStringLiteral("txtName"));
    txtName->setMaxLength(EditorLayout::NameLength);
    txtName->setValidator(new NameValidator(txtName));
    connect(txtName, &QLineEdit::textEdited, this, &frmEditor::txtName_Change);

    for (const EditorLayout::NumericBox& numeric : EditorLayout::NumericBoxes) {
        auto* box = picOptions->findChild<QLineEdit*>(QString::fromUtf8(numeric.name));
        numericBoxes.emplace_back(box, numeric.field);
        connect(box, &QLineEdit::textEdited, this, [this, box, field = numeric.field] { numericBox_Change(box, field); });
    }

    chkAilments = picOptions->findChild<QCheckBox*>(QStringLiteral("chkAilments"));
    connect(chkAilments, &QCheckBox::clicked, this, &frmEditor::chkAilments_Click);

    cmdGold = picOptions->findChild<QPushButton*>(QStringLiteral("cmdGold"));
    connect(cmdGold, &QPushButton::clicked, this, &frmEditor::cmdGold_Click);
}

// Shows the member of the selected tab. Only the user's own edits store into the
// record: putting values on the page never changes them.
void frmEditor::tbsOptions_Click()
{
    if (!mnuFileSave->isEnabled()) // nothing loaded yet
        return;
    m_state.CurrentMember = tbsOptions->currentIndex() + 1;
    showMember();
}

void frmEditor::showMember()
{
    const int member = m_state.CurrentMember;
    txtName->setText(Process::ShownName(m_state.Party(member).Name));
    for (const auto& [box, field] : numericBoxes)
        box->setText(Process::FieldText(m_state, member, field));
    chkAilments->setChecked(m_state.Party(member).Ailments == 0);
}

// The page takes input only once a load has shown a member, so the edit handlers
// always have a current member; the checks keep a stray signal harmless.

void frmEditor::txtName_Change()
{
    if (!m_state.hasCurrentMember())
        return;
    Process::EditName(m_state, txtName->text());
}

void frmEditor::numericBox_Change(QLineEdit* box, Process::MemberField field)
{
    if (!m_state.hasCurrentMember())
        return;
    const QString kept = Process::EditField(m_state, field, box->text());
    if (kept != box->text())
        box->setText(kept);
}

void frmEditor::chkAilments_Click()
{
    if (!m_state.hasCurrentMember())
        return;
    Process::EditAilments(m_state, chkAilments->isChecked());
}

void frmEditor::cmdGold_Click()
{
    cmdGold->setText(goldIsOn(cmdGold) ? GoldOff : GoldOn);
}

void frmEditor::mnuFileLoad_Click()
{
    const QString chosen = OSdlg->chooseStateFile(this);
    if (chosen.isEmpty())
        return;
    Process::FileResult result;
    {
        BusyCursor busy;
        result = Process::LoadState(chosen, m_state);
    }
    if (!result.ok()) {
        reportFailure(result.error);
        return;
    }
    FileName = chosen;
    mnuFileSave->setEnabled(true);
    picOptions->setEnabled(true);
    tbsOptions_Click();
}

void frmEditor::mnuFileSave_Click()
{
    Process::FileResult result;
    {
        BusyCursor busy;
        result = Process::SaveState(FileName, goldIsOn(cmdGold), m_state);
    }
    if (!result.ok())
        reportFailure(result.error);
}

void frmEditor::mnuFileExit_Click()
{
    close();
}

void frmEditor::mnuFileAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmEditor::reportFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box.exec();
}
