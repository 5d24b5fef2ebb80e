// The window's title, its record of unsaved edits, and the question it asks
// before anything would throw those edits away.
#include "state/statefile.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>

using namespace Process;
using namespace Qt::StringLiterals;

namespace {

// The title with no file loaded; once a file is loaded it follows " - " after the file's name.
const QString Caption = QStringLiteral("Quorvane I Save State Editor");

// The ways the party on screen can be replaced or closed.
enum class Route { Load, Exit, Close, Drop, Recent };

// Gives each route a name for data row tags such as "drop, save".
const char* routeName(Route route)
{
    switch (route) {
    case Route::Load: return "load";
    case Route::Exit: return "exit";
    case Route::Close: return "close";
    case Route::Drop: return "drop";
    case Route::Recent: return "recent";
    }
    return "?";
}

// Every route; each data function adds its rows for all of them.
constexpr Route AllRoutes[] = {Route::Load, Route::Exit, Route::Close, Route::Drop, Route::Recent};

bool replacesTheParty(Route route)
{
    // These three end with other on screen; Exit and Close end with the window hidden, as the
    // tests check.
    return route == Route::Load || route == Route::Drop || route == Route::Recent;
}

// Takes a route as the user does, other being the state that Load, a drop or
// Open Recent opens (it must be in the recent list for the last).
void take(EditorFixture& f, Route route, const QString& other)
{
    // A QVERIFY inside this void helper returns from it on failure, so the route is left untaken
    // and the test is marked failed.
    switch (route) {
    case Route::Load:
        f.load(other);
        break;
    case Route::Exit:
        f.action("mnuFileExit")->trigger();
        break;
    case Route::Close: // the close box
        // Closes through the window system as the close box does, not through the Exit action, so
        // both paths get tested.
        f.window->windowHandle()->close();
        break;
    case Route::Drop: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        // The drop must be accepted, else no file would be opened.
        QVERIFY(f.drag(f.window->centralWidget(), data, Qt::CopyAction, true).accepted);
        QCoreApplication::processEvents(); // the drop opens its file once it is over
        break;
    }
    case Route::Recent:
        // Checked first so a missing recent entry fails the test instead of calling trigger on a
        // null action.
        QVERIFY(f.recentItem(other));
        f.recentItem(other)->trigger();
        break;
    }
}

// Shows the window and loads the states in order: the last is on screen, the ones
// before it are in the recent list. False when a step failed.
bool showAndLoad(EditorFixture& f, const QStringList& states)
{
    f.window->show();
    // Loads through loadFile itself, so no chooser call or question is involved; all_of stops at
    // the first load that fails.
    return QTest::qWaitForWindowExposed(f.window.get())
        && std::all_of(states.cbegin(), states.cend(), [&](const QString& state) { return f.window->loadFile(state); });
}

quint8 levelOnDisk(const QString& path, int member)
{
    // Reads the member's level straight from the file, 10 bytes past MemberPosition(member) - 1,
    // to see whether Save wrote it.
    return quint8(readFile(path).at(MemberPosition(member) - 1 + 10));
}

} // namespace

// Lets Route be a QTest data column.
Q_DECLARE_METATYPE(Route)

