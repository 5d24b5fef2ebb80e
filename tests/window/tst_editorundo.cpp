// Undo and Redo through the window: each kind of edit taken back and made again,
// the member it belongs to shown, the title's "*" following the history, typing
// into one box as one step, and the gold box with the values the file holds.
#include "tests/support/editorfacts.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/support/zsneslayout.h"
#include "tests/window/editorfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace SaveStates;
using namespace Qt::StringLiterals;

namespace {

// The kinds of edit a player makes on the page.
enum class Edit { Name, Level, Exp, HPLeft, Ailments, Gold, MaxGold };

// Which keys take the step back and make it again.
enum class Keys { CtrlShiftZ, CtrlY, Menu };

// What the page shows of the edited value, as the player sees it.
QString shown(const EditorFixture& f, Edit edit)
{
    switch (edit) {
    case Edit::Name: return f.find<QLineEdit>("txtName")->text();
    case Edit::Level: return f.find<QLineEdit>("txtLevel")->text();
    case Edit::Exp: return f.find<QLineEdit>("txtExp")->text();
    case Edit::HPLeft: return f.find<QLineEdit>("txtHPL")->text();
    case Edit::Ailments: return f.find<QCheckBox>("chkAilments")->isChecked() ? u"checked"_s : u"unchecked"_s;
    case Edit::Gold: return f.find<QLineEdit>("txtGold")->text();
    case Edit::MaxGold:
        return f.find<QPushButton>("cmdGold")->text() + u" / "_s + f.find<QLineEdit>("txtGold")->text();
    }
    return {};
}

// Makes the edit as the player does; the box keeps the focus after typing.
void make(EditorFixture& f, Edit edit)
{
    const auto typeInto = [&](const char* box, const QString& text) {
        f.find<QLineEdit>(box)->setFocus();
        f.type(box, text);
    };
    switch (edit) {
    case Edit::Name: typeInto("txtName", u"Zed"_s); break;
    case Edit::Level: typeInto("txtLevel", u"77"_s); break;
    case Edit::Exp: typeInto("txtExp", u"4321"_s); break;
    case Edit::HPLeft: typeInto("txtHPL", u"321"_s); break;
    case Edit::Ailments: QTest::mouseClick(f.find<QCheckBox>("chkAilments"), Qt::LeftButton); break;
    case Edit::Gold: typeInto("txtGold", u"4567"_s); break;
    case Edit::MaxGold: QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton); break;
    }
}

// Presses a key in the widget that has the focus, as the keyboard does.
void press(EditorFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
    QTest::keyClick(target, key, modifiers);
}

void undo(EditorFixture& f)
{
    press(f, Qt::Key_Z, Qt::ControlModifier);
}

void redo(EditorFixture& f, Keys keys)
{
    switch (keys) {
    case Keys::CtrlShiftZ: press(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
    case Keys::CtrlY: press(f, Qt::Key_Y, Qt::ControlModifier); break;
    case Keys::Menu: f.action("mnuEditRedo")->trigger(); break;
    }
}

int currentMember(const EditorFixture& f)
{
    return f.find<QTabWidget>("tbsOptions")->currentIndex() + 1;
}

bool showAndLoad(EditorFixture& f)
{
    f.window->show();
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return false;
    return f.load(f.statePath);
}

// Gold as the file holds it: three bytes, least significant first.
QByteArray goldBytes(quint32 gold)
{
    return bytesOf({int(gold & 0xFF), int(gold >> 8 & 0xFF), int(gold >> 16 & 0xFF)});
}

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Keys)

