// The window's title, its record of unsaved edits, and the question it asks
// before anything would throw those edits away.
#include "forms/statefile.h"
#include "tests/support/editorfacts.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTest>
#include <QWindow>

#include <algorithm>

using namespace SaveStates;
using namespace Qt::StringLiterals;

namespace {

const QString& Caption = WindowCaption;

// The ways the party on screen can be replaced or closed.
enum class Route { Load, Exit, Close, Drop, Recent };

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

constexpr Route AllRoutes[] = {Route::Load, Route::Exit, Route::Close, Route::Drop, Route::Recent};

bool replacesTheParty(Route route)
{
    return route == Route::Load || route == Route::Drop || route == Route::Recent;
}

// Takes a route as the user does, other being the state that Load, a drop or
// Open Recent opens (it must be in the recent list for the last).
void take(EditorFixture& f, Route route, const QString& other)
{
    switch (route) {
    case Route::Load:
        static_cast<void>(f.load(other)); // where it led is what the test checks
        break;
    case Route::Exit:
        f.action("mnuFileExit")->trigger();
        break;
    case Route::Close: // the close box
        f.window->windowHandle()->close();
        break;
    case Route::Drop: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QVERIFY(f.drag(f.window->centralWidget(), data, Qt::CopyAction, true).accepted);
        QCoreApplication::processEvents(); // the drop opens its file once it is over
        break;
    }
    case Route::Recent:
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
    return QTest::qWaitForWindowExposed(f.window.get())
        && std::all_of(states.cbegin(), states.cend(), [&](const QString& state) { return f.window->loadFile(state); });
}

quint8 levelOnDisk(const QString& path, int member)
{
    return quint8(readFile(path).at(Layout::ZsnesMemberAt(member) + 10));
}

// "Save changes?", as every way out of the edits asks it.
void verifySaveChangesQuestion(const SeenMessageBox& question)
{
    QVERIFY(question.seen);
    QCOMPARE(question.text, QStringLiteral("Save changes to game.zs1?"));
    QCOMPARE(question.buttons.size(), 3);
    for (const char* button : {"&Save", "&Discard", "Cancel"})
        QVERIFY2(question.buttons.contains(QString::fromUtf8(button)), button);
    QCOMPARE(question.defaultButton, QStringLiteral("&Save"));
    QCOMPARE(question.escapeButton, QStringLiteral("Cancel"));
    QVERIFY(question.closedByAnswer);
}

// The steps of a session whose title a test checks.
enum class Step {
    CancelLoad,    // File > Load, the dialog cancelled
    FailLoad,      // File > Load of a state that is not there
    Load,          // File > Load of the fixture's state
    LoadOther,     // File > Load of another state
    Edit,          // typing into a box
    MakeReadOnly,  // the state loses its write permission
    Save,          // File > Save, whatever it says
    AnswerDiscard, // the next "Save changes?" is answered Discard
};

// What a test does after loading a state, before it looks at the unsaved edits.
enum class Action { Nothing, SwitchTabs, CancelLoad, OpenAbout, NumberBox, NameBox, CheckBox, GoldButton, EditThenSave };

// What happened before a route is taken.
enum class Before { NothingLoaded, JustLoaded, EditedAndSaved, TabsSwitched };

// The app's own session manager, which the desktop's logging out hands to the
// window.
QSessionManager* sessionManager()
{
    return qGuiApp->findChild<QSessionManager*>();
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Before)

class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    // The title as the window system shows it, after each step of a session.
    void title_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("shown");
        const QString loaded = QStringLiteral("game.zs1 - ") + Caption;
        const QString edited = QStringLiteral("game.zs1* - ") + Caption;
        using S = Step;
        QTest::newRow("at start") << QList<Step>{} << Caption;
        QTest::newRow("load cancelled") << QList<Step>{S::CancelLoad} << Caption;
        QTest::newRow("load failed") << QList<Step>{S::FailLoad} << Caption;
        QTest::newRow("loaded") << QList<Step>{S::Load} << loaded;
        QTest::newRow("edited") << QList<Step>{S::Load, S::Edit} << edited;
        QTest::newRow("saved") << QList<Step>{S::Load, S::Edit, S::Save} << loaded;
        QTest::newRow("save failed") << QList<Step>{S::Load, S::Edit, S::MakeReadOnly, S::Save} << edited;
        QTest::newRow("loaded again") << QList<Step>{S::Load, S::Edit, S::AnswerDiscard, S::Load} << loaded;
        QTest::newRow("other failed") << QList<Step>{S::Load, S::Edit, S::AnswerDiscard, S::FailLoad} << edited;
        QTest::newRow("other loaded") << QList<Step>{S::Load, S::LoadOther} << QStringLiteral("other.zs2 - ") + Caption;
    }
    void title()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, shown);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 5);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        std::unique_ptr<QuestionAnswerer> answer;
        for (Step step : steps) {
            switch (step) {
            case Step::CancelLoad:
                QVERIFY(!f.load(QString()));
                break;
            case Step::FailLoad: {
                MessageBoxCatcher message;
                QVERIFY(!f.load(f.dir.filePath(QStringLiteral("missing.zst"))));
                QVERIFY(message.seen());
                break;
            }
            case Step::Load:
                QVERIFY(f.load(f.statePath));
                break;
            case Step::LoadOther:
                QVERIFY(f.load(other));
                break;
            case Step::Edit:
                f.type("txtStr", QStringLiteral("42"));
                QCOMPARE(f.window->editorState().Party(1).Str, quint8(42));
                break;
            case Step::MakeReadOnly:
                QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));
                break;
            case Step::Save: {
                MessageBoxCatcher message; // the message of a save that fails
                f.action("mnuFileSave")->trigger();
                break;
            }
            case Step::AnswerDiscard:
                answer = answerWith(Answer::Discard);
                break;
            }
        }
        if (answer)
            QVERIFY(answer->asked());
        QCOMPARE(f.window->windowHandle()->title(), shown);
        QCOMPARE(f.window->isWindowModified(), shown.contains(u'*'));
    }

    // A file name is shown as it is, whatever characters it holds.
    void titleShowsTheNameAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Game.zst");
        QTest::newRow("spaces") << QStringLiteral("My Game (1).zs3");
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
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("nothing") << Action::Nothing << false;
        QTest::newRow("switching tabs") << Action::SwitchTabs << false;
        QTest::newRow("cancelled load") << Action::CancelLoad << false;
        QTest::newRow("about") << Action::OpenAbout << false;
        QTest::newRow("number box") << Action::NumberBox << true;
        QTest::newRow("name box") << Action::NameBox << true;
        QTest::newRow("check box") << Action::CheckBox << true;
        QTest::newRow("gold button") << Action::GoldButton << true;
        QTest::newRow("edit then save") << Action::EditThenSave << false;
    }
    void whatCountsAsAnEdit()
    {
        QFETCH(Action, action);
        QFETCH(bool, unsaved);
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(f.load(f.statePath));
        switch (action) {
        case Action::Nothing:
            break;
        case Action::SwitchTabs:
            for (int member : {3, 2, 4, 1})
                f.selectTab(member);
            QCOMPARE(f.window->editorState().CurrentMember, 1);
            break;
        case Action::CancelLoad:
            QVERIFY(!f.load(QString()));
            QCOMPARE(f.chooser->asked, 2);
            break;
        case Action::OpenAbout: {
            bool opened = false;
            onNextModal([&](QDialog*) { opened = true; });
            f.action("mnuFileAbout")->trigger();
            QVERIFY(opened);
            break;
        }
        case Action::NumberBox:
            f.type("txtAtk", QStringLiteral("500"));
            QCOMPARE(f.window->editorState().Party(1).Atk, qint16(500));
            break;
        case Action::NameBox:
            f.type("txtName", QStringLiteral("Ann"));
            QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("Ann"));
            break;
        case Action::CheckBox: {
            auto* box = f.find<QCheckBox>("chkAilments");
            const bool checked = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->isChecked(), !checked);
            break;
        }
        case Action::GoldButton:
            QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
            QCOMPARE(f.find<QPushButton>("cmdGold")->text(), QStringLiteral("&Max Out Gold - OK"));
            break;
        case Action::EditThenSave:
            f.type("txtAtk", QStringLiteral("500"));
            f.action("mnuFileSave")->trigger();
            QCOMPARE(readFile(f.statePath).mid(Layout::ZsnesMemberAt(1) + 29, 2), bytesOf({0xF4, 0x01}));
            break;
        }
        QCOMPARE(f.window->hasUnsavedEdits(), unsaved);
        QCOMPARE(f.window->isWindowModified(), unsaved);
    }

    // Each answer to "Save changes?" on each way of replacing or closing the party.
    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saves");
        for (Route route : AllRoutes) {
            QTest::addRow("%s, save", routeName(route)) << route << Answer::Save << true << true;
            QTest::addRow("%s, discard", routeName(route)) << route << Answer::Discard << true << false;
            QTest::addRow("%s, cancel", routeName(route)) << route << Answer::Cancel << false << false;
            QTest::addRow("%s, escape", routeName(route)) << route << Answer::Escape << false << false;
        }
    }
    void unsavedEditsAreAskedAbout()
    {
        QFETCH(Route, route);
        QFETCH(Answer, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saves);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 8);
        QVERIFY(showAndLoad(f, {other, f.statePath}));
        const quint8 level = quint8(levelOnDisk(f.statePath, 1) + 1);
        f.type("txtLevel", QString::number(level));
        const EditorState edited = f.window->editorState();
        const int chooserAsked = f.chooser->asked;

        const std::unique_ptr<QuestionAnswerer> answerer = answerWith(answer);
        take(f, route, other);

        verifySaveChangesQuestion(answerer->question());
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(levelOnDisk(f.statePath, 1), saves ? level : quint8(level - 1));
        QCOMPARE(readFile(other), randomStateImage(8)); // never written
        if (route == Route::Load) // the open dialog comes after the question, and only if going on
            QCOMPARE(f.chooser->asked, chooserAsked + (goesOn ? 1 : 0));

        if (!goesOn) {
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->fileName(), f.statePath);
            QCOMPARE(f.window->editorState(), edited);
            QVERIFY(f.window->hasUnsavedEdits());
            QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(level));
        } else if (replacesTheParty(route)) {
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->fileName(), other);
            QVERIFY(!f.window->hasUnsavedEdits());
            EditorState onDisk;
            QVERIFY(LoadState(other, onDisk).ok());
            onDisk.CurrentMember = 1;
            QCOMPARE(f.window->editorState(), onDisk);
        } else {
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
        QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));
        const int chooserAsked = f.chooser->asked;

        QuestionAnswerer answer(QStringLiteral("&Save"));
        MessageBoxCatcher message;
        take(f, route, other);
        if (QTest::currentTestFailed()) // the route itself could not be taken
            return;

        QVERIFY(answer.asked());
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QStringLiteral("read-only")), qPrintable(message.text()));
        QCOMPARE(readFile(f.statePath), f.stateImage);
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->fileName(), f.statePath);
        QCOMPARE(f.window->editorState(), edited);
        QVERIFY(f.window->hasUnsavedEdits());
        QCOMPARE(f.chooser->asked, chooserAsked);
    }

    // With nothing unsaved, every route goes straight on.
    void noQuestionWithoutEdits_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Before>("before");
        for (Route route : AllRoutes) {
            QTest::addRow("%s, just loaded", routeName(route)) << route << Before::JustLoaded;
            QTest::addRow("%s, edited and saved", routeName(route)) << route << Before::EditedAndSaved;
            QTest::addRow("%s, tabs switched", routeName(route)) << route << Before::TabsSwitched;
        }
        QTest::newRow("load, nothing loaded") << Route::Load << Before::NothingLoaded;
        QTest::newRow("exit, nothing loaded") << Route::Exit << Before::NothingLoaded;
        QTest::newRow("close, nothing loaded") << Route::Close << Before::NothingLoaded;
        QTest::newRow("drop, nothing loaded") << Route::Drop << Before::NothingLoaded;
    }
    void noQuestionWithoutEdits()
    {
        QFETCH(Route, route);
        QFETCH(Before, before);
        EditorFixture f;
        const QString other = f.makeState(QStringLiteral("other.zs2"), 8);
        switch (before) {
        case Before::NothingLoaded:
            QVERIFY(showAndLoad(f, {}));
            break;
        case Before::JustLoaded:
            QVERIFY(showAndLoad(f, {other, f.statePath}));
            break;
        case Before::EditedAndSaved:
            QVERIFY(showAndLoad(f, {other, f.statePath}));
            f.type("txtDef", QStringLiteral("321"));
            f.action("mnuFileSave")->trigger();
            QCOMPARE(readFile(f.statePath).mid(Layout::ZsnesMemberAt(1) + 31, 2), bytesOf({0x41, 0x01}));
            break;
        case Before::TabsSwitched:
            QVERIFY(showAndLoad(f, {other, f.statePath}));
            for (int member : {4, 3, 2})
                f.selectTab(member);
            QCOMPARE(f.window->editorState().CurrentMember, 2);
            break;
        }
        const QByteArray onDisk = readFile(f.statePath);

        QuestionAnswerer answer(QStringLiteral("&Discard")); // goes on should one come
        take(f, route, other);
        if (QTest::currentTestFailed()) // the route itself could not be taken
            return;

        QVERIFY(!answer.asked());
        QCOMPARE(readFile(f.statePath), onDisk);
        if (replacesTheParty(route))
            QCOMPARE(f.window->fileName(), other);
        else
            QVERIFY(!f.window->isVisible());
    }

    // Logging out with unsaved edits asks as closing the window does; Cancel (or
    // Escape) keeps the desktop session going. The window stays as it was: the
    // session, not the editor, ends the program.
    void sessionEndAsks_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("sessionEnds");
        QTest::addColumn<bool>("saves");
        QTest::newRow("save") << Answer::Save << true << true;
        QTest::newRow("discard") << Answer::Discard << true << false;
        QTest::newRow("cancel") << Answer::Cancel << false << false;
        QTest::newRow("escape") << Answer::Escape << false << false;
    }
    void sessionEndAsks()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, sessionEnds);
        QFETCH(bool, saves);
        EditorFixture f;
        QVERIFY(showAndLoad(f, {f.statePath}));
        const quint8 level = quint8(levelOnDisk(f.statePath, 1) + 1);
        f.type("txtLevel", QString::number(level));
        const EditorState edited = f.window->editorState();

        const std::unique_ptr<QuestionAnswerer> answerer = answerWith(answer);
        QCOMPARE(f.window->endSession(true), sessionEnds);

        verifySaveChangesQuestion(answerer->question());
        QCOMPARE(levelOnDisk(f.statePath, 1), saves ? level : quint8(level - 1));
        QCOMPARE(f.window->hasUnsavedEdits(), !saves);
        EditorState expected = edited; // the party stays; a save also records the file it wrote
        if (saves) {
            QVERIFY_LOADS(f.statePath, expected);
            QCOMPARE(expected.Party(1).Level, level);
        }
        QCOMPARE(f.window->editorState(), expected);
        QVERIFY(f.window->isVisible());
    }

    void sessionEndWithoutEditsAsksNothing()
    {
        EditorFixture f;
        QVERIFY(showAndLoad(f, {f.statePath}));
        f.selectTab(3);
        QuestionAnswerer answer(QStringLiteral("Cancel")); // keeps the session should one come
        QVERIFY(f.window->endSession(true));
        QVERIFY(!answer.asked());
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    // The desktop's own request, through the app's session manager, which here (as
    // when the session ends without a person at the screen) allows no question:
    // the edits are saved, as a save that refuses a file the emulator changed.
    void sessionEndWithNobodyToAsk_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("changedOnDisk");
        QTest::addColumn<bool>("saves");
        QTest::newRow("edited") << true << false << true;
        QTest::newRow("edited, the emulator saved meanwhile") << true << true << false;
        QTest::newRow("nothing edited") << false << false << false;
    }
    void sessionEndWithNobodyToAsk()
    {
        QFETCH(bool, edited);
        QFETCH(bool, changedOnDisk);
        QFETCH(bool, saves);
        QSessionManager* session = sessionManager();
        QVERIFY(session);
        QVERIFY(!session->allowsInteraction());
        EditorFixture f;
        QVERIFY(showAndLoad(f, {f.statePath}));
        if (edited) {
            f.type("txtInt", QStringLiteral("77"));
            QVERIFY(f.window->hasUnsavedEdits());
        }
        QByteArray before = f.stateImage;
        if (changedOnDisk) {
            patch(before, MemberPosition(2) + 10, bytesOf({quint8(~quint8(before[MemberPosition(2) + 9]))}));
            QVERIFY(writeFile(f.statePath, before));
        }

        QuestionAnswerer answer(QStringLiteral("Cancel")); // there must be none
        MessageBoxCatcher message;                       // nor a message
        emit qGuiApp->commitDataRequest(*session);

        QVERIFY(!answer.asked());
        QVERIFY(!message.seen());
        QByteArray expected = before;
        if (saves)
            patch(expected, MemberPosition(1) + 33, bytesOf({77}));
        QCOMPARE(differingPositions(readFile(f.statePath), expected), QString());
        QCOMPARE(f.window->hasUnsavedEdits(), edited && !saves);
        QVERIFY(f.window->isVisible());
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
