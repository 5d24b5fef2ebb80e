/*
 * Drives the main editor window through its file and gold commands as a user would, and checks the
 * window state, the dialogs and the exact bytes left on disk. Each test builds a fresh
 * EditorFixture, which gives a temporary state file, its original image, a scripted file chooser
 * and the window under test. QuestionAnswerer and MessageBoxCatcher stand ready before the command
 * that raises a question or message, and answer or record it. Data-driven tests share row
 * builders, and prepare reads the current row to put the chosen kind of file in place before a
 * load.
 */
#include "about/frmabout.h"
#include "files/guarded.h"
#include "forms/statefile.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"
#include "window/busycursor.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace SaveStates;

namespace {

// How the file work of a command ends.
enum class Outcome { Failure, OutOfMemory, OtherException, NotAnException };

} // namespace

// Needed so QTest::addColumn and QFETCH can carry Outcome values between the data function and the
// test.
Q_DECLARE_METATYPE(Outcome)

class TestEditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void loadEnablesAndShowsTheSelectedMember()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        QCOMPARE(f.chooser->asked, 1);
        QCOMPARE(f.window->fileName(), f.statePath);
        QVERIFY(f.action("mnuFileSave")->isEnabled());
        QVERIFY(f.find<QWidget>("picOptions")->isEnabled());
        // The first load selects member 1, whatever the file holds.
        QCOMPARE(f.window->editorState().CurrentMember, 1);
        EditorState onDisk;
        QVERIFY(LoadState(f.statePath, onDisk).ok());
        // The window's state matches a direct read of the file except for the selected member, so
        // only that field is set before comparing.
        onDisk.CurrentMember = 1;
        QCOMPARE(f.window->editorState(), onDisk);
        QVERIFY(!QGuiApplication::overrideCursor()); // the busy pointer is gone again
    }

    // From a loaded file to the saved bytes, as a user does it.
    void editAndSaveEndToEnd()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(2);
        f.type("txtName", QStringLiteral("Bob"));
        f.type("txtLevel", QStringLiteral("300"));
        f.type("txtExp", QStringLiteral("99999"));
        f.type("txtHPL", QStringLiteral("850"));
        f.type("txtHPR", QStringLiteral("-3"));
        f.selectTab(4);
        f.type("txtAtk", QStringLiteral("&H10"));
        f.type("txtLuck", QStringLiteral("2.5"));
        f.find<QCheckBox>("chkAilments")->setChecked(false);
        // The box is cleared first so this real click turns it on, going through the same path as
        // a user's click.
        QTest::mouseClick(f.find<QCheckBox>("chkAilments"), Qt::LeftButton);
        QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
        f.action("mnuFileSave")->trigger();

        QByteArray expected = f.stateImage;
        // Expected bytes start from the original image, and only the fields the edits touch are
        // patched, so any other change made by Save fails the comparison.
        const qint64 m2 = MemberPosition(2);
        // The name "Bob" as the editor stores it, ending in a zero byte.
        patch(expected, m2, bytesOf({194, 143, 130, 0}));
        // Level 300 is stored as 255, the largest value a single byte holds.
        patch(expected, m2 + 10, bytesOf({255}));
        // A negative HPR is written as zero.
        patch(expected, m2 + 12, bytesOf({0, 0}));       // HPR
        patch(expected, m2 + 14, bytesOf({0x52, 0x03})); // HPL 850
        // Exp 99999 is 0x01869F, written low byte first: 9F 86 01.
        patch(expected, m2 + 20, bytesOf({0x9F, 0x86, 0x01}));
        const qint64 m4 = MemberPosition(4);
        patch(expected, m4 + 9, bytesOf({0}));
        // Luck "2.5" is stored as 2.
        patch(expected, m4 + 28, bytesOf({2}));
        // Atk "&H10" is read as hexadecimal 0x10, so 16, stored in two bytes low first.
        patch(expected, m4 + 29, bytesOf({16, 0}));
        // Gold maxed out is 999,999, which is 0x0F423F written low byte first.
        patch(expected, 23604, bytesOf({0x3F, 0x42, 0x0F}));
        QCOMPARE(readFile(f.statePath), expected);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Saving does not touch the page: the boxes keep the user's text.
        QCOMPARE(f.find<QLineEdit>("txtLuck")->text(), QStringLiteral("2.5"));
    }

    void cancelledFirstLoadChangesNothing()
    {
        EditorFixture f;
        // The chooser hands back no path, so the load stops after asking once and the editor stays
        // in its empty starting state.
        QVERIFY(!f.load(QString()));
        QCOMPARE(f.chooser->asked, 1);
        QVERIFY(!f.action("mnuFileSave")->isEnabled());
        QVERIFY(!f.find<QWidget>("picOptions")->isEnabled());
        QCOMPARE(f.window->editorState(), EditorState());
    }

    void cancelledLaterLoadKeepsTheEdits()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.type("txtStr", QStringLiteral("99"));
        const EditorState edited = f.window->editorState();
        // A later load first asks about the unsaved edit. Discard is answered here, and the
        // chooser then returns nothing.
        QuestionAnswerer discard(QStringLiteral("&Discard"));
        QVERIFY(!f.load(QString()));
        QVERIFY(discard.asked());
        QCOMPARE(f.window->editorState(), edited);
        QCOMPARE(f.window->fileName(), f.statePath);
        QVERIFY(f.action("mnuFileSave")->isEnabled());
    }

    void failedFirstLoad_data() { addFailedLoadRows(); }

    // A failed first load reports and leaves the editor as it started.
    void failedFirstLoad()
    {
        QFETCH(QString, reason);
        EditorFixture f;
        // The bad file always gets a separate name, so a later-load failure cannot harm the
        // already loaded statePath.
        const QString path = f.dir.filePath(QStringLiteral("other.zs2"));
        QVERIFY(prepare(path));
        MessageBoxCatcher message;
        QVERIFY(!f.load(path));
        QVERIFY(message.seen());
        // The message must name the file in the platform's separator style and give the row's
        // reason.
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(path)) && message.text().contains(reason),
                 qPrintable(message.text()));
        QVERIFY(!f.action("mnuFileSave")->isEnabled());
        QVERIFY(!f.find<QWidget>("picOptions")->isEnabled());
        QCOMPARE(f.window->editorState(), EditorState());
        QVERIFY(f.window->fileName().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A failed load after a good one keeps the party, its edits and the file name.
    void failedLaterLoad()
    {
        QFETCH(QString, reason);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.selectTab(3);
        f.type("txtMag", QStringLiteral("123"));
        const EditorState edited = f.window->editorState();
        const QString path = f.dir.filePath(QStringLiteral("other.zs2"));
        QVERIFY(prepare(path));

        QuestionAnswerer discard(QStringLiteral("&Discard"));
        MessageBoxCatcher message;
        QVERIFY(!f.load(path));
        QVERIFY(discard.asked());
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(reason), qPrintable(message.text()));
        QCOMPARE(f.window->editorState(), edited);
        QCOMPARE(f.window->fileName(), f.statePath);
        QCOMPARE(f.find<QLineEdit>("txtMag")->text(), QStringLiteral("123"));
        QVERIFY(f.action("mnuFileSave")->isEnabled());

        // Save still writes to the file that was loaded.
        f.action("mnuFileSave")->trigger();
        QCOMPARE(quint8(readFile(f.statePath).at(Layout::ZsnesMemberAt(3) + 27)), quint8(123));
    }
    void failedLaterLoad_data() { addFailedLoadRows(); }

    void keyboardShortcuts()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QWidget* w = f.window.get();

        // Save is off before any load, so Ctrl+S must leave the file byte for byte as it was.
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); // Save is off before a load
        QCOMPARE(readFile(f.statePath), f.stateImage);

        f.chooser->next = f.statePath;
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.chooser->asked, 1);
        QVERIFY(f.find<QWidget>("picOptions")->isEnabled());

        f.type("txtLevel", QStringLiteral("77"));
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // Level is the byte at offset 10 of the member's record.
        QCOMPARE(quint8(readFile(f.statePath).at(Layout::ZsnesMemberAt(1) + 10)), quint8(77));

        bool aboutOpened = false;
        // The about dialog is modal, so it is seen through the next-modal hook rather than after
        // keyClick returns.
        onNextModal([&](QDialog* dialog) { aboutOpened = qobject_cast<frmAbout*>(dialog); });
        QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(aboutOpened);
    }

    void goldToggle()
    {
        EditorFixture f;
        auto* gold = f.find<QPushButton>("cmdGold");
        QVERIFY(f.load(f.statePath));
        QTest::mouseClick(gold, Qt::LeftButton);
        // The first click turns the choice on, the next turns it off, so the caption alternates
        // between OK and NO.
        QCOMPARE(gold->text(), QStringLiteral("&Max Out Gold - OK"));
        QTest::mouseClick(gold, Qt::LeftButton);
        QCOMPARE(gold->text(), QStringLiteral("&Max Out Gold - NO"));
        QTest::mouseClick(gold, Qt::LeftButton);
        QCOMPARE(gold->text(), QStringLiteral("&Max Out Gold - OK"));
        // Only Save writes the gold.
        QCOMPARE(readFile(f.statePath), f.stateImage); // the toggle itself writes nothing
    }

    void goldAccessKeyOnlyWhileThePageIsEnabled()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* gold = f.find<QPushButton>("cmdGold");
        // An access key presses the button after a short animation.
        QTest::keyClick(f.window.get(), Qt::Key_M, Qt::AltModifier);
        // A press that should have no effect cannot be awaited, so the test waits out the access
        // key's animation before checking that the caption is unchanged.
        QTest::qWait(300);
        // Before a load the page is disabled, so Alt+M reaches no button.
        QCOMPARE(gold->text(), QStringLiteral("&Max Out Gold - NO"));
        QVERIFY(f.load(f.statePath));
        QTest::keyClick(f.window.get(), Qt::Key_M, Qt::AltModifier);
        // Once a state is loaded, the same key toggles the button after the animation, hence QTRY.
        QTRY_COMPARE(gold->text(), QStringLiteral("&Max Out Gold - OK"));
        // Either caption keeps the access key.
        QTest::keyClick(f.window.get(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(gold->text(), QStringLiteral("&Max Out Gold - NO"));
    }

    void savesWithGoldOnBothWriteIt()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
        f.action("mnuFileSave")->trigger();
        QByteArray image = readFile(f.statePath);
        QCOMPARE(image.mid(23603, 3), bytesOf({0x3F, 0x42, 0x0F}));
        // Zeroing the gold on disk checks that the choice stays on after the first Save, so the
        // second Save writes 999,999 again.
        patch(image, 23604, bytesOf({0, 0, 0})); // gold spent in the game meanwhile
        QVERIFY(writeFile(f.statePath, image));
        f.action("mnuFileSave")->trigger();
        QCOMPARE(readFile(f.statePath).mid(23603, 3), bytesOf({0x3F, 0x42, 0x0F}));
    }

    // The gold choice lasts over loads: a state opened while it is on, whose gold
    // is not 999,999 yet, has a change to save, shown in the title and asked about
    // on closing like any edit.
    void goldChoiceMarksTheNextState()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(f.load(f.statePath));
        QTest::mouseClick(f.find<QPushButton>("cmdGold"), Qt::LeftButton);
        f.action("mnuFileSave")->trigger();
        // The file now holds 999,999, so the gold choice leaves nothing unsaved.
        QVERIFY(!f.window->isWindowModified()); // it holds 999,999 now

        // The second argument to makeState is passed as the fixture defines it. The check below
        // only makes sure this state's gold differs from 999,999.
        const QString next = f.makeState(QStringLiteral("next.zs1"), 9);
        QVERIFY(readFile(next).mid(Layout::ZsnesGoldAt, 3) != bytesOf({0x3F, 0x42, 0x0F}));
        f.chooser->next = next;
        f.action("mnuFileLoad")->trigger();
        QCOMPARE(f.window->fileName(), next);
        // The gold choice is still on and this state's gold differs, so the window counts it as
        // modified straight after the load.
        QVERIFY(f.window->isWindowModified());
        // "[*]" is where Qt shows the modified mark in a window title.
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("next.zs1[*]")));

        // Answering Save on close writes the pending gold into next.zs1 before the window hides.
        QuestionAnswerer save(QStringLiteral("&Save"));
        f.window->close();
        QVERIFY(save.asked());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(readFile(next).mid(Layout::ZsnesGoldAt, 3), bytesOf({0x3F, 0x42, 0x0F}));

        // Back to a state that holds 999,999 already: nothing to save there.
        f.window->show();
        QVERIFY(f.load(f.statePath));
        // statePath already holds 999,999 from the earlier Save, so loading it leaves nothing to
        // save.
        QVERIFY(!f.window->isWindowModified());
    }

    void saveWithGoldOffLeavesTheFileAsItWas()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.action("mnuFileSave")->trigger();
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    void failedSaveKeepsTheEditsAndCanBeRetried()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.type("txtInt", QStringLiteral("200"));
        const EditorState edited = f.window->editorState();
        // With only the owner's read permission, the write fails, and the message must say why.
        QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));

        MessageBoxCatcher message;
        f.action("mnuFileSave")->trigger();
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(f.statePath)), qPrintable(message.text()));
        QVERIFY(message.text().contains(QStringLiteral("read-only")));
        QCOMPARE(readFile(f.statePath), f.stateImage);
        QCOMPARE(f.window->editorState(), edited);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Restoring write permission shows the kept edits can be saved on a second try. Int is at
        // offset 33 of member 1.
        QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        f.action("mnuFileSave")->trigger();
        QCOMPARE(quint8(readFile(f.statePath).at(Layout::ZsnesMemberAt(1) + 33)), quint8(200));
    }

    // The emulator saved into the slot after the load: Save asks before it puts the
    // loaded party back over the game's newer one.
    void saveAfterTheFileChangedOnDisk_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("overwrites");
        // Escape must act like Cancel, since the dialog's escape button is Cancel.
        QTest::newRow("Overwrite") << Answer::Overwrite << true;
        QTest::newRow("Cancel") << Answer::Cancel << false;
        QTest::newRow("Escape") << Answer::Escape << false;
    }
    void saveAfterTheFileChangedOnDisk()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, overwrites);
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.type("txtStr", QStringLiteral("99"));
        const EditorState edited = f.window->editorState();

        // One byte inside the party block and one outside it are changed, so an overwrite can be
        // seen to take only the party from the editor.
        constexpr qsizetype OtherMembersLevel = Layout::ZsnesMemberAt(2) + 10;
        constexpr qsizetype OutsideTheParty = 4999;
        QByteArray byTheGame = f.stateImage;
        // Bitwise NOT always yields a different byte, whatever the original value.
        byTheGame[OtherMembersLevel] = char(~byTheGame[OtherMembersLevel]);
        byTheGame[OutsideTheParty] = char(~byTheGame[OutsideTheParty]);
        QVERIFY(writeFile(f.statePath, byTheGame));

        // answerWith builds an answerer for the row's Answer before Save, so the question is
        // answered as soon as it appears.
        const std::unique_ptr<QuestionAnswerer> question = answerWith(answer);
        f.action("mnuFileSave")->trigger();
        QVERIFY(question->asked());
        QCOMPARE(question->question().text,
                 QStringLiteral("game.zs1 has changed on disk since it was loaded (the emulator may have saved "
                                "into this slot)."));
        // Sorting makes the check independent of the platform's button order.
        QStringList buttons = question->question().buttons; // in the order the platform lays them out
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Overwrite"), QStringLiteral("Cancel")}));
        QCOMPARE(question->question().defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(question->question().escapeButton, QStringLiteral("Cancel"));
        QVERIFY(!QGuiApplication::overrideCursor());

        // Cancel and Escape leave the game's bytes on disk and keep the edit pending.
        if (!overwrites) {
            QCOMPARE(readFile(f.statePath), byTheGame);
            QCOMPARE(f.window->editorState(), edited);
            QVERIFY(f.window->hasUnsavedEdits());
            return;
        }
        // Worked case: member 2's level goes back to the loaded value, byte 4999 keeps the game's
        // flipped value, and Str gets the typed 99.
        QByteArray expected = byTheGame; // the editor's party, the game's other bytes
        expected[OtherMembersLevel] = f.stateImage[OtherMembersLevel];
        patch(expected, PartyBlockPosition + 23, bytesOf({99}));
        QCOMPARE(readFile(f.statePath), expected);
        QVERIFY(!f.window->hasUnsavedEdits());
    }

    // Saving on the way out stops the way out when the user keeps the game's state.
    void exitStaysWhenTheChangedFileIsKept()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(f.load(f.statePath));
        f.type("txtVig", QStringLiteral("5"));
        QByteArray byTheGame = f.stateImage;
        // Any byte change makes the file differ from the one that was loaded, which triggers the
        // changed-on-disk question.
        patch(byTheGame, 7572 + 10, bytesOf({1}));
        QVERIFY(writeFile(f.statePath, byTheGame));

        // Two questions come up: saving on exit is answered Save, and the changed-file question is
        // answered Cancel, which keeps the game's state and stops the exit.
        QuestionAnswerer save(QStringLiteral("&Save"));
        QuestionAnswerer keep(QStringLiteral("Cancel"));
        f.action("mnuFileExit")->trigger();
        QVERIFY(save.asked());
        QVERIFY(keep.asked());
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->hasUnsavedEdits());
        QCOMPARE(readFile(f.statePath), byTheGame);
    }

    // What took the state's place since the load is refused with its reason, and
    // left as it is; the edits stay for another try.
    void saveRefusesWhatReplacedTheState()
    {
        EditorFixture f;
        QVERIFY(f.load(f.statePath));
        f.type("txtWis", QStringLiteral("8"));
        const EditorState edited = f.window->editorState();
        // The state file is replaced by a Zstandard archive. Save must refuse to write over it and
        // leave it untouched.
        const QByteArray zstandard = zstandardArchive(300000);
        QVERIFY(writeFile(f.statePath, zstandard));

        MessageBoxCatcher message;
        f.action("mnuFileSave")->trigger();
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(f.statePath))
                     && message.text().contains(QStringLiteral("is a Zstandard archive, not a save state")),
                 qPrintable(message.text()));
        QCOMPARE(readFile(f.statePath), zstandard);
        QCOMPARE(f.window->editorState(), edited);
        QVERIFY(f.window->hasUnsavedEdits());
    }

    // Whatever the file work throws comes back as a message, with the busy pointer
    // gone: nothing reaches the event loop.
    void fileCommandBoundary_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        // Each row makes the guarded work end in a different way. The expected text shows the
        // message each ending gives for the path "x".
        QTest::newRow("a failure") << Outcome::Failure << "Cannot open \"x\": it is a folder, not a state file.";
        QTest::newRow("out of memory") << Outcome::OutOfMemory << "Cannot open \"x\": there is not enough memory.";
        QTest::newRow("another exception")
            << Outcome::OtherException << "Cannot open \"x\": an unexpected error occurred (broken).";
        QTest::newRow("not an exception class")
            << Outcome::NotAnException << "Cannot open \"x\": an unexpected error occurred.";
    }
    void fileCommandBoundary()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        bool busyWhileWorking = false;
        // whileBusy shows the busy pointer around GuardedCommand, which turns the work's result or
        // exception into a FileResult. The pointer must be set during the work and cleared
        // afterwards, even when the work throws.
        const FileResult result = whileBusy([&] {
            return GuardedCommand(FileCommand::Open, QStringLiteral("x"), [&]() -> FileResult {
            busyWhileWorking = QGuiApplication::overrideCursor() != nullptr;
            switch (outcome) {
            case Outcome::Failure:
                return FileResult::failure(FileCommand::Open, QStringLiteral("x"), SaveStates::Problems::Folder{});
            case Outcome::OutOfMemory: throw std::bad_alloc();
            case Outcome::OtherException: throw std::runtime_error("broken");
            // Throwing an int checks the catch for values that are not std::exception, which carry
            // no detail text.
            case Outcome::NotAnException: throw 42;
            }
            // Every enum value returns or throws above, so control never reaches here. This keeps
            // the lambda from ending without a return.
            Q_UNREACHABLE();
            });
        });
        QVERIFY(busyWhileWorking);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(result.message(), message);
    }

    void exitWithDiscardWritesNothing()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(f.load(f.statePath));
        f.type("txtStr", QStringLiteral("1"));
        QuestionAnswerer discard(QStringLiteral("&Discard"));
        f.action("mnuFileExit")->trigger();
        QVERIFY(discard.asked());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    void aboutIsModalAndCentredEachTime()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QList<QRect> places;
        for (int time = 0; time < 2; ++time) {
            bool seen = false;
            onNextModal([&](QDialog* dialog) {
                // The dialog must be a frmAbout, modal and parented to the main window. Its
                // geometry is recorded while it is open.
                seen = qobject_cast<frmAbout*>(dialog) && dialog->isModal() && dialog->parentWidget() == f.window.get();
                places << dialog->geometry();
            });
            f.action("mnuFileAbout")->trigger(); // returns when the window is closed
            QVERIFY(seen);
        }
        QCOMPARE(places.size(), 2);
        QCOMPARE(places[0], places[1]);
        // A tolerance of 2 pixels allows for rounding when the window and dialog sizes differ by
        // an odd number.
        QVERIFY((places[0].center() - f.window->geometry().center()).manhattanLength() <= 2);
        // No frmAbout remains as a child after closing, so the closed dialog has been deleted.
        QVERIFY(!f.window->findChild<frmAbout*>()); // closed means gone
    }

private:
    // Rows shared by failedFirstLoad and failedLaterLoad: the kind of file, its bytes when it is a
    // plain file, and a part of the text the error message must contain.
    static void addFailedLoadRows()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray zstandard = zstandardArchive(9000);
        QTest::newRow("missing") << FileKind::Missing << QByteArray() << "there is no such file";
        QTest::newRow("folder") << FileKind::Folder << QByteArray() << "folder";
        // A 7000-byte image is too short to be a state, and the message reports the actual length.
        QTest::newRow("too short") << FileKind::Bytes << randomStateImage(31, 7000) << "only 7000 bytes";
        QTest::newRow("zstandard archive") << FileKind::Bytes << zstandard << "is a Zstandard archive, not a save state";
        QTest::newRow("pipe") << FileKind::Pipe << QByteArray() << "is not a regular file";
    }

    // Puts the row's kind of file where the test loads it from; false when that failed.
    [[nodiscard]] static bool prepare(const QString& path)
    {
        // QFETCH reads the current data row, so prepare works only when called from a running
        // data-driven test.
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        return putAt(path, kind, content);
    }
};

QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
