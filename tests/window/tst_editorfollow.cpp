// The open state followed while an emulator saves into its slot: the page shows
// what the emulator wrote once the write is over, edits are never replaced without
// the player's answer, and a state that disappears is said to be gone.
#include "forms/statefile.h"
#include "openstate/openstate.h"
#include "openstate/statewatcher.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include <cstdio>

using namespace SaveStates;

namespace {

// Waits on the watcher, which reads a change only after it settled; on a busy
// machine that can take a while, and a pass comes far sooner.
constexpr int Patience = 15000;

// The boxes the tests read and type into.
const char* const LevelBox = layoutOf(MemberField::Level).box;
const char* const StrBox = layoutOf(MemberField::Str).box;

enum class Form { Zsnes, RetroArchCompressed };

// A state whose members have the levels mark + 1 to mark + 4: the page's level box
// tells which state and which member it shows.
QByteArray stateOf(Form form, int mark)
{
    QByteArray ram = EmulatorStates::workRam(7);
    for (int member = 1; member <= MemberCount; ++member)
        ram[Layout::MemberInWorkRam(member) + layoutOf(MemberField::Level).offset] =
            char(mark + member);
    switch (form) {
    case Form::Zsnes:
        return EmulatorStates::zsnesState(ram, 7);
    case Form::RetroArchCompressed:
        return EmulatorStates::retroArchCompressed(EmulatorStates::retroArchContainer(
            {{"MEM ", EmulatorStates::bsnesMercuryState(ram, EmulatorStates::Profile::Balanced, 8192, 7)}}));
    }
    return {};
}

// A member's strength in every state of stateOf(), from the same work RAM.
int strengthOf(int member)
{
    return quint8(EmulatorStates::workRam(7).at(Layout::MemberInWorkRam(member) + layoutOf(MemberField::Str).offset));
}

QString slotName(Form form)
{
    return form == Form::Zsnes ? QStringLiteral("game.zs1") : QStringLiteral("game.state1");
}

enum class Write { InPlace, RenameOver };

// Writes a slot as an emulator does, in pieces with the event loop running after
// each, so that the editor gets a notice for each: in place (the file cut to
// nothing and written again), or as a new file renamed over the old one.
class SlotWriter
{
public:
    SlotWriter(QString path, Write how)
        : m_path(std::move(path)), m_how(how),
          m_file(how == Write::InPlace ? m_path : m_path + QStringLiteral(".new"))
    {
    }

    // Writes the first part bytes of a state and stops there, as a writer caught
    // in the middle.
    bool begin(const QByteArray& bytes, qsizetype part)
    {
        m_bytes = bytes;
        m_written = 0;
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) && writeUpTo(part);
    }
    // The rest, and for a rename the new file put in the slot's place.
    bool finish()
    {
        if (!writeUpTo(m_bytes.size()))
            return false;
        m_file.close();
        if (m_how == Write::RenameOver
            && std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    bool write(const QByteArray& bytes) { return begin(bytes, bytes.size()) && finish(); }

private:
    bool writeUpTo(qsizetype end)
    {
        constexpr qsizetype Piece = 64 * 1024;
        while (m_written < end) {
            const qsizetype length = qMin(Piece, end - m_written);
            if (m_file.write(m_bytes.constData() + m_written, length) != length || !m_file.flush())
                return false;
            m_written += length;
            QCoreApplication::processEvents();
        }
        return true;
    }

    QString m_path;
    Write m_how;
    QFile m_file;
    QByteArray m_bytes;
    qsizetype m_written = 0;
};

// Notes and closes every dialog that opens while it lives: where the player must
// not be asked, a dialog would otherwise wait for an answer that never comes.
class DialogWatch
{
public:
    DialogWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            seen << (box ? box->text() : QString::fromLatin1(dialog->metaObject()->className()));
            dialog->reject();
        });
        m_poll.start(10);
    }
    QStringList seen;

private:
    QTimer m_poll;
};

