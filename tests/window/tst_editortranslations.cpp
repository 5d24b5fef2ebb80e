// What a player reads goes through the translations: with the pseudo-translation
// installed, every text of the windows is marked, but the game's own words and the
// credits; each language's captions fit the member page, and a count takes the
// language's plural form.
#include "about/frmabout.h"
#include "files/fileproblem.h"
#include "forms/emulators.h"
#include "tests/support/modal.h"
#include "tests/support/pseudotranslation.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"
#include "window/commandline.h"
#include "window/questions.h"
#include "window/restorebackupdialog.h"
#include "window/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using PseudoTranslation::wordsLeftUntranslated;

namespace {

// The game's own words on the member page, as the game shows them: labels (with
// their colon), tab captions and the names screen readers give the boxes.
const QStringList GameWords = {
    u"Name"_s, u"Level"_s, u"Exp"_s, u"HP"_s,  u"AP"_s,  u"Str"_s, u"Vig"_s, u"Wis"_s, u"Agl"_s, u"Mag"_s,
    u"Lck"_s,  u"Int"_s,   u"Act"_s, u"Fte"_s, u"Atk"_s, u"Def"_s, u"P.1"_s, u"P.2"_s, u"P.3"_s, u"P.4"_s,
};

bool isGameWord(const QString& text)
{
    return GameWords.contains(text.endsWith(u':') ? text.chopped(1) : text);
}

// Names that stay as they are in every language: the emulators and cores of the
// table and the command line's options, longest first, so that taking out "bsnes"
// cannot leave the "Beetle" of "Beetle bsnes" behind.
QStringList fixedNames()
{
    QStringList names = {u"--help-all"_s, u"--help"_s, u"--version"_s, u"-h"_s, u"-v"_s, u"--retroarch"_s};
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators())
        names << emulator.name << emulator.cores;
    std::ranges::stable_sort(names, std::greater{}, &QString::size);
    return names;
}

// One text a player can read, and where it is.
struct Text
{
    QString where;
    QString text;
};

// Every text of a window and of everything in it: titles, captions, menu items,
// tooltips, the names and descriptions screen readers give, list headings. The
// contents of text boxes are the player's data, not the program's words.
QList<Text> textsOf(QWidget* window)
{
    QList<Text> texts;
    const auto add = [&](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.append({object->objectName() + u' ' + QLatin1StringView(what), text});
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        add(widget, "status tip", widget->statusTip());
        add(widget, "what's this", widget->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group, "title", group->title());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu, "title", menu->title());
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            add(box, "placeholder", box->placeholderText());
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            add(box, "text", box->toPlainText());
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            add(box, "text", box->text());
            add(box, "informative text", box->informativeText());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs, "tab", tabs->tabText(i));
                add(tabs, "tab tooltip", tabs->tabToolTip(i));
            }
        if (auto* list = qobject_cast<QTreeWidget*>(widget))
            for (int column = 0; column < list->columnCount(); ++column)
                add(list, "heading", list->headerItem()->text(column));
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        add(action, "text", action->text());
        add(action, "tooltip", action->toolTip());
        add(action, "status tip", action->statusTip());
        add(action, "what's this", action->whatsThis());
    }
    return texts;
}

// The texts of which a word stays untranslated, one line each.
QStringList untranslated(const QList<Text>& texts, const QStringList& names = {})
{
    QStringList found;
    for (const Text& text : texts)
        if (!isGameWord(text.text) && !wordsLeftUntranslated(text.text, names + fixedNames()).isEmpty())
            found << text.where + u": "_s + text.text;
    return found;
}

// How wide a caption is at dpi dots per inch in the given face, in the layout's
// pixels (1/96 inch): each size of a face has its own hinting and rounding.
qreal captionWidth(const QFont& font, const QString& caption, int dpi)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return QFontMetricsF(font, &device).size(Qt::TextShowMnemonic, caption).width() * 96 / dpi;
}

