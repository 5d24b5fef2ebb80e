/*
 * Qt Test checks of the about dialog: where its child widgets sit, its window size, flags, colours
 * and icon, the title label's look, the layout of the credit text, a read-only but selectable
 * credit box, and a picture that is an image-list picture drawn at double size. Each test builds
 * the dialog with a stack-allocated owner widget as its parent, so both go at the end of the test.
 * Only the credit-box test shows the window and waits for it to be exposed, since it needs real
 * layout and key input.
 */
#include "about/frmabout.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a child's object name and its expected geometry; layout() fetches them and
    // looks the child up by that name.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("txtAbout") << QStringLiteral("txtAbout") << QRect(8, 64, 329, 297);
        QTest::newRow("imgAbout") << QStringLiteral("imgAbout") << QRect(304, 8, 32, 32);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        QWidget owner;
        frmAbout about(&owner);
        QCOMPARE(about.findChild<QWidget*>(name)->geometry(), expected);
    }

    void window()
    {
        QWidget owner;
        frmAbout about(&owner);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quorvane I Save State Editor"));
        QCOMPARE(about.size(), QSize(344, 253));
        // Equal minimum and maximum sizes hold the dialog at one fixed size.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::black));
        // The window icon is expected to carry exactly two image sizes.
        QCOMPARE(about.windowIcon().availableSizes().size(), 2);
    }

    void title()
    {
        QWidget owner;
        frmAbout about(&owner);
        auto* title = about.findChild<QLabel*>(QStringLiteral("lblAbout"));
        QCOMPARE(title->text(), QStringLiteral("Quorvane I Editor"));
        QCOMPARE(title->pos(), QPoint(8, 8));
        // A fractional point size; the exact value is what the label's font must report.
        QCOMPARE(title->font().pointSizeF(), 26.25);
        QCOMPARE(title->font().weight(), QFont::ExtraBold);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        // Whatever face is installed, the title fits beside the picture.
        QVERIFY(title->geometry().right() < 304);
    }

    void creditText()
    {
        // creditText is static, so the text is checked without building a dialog.
        const QString text = frmAbout::creditText();
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // Because the text ends with CRLF, splitting gives an empty piece after it: ten pieces are
        // nine lines plus that empty tail at index 9.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Quorvane I Editor"));
        for (int empty : {1, 4, 6, 9})
            QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty)));
        for (int filled : {2, 3, 5, 7, 8})
            QVERIFY2(!lines[filled].isEmpty(), qPrintable(QString::number(filled)));
        // The same release as --version reports: the project's version.
        QCOMPARE(lines[3], QStringLiteral("Release " PROJECT_VERSION_TEXT));
        QVERIFY(lines[7].startsWith(QStringLiteral("https://")));
        QVERIFY(lines[8].contains(u'@'));
    }

    void creditBoxIsReadOnlyButSelectable()
    {
        QWidget owner;
        frmAbout about(&owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* box = about.findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
        // The box holds plain line feeds, so the expected text has each CRLF turned into one.
        const QString shown = frmAbout::creditText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(box->toPlainText(), shown);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(box->font().bold());

        box->setFocus();
        // Typing and Backspace must leave the text unchanged, so the box takes no edits from the
        // keyboard.
        QTest::keyClicks(box, QStringLiteral("typed"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText(), shown);

        // Ctrl+A must still select; QTextCursor gives each line break in a selection as one
        // paragraph-separator character, so the selection's length equals the shown text's length.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->textCursor().selectedText().size(), shown.size());

        // The whole text shows without scrolling in the part of the box that is visible.
        const QRect visible = box->geometry().intersected(about.rect());
        // The document's last block is the empty one after the final line feed, so previous() is
        // the last line of text; its bottom must lie within the height of the part of the box
        // inside the dialog.
        const QRectF lastLine = box->document()->documentLayout()->blockBoundingRect(box->document()->lastBlock().previous());
        QVERIFY2(lastLine.bottom() <= visible.height(), qPrintable(QString::number(lastLine.bottom())));
    }

    void pictureIsImageFourDoubled()
    {
        QWidget owner;
        frmAbout about(&owner);
        const QImage shown = about.findChild<QLabel*>(QStringLiteral("imgAbout"))->pixmap().toImage();
        // The source picture is 16 by 16 and the shown one 32 by 32, a factor of two in each
        // direction.
        const QImage original = Pictures::ImageListPicture(4).toImage();
        QCOMPARE(original.size(), QSize(16, 16));
        QCOMPARE(shown.size(), QSize(32, 32));
        // Each shown pixel must match the source pixel at half its coordinates, so shown (5, 7)
        // comes from source (2, 3): each source pixel fills a 2 by 2 square.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(shown.pixel(x, y), original.pixel(x / 2, y / 2));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_frmabout.moc"