class TestEditorUndo : public QObject
{
    Q_OBJECT

private slots:
    // Every kind of edit: undone, it shows the value as loaded on its member's page
    // and clears the "*"; redone, it shows the edit again. Undo never writes.
    void eachEditUndoneAndRedone_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("member"); // whose step it is; 0 for the party's gold
        QTest::addColumn<QString>("step");
        QTest::addColumn<Keys>("redoKeys");
        QTest::newRow("name") << Edit::Name << 2 << u"Name of P.2"_s << Keys::CtrlShiftZ;
        QTest::newRow("level") << Edit::Level << 3 << u"Level of P.3"_s << Keys::CtrlY;
        QTest::newRow("exp") << Edit::Exp << 4 << u"Exp of P.4"_s << Keys::Menu;
        QTest::newRow("HP, left box") << Edit::HPLeft << 2 << u"HP, left box of P.2"_s << Keys::CtrlShiftZ;
        QTest::newRow("ailments") << Edit::Ailments << 3 << u"Ailments of P.3"_s << Keys::CtrlY;
        QTest::newRow("gold") << Edit::Gold << 0 << u"Gold"_s << Keys::CtrlShiftZ;
        QTest::newRow("max out gold") << Edit::MaxGold << 0 << u"Max Out Gold"_s << Keys::CtrlY;
    }
    void eachEditUndoneAndRedone()
    {
        QFETCH(Edit, edit);
        QFETCH(int, member);
        QFETCH(QString, step);
        QFETCH(Keys, redoKeys);
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        if (member)
            f.selectTab(member);
        const QString before = shown(f, edit);
        const EditorState stateBefore = f.window->editorState();
        QAction* undoAction = f.action("mnuEditUndo");
        QAction* redoAction = f.action("mnuEditRedo");
        QVERIFY(!undoAction->isEnabled());

        make(f, edit);
        const QString after = shown(f, edit);
        QVERIFY2(after != before, qPrintable(after));
        QVERIFY(f.window->isWindowModified());
        QCOMPARE(undoAction->text(), u"&Undo "_s + step);
        QVERIFY(undoAction->isEnabled());
        const EditorState stateAfter = f.window->editorState();
        if (member) { // the step takes the player back to its member
            f.selectTab(member == 2 ? 1 : 2);
            f.find<QLineEdit>("txtStr")->setFocus(); // a box of another member has the focus
        }

        undo(f); // Ctrl+Z, while a box has the focus for the typed edits
        if (member)
            QCOMPARE(currentMember(f), member);
        QCOMPARE(shown(f, edit), before);
        QCOMPARE(f.window->editorState(), stateBefore);
        QVERIFY(!f.window->isWindowModified());
        QVERIFY(!f.window->hasUnsavedEdits());
        QVERIFY(!undoAction->isEnabled());
        QCOMPARE(undoAction->text(), u"&Undo"_s);
        QCOMPARE(redoAction->text(), u"&Redo "_s + step);
        QCOMPARE(readFile(f.statePath), f.stateImage);

        if (member)
            f.selectTab(member == 2 ? 1 : 2);
        redo(f, redoKeys);
        if (member)
            QCOMPARE(currentMember(f), member);
        QCOMPARE(shown(f, edit), after);
        QCOMPARE(f.window->editorState(), stateAfter);
        QVERIFY(f.window->isWindowModified());
        QVERIFY(!redoAction->isEnabled());
        QCOMPARE(redoAction->text(), u"&Redo"_s);
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    // Typing into one box is one step until the player presses Enter or leaves
    // the box; the box's own undo gives way to the one history.
    void typingIsOneStep_data()
    {
        QTest::addColumn<int>("endsWith"); // 0: nothing, 1: Enter, 2: Tab to the next box
        QTest::addColumn<int>("steps");
        QTest::newRow("typing on") << 0 << 1;
        QTest::newRow("Enter between") << 1 << 2;
        QTest::newRow("leaving the box between") << 2 << 2;
    }
    void typingIsOneStep()
    {
        QFETCH(int, endsWith);
        QFETCH(int, steps);
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        auto* level = f.find<QLineEdit>("txtLevel");
        const QString loaded = level->text();
        level->setFocus();
        level->selectAll();
        QTest::keyClicks(level, u"12"_s);
        if (endsWith == 1)
            QTest::keyClick(level, Qt::Key_Return);
        if (endsWith == 2) {
            QTest::keyClick(level, Qt::Key_Tab);
            QVERIFY(!level->hasFocus());
            level->setFocus();
            level->end(false);
        }
        QTest::keyClicks(level, u"3"_s);
        QCOMPARE(level->text(), u"123"_s);

        undo(f);
        QCOMPARE(level->text(), steps == 1 ? loaded : u"12"_s);
        QCOMPARE(f.action("mnuEditUndo")->isEnabled(), steps == 2);
        if (steps == 2) {
            undo(f);
            QCOMPARE(level->text(), loaded);
        }
        QVERIFY(!f.action("mnuEditUndo")->isEnabled());
        QVERIFY(!f.window->isWindowModified());
        // Ctrl+Z with nothing left to undo leaves the box as it is.
        undo(f);
        QCOMPARE(level->text(), loaded);
    }

    // A new edit drops what could be redone.
    void newEditDropsRedo()
    {
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        make(f, Edit::Level);
        undo(f);
        QVERIFY(f.action("mnuEditRedo")->isEnabled());
        make(f, Edit::Ailments);
        QVERIFY(!f.action("mnuEditRedo")->isEnabled());
        QCOMPARE(f.action("mnuEditUndo")->text(), u"&Undo Ailments of P.1"_s);
    }

    // The "*" follows the history as a text editor's does: undoing back to the
    // save clears it, undoing past the save sets it again.
    void undoPastASave()
    {
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        const QString loadedLevel = shown(f, Edit::Level);
        make(f, Edit::Level);
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->isWindowModified());
        const QByteArray saved = readFile(f.statePath);
        QCOMPARE(saved.at(Layout::ZsnesMemberAt(1) + layoutOf(MemberField::Level).offset), char(77));
        make(f, Edit::HPLeft);
        QVERIFY(f.window->isWindowModified());

        undo(f); // back to the save
        QVERIFY(!f.window->isWindowModified());
        undo(f); // past it
        QVERIFY(f.window->isWindowModified());
        QCOMPARE(shown(f, Edit::Level), loadedLevel);
        QCOMPARE(readFile(f.statePath), saved); // undo never writes

        // Closing asks, since the page differs from the file.
        bool asked = false;
        onNextModal([&](QDialog*) { asked = true; }); // closed unanswered: the window stays
        f.window->close();
        QVERIFY(asked);

        QVERIFY(f.window->isVisible());
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        redo(f, Keys::CtrlY);
        QVERIFY(!f.window->isWindowModified());
    }

    // A load, a reload or a restore starts a new history; closing after every
    // edit was undone asks nothing.
    void loadStartsNewHistory_data()
    {
        QTest::addColumn<int>("how"); // 0: reload, 1: load another state
        QTest::newRow("reload") << 0;
        QTest::newRow("load") << 1;
    }
    void loadStartsNewHistory()
    {
        QFETCH(int, how);
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        make(f, Edit::Level);
        f.action("mnuFileSave")->trigger(); // nothing to ask before the load
        QVERIFY(f.action("mnuEditUndo")->isEnabled());
        if (how == 0) {
            f.action("mnuFileReload")->trigger();
        } else {
            const QString other = f.makeState(u"other.zs1"_s, 7);
            QVERIFY(f.load(other));
        }
        QVERIFY(!f.action("mnuEditUndo")->isEnabled());
        QVERIFY(!f.action("mnuEditRedo")->isEnabled());
        QCOMPARE(f.action("mnuEditUndo")->text(), u"&Undo"_s);
    }

    void closingAfterUndoingEverythingAsksNothing()
    {
        EditorFixture f;
        QVERIFY(showAndLoad(f));
        make(f, Edit::Level);
        make(f, Edit::Ailments);
        make(f, Edit::MaxGold);
        QTest::keyClicks(f.find<QLineEdit>("txtGold"), u"5"_s); // read-only while the choice is on: no step
        for (int i = 0; i < 3; ++i)
            f.action("mnuEditUndo")->trigger();
        QVERIFY(!f.action("mnuEditUndo")->isEnabled());
        QVERIFY(!f.window->isWindowModified());
        ModalCheck noQuestion([](QDialog* dialog) { QFAIL(qPrintable(u"asked: "_s + dialog->windowTitle())); });
        QVERIFY(f.window->close());
        QVERIFY(!noQuestion.ran());
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    // The gold box shows the gold the file holds and saves what was typed; the
    // bytes come from the file's layout.
    void goldBox_data()
    {
        QTest::addColumn<quint32>("inFile");
        QTest::addColumn<QString>("typed"); // empty: the gold box left alone
        QTest::addColumn<int>("toggles");   // clicks on Max Out Gold after typing
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<quint32>("written");
        QTest::newRow("0, typed") << 0u << u"12345"_s << 0 << u"12345"_s << 12345u;
        QTest::newRow("12,345 shown and kept") << 12345u << QString() << 0 << u"12345"_s << 12345u;
        QTest::newRow("12,345, typed 0") << 12345u << u"0"_s << 0 << u"0"_s << 0u;
        QTest::newRow("999,999, typed above") << 999999u << u"1000000"_s << 0 << u"999999"_s << 999999u;
        QTest::newRow("16,777,215 shown and kept") << 16777215u << QString() << 0 << u"16777215"_s << 16777215u;
        QTest::newRow("16,777,215, typed") << 16777215u << u"42"_s << 0 << u"42"_s << 42u;
        QTest::newRow("typed, then the choice on") << 12345u << u"500"_s << 1 << u"999999"_s << 999999u;
        QTest::newRow("typed, the choice on and off") << 12345u << u"500"_s << 2 << u"500"_s << 500u;
    }
    void goldBox()
    {
        QFETCH(quint32, inFile);
        QFETCH(QString, typed);
        QFETCH(int, toggles);
        QFETCH(QString, shownAfter);
        QFETCH(quint32, written);
        EditorFixture f;
        patch(f.stateImage, GoldPosition, goldBytes(inFile));
        QVERIFY(writeFile(f.statePath, f.stateImage));
        QVERIFY(f.load(f.statePath));
        auto* gold = f.find<QLineEdit>("txtGold");
        QVERIFY(gold->isEnabled());
        QCOMPARE(gold->text(), QString::number(inFile));
        QVERIFY(!gold->isReadOnly());
        if (!typed.isNull())
            f.type("txtGold", typed);
        for (int click = 0; click < toggles; ++click)
            QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
        QCOMPARE(gold->text(), shownAfter);
        QCOMPARE(gold->isReadOnly(), toggles % 2 == 1);

        f.action("mnuFileSave")->trigger();
        QByteArray expected = f.stateImage;
        patch(expected, GoldPosition, goldBytes(written));
        const QByteArray saved = readFile(f.statePath);
        QVERIFY2(saved == expected, qPrintable(differingPositions(expected, saved)));
        QCOMPARE(gold->text(), shownAfter);
        QVERIFY(!f.window->isWindowModified());
    }
};

QTEST_MAIN(TestEditorUndo)
#include "tst_editorundo.moc"
