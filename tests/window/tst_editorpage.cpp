#include "forms/statefile.h"
#include "party/namecodec.h"
#include "tests/support/editorfacts.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace SaveStates;

namespace {

// Every text box of the page: the name, then the numbers.
QStringList textBoxes()
{
    QStringList boxes{QString::fromUtf8(NameBox)};
    for (const FieldLayout& layout : MemberFieldLayout)
        boxes << QString::fromUtf8(layout.box);
    return boxes;
}


} // namespace

class TestEditorPage : public QObject
{
    Q_OBJECT

private slots:
    // Every control where the layout puts it, in pixels at 96 dpi. Labels size to
    // their captions, so their size may differ a little with the font renderer.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<bool>("sizedByCaption");
        const auto control = [](const char* name, int x, int y, int w, int h) {
            QTest::newRow(name) << QString::fromUtf8(name) << QRect(x, y, w, h) << false;
        };
        const auto label = [](const char* name, int x, int y, int w, int h) {
            QTest::newRow(name) << QString::fromUtf8(name) << QRect(x, y, w, h) << true;
        };
        control("tbsOptions", 8, 8, 305, 233);
        control("picOptions", 16, 40, 281, 193);
        label("Label1(0)", 112, 0, 29, 14);
        control("txtLevel", 144, 0, 25, 17);
        label("Label1(1)", 0, 0, 30, 14);
        control("txtName", 40, 0, 49, 17);
        control("chkAilments", 192, 0, 89, 17);
        label("Label1(2)", 0, 40, 16, 14);
        control("txtHPL", 24, 40, 41, 17);
        control("txtHPR", 72, 40, 41, 17);
        label("Label1(3)", 144, 40, 17, 14);
        control("txtAPL", 168, 40, 41, 17);
        control("txtAPR", 216, 40, 41, 17);
        label("Label1(4)", 0, 80, 17, 14);
        control("txtStr", 24, 80, 25, 17);
        label("Label1(5)", 0, 104, 19, 14);
        control("txtVig", 24, 104, 25, 17);
        label("Label1(6)", 0, 128, 21, 14);
        control("txtWis", 24, 128, 25, 17);
        label("Label1(7)", 72, 80, 19, 14);
        control("txtAgl", 96, 80, 25, 17);
        label("Label1(8)", 72, 104, 23, 14);
        control("txtMag", 96, 104, 25, 17);
        label("Label1(9)", 72, 128, 20, 14);
        control("txtLuck", 96, 128, 25, 17);
        label("Label1(10)", 144, 80, 19, 14);
        control("txtAtk", 168, 80, 25, 17);
        label("Label1(11)", 144, 104, 20, 14);
        control("txtDef", 168, 104, 25, 17);
        label("Label1(12)", 144, 128, 14, 14);
        control("txtInt", 168, 128, 25, 17);
        label("Label1(13)", 216, 80, 20, 14);
        control("txtAct", 240, 80, 25, 17);
        label("Label1(14)", 216, 104, 18, 14);
        control("txtFate", 240, 104, 25, 17);
        control("cmdGold", 0, 160, 113, 25);
        control("txtGold", 119, 164, 46, 17);
        label("Label2", 168, 168, 113, 14);
        label("Label1(15)", 216, 128, 21, 14);
        control("txtExp", 240, 128, 41, 17);
        control("Line1(0)", 0, 24, 281, 1);
        control("Line1(1)", 0, 64, 281, 1);
        control("Line1(2)", 0, 152, 281, 1);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        QFETCH(bool, sizedByCaption);
        EditorFixture f;
        auto* widget = f.window->findChild<QWidget*>(name);
        QVERIFY(widget);
        const QRect actual = widget->geometry();
        if (!sizedByCaption) {
            QCOMPARE(actual, expected);
            return;
        }
        QCOMPARE(actual.topLeft(), expected.topLeft());
        QVERIFY2(qAbs(actual.width() - expected.width()) <= 4, qPrintable(QString::number(actual.width())));
        QVERIFY2(qAbs(actual.height() - expected.height()) <= 2, qPrintable(QString::number(actual.height())));
        // The caption fits inside the page.
        QVERIFY(actual.right() < f.find<QWidget>("picOptions")->width());
    }

    void windowFrame()
    {
        EditorFixture f;
        frmEditor& w = *f.window;
        QCOMPARE(w.windowTitle(), WindowCaption);
        QCOMPARE(w.centralWidget()->size(), QSize(325, 249));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w.windowIcon().isNull());
        // The page lies inside the tab strip, below its row of tabs.
        auto* tabs = f.find<QTabWidget>("tbsOptions");
        const QRect page = f.find<QWidget>("picOptions")->geometry();
        QVERIFY(tabs->geometry().contains(page));
        QVERIFY(page.top() > tabs->geometry().top() + tabs->tabBar()->height());
        // Every control uses the layout's face and size.
        for (auto* widget : f.find<QWidget>("picOptions")->findChildren<QWidget*>()) {
            QCOMPARE(widget->font().pointSizeF(), 8.25);
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
        }
    }

    void menus()
    {
        EditorFixture f;
        const auto bar = f.window->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QVERIFY(bar[0]->menu());
        QCOMPARE(bar[1]->text(), QStringLiteral("&Edit"));
        QVERIFY(bar[1]->menu());
        QCOMPARE(bar[2], f.action("mnuFileAbout"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&About"));
        QVERIFY(!bar[2]->menu()); // a command, not a submenu

        // Nothing to undo or redo before a load.
        const auto edits = bar[1]->menu()->actions();
        QCOMPARE(edits.size(), 2);
        QCOMPARE(edits[0], f.action("mnuEditUndo"));
        QCOMPARE(edits[0]->text(), QStringLiteral("&Undo"));
        QCOMPARE(edits[0]->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QVERIFY(!edits[0]->isEnabled());
        QCOMPARE(edits[1], f.action("mnuEditRedo"));
        QCOMPARE(edits[1]->text(), QStringLiteral("&Redo"));
        QCOMPARE(edits[1]->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                             QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QVERIFY(!edits[1]->isEnabled());

        const auto items = bar[0]->menu()->actions();
        QCOMPARE(items.size(), 8);
        QCOMPARE(items[0], f.action("mnuFileLoad"));
        QCOMPARE(items[0]->text(), QStringLiteral("&Load"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(items[1], f.action("mnuFileConnect"));
        QCOMPARE(items[1]->text(), QStringLiteral("&Connect to RetroArch..."));
        QCOMPARE(items[2], f.action("mnuFileReload"));
        QCOMPARE(items[2]->text(), QStringLiteral("Rel&oad"));
        QCOMPARE(items[2]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(QStringLiteral("F5"))}));
        QCOMPARE(items[3]->menu(), f.find<QMenu>("mnuFileRecent"));
        QCOMPARE(items[3]->text(), QStringLiteral("Open &Recent"));
        QCOMPARE(items[4], f.action("mnuFileSave"));
        QCOMPARE(items[4]->text(), QStringLiteral("&Save"));
        QCOMPARE(items[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(items[5], f.action("mnuFileRestoreBackup"));
        QCOMPARE(items[5]->text(), QStringLiteral("Restore &Backup..."));
        QVERIFY(items[6]->isSeparator());
        QCOMPARE(items[7], f.action("mnuFileExit"));
        QCOMPARE(items[7]->text(), QStringLiteral("&Exit"));
    }

    void startState()
    {
        EditorFixture f;
        QVERIFY(!f.find<QWidget>("picOptions")->isEnabled());
        QVERIFY(!f.action("mnuFileSave")->isEnabled());
        QVERIFY(!f.action("mnuFileReload")->isEnabled());
        QVERIFY(f.action("mnuFileLoad")->isEnabled());
        QVERIFY(f.action("mnuFileExit")->isEnabled());
        QVERIFY(f.action("mnuFileAbout")->isEnabled());
        for (const QString& box : textBoxes())
            QVERIFY2(f.window->findChild<QLineEdit*>(box)->text().isEmpty(), qPrintable(box));
        QVERIFY(!f.find<QCheckBox>("chkAilments")->isChecked());
        QCOMPARE(f.find<QPushButton>("cmdGold")->text(), QStringLiteral("&Max Out Gold - NO"));
        auto* tabs = f.find<QTabWidget>("tbsOptions");
        QCOMPARE(tabs->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs->tabText(i), QStringLiteral("P.%1").arg(i + 1));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.window->editorState(), EditorState());
    }

    void pageTakesNoInputBeforeLoad()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTest::keyClicks(f.find<QLineEdit>("txtStr"), QStringLiteral("12"));
        QTest::mouseClick(f.find<QCheckBox>("chkAilments"), Qt::LeftButton);
        QVERIFY(f.find<QLineEdit>("txtStr")->text().isEmpty());
        QVERIFY(!f.find<QCheckBox>("chkAilments")->isChecked());

        f.selectTab(2); // selecting a tab before a load shows nothing
        QCOMPARE(f.find<QTabWidget>("tbsOptions")->currentIndex(), 1);
        QCOMPARE(f.window->editorState(), EditorState());
        QVERIFY(f.find<QLineEdit>("txtLevel")->text().isEmpty());

        QVERIFY(f.load(f.statePath)); // the first load shows the member of the selected tab
        QCOMPARE(f.window->editorState().CurrentMember, 2);
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(),
                 QString::number(quint8(f.stateImage[Layout::ZsnesMemberAt(2) + 10])));
    }

    void tabOrder()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        QStringList order;
        QWidget* start = f.find<QWidget>("tbsOptions");
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
            if (w->isVisibleTo(f.window.get()) && (w->focusPolicy() & Qt::TabFocus) && f.find<QWidget>("picOptions")->isAncestorOf(w))
                order << w->objectName();
        const QStringList expected = {
            QStringLiteral("txtLevel"), QStringLiteral("txtName"), QStringLiteral("chkAilments"),
            QStringLiteral("txtHPL"),   QStringLiteral("txtHPR"),  QStringLiteral("txtAPL"),
            QStringLiteral("txtAPR"),   QStringLiteral("txtStr"),  QStringLiteral("txtVig"),
            QStringLiteral("txtWis"),   QStringLiteral("txtAgl"),  QStringLiteral("txtMag"),
            QStringLiteral("txtLuck"),  QStringLiteral("txtAtk"),  QStringLiteral("txtDef"),
            QStringLiteral("txtInt"),   QStringLiteral("txtAct"),  QStringLiteral("txtFate"),
            QStringLiteral("cmdGold"),  QStringLiteral("txtGold"), QStringLiteral("txtExp"),
        };
        QCOMPARE(order, expected);
    }

    // What typing into a box stores, and what the box then holds.
    void typing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        const auto row = [](const char* name, const char* box, MemberField field, const QString& typed,
                            const QString& shown, int stored) {
            QTest::newRow(name) << QString::fromUtf8(box) << field << typed << shown << stored;
        };
        using F = MemberField;
        row("level above", "txtLevel", F::Level, QStringLiteral("300"), QStringLiteral("255"), 255);
        row("negative", "txtAPR", F::APR, QStringLiteral("-5"), QStringLiteral("0"), 0);
        row("trailing letters", "txtStr", F::Str, QStringLiteral("12ab"), QStringLiteral("12ab"), 12);
        row("exponent in exp", "txtExp", F::Exp, QStringLiteral("1e3"), QStringLiteral("1e3"), 1000);
        row("exponent in str", "txtStr", F::Str, QStringLiteral("1e3"), QStringLiteral("255"), 255);
        row("half to even", "txtVig", F::Vig, QStringLiteral("2.5"), QStringLiteral("2.5"), 2);
        row("leading zeros", "txtFate", F::Fate, QStringLiteral("007"), QStringLiteral("007"), 7);
        row("hp above", "txtHPL", F::HPL, QStringLiteral("1000"), QStringLiteral("999"), 999);
        row("exp above", "txtExp", F::Exp, QStringLiteral("100000"), QStringLiteral("99999"), 99999);
        // Already above 255 at "&HFFF", which becomes "255"; the last F is typed after it.
        row("hex typed into a byte box", "txtWis", F::Wis, QStringLiteral("&HFFFF"), QStringLiteral("255F"), 255);
        row("hex typed into exp", "txtExp", F::Exp, QStringLiteral("&HFFFF"), QStringLiteral("0"), 0);
        row("leading space", "txtDef", F::Def, QStringLiteral(" 5"), QStringLiteral(" 5"), 5);
        row("luck", "txtLuck", F::Luck, QStringLiteral("9"), QStringLiteral("9"), 9);
        row("agl", "txtAgl", F::Agl, QStringLiteral("250"), QStringLiteral("250"), 250);
        row("mag", "txtMag", F::Mag, QStringLiteral("256"), QStringLiteral("255"), 255);
        row("hpr", "txtHPR", F::HPR, QStringLiteral("12"), QStringLiteral("12"), 12);
        row("apl", "txtAPL", F::APL, QStringLiteral("999"), QStringLiteral("999"), 999);
        row("atk", "txtAtk", F::Atk, QStringLiteral("-1"), QStringLiteral("0"), 0);
        row("int", "txtInt", F::Int, QStringLiteral("3.5"), QStringLiteral("3.5"), 4);
        row("act", "txtAct", F::Act, QStringLiteral("0"), QStringLiteral("0"), 0);
    }
    void typing()
    {
        QFETCH(QString, box);
        QFETCH(MemberField, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(2);
        EditorState expected = f.window->editorState();
        putField(expected, layoutOf(field), 2, stored);

        f.type(box.toUtf8().constData(), typed);

        QCOMPARE(f.find<QLineEdit>(box.toUtf8().constData())->text(), shown);
        QCOMPARE(f.window->editorState(), expected); // that field of member 2, nothing else
    }

    void typingAName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("two letters") << QStringLiteral("ab") << QStringLiteral("ab") << bytesOf({129, 130, 0, 0});
        QTest::newRow("four letters") << QStringLiteral("Abcd") << QStringLiteral("Abcd") << bytesOf({193, 130, 131, 132});
        QTest::newRow("a fifth is refused") << QStringLiteral("abcde") << QStringLiteral("abcd") << bytesOf({129, 130, 131, 132});
        QTest::newRow("space is a blank") << QStringLiteral("A B") << QStringLiteral("A B") << bytesOf({193, 0, 194, 0});
        QTest::newRow("Latin-1 accepted") << QStringLiteral("\u00e9/") << QStringLiteral("\u00e9/") << bytesOf({0xE9, 190, 0, 0});
        QTest::newRow("outside Latin-1 refused") << QStringLiteral("a\u20ACb") << QStringLiteral("ab") << bytesOf({129, 130, 0, 0});
        // Stored as 255, a blank that would end the name.
        QTest::newRow("y with diaeresis refused") << QStringLiteral("a\u00ffb") << QStringLiteral("ab") << bytesOf({129, 130, 0, 0});
    }
    void typingAName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(3);
        f.type("txtName", typed);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), shown);
        const auto& name = f.window->editorState().Party(3).Name;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(name.data()), 4), stored);
    }

    void ailmentsBox()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(4);
        const EditorState before = f.window->editorState();
        auto* box = f.find<QCheckBox>("chkAilments");

        box->setChecked(false);
        QTest::mouseClick(box, Qt::LeftButton); // checks it
        QCOMPARE(f.window->editorState().Party(4).Ailments, quint8(0));
        QTest::mouseClick(box, Qt::LeftButton); // unchecks it
        QCOMPARE(f.window->editorState().Party(4).Ailments, quint8(32));

        EditorState expected = before;
        expected.Party(4).Ailments = 32;
        QCOMPARE(f.window->editorState(), expected); // other members untouched
    }

    // Records that the boxes cannot show within their ranges, and names with blanks
    // or passed-through codes: looking at them must not change a byte.
    void showingAMemberNeverChangesIt()
    {
        EditorFixture f;
        QByteArray image = f.stateImage;
        const qint64 m1 = MemberPosition(1);
        patch(image, m1 + 20, bytesOf({0xF0, 0x49, 0x02}));   // experience 150000
        patch(image, m1 + 14, bytesOf({0xB0, 0x04}));         // HPL 1200
        patch(image, m1 + 31, bytesOf({0xFB, 0xFF}));         // Def -5
        patch(image, m1 + 9, bytesOf({5}));                   // Ailments 5
        patch(image, m1 + 0, bytesOf({193, 130, 255, 255}));  // "Ab" then blanks
        const qint64 m2 = MemberPosition(2);
        patch(image, m2 + 9, bytesOf({0}));                   // no ailments
        patch(image, m2 + 0, bytesOf({32, 47, 200, 0}));      // space, Latin-1 slash, H
        const qint64 m3 = MemberPosition(3);
        patch(image, m3 + 9, bytesOf({7}));
        patch(image, m3 + 0, bytesOf({0, 193, 193, 193}));    // blank first
        QVERIFY(writeFile(f.statePath, image));
        EditorState onDisk;
        QVERIFY(LoadState(f.statePath, onDisk).ok());

        QVERIFY(f.load(f.statePath));
        QCOMPARE(f.find<QLineEdit>("txtExp")->text(), QStringLiteral("150000"));
        QCOMPARE(f.find<QLineEdit>("txtHPL")->text(), QStringLiteral("1200"));
        QCOMPARE(f.find<QLineEdit>("txtDef")->text(), QStringLiteral("-5"));
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("Ab"));
        QVERIFY(!f.find<QCheckBox>("chkAilments")->isChecked());

        for (int member : {2, 1, 3, 1, 4, 2, 1})
            f.selectTab(member);
        onDisk.CurrentMember = 1;
        QCOMPARE(f.window->editorState(), onDisk);
        QCOMPARE(f.find<QLineEdit>("txtExp")->text(), QStringLiteral("150000"));

        f.selectTab(3);
        QVERIFY(f.find<QLineEdit>("txtName")->text().isEmpty());
        f.selectTab(2);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral(" /H"));
        QVERIFY(f.find<QCheckBox>("chkAilments")->isChecked());
    }

    void switchingTabsShowsEachMember_data()
    {
        QTest::addColumn<int>("member");
        for (int member = 1; member <= 4; ++member)
            QTest::addRow("P.%d", member) << member;
    }
    void switchingTabsShowsEachMember()
    {
        QFETCH(int, member);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(member == 1 ? 4 : 1);
        f.selectTab(member);
        const EditorState& state = f.window->editorState();
        QCOMPARE(state.CurrentMember, member);
        // Every box shows the member's bytes as the file holds them.
        const QByteArrayView record = QByteArrayView(f.stateImage).sliced(Layout::ZsnesMemberAt(member), RecordSize);
        QStringList shownNumbers, expectedNumbers; // "box: text"
        for (const FieldLayout& layout : MemberFieldLayout) {
            const QString box = QString::fromUtf8(layout.box) + QStringLiteral(": ");
            shownNumbers << box + f.find<QLineEdit>(layout.box)->text();
            expectedNumbers << box + QString::number(fieldNumber(layout, record));
        }
        QCOMPARE(shownNumbers, expectedNumbers);
        const PartyMember& shown = state.Party(member);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), ShownName(shown.Name));
        QCOMPARE(f.find<QCheckBox>("chkAilments")->isChecked(), record[9] == 0);
    }

    // A screen reader finds a name for every control the user can change, and no
    // two alike, so the two boxes of a pair can be told apart.
    void accessibleNames()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        QMap<QString, QString> names; // accessible name -> control
        for (QWidget* widget : f.find<QWidget>("picOptions")->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractButton*>(widget))
                continue;
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(control);
            const QString name = control->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name + u' ' + names.value(name) + u' ' + widget->objectName()));
            names.insert(name, widget->objectName());
        }
        const QStringList named = names.values();
        for (const QString& box : textBoxes())
            QVERIFY2(named.contains(box), qPrintable(box));
        QVERIFY(named.contains(QStringLiteral("chkAilments")));
        QVERIFY(named.contains(QStringLiteral("cmdGold")));
        QCOMPARE(names.value(QStringLiteral("HP, left box")), QStringLiteral("txtHPL"));
        QCOMPARE(names.value(QStringLiteral("HP, right box")), QStringLiteral("txtHPR"));
        QCOMPARE(names.value(QStringLiteral("AP, left box")), QStringLiteral("txtAPL"));
        QCOMPARE(names.value(QStringLiteral("AP, right box")), QStringLiteral("txtAPR"));
        QCOMPARE(names.value(QStringLiteral("Gold")), QStringLiteral("txtGold"));
    }

    // Each label names its box, for screen readers as for the label's own buddy.
    void labelsNameTheirBoxes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        const auto row = [](const char* label, const char* box) {
            QTest::newRow(label) << QString::fromUtf8(label) << QString::fromUtf8(box);
        };
        row("Label1(0)", "txtLevel");
        row("Label1(1)", "txtName");
        row("Label1(2)", "txtHPL");
        row("Label1(3)", "txtAPL");
        row("Label1(4)", "txtStr");
        row("Label1(5)", "txtVig");
        row("Label1(6)", "txtWis");
        row("Label1(7)", "txtAgl");
        row("Label1(8)", "txtMag");
        row("Label1(9)", "txtLuck");
        row("Label1(10)", "txtAtk");
        row("Label1(11)", "txtDef");
        row("Label1(12)", "txtInt");
        row("Label1(13)", "txtAct");
        row("Label1(14)", "txtFate");
        row("Label1(15)", "txtExp");
    }
    void labelsNameTheirBoxes()
    {
        QFETCH(QString, label);
        QFETCH(QString, box);
        EditorFixture f;
        auto* caption = f.window->findChild<QLabel*>(label);
        auto* edit = f.window->findChild<QLineEdit*>(box);
        QVERIFY(caption && edit);
        QCOMPARE(caption->buddy(), edit);
        QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(edit);
        bool labelled = false;
        for (const auto& [other, relation] : boxInterface->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        QVERIFY(labelled);
        // The label's caption is the start of the box's name.
        QVERIFY2(boxInterface->text(QAccessible::Name).startsWith(caption->text().chopped(1)),
                 qPrintable(boxInterface->text(QAccessible::Name)));
    }

    // Each box tells its range, and shows a value too wide for the box in full.
    void toolTips_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("offset"); // of the field in member 1's record; -1 to type instead
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toolTip");
        const auto stored = [](const char* name, const char* box, int offset, const QByteArray& bytes,
                               const QString& toolTip) {
            QTest::newRow(name) << QString::fromUtf8(box) << offset << bytes << QString() << toolTip;
        };
        stored("Atk that fits", "txtAtk", 29, bytesOf({5, 0}), QStringLiteral("0 to 999"));
        stored("Atk too wide", "txtAtk", 29, bytesOf({0x1B, 0x0A}), QStringLiteral("0 to 999\nWhole value: 2587"));
        stored("Def negative", "txtDef", 31, bytesOf({0xFB, 0xFF}), QStringLiteral("0 to 999"));
        stored("Str", "txtStr", 23, bytesOf({7}), QStringLiteral("0 to 255"));
        stored("HP in a wide box", "txtHPL", 14, bytesOf({0xB0, 0x04}), QStringLiteral("0 to 999"));
        stored("Exp at its most", "txtExp", 20, bytesOf({0x9F, 0x86, 0x01}), QStringLiteral("0 to 99999"));
        stored("Exp too wide", "txtExp", 20, bytesOf({0xFF, 0xFF, 0xFF}), QStringLiteral("0 to 99999\nWhole value: 16777215"));
        stored("Name", "txtName", 0, bytesOf({193, 130, 131, 132}), QStringLiteral("Up to 4 characters"));
        QTest::newRow("typed too wide") << QStringLiteral("txtInt") << -1 << QByteArray() << QStringLiteral("12abc")
                                        << QStringLiteral("0 to 255\nWhole value: 12abc");
        QTest::newRow("typed back to short") << QStringLiteral("txtInt") << -1 << QByteArray() << QStringLiteral("9")
                                             << QStringLiteral("0 to 255");
    }
    void toolTips()
    {
        QFETCH(QString, box);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        QFETCH(QString, toolTip);
        EditorFixture f;
        QByteArray image = f.stateImage;
        if (offset >= 0)
            patch(image, MemberPosition(1) + offset, bytes);
        QVERIFY(writeFile(f.statePath, image));
        QVERIFY(f.load(f.statePath));
        if (offset < 0) {
            f.type(box.toUtf8().constData(), QStringLiteral("12abcdef"));
            f.type(box.toUtf8().constData(), typed);
        }
        QCOMPARE(f.window->findChild<QLineEdit*>(box)->toolTip(), toolTip);
    }

    void editsStayWithTheirMember()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(1);
        f.type("txtStr", QStringLiteral("11"));
        f.selectTab(2);
        f.type("txtStr", QStringLiteral("22"));
        f.selectTab(1);
        QCOMPARE(f.find<QLineEdit>("txtStr")->text(), QStringLiteral("11"));
        QCOMPARE(f.window->editorState().Party(1).Str, quint8(11));
        QCOMPARE(f.window->editorState().Party(2).Str, quint8(22));
    }
};

QTEST_MAIN(TestEditorPage)
#include "tst_editorpage.moc"