class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    // The title as the window system shows it, after each step of a session.
    void title_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        const QString loaded = QStringLiteral("game.zs1 - ") + Caption;
        const QString edited = QStringLiteral("game.zs1* - ") + Caption;
        QTest::newRow("at start") << QStringList{} << Caption;
        // Neither a cancelled nor a failed load changes the title, which keeps the plain caption.
        QTest::newRow("load cancelled") << QStringList{u"cancel"_s} << Caption;
        QTest::newRow("load failed") << QStringList{u"fail"_s} << Caption;
        QTest::newRow("loaded") << QStringList{u"load"_s} << loaded;
        QTest::newRow("edited") << QStringList{u"load"_s, u"edit"_s} << edited;
        QTest::newRow("saved") << QStringList{u"load"_s, u"edit"_s, u"save"_s} << loaded;
        // The read-only step makes Save fail, so the star stays.
        QTest::newRow("save failed") << QStringList{u"load"_s, u"edit"_s, u"read-only"_s, u"save"_s} << edited;
        // The discard step only arms an answer; the second load asks, gets Discard and reloads the
        // file, clearing the star.
        QTest::newRow("loaded again") << QStringList{u"load"_s, u"edit"_s, u"discard"_s, u"load"_s} << loaded;
        // The question gets Discard but the load then fails, so the edited party and its star stay
        // on screen.
        QTest::newRow("other failed") << QStringList{u"load"_s, u"edit"_s, u"discard"_s, u"fail"_s} << edited;
        // The title shows the name of the state on screen: game.zs1 for the fixture's state,
        // other.zs2 after switching.
        QTest::newRow("other loaded") << QStringList{u"load"_s, u"other"_s} << QStringLiteral("other.zs2 - ") + Caption;
    }
    void title()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 5);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // Kept outside the loop so an answer armed by a discard step is still in place when a
        // later load asks.
        std::unique_ptr<QuestionAnswerer> answer;
        for (const QString& step : steps) {
            if (step == u"cancel") {
                f.load(QString());
            } else if (step == u"fail") {
                MessageBoxCatcher message;
                f.load(f.dir.filePath(QStringLiteral("missing.zst")));
                // A failed load must tell the user.
                QVERIFY(message.seen());
            } else if (step == u"load") {
                f.load(f.statePath);
            } else if (step == u"other") {
                f.load(other);
            } else if (step == u"edit") {
                f.type("txtStr", QStringLiteral("42"));
            } else if (step == u"read-only") {
                // Owner read only, so the next save fails.
                QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));
            } else if (step == u"save") {
                // Catches any message the save shows, so a failing save does not leave a box open.
                MessageBoxCatcher message;
                f.action("mnuFileSave")->trigger();
            } else if (step == u"discard") {
                answer = std::make_unique<QuestionAnswerer>(QStringLiteral("&Discard"));
            }
        }
        QCOMPARE(f.window->windowHandle()->title(), shown);
        // The window-modified flag must agree with the title: set exactly when the expected title
        // has a star.
        QCOMPARE(f.window->isWindowModified(), shown.contains(u'*'));
    }

    // A file name is shown as it is, whatever characters it holds.
    void titleShowsTheNameAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Game.zst");
        QTest::newRow("spaces") << QStringLiteral("My Game (1).zs3");
        // Names holding [*] or %1 must show literally, not as a modified marker or as filled-in
        // arguments.
        QTest::newRow("title marker") << QStringLiteral("a[*]b.zs1");
        QTest::newRow("percent") << QStringLiteral("100%1 %2.zs2");
        QTest::newRow("non-ASCII") << QStringLiteral("\u00e9quipe \u30af.zs4");
    }
    void titleShowsTheNameAsItIs()
    {
        QFETCH(QString, name);
        EditorFixture f;
        const QString path = f.makeState(name, 9);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(f.window->loadFile(path));
        QCOMPARE(f.window->windowHandle()->title(), name + QStringLiteral(" - ") + Caption);
        f.type("txtVig", QStringLiteral("3"));
        QCOMPARE(f.window->windowHandle()->title(), name + QStringLiteral("* - ") + Caption);
        QCOMPARE(f.window->windowFilePath(), path);
    }

    // Which actions leave edits to save, and which only look.
    void whatCountsAsAnEdit_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("nothing") << QStringLiteral("nothing") << false;
        QTest::newRow("switching tabs") << QStringLiteral("tabs") << false;
        QTest::newRow("cancelled load") << QStringLiteral("cancel") << false;
        QTest::newRow("about") << QStringLiteral("about") << false;
        QTest::newRow("number box") << QStringLiteral("number") << true;
        QTest::newRow("name box") << QStringLiteral("name") << true;
        QTest::newRow("check box") << QStringLiteral("check") << true;
        QTest::newRow("gold button") << QStringLiteral("gold") << true;
        QTest::newRow("edit then save") << QStringLiteral("save") << false;
    }
    void whatCountsAsAnEdit()
    {
        QFETCH(QString, action);
        QFETCH(bool, unsaved);
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.load(f.statePath);
        QVERIFY(!f.window->hasUnsavedEdits());
        if (action == u"tabs") {
            for (int member : {3, 2, 4, 1})
                f.selectTab(member);
        } else if (action == u"cancel") {
            f.load(QString());
        } else if (action == u"about") {
            // Handles the About window the action opens, so the test goes on past it.
            onNextModal([](QDialog*) {});
            f.action("mnuFileAbout")->trigger();
        } else if (action == u"number") {
            f.type("txtAtk", QStringLiteral("500"));
        } else if (action == u"name") {
            f.type("txtName", QStringLiteral("Ann"));
        } else if (action == u"check") {
            QTest::mouseClick(f.find<QCheckBox>("chkAilments"), Qt::LeftButton);
        } else if (action == u"gold") {
            QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
        } else if (action == u"save") {
            f.type("txtAtk", QStringLiteral("500"));
            f.action("mnuFileSave")->trigger();
        }
        // Both the editor's record and the window's modified flag are checked, so they cannot
        // drift apart.
        QCOMPARE(f.window->hasUnsavedEdits(), unsaved);
        QCOMPARE(f.window->isWindowModified(), unsaved);
    }

    // Each answer to "Save changes?" on each way of replacing or closing the party.
    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("answer"); // a button's caption, or Escape
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saves");
        for (Route route : AllRoutes) {
            QTest::addRow("%s, save", routeName(route)) << route << QStringLiteral("&Save") << true << true;
            QTest::addRow("%s, discard", routeName(route)) << route << QStringLiteral("&Discard") << true << false;
            // Cancel and Escape both stop the route and save nothing.
            QTest::addRow("%s, cancel", routeName(route)) << route << QStringLiteral("Cancel") << false << false;
            QTest::addRow("%s, escape", routeName(route)) << route << QStringLiteral("Escape") << false << false;
        }
    }
    void unsavedEditsAreAskedAbout()
    {
        QFETCH(Route, route);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saves);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 8);
        // other goes into the recent list first; the fixture's state ends on screen.
        QVERIFY(showAndLoad(f, {other, f.statePath}));
        // One above the file's level, wrapping in quint8: 255 on disk gives 0, and level - 1 later
        // gives back 255, so the on-disk check holds either way.
        const quint8 level = quint8(levelOnDisk(f.statePath, 1) + 1);
        f.type("txtLevel", QString::number(level));
        const EditorState edited = f.window->editorState();
        // Taken before the route, so only chooser calls the route itself makes are compared.
        const int chooserAsked = f.chooser->asked;

        std::unique_ptr<QuestionAnswerer> answerer = answer == u"Escape"
            ? std::make_unique<QuestionAnswerer>(QuestionAnswerer::EscapeKey)
            : std::make_unique<QuestionAnswerer>(answer);
        take(f, route, other);

        const SeenMessageBox& question = answerer->question();
        // The question must name the file, offer exactly three buttons, default to Save, map
        // Escape to Cancel and close through the answer given.
        QVERIFY(question.seen);
        QCOMPARE(question.text, QStringLiteral("Save changes to game.zs1?"));
        QCOMPARE(question.buttons.size(), 3);
        for (const char* button : {"&Save", "&Discard", "Cancel"})
            QVERIFY2(question.buttons.contains(QString::fromUtf8(button)), button);
        QCOMPARE(question.defaultButton, QStringLiteral("&Save"));
        QCOMPARE(question.escapeButton, QStringLiteral("Cancel"));
        QVERIFY(question.closedByAnswer);

        // Only the Save answer writes the new level; otherwise the file keeps the old one.
        QCOMPARE(levelOnDisk(f.statePath, 1), saves ? level : quint8(level - 1));
        // other was made from seed 8, so matching randomStateImage(8) shows that no route wrote to
        // it.
        QCOMPARE(readFile(other), randomStateImage(8)); // never written
        if (route == Route::Load) // the open dialog comes after the question, and only if going on
            QCOMPARE(f.chooser->asked, chooserAsked + (goesOn ? 1 : 0));

        if (!goesOn) {
            // A stopped route leaves everything as it was: window shown, same file, same state,
            // still unsaved, the typed level in its box.
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->fileName(), f.statePath);
            QCOMPARE(f.window->editorState(), edited);
            QVERIFY(f.window->hasUnsavedEdits());
            QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(level));
        } else if (replacesTheParty(route)) {
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->fileName(), other);
            QVERIFY(!f.window->hasUnsavedEdits());
            // The window must hold the state read from other, with member 1 current, which is why
            // CurrentMember is set to 1 before comparing.
            EditorState onDisk;
            QVERIFY(LoadState(other, onDisk).ok());
            onDisk.CurrentMember = 1;
            QCOMPARE(f.window->editorState(), onDisk);
        } else {
            // Exit and Close that go on hide the window.
            QVERIFY(!f.window->isVisible());
        }
    }

    // Answering Save when the save fails: the message, then nothing else happens.
    void failedSaveStopsTheRoute_data()
    {
        QTest::addColumn<Route>("route");
        for (Route route : AllRoutes)
            QTest::newRow(routeName(route)) << route;
    }
    void failedSaveStopsTheRoute()
    {
        QFETCH(Route, route);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 8);
        QVERIFY(showAndLoad(f, {other, f.statePath}));
        f.type("txtLevel", QString::number(quint8(levelOnDisk(f.statePath, 1) + 1)));
        const EditorState edited = f.window->editorState();
        // Owner read only, so answering Save fails.
        QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));
        const int chooserAsked = f.chooser->asked;

        QuestionAnswerer answer(QStringLiteral("&Save"));
        MessageBoxCatcher message;
        take(f, route, other);

        QVERIFY(answer.asked());
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QStringLiteral("read-only")), qPrintable(message.text()));
        // stateImage is the fixture's file as first written, so equality shows the failed save
        // changed nothing.
        QCOMPARE(readFile(f.statePath), f.stateImage);
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->fileName(), f.statePath);
        QCOMPARE(f.window->editorState(), edited);
        QVERIFY(f.window->hasUnsavedEdits());
        // Load must not reach the open dialog once the save has failed.
        QCOMPARE(f.chooser->asked, chooserAsked);
    }

    // With nothing unsaved, every route goes straight on.
    void noQuestionWithoutEdits_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("before");
        for (Route route : AllRoutes) {
            QTest::addRow("%s, just loaded", routeName(route)) << route << QStringLiteral("loaded");
            QTest::addRow("%s, edited and saved", routeName(route)) << route << QStringLiteral("saved");
            QTest::addRow("%s, tabs switched", routeName(route)) << route << QStringLiteral("tabs");
        }
        // Recent has no nothing-loaded row: with nothing loaded, the recent list holds no other to
        // pick.
        QTest::newRow("load, nothing loaded") << Route::Load << QStringLiteral("nothing");
        QTest::newRow("exit, nothing loaded") << Route::Exit << QStringLiteral("nothing");
        QTest::newRow("close, nothing loaded") << Route::Close << QStringLiteral("nothing");
        QTest::newRow("drop, nothing loaded") << Route::Drop << QStringLiteral("nothing");
    }
    void noQuestionWithoutEdits()
    {
        QFETCH(Route, route);
        QFETCH(QString, before);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 8);
        QVERIFY(showAndLoad(f, before == u"nothing" ? QStringList() : QStringList{other, f.statePath}));
        if (before == u"saved") {
            f.type("txtDef", QStringLiteral("321"));
            f.action("mnuFileSave")->trigger();
        } else if (before == u"tabs") {
            for (int member : {4, 3, 2})
                f.selectTab(member);
        }
        // Kept to show that the route writes nothing to the state on screen.
        const QByteArray onDisk = readFile(f.statePath);

        QuestionAnswerer answer(QStringLiteral("&Discard")); // goes on should one come
        take(f, route, other);

        // No route may ask when nothing is unsaved, and the file stays as it was.
        QVERIFY(!answer.asked());
        QCOMPARE(readFile(f.statePath), onDisk);
        if (replacesTheParty(route))
            QCOMPARE(f.window->fileName(), other);
        else
            QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
