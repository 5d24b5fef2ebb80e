// The credits window's layout, picture and text.
#include "about/frmabout.h"

#include "about/version.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The program's name as the credits give it, which stay in English as written.
const QString Title = QStringLiteral("Quorvane I Editor");

// The window's client area, in twips like the rectangles below; Twips::size and Twips::rect turn
// them into pixels. TextRect reaches below ClientHeight, so the text edit's lower part is cut off
// by the window's bottom edge.
constexpr int ClientWidth = 5160;
constexpr int ClientHeight = 3795;
constexpr QRect TitleRect = Twips::rect(120, 120, 3855, 555);
constexpr QRect TextRect = Twips::rect(120, 960, 4935, 4455); // runs past the bottom edge
constexpr QRect PictureRect = Twips::rect(4560, 120, 480, 480);
constexpr int PictureIndex = 4; // of the editor's image list

// The palette is taken by value, changed and returned, so the caller's stays as it was. Window and
// Base are both made black so the dialog and the text edit's area match. WindowText serves the
// title label and Text the credit lines. setColor with a role alone sets every colour group, so
// the colours stay the same when the window loses focus.
QPalette whiteOnBlack(QPalette palette)
{
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, Qt::white);
    return palette;
}

// A 26.25 point, extra-bold title face.
QFont titleFont()
{
    QFont font;
    // The first face that is installed wins: all are heavy and narrow.
    font.setFamilies({QStringLiteral("Haettenschweiler"), QStringLiteral("Impact"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial Narrow")});
    font.setPointSizeF(26.25);
    font.setWeight(QFont::ExtraBold);
    return font;
}

// If Courier New is missing, the Monospace style hint lets Qt pick another fixed-pitch face. The
// credit lines then still line up.
QFont creditFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

// Each empty QString in the list becomes a blank line once the list is joined.
QString frmAbout::creditText()
{
    const QStringList lines = {
        Title,
        QString(),
        QStringLiteral("Code and data offsets: the Q1 Editor team"),
        QStringLiteral("Release %1").arg(QString::fromUtf8(Version::Text)),
        QString(),
        QStringLiteral("Edit your party's names, levels, experience, HP, AP and attributes right in "
                       "an emulator save state. Keep a copy of the state, and load it again in the "
                       "emulator after saving."),
        QString(),
        QString::fromUtf8(Version::Homepage),
        QString::fromUtf8(Version::Contact),
        QString(),
    };
    // CR LF goes only between entries. The last entry is empty, so the text ends with CR LF right
    // after the contact line.
    return lines.join(QStringLiteral("\r\n"));
}

// CustomizeWindowHint with only the title, system menu and close hints leaves out the minimize and
// maximize buttons. Together with setFixedSize, the window cannot be resized.
frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    //: The credits window's title.
    setWindowTitle(tr("About Quorvane I Save State Editor"));
    setWindowIcon(Pictures::AboutIcon());
    setFixedSize(Twips::size(ClientWidth, ClientHeight));
    setPalette(whiteOnBlack(palette()));
    // Without auto-fill, the black Window colour would not be painted behind the child widgets.
    setAutoFillBackground(true);

    auto* lblAbout = new QLabel(Title, this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setFont(titleFont());
    // Only TitleRect's top-left is used; adjustSize then fits the label to the title in its font.
    lblAbout->move(TitleRect.topLeft());
    lblAbout->adjustSize();

    auto* txtAbout = new QPlainTextEdit(this);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    txtAbout->setGeometry(TextRect);
    txtAbout->setFont(creditFont());
    txtAbout->setFrameShape(QFrame::NoFrame);
    txtAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAbout->setReadOnly(true);
    // Read-only but still selectable, so the player can copy the credit text.
    txtAbout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtAbout->setFocusPolicy(Qt::ClickFocus); // no caret in the credits until clicked
    txtAbout->setPlainText(creditText());

    auto* imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(PictureRect);
    // Each pixel drawn as a 2 x 2 block, without smoothing.
    imgAbout->setPixmap(Pictures::ImageListPicture(PictureIndex)
                            .scaled(PictureRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