// Brings a window to the front as a player switching to it does.
bool switchTo(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// An editor with a state of a form in a folder of its own, and a window standing
// for the emulator's.
struct Follow
{
    explicit Follow(Form form) : form(form)
    {
        folder = f.dir.filePath(QStringLiteral("slots"));
        path = QDir(folder).filePath(slotName(form));
        game.setWindowTitle(QStringLiteral("The emulator"));
        game.resize(200, 100);
    }

    // Writes the state of mark 0 into its slot and loads it; false when that
    // failed, and the test must not go on.
    [[nodiscard]] bool loadState()
    {
        DialogWatch refusal; // a load that fails says why in a dialog, which would wait for an answer
        return QDir().mkpath(folder) && writeFile(path, stateOf(form, 0)) && f.window->loadFile(path);
    }

    StateWatcher* watcher() const { return f.window->findChild<StateWatcher*>(); }
    OpenState* openState() const { return f.window->findChild<OpenState*>(); }
    QString shown(const char* box) const { return f.find<QLineEdit>(box)->text(); }
    // The level box of the selected member in the state of that mark.
    static QString levelOf(int mark, int member) { return QString::number(mark + member); }
    QWidget* window() const { return f.window.get(); }
    int tab() const { return f.find<QTabWidget>("tbsOptions")->currentIndex() + 1; }

    EditorFixture f;
    Form form;
    QString folder;
    QString path;
    QWidget game;
};

// The ways a state leaves its place.
enum class Removal { Deleted, RenamedAway, FolderRemoved };

void remove(const Follow& s, Removal removal, const QString& renamed)
{
    switch (removal) {
    case Removal::Deleted: QVERIFY(QFile::remove(s.path)); break;
    case Removal::RenamedAway: QVERIFY(QFile::rename(s.path, renamed)); break;
    case Removal::FolderRemoved: QVERIFY(QDir(s.folder).removeRecursively()); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Removal)

class TestEditorFollow : public QObject
{
    Q_OBJECT

private slots:
    void followsTheEmulatorsWrites_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<Write>("how");
        QTest::newRow("zsnes, in place") << Form::Zsnes << Write::InPlace;
        QTest::newRow("zsnes, renamed over") << Form::Zsnes << Write::RenameOver;
        QTest::newRow("retroarch compressed, in place") << Form::RetroArchCompressed << Write::InPlace;
        QTest::newRow("retroarch compressed, renamed over") << Form::RetroArchCompressed << Write::RenameOver;
    }

    // With nothing to lose, the page shows the newest party after each burst of
    // writes, read once per burst, on the member the player selected.
    void followsTheEmulatorsWrites()
    {
        QFETCH(Form, form);
        QFETCH(Write, how);
        Follow s(form);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        s.f.selectTab(3);
        QSignalSpy changed(s.watcher(), &StateWatcher::changed);
        DialogWatch dialogs;

        for (int burst = 1; burst <= 3; ++burst) {
            for (int write = 1; write <= 3; ++write)
                QVERIFY(SlotWriter(s.path, how).write(stateOf(form, 30 * burst + 5 * write)));
            const int newest = 30 * burst + 15;
            QTRY_COMPARE_WITH_TIMEOUT(s.shown(LevelBox), Follow::levelOf(newest, 3), Patience);
            QTRY_VERIFY_WITH_TIMEOUT(!s.watcher()->isSettling(), Patience);
            QCOMPARE(changed.count(), burst);
            QCOMPARE(s.tab(), 3);
            QCOMPARE(s.f.window->editorState().CurrentMember, 3);
            QVERIFY(!s.f.window->hasUnsavedEdits());
            QVERIFY(!s.f.window->isWindowModified());
        }
        QCOMPARE(dialogs.seen, QStringList());
        QCOMPARE(s.f.window->fileName(), s.path);

        // What the editor now remembers is the emulator's last state: Save asks nothing.
        s.f.type(StrBox, QStringLiteral("99"));
        s.f.action("mnuFileSave")->trigger();
        QCOMPARE(dialogs.seen, QStringList());
        QVERIFY(!s.f.window->hasUnsavedEdits());
        EditorState onDisk;
        QVERIFY_LOADS(s.path, onDisk);
        QCOMPARE(onDisk.Party(3).Str, quint8(99));
        QCOMPARE(onDisk.Party(3).Level, quint8(105 + 3));
        // The editor's own save is no news: read once, found as the editor holds it.
        QCoreApplication::processEvents(); // takes in the save's notices
        QVERIFY(s.watcher()->isSettling());
        QTRY_VERIFY_WITH_TIMEOUT(!s.watcher()->isSettling(), Patience);
        QCOMPARE(changed.count(), 3);
    }

    void halfWrittenStateIsNeitherShownNorReported_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<qsizetype>("part"); // written before the writer stalls
        const qsizetype compressedHalf = stateOf(Form::RetroArchCompressed, 0).size() / 2;
        QTest::newRow("zsnes, cut in the party") << Form::Zsnes << false << qsizetype(PartyBlockPosition + 300);
        QTest::newRow("zsnes, cut in the party, with edits") << Form::Zsnes << true << qsizetype(PartyBlockPosition + 300);
        QTest::newRow("retroarch compressed, half") << Form::RetroArchCompressed << false << compressedHalf;
        QTest::newRow("retroarch compressed, half, with edits") << Form::RetroArchCompressed << true << compressedHalf;
    }

    // A writer that stalls in the middle leaves a file that does not read: it is
    // looked at, then the editor waits for the rest without a word.
    void halfWrittenStateIsNeitherShownNorReported()
    {
        QFETCH(Form, form);
        QFETCH(bool, edits);
        QFETCH(qsizetype, part);
        Follow s(form);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        QVERIFY(switchTo(s.window()));
        s.f.selectTab(2);
        if (edits)
            s.f.type(StrBox, QStringLiteral("99"));
        const EditorState before = s.f.window->editorState();
        QSignalSpy changed(s.watcher(), &StateWatcher::changed);
        QSignalSpy removed(s.watcher(), &StateWatcher::removed);
        QSignalSpy replaced(s.openState(), &OpenState::partyReplaced);
        QSignalSpy news(s.openState(), &OpenState::newsArrived);
        DialogWatch dialogs;
        QTRY_VERIFY_WITH_TIMEOUT(!s.watcher()->isSettling(), Patience); // its first look after the load

        SlotWriter writer(s.path, Write::InPlace);
        QVERIFY(writer.begin(stateOf(form, 50), part));
        // The writer's notices start the wait for the file to settle; once over, the
        // file was read as the writer left it: looking again starts no new wait.
        QTRY_VERIFY_WITH_TIMEOUT(s.watcher()->isSettling(), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!s.watcher()->isSettling(), Patience);
        s.openState()->recheckDisk();
        QVERIFY(!s.watcher()->isSettling());
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.seen, QStringList());
        // Refused: read as a state, its size alone would differ from the one known.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(news.count(), 0);
        QVERIFY(s.openState()->pendingNews() == OpenState::DiskNews::None);
        QCOMPARE(s.f.window->editorState(), before);
        QCOMPARE(s.shown(LevelBox), Follow::levelOf(0, 2));

        QVERIFY(writer.finish());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!s.watcher()->isSettling(), Patience);
        if (edits) {
            // One question for the whole state; the watch answers Escape: Keep My Edits.
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen.size(), 1, Patience);
            QCOMPARE(dialogs.seen.constFirst(),
                     slotName(form) + QStringLiteral(" has changed on disk (the emulator saved into this slot)."));
            QCOMPARE(s.f.window->editorState(), before);
        } else {
            QCOMPARE(dialogs.seen, QStringList());
            QCOMPARE(s.shown(LevelBox), Follow::levelOf(50, 2));
        }
        QCOMPARE(changed.count(), 1);
    }

    void editsWaitForThePlayer_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("zsnes, reload") << Form::Zsnes << Answer::Reload << true;
        QTest::newRow("zsnes, keep my edits") << Form::Zsnes << Answer::KeepMyEdits << false;
        QTest::newRow("zsnes, escape") << Form::Zsnes << Answer::Escape << false;
        QTest::newRow("retroarch compressed, reload") << Form::RetroArchCompressed << Answer::Reload << true;
        QTest::newRow("retroarch compressed, keep my edits") << Form::RetroArchCompressed << Answer::KeepMyEdits << false;
    }

    // The emulator saves while the player is in the game: nothing is asked there;
    // back in the editor, one question, and each answer does what it says.
    void editsWaitForThePlayer()
    {
        QFETCH(Form, form);
        QFETCH(Answer, answer);
        QFETCH(bool, reloads);
        Follow s(form);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        QVERIFY(switchTo(s.window()));
        s.f.selectTab(2);
        s.f.type(StrBox, QStringLiteral("99"));
        const EditorState edited = s.f.window->editorState();
        QVERIFY(switchTo(&s.game));

        QSignalSpy changed(s.watcher(), &StateWatcher::changed);
        const QByteArray byTheGame = stateOf(form, 40);
        {
            DialogWatch inTheGame;
            QVERIFY(SlotWriter(s.path, Write::RenameOver).write(byTheGame));
            QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, Patience);
            QCoreApplication::processEvents();
            QCOMPARE(inTheGame.seen, QStringList());
        }
        QCOMPARE(s.f.window->editorState(), edited);
        QCOMPARE(s.shown(StrBox), QStringLiteral("99"));

        const std::unique_ptr<QuestionAnswerer> question = answerWith(answer);
        QVERIFY(switchTo(s.window()));
        QTRY_VERIFY_WITH_TIMEOUT(question->asked(), Patience);
        QCOMPARE(question->question().text,
                 slotName(form) + QStringLiteral(" has changed on disk (the emulator saved into this slot)."));
        QStringList buttons = question->question().buttons; // in the order the platform lays them out
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Keep My Edits"), QStringLiteral("&Reload")}));
        QCOMPARE(question->question().defaultButton, QStringLiteral("&Keep My Edits"));
        QCOMPARE(question->question().escapeButton, QStringLiteral("&Keep My Edits"));
        QVERIFY(question->question().closedByAnswer);
        QCOMPARE(readFile(s.path), byTheGame); // the editor wrote nothing

        if (reloads) {
            QCOMPARE(s.shown(LevelBox), Follow::levelOf(40, 2));
            QCOMPARE(s.shown(StrBox), QString::number(strengthOf(2)));
            QVERIFY(!s.f.window->hasUnsavedEdits());
            QCOMPARE(s.tab(), 2);
            return;
        }
        QCOMPARE(s.f.window->editorState(), edited);
        QCOMPARE(s.shown(StrBox), QStringLiteral("99"));
        QVERIFY(s.f.window->hasUnsavedEdits());

        // Asked once: going to the game and back asks nothing more.
        {
            DialogWatch again;
            QVERIFY(switchTo(&s.game));
            QVERIFY(switchTo(s.window()));
            QCoreApplication::processEvents();
            QCOMPARE(again.seen, QStringList());
        }
        // Save still asks before it puts the edits over the game's party.
        const std::unique_ptr<QuestionAnswerer> cancel = answerWith(Answer::Cancel);
        s.f.action("mnuFileSave")->trigger();
        QVERIFY(cancel->asked());
        QCOMPARE(cancel->question().text,
                 slotName(form)
                     + QStringLiteral(" has changed on disk since it was loaded (the emulator may have saved into "
                                      "this slot)."));
        QCOMPARE(readFile(s.path), byTheGame);
        QCOMPARE(s.f.window->editorState(), edited);
    }

    // The player is in the editor when the change lands: that is the moment to ask.
    void changeWhileInTheEditorIsAskedAtOnce()
    {
        Follow s(Form::Zsnes);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        QVERIFY(switchTo(s.window()));
        s.f.type(StrBox, QStringLiteral("99"));
        const std::unique_ptr<QuestionAnswerer> reload = answerWith(Answer::Reload);
        QVERIFY(SlotWriter(s.path, Write::InPlace).write(stateOf(Form::Zsnes, 20)));
        QTRY_VERIFY_WITH_TIMEOUT(reload->asked(), Patience);
        QCOMPARE(s.shown(LevelBox), Follow::levelOf(20, 1));
        QVERIFY(!s.f.window->hasUnsavedEdits());
    }

    void goneStateIsToldOnce_data()
    {
        QTest::addColumn<Removal>("removal");
        QTest::addColumn<bool>("edits");
        QTest::newRow("deleted") << Removal::Deleted << true;
        QTest::newRow("deleted, no edits") << Removal::Deleted << false;
        QTest::newRow("renamed away") << Removal::RenamedAway << true;
        QTest::newRow("folder removed") << Removal::FolderRemoved << true;
    }

    // Gone while the player is in the game: said once, back in the editor; the
    // party and its edits stay, and Save says why it cannot write.
    void goneStateIsToldOnce()
    {
        QFETCH(Removal, removal);
        QFETCH(bool, edits);
        Follow s(Form::Zsnes);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        const QByteArray original = readFile(s.path);
        QVERIFY(switchTo(s.window()));
        if (edits)
            s.f.type(StrBox, QStringLiteral("99"));
        const EditorState before = s.f.window->editorState();
        QVERIFY(switchTo(&s.game));

        QSignalSpy removed(s.watcher(), &StateWatcher::removed);
        const QString renamed = s.f.dir.filePath(QStringLiteral("moved.zs1"));
        {
            DialogWatch inTheGame;
            remove(s, removal, renamed);
            QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, Patience);
            QCoreApplication::processEvents();
            QCOMPARE(inTheGame.seen, QStringList());
        }
        {
            DialogWatch back;
            QVERIFY(switchTo(s.window()));
            QTRY_COMPARE_WITH_TIMEOUT(back.seen.size(), 1, Patience);
            // Named as every other message names it: the whole path.
            QCOMPARE(back.seen.constFirst(),
                     QStringLiteral("\"%1\" is no longer on disk: it was deleted, moved or renamed. The party stays in "
                                    "the editor, edits included; Save writes into it again once it is back.")
                         .arg(QDir::toNativeSeparators(s.path)));
            QVERIFY(switchTo(&s.game));
            QVERIFY(switchTo(s.window()));
            QCoreApplication::processEvents();
            QCOMPARE(back.seen.size(), 1); // once
        }
        QCOMPARE(s.f.window->editorState(), before);
        QCOMPARE(s.f.window->hasUnsavedEdits(), edits);
        QCOMPARE(s.f.window->fileName(), s.path);

        MessageBoxCatcher saving;
        s.f.action("mnuFileSave")->trigger();
        QVERIFY(saving.seen());
        QCOMPARE(saving.text(), QStringLiteral("Cannot save into \"%1\": there is no such file any more (it was "
                                               "deleted, moved or renamed after it was loaded). Nothing was written.")
                                    .arg(QDir::toNativeSeparators(s.path)));
        QCOMPARE(s.f.window->editorState(), before);
        QVERIFY(!QFileInfo::exists(s.path));
        if (removal == Removal::RenamedAway)
            QCOMPARE(readFile(renamed), original);
    }

    void followedAgainWhenItComesBack_data()
    {
        QTest::addColumn<Removal>("removal");
        QTest::newRow("deleted, then saved again") << Removal::Deleted;
        QTest::newRow("folder removed, then made again") << Removal::FolderRemoved;
    }

    // An emulator saves into the slot again after it was gone: the editor follows
    // the new file without telling of the gap, as soon as it sees it (a folder made
    // again is only seen when the player comes back), and keeps following it.
    void followedAgainWhenItComesBack()
    {
        QFETCH(Removal, removal);
        Follow s(Form::Zsnes);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        QVERIFY(switchTo(s.window()));
        s.f.selectTab(4);
        QVERIFY(switchTo(&s.game));
        QSignalSpy removed(s.watcher(), &StateWatcher::removed);
        QSignalSpy returned(s.watcher(), &StateWatcher::returned);
        DialogWatch dialogs;
        remove(s, removal, {});
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, Patience);

        QVERIFY(QDir().mkpath(s.folder));
        QVERIFY(SlotWriter(s.path, Write::RenameOver).write(stateOf(Form::Zsnes, 60)));
        if (removal == Removal::FolderRemoved)
            QVERIFY(switchTo(s.window()));
        QTRY_COMPARE_WITH_TIMEOUT(s.shown(LevelBox), Follow::levelOf(60, 4), Patience);
        QCOMPARE(returned.count(), 1);
        QVERIFY(switchTo(s.window()));
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.seen, QStringList()); // back before the player was: nothing to tell

        QVERIFY(SlotWriter(s.path, Write::InPlace).write(stateOf(Form::Zsnes, 70)));
        QTRY_COMPARE_WITH_TIMEOUT(s.shown(LevelBox), Follow::levelOf(70, 4), Patience);
        QCOMPARE(s.tab(), 4);
        QCOMPARE(dialogs.seen, QStringList());
    }

    void reloadCommand_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<Answer>("answer"); // to "Save changes?", when there are edits
        QTest::addColumn<bool>("showsTheFile");
        QTest::newRow("no edits") << Form::Zsnes << false << Answer::Escape << true;
        QTest::newRow("edits, discard") << Form::Zsnes << true << Answer::Discard << true;
        QTest::newRow("edits, cancel") << Form::Zsnes << true << Answer::Cancel << false;
        QTest::newRow("edits, escape") << Form::Zsnes << true << Answer::Escape << false;
        QTest::newRow("retroarch compressed, no edits") << Form::RetroArchCompressed << false << Answer::Escape << true;
        QTest::newRow("retroarch compressed, edits, discard") << Form::RetroArchCompressed << true << Answer::Discard << true;
    }

    // File > Reload reads the file as it is now, before the watcher does, asking
    // first about edits as Load does; the tab stays.
    void reloadCommand()
    {
        QFETCH(Form, form);
        QFETCH(bool, edits);
        QFETCH(Answer, answer);
        QFETCH(bool, showsTheFile);
        Follow s(form);
        QVERIFY2(s.loadState(), qPrintable(QStringLiteral("cannot load ") + s.path));
        s.f.selectTab(3);
        if (edits)
            s.f.type(StrBox, QStringLiteral("99"));
        const EditorState before = s.f.window->editorState();
        const QByteArray byTheGame = stateOf(form, 80);
        QVERIFY(SlotWriter(s.path, Write::InPlace).write(byTheGame));

        const std::unique_ptr<QuestionAnswerer> question = edits ? answerWith(answer) : nullptr;
        s.f.action("mnuFileReload")->trigger();
        if (question) {
            QVERIFY(question->asked());
            QCOMPARE(question->question().text, QStringLiteral("Save changes to %1?").arg(slotName(form)));
        }
        if (showsTheFile) {
            QCOMPARE(s.shown(LevelBox), Follow::levelOf(80, 3));
            QVERIFY(!s.f.window->hasUnsavedEdits());
        } else {
            QCOMPARE(s.f.window->editorState(), before);
            QCOMPARE(s.shown(StrBox), QStringLiteral("99"));
        }
        QCOMPARE(s.tab(), 3);
        QCOMPARE(readFile(s.path), byTheGame);
    }

    void reloadKeysOnceAStateIsLoaded()
    {
        EditorFixture f;
        QVERIFY(switchTo(f.window.get()));
        QVERIFY(!f.action("mnuFileReload")->isEnabled());
        QTest::keyClick(f.window.get(), Qt::Key_F5); // nothing to reload: no question, no message
        QVERIFY(!QApplication::activeModalWidget());

        const QString path = f.dir.filePath(QStringLiteral("game.zs2"));
        QVERIFY(writeFile(path, stateOf(Form::Zsnes, 0)));
        QVERIFY(f.window->loadFile(path));
        QVERIFY(f.action("mnuFileReload")->isEnabled());
        const auto level = [&] { return f.find<QLineEdit>(LevelBox)->text(); };
        QVERIFY(writeFile(path, stateOf(Form::Zsnes, 10)));
        QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(level(), Follow::levelOf(10, 1));
        QVERIFY(writeFile(path, stateOf(Form::Zsnes, 20)));
        QTest::keyClick(f.window.get(), Qt::Key_F5);
        QCOMPARE(level(), Follow::levelOf(20, 1));
    }
};

QTEST_MAIN(TestEditorFollow)
#include "tst_editorfollow.moc"