// What a button or check box needs beside its caption: frame, margins, indicator.
int chromeWidth(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    constexpr int Wide = 1000; // past any minimum width the style gives buttons
    const auto type = qobject_cast<QCheckBox*>(button) ? QStyle::CT_CheckBox : QStyle::CT_PushButton;
    return button->style()->sizeFromContents(type, &option, QSize(Wide, button->fontMetrics().height()), button).width()
        - Wide;
}

} // namespace

class TestEditorTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY2(PseudoTranslation::install(), "the build made no pseudo-translation"); }
    void cleanup()
    {
        PseudoTranslation::remove();
        Translations::install(QLocale(QLocale::English));
    }

    // The main window with a state open: menus, page, tooltips, screen-reader
    // names. The game's words stay as the game shows them.
    void mainWindowIsTranslated()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.find<QPushButton>("cmdGold")->click(); // its other caption
        const QList<Text> texts = textsOf(f.window.get());

        // Every label, tab and box name in the game's words, as the game has them.
        QStringList gameWordsSeen;
        for (const Text& text : texts)
            if (isGameWord(text.text))
                gameWordsSeen << text.where.section(u' ', 1) + u": "_s + text.text;
        for (const QString& word : GameWords) {
            if (word.startsWith(u"P."_s)) {
                QVERIFY2(gameWordsSeen.contains(u"tab: "_s + word), qPrintable(word));
                continue;
            }
            QVERIFY2(gameWordsSeen.contains(u"text: "_s + word + u':'), qPrintable(word));
            if (word != u"HP"_s && word != u"AP"_s) // a pair's boxes are named apart
                QVERIFY2(gameWordsSeen.contains(u"accessible name: "_s + word), qPrintable(word));
        }

        // The file's name and path, in the title and in Open Recent, are the player's.
        const QString fileName = QFileInfo(f.statePath).fileName();
        QStringList left = untranslated(texts, {QDir::toNativeSeparators(f.statePath), fileName});
        const QString title = f.window->objectName() + u" title: "_s + f.window->windowTitle();
        const bool titleLeft = left.removeAll(title) > 0;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QVERIFY2(!titleLeft, qPrintable(title));
    }

    void aboutWindowIsTranslatedButItsCredits()
    {
        frmAbout about(nullptr);
        QList<Text> texts = textsOf(&about);
        // The credits stay as written: the title over them and their text.
        const auto credits = std::stable_partition(texts.begin(), texts.end(), [](const Text& text) {
            return text.where != u"lblAbout text"_s && text.where != u"txtAbout text"_s;
        });
        QCOMPARE(std::distance(credits, texts.end()), 2);
        for (auto credit = credits; credit != texts.end(); ++credit)
            QVERIFY2(!credit->text.contains(PseudoTranslation::Open), qPrintable(credit->text));
        texts.erase(credits, texts.end());
        const QStringList left = untranslated(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QCOMPARE(about.windowTitle(), PseudoTranslation::marked(u"About Quorvane I Save State Editor"_s));
    }

    void questionsAreTranslated_data()
    {
        QTest::addColumn<int>("question");
        QTest::newRow("save changes") << 0;
        QTest::newRow("overwrite a state changed on disk") << 1;
        QTest::newRow("reload a state changed on disk") << 2;
        QTest::newRow("save without a backup") << 3;
        QTest::newRow("restore without a backup") << 4;
    }
    void questionsAreTranslated()
    {
        QFETCH(int, question);
        const QString path = u"/states/game.zs1"_s;
        QStringList left{u"no box"_s};
        onNextModal([&](QDialog* box) { left = untranslated(textsOf(box), {u"game.zs1"_s}); });
        // Why the backup failed comes from elsewhere, translated there.
        const QString why = PseudoTranslation::marked(u"the disk is full"_s);
        switch (question) {
        case 0: Questions::askSaveChanges(nullptr, path); break;
        case 1: Questions::askOverwriteChanged(nullptr, path); break;
        case 2: Questions::askReloadNewer(nullptr, path); break;
        case 3: Questions::askWriteWithoutBackup(nullptr, SaveStates::FileCommand::Save, path, why); break;
        case 4: Questions::askWriteWithoutBackup(nullptr, SaveStates::FileCommand::Restore, path, why); break;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    void restoreBackupDialogIsTranslated()
    {
        RestoreBackupDialog dialog(u"/states/game.zs1"_s, {});
        const QStringList left = untranslated(textsOf(&dialog), {u"game.zs1"_s});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // --help: the program's description, the emulators' states, Qt's headings.
    void helpIsTranslated()
    {
        const QString help = commandLineHelp();
        // The program as it was started, the name of its argument and its own option.
        const QString left = wordsLeftUntranslated(
            help, QStringList{QCoreApplication::arguments().constFirst(), u"[file]"_s, u"file"_s, u"--retroarch"_s}
                      + fixedNames());
        QVERIFY2(left.isEmpty(), qPrintable(help));
        QVERIFY2(help.contains(PseudoTranslation::marked(u"The save state to open."_s)), qPrintable(help));
    }

    // A refusal puts together pieces from all over the state library.
    void refusalIsTranslated()
    {
        EditorFixture f;
        const QString path = f.dir.filePath(u"notes.zs1"_s);
        QVERIFY(writeFile(path, "Notes for the second dungeon\n"));
        f.chooser->next = path;
        MessageBoxCatcher message;
        f.action("mnuFileLoad")->trigger();
        QVERIFY(message.seen());
        QVERIFY2(wordsLeftUntranslated(message.text(), QStringList{QDir::toNativeSeparators(path)} + fixedNames()).isEmpty(),
                 qPrintable(message.text()));
    }

    // Each language's captions on the member page fit their boxes at 96 and 192
    // dpi, in the face the window uses: the boxes keep their size.
    void pageCaptionsFit_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<int>("dpi");
        for (const auto& [name, language] :
             {std::pair{"English", QLocale::English}, {"German", QLocale::German}, {"French", QLocale::French},
              {"Spanish", QLocale::Spanish}, {"Japanese", QLocale::Japanese}})
            for (int dpi : {96, 192})
                QTest::addRow("%s, %d dpi", name, dpi) << language << dpi;
    }
    void pageCaptionsFit()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(int, dpi);
        PseudoTranslation::remove();
        QCOMPARE(Translations::install(QLocale(language), QStringLiteral(TRANSLATIONS_FOLDER)), language);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        auto* ailments = f.find<QCheckBox>("chkAilments");
        auto* gold = f.find<QPushButton>("cmdGold");
        // The widths the layout gives them, in pixels at 96 dpi.
        const QList<std::pair<QAbstractButton*, int>> boxes{{ailments, 1335 / 15}, {gold, 1695 / 15}};
        QStringList captions;
        for (int click = 0; click < 3; ++click) { // the layout's caption, then the button's two
            for (const auto& [button, width] : boxes) {
                const qreal needed = captionWidth(button->font(), button->text(), dpi) + chromeWidth(button);
                QVERIFY2(needed <= width, qPrintable(u"%1 needs %2 of %3 pixels"_s.arg(button->text()).arg(needed).arg(width)));
                captions << button->text();
            }
            gold->click();
        }
        // Beside the gold button, as far as the page's right edge.
        auto* fans = f.find<QLabel>("Label2");
        QVERIFY(captionWidth(fans->font(), fans->text(), dpi) <= 281 - 168);
        // The gold box lies between the button and the credit line, and shows
        // 999,999 whole, as the choice puts it there, in the language's digits.
        auto* goldBox = f.find<QLineEdit>("txtGold");
        const int goldLeft = 1785 / 15, goldRight = (1785 + 690) / 15;
        QVERIFY(goldBox->geometry() == QRect(goldLeft, 2460 / 15, goldRight - goldLeft, 255 / 15));
        QVERIFY(goldLeft >= gold->geometry().right() && goldRight <= fans->x());
        QCOMPARE(goldBox->text(), u"999999"_s); // three clicks left the choice on
        constexpr int BoxChrome = 2 * 2 + 2 * 2; // frame and the box's text margins
        const qreal goldNeeded = captionWidth(goldBox->font(), goldBox->text(), dpi) + BoxChrome;
        QVERIFY2(goldNeeded <= goldRight - goldLeft, qPrintable(u"999999 needs %1 pixels"_s.arg(goldNeeded)));
        QVERIFY(!goldBox->accessibleName().isEmpty());
        if (language == QLocale::English)
            return;
        // Each caption in that language, not in English.
        for (const QString& english : {u"No Ailments"_s, u"&Max Out Gold - NO"_s, u"&Max Out Gold - OK"_s})
            QVERIFY2(!captions.contains(english), qPrintable(english));
        QVERIFY(fans->text() != u"Made by fans, for fans"_s);
    }

    // A count reads as the language says it, English included: its singular
    // comes from English's own file, the sources holding the plural.
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("reads");
        QTest::newRow("English, one") << QLocale::English << 1 << u"already holds 1 backup kept"_s;
        QTest::newRow("English, many") << QLocale::English << 999 << u"already holds 999 backups kept"_s;
        QTest::newRow("German, one") << QLocale::German << 1 << u"enthält schon 1 Sicherung aus"_s;
        QTest::newRow("German, many") << QLocale::German << 999 << u"enthält schon 999 Sicherungen aus"_s;
        // French says "0" in the singular.
        QTest::newRow("French, none") << QLocale::French << 0 << u"contient déjà 0 copie de sauvegarde faite"_s;
        QTest::newRow("French, many") << QLocale::French << 2 << u"contient déjà 2 copies de sauvegarde faites"_s;
        QTest::newRow("Spanish, one") << QLocale::Spanish << 1 << u"ya contiene 1 copia de seguridad hecha"_s;
        QTest::newRow("Spanish, many") << QLocale::Spanish << 999 << u"ya contiene 999 copias de seguridad hechas"_s;
        QTest::newRow("Japanese") << QLocale::Japanese << 999 << u"すでに 999 個あります"_s;
    }
    void countsTakeTheirPluralForm()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(int, count);
        QFETCH(QString, reads);
        PseudoTranslation::remove();
        QCOMPARE(Translations::install(QLocale(language), QStringLiteral(TRANSLATIONS_FOLDER)), language);
        const SaveStates::FileProblem full = SaveStates::Problems::SecondFull{u"/backups/game.zs1-1f2e3d4c"_s, count};
        const QString reason = SaveStates::Reason(full);
        QVERIFY2(reason.contains(reads), qPrintable(reason));
    }

    // Japanese comes out in a face that has its letters, and English in the
    // layout's face alone: no second face to load.
    void facesHaveTheLetters()
    {
        PseudoTranslation::remove();
        QCOMPARE(Translations::install(QLocale(QLocale::Japanese), QStringLiteral(TRANSLATIONS_FOLDER)),
                 QLocale::Japanese);
        {
            EditorFixture f;
            const QString caption = f.find<QMenu>("mnuFile")->title();
            QVERIFY2(caption.contains(u"ファイル"_s), qPrintable(caption));
            QTextLayout layout(caption, QApplication::font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList faces;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                faces << run.rawFont().familyName();
                QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName())); // no empty box
            }
            QVERIFY2(faces.contains(u"Noto Sans CJK JP"_s), qPrintable(faces.join(u", ")));
            // Named behind the layout's face, not left for Qt to search among all fonts.
            QCOMPARE(QApplication::font().families(), (QStringList{u"Liberation Sans"_s, u"Noto Sans CJK JP"_s}));
        }
        QCOMPARE(Translations::install(QLocale(QLocale::English), QStringLiteral(TRANSLATIONS_FOLDER)),
                 QLocale::English);
        EditorFixture f;
        QCOMPARE(QApplication::font().families(), QStringList{u"Liberation Sans"_s});
    }
};

QTEST_MAIN(TestEditorTranslations)
#include "tst_editortranslations.moc"
