// The game running in RetroArch as the open state, through the window, against the
// fake RetroArch: connecting, the title, editing and saving only the edited bytes,
// a save that does not read back, reloading, following, RetroArch going away, the
// note before the first write, the backup of the connection, and undo.
#include "live/commandclient.h"
#include "party/partymember.h"
#include "tests/live/fakeretroarch.h"
#include "tests/support/editorfacts.h"
#include "tests/support/modal.h"
#include "tests/window/editorfixture.h"
#include "window/commandline.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUdpSocket>

#include <set>

using SaveStates::GoldInWorkRam;
using SaveStates::MemberField;
using SaveStates::PartyInWorkRam;

namespace {

using Turn = FakeRetroArch::Turn;

const char* const StrBox = layoutOf(MemberField::Str).box;

// Where a member's strength is in work RAM.
qint64 strengthAt(int member)
{
    return Layout::MemberInWorkRam(member) + layoutOf(MemberField::Str).offset;
}

// A strength other than the one the game holds.
int otherStrength(const QByteArray& workRam, int member)
{
    return quint8(workRam[strengthAt(member)]) == 42 ? 43 : 42;
}

QString caption()
{
    return QStringLiteral("Quorvane I Save State Editor");
}

std::set<qint64> differences(const QByteArray& before, const QByteArray& after)
{
    std::set<qint64> offsets;
    for (qint64 i = 0; i < before.size(); ++i) {
        if (before[i] != after[i])
            offsets.insert(i);
    }
    return offsets;
}

// An editor and a RetroArch, the player at the window.
struct Session
{
    Session()
    {
        f.window->show();
        f.window->activateWindow();
    }

    // Connects as the command line does; false (and the test stops) on failure.
    [[nodiscard]] bool connect()
    {
        MessageBoxCatcher failure;
        const bool connected = f.window->connectToRetroArch(fake.port());
        if (failure.seen())
            qWarning("%s", qPrintable(failure.text()));
        return connected;
    }
    QString boxText(const char* box) const { return f.find<QLineEdit>(box)->text(); }
    bool modified() const { return f.window->isWindowModified(); }
    // Types a strength into member's page.
    void typeStrength(int member, int value)
    {
        f.selectTab(member);
        f.type(StrBox, QString::number(value));
    }
    // File > Save, the note answered with OK when it comes; whether the note came.
    bool save()
    {
        QuestionAnswerer note(QStringLiteral("OK"));
        f.action("mnuFileSave")->trigger();
        return note.asked();
    }
    // File > Save, the note answered with OK; the failure's message.
    QString saveFailing()
    {
        QuestionAnswerer note(QStringLiteral("OK"));
        MessageBoxCatcher failure;
        f.action("mnuFileSave")->trigger();
        return failure.text();
    }

    EditorFixture f;
    FakeRetroArch fake;
};

} // namespace

class TestEditorLive : public QObject
{
    Q_OBJECT

private slots:
    void init() { useEmptyTestSettings(); }

    // File > Connect to RetroArch asks the port, 55355 unless told, and shows the
    // game's party and gold; the title names the game and says it is live.
    void connectsThroughTheMenu()
    {
        Session live;
        const QByteArray ram = live.fake.workRam();
        int offered = 0;
        onNextModal([&](QDialog* dialog) {
            auto* ask = qobject_cast<QInputDialog*>(dialog);
            QVERIFY(ask);
            offered = ask->intValue();
            ask->setIntValue(live.fake.port());
            ask->accept();
        });
        live.f.action("mnuFileConnect")->trigger();
        QCOMPARE(offered, 55355);
        QCOMPARE(live.f.window->windowTitle(), QStringLiteral("party (live in RetroArch)[*] - ") + caption());
        QVERIFY(!live.modified());
        QVERIFY(live.f.window->fileName().isEmpty());
        live.f.selectTab(3);
        QCOMPARE(live.boxText(StrBox), QString::number(quint8(ram[strengthAt(3)])));
        const quint32 gold = quint8(ram[GoldInWorkRam]) | quint8(ram[GoldInWorkRam + 1]) << 8
                             | quint8(ram[GoldInWorkRam + 2]) << 16;
        QCOMPARE(live.boxText("txtGold"), QString::number(gold));
        // Only the loopback address was ever asked.
        for (const QHostAddress& sender : live.fake.senders())
            QVERIFY(sender.isLoopback());
    }

    // The edits of the open file are asked about only once the player has chosen a
    // port: cancelling the port asks nothing and keeps them.
    void cancellingThePortAsksNothing()
    {
        Session live;
        QVERIFY(live.f.load(live.f.statePath));
        const QString typed = live.boxText(StrBox) == u"7" ? QStringLiteral("8") : QStringLiteral("7");
        live.typeStrength(1, typed.toInt());
        QVERIFY(live.modified());
        // The first window to come must be the port's, and no other comes after it.
        QStringList shown;
        onNextModal([&](QDialog* dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
        live.f.action("mnuFileConnect")->trigger();
        QCOMPARE(shown, QStringList{QStringLiteral("QInputDialog")});
        QVERIFY(live.modified());
        QCOMPARE(live.boxText(StrBox), typed);
    }

    // A RetroArch that cannot serve: a message saying why, and what was open stays.
    void connectFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("no answer") << QStringLiteral("silent") << QStringList{QStringLiteral("Settings > Network > Network Commands"), QStringLiteral("%port")};
        QTest::newRow("no game") << QStringLiteral("contentless") << QStringList{QStringLiteral("no game")};
        QTest::newRow("another system") << QStringLiteral("mega drive") << QStringList{QStringLiteral("mega_drive")};
        QTest::newRow("no memory") << QStringLiteral("no memory") << QStringList{QStringLiteral("Save a state in RetroArch and open it here")};
    }
    void connectFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, said);
        Session live;
        QVERIFY(live.f.load(live.f.statePath));
        const QString title = live.f.window->windowTitle();
        const QString shown = live.boxText(StrBox);
        live.fake.setScript([fault](FakeRetroArch&, Turn& turn) {
            if (fault == u"silent")
                turn.answers.clear();
            else if (fault == u"contentless" && turn.request == "GET_STATUS")
                turn.answers = {{"GET_STATUS CONTENTLESS"}};
            else if (fault == u"mega drive" && turn.request == "GET_STATUS")
                turn.answers = {{"GET_STATUS PLAYING mega_drive,sonic,crc32=1\n"}};
            else if (fault == u"no memory" && turn.request.startsWith("READ_CORE_"))
                turn.answers = {{turn.request.first(turn.request.lastIndexOf(' ')) + " -1\n"}};
        });
        MessageBoxCatcher message;
        QVERIFY(!live.f.window->connectToRetroArch(live.fake.port()));
        QVERIFY(message.seen());
        for (QString words : said)
            QVERIFY2(message.text().contains(words.replace(QStringLiteral("%port"), QString::number(live.fake.port()))),
                     qPrintable(message.text()));
        QCOMPARE(live.f.window->windowTitle(), title);
        QCOMPARE(live.boxText(StrBox), shown);
        QVERIFY(!live.f.window->fileName().isEmpty());
    }

    // Save writes the edited bytes and no others, read back; the "*" goes. The note
    // on hardcore mode comes before the first write of a connection only, with OK
    // its default; a Cancel writes nothing and keeps the edits.
    void saveWritesOnlyTheEdits()
    {
        Session live;
        QVERIFY(live.connect());
        const QByteArray before = live.fake.workRam();
        const int strength = otherStrength(before, 2);
        live.typeStrength(2, strength);
        QVERIFY(live.modified());

        {
            QuestionAnswerer note(QStringLiteral("Cancel"));
            live.f.action("mnuFileSave")->trigger();
            QVERIFY(note.asked());
            QVERIFY(note.question().text.contains(QStringLiteral("hardcore")));
            QCOMPARE(note.question().defaultButton, QStringLiteral("OK"));
        }
        QCOMPARE(live.fake.workRam(), before);
        QVERIFY(live.modified());

        QVERIFY(live.save());
        QCOMPARE(differences(before, live.fake.workRam()), std::set<qint64>{strengthAt(2)});
        QCOMPARE(quint8(live.fake.workRam()[strengthAt(2)]), strength);
        QVERIFY(!live.modified());
        for (const QByteArray& write : live.fake.requestsStartingWith("WRITE_CORE"))
            QCOMPARE(write.split(' ').size(), 3); // one address and one byte

        // Once per connection: not for the second save, again after connecting anew.
        const QByteArray afterFirst = live.fake.workRam();
        live.typeStrength(3, otherStrength(afterFirst, 3));
        QVERIFY(!live.save());
        QCOMPARE(differences(afterFirst, live.fake.workRam()), std::set<qint64>{strengthAt(3)});
        QVERIFY(live.connect());
        live.typeStrength(4, otherStrength(live.fake.workRam(), 4));
        QVERIFY(live.save());
        QVERIFY(!live.modified());
    }

    // A save the game does not keep is a failed save: the message, the edits and
    // the "*" stay.
    void saveNotReadBack()
    {
        Session live;
        QVERIFY(live.connect());
        const int strength = otherStrength(live.fake.workRam(), 1);
        live.typeStrength(1, strength);
        // The game writes over the edits while it runs on after the write.
        live.fake.setScript([](FakeRetroArch& fake, Turn& turn) {
            if (turn.request.startsWith("FRAMEADVANCE"))
                fake.setWorkRam(strengthAt(1), QByteArray(1, char(7)));
        });
        const QString failure = live.saveFailing();
        QVERIFY2(failure.contains(QStringLiteral("did not keep the edits")), qPrintable(failure));
        QVERIFY(live.modified());
        QCOMPARE(live.boxText(StrBox), QString::number(strength));
    }

    // Reload reads the game again, a new history.
    void reloads()
    {
        Session live;
        QVERIFY(live.connect());
        live.typeStrength(2, otherStrength(live.fake.workRam(), 2));
        live.fake.setWorkRam(strengthAt(2), QByteArray(1, char(99)));
        auto discard = answerWith(Answer::Discard);
        live.f.action("mnuFileReload")->trigger();
        QVERIFY(discard->asked());
        QCOMPARE(live.boxText(StrBox), QStringLiteral("99"));
        QVERIFY(!live.modified());
        QVERIFY(!live.f.action("mnuEditUndo")->isEnabled());
    }

    // While there are no edits the page follows the game, about once a second and
    // only while the window is shown; a newer party while edits wait is asked about
    // once, as a file's.
    void followsTheGame()
    {
        Session live;
        QVERIFY(live.connect());
        live.f.selectTab(2);
        live.fake.setWorkRam(strengthAt(2), QByteArray(1, char(77)));
        QTRY_COMPARE_WITH_TIMEOUT(live.boxText(StrBox), QStringLiteral("77"), 5000);
        QVERIFY(!live.modified());

        live.f.window->hide();
        const qsizetype asked = live.fake.requestsStartingWith("GET_STATUS").size();
        live.fake.setWorkRam(strengthAt(2), QByteArray(1, char(78)));
        QTest::qWait(2500);
        QCOMPARE(live.fake.requestsStartingWith("GET_STATUS").size(), asked);
        QCOMPARE(live.boxText(StrBox), QStringLiteral("77"));

        live.f.window->show();
        live.f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(live.f.window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(live.boxText(StrBox), QStringLiteral("78"), 5000);

        // With edits waiting, the player back in the game: the question once they
        // return to the window, the edits kept.
        live.typeStrength(2, 5);
        QWidget game;
        game.resize(200, 100);
        game.show();
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        live.fake.setWorkRam(strengthAt(2), QByteArray(1, char(79)));
        QTest::qWait(2500);
        QCOMPARE(live.boxText(StrBox), QStringLiteral("5"));
        QuestionAnswerer keep(QStringLiteral("&Keep My Edits"));
        live.f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(live.f.window.get()));
        QTRY_VERIFY(keep.asked());
        QVERIFY(keep.question().text.contains(QStringLiteral("party")));
        QCOMPARE(live.boxText(StrBox), QStringLiteral("5"));
        QVERIFY(live.modified());
        ModalCheck again([](QDialog* dialog) { dialog->reject(); });
        QTest::qWait(2500);
        QVERIFY(!again.ran());
    }

    // RetroArch quits: a clear message once, no hang; a save then says so too and
    // keeps the edits.
    void retroArchGoesAway()
    {
        Session live;
        QVERIFY(live.connect());
        live.fake.close();
        MessageBoxCatcher gone;
        QTRY_VERIFY_WITH_TIMEOUT(gone.seen(), 5000);
        QVERIFY2(gone.text().contains(QStringLiteral("stopped answering")), qPrintable(gone.text()));

        live.typeStrength(1, 5);
        const QString failure = live.saveFailing();
        QVERIFY2(failure.contains(QStringLiteral("stopped answering")), qPrintable(failure));
        QVERIFY(live.modified());
    }

    // Restore Backup offers the party and gold as they were when connecting, and
    // nothing else; restoring writes them into the game through a save.
    void restoresTheConnectTimeParty()
    {
        Session live;
        QVERIFY(live.connect());
        const QByteArray asConnected = live.fake.workRam();
        live.typeStrength(1, otherStrength(asConnected, 1));
        live.typeStrength(3, otherStrength(asConnected, 3));
        QVERIFY(live.save());
        QCOMPARE(differences(asConnected, live.fake.workRam()), (std::set<qint64>{strengthAt(1), strengthAt(3)}));

        QStringList offered;
        onNextModal([&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            QVERIFY(list);
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                offered << list->topLevelItem(i)->text(1);
            dialog->accept();
        });
        live.f.action("mnuFileRestoreBackup")->trigger();
        QCOMPARE(offered.size(), 1);
        QVERIFY2(offered.constFirst().contains(QStringLiteral("when you connected")), qPrintable(offered.constFirst()));
        QCOMPARE(live.fake.workRam(), asConnected);
        live.f.selectTab(1);
        QCOMPARE(live.boxText(StrBox), QString::number(quint8(asConnected[strengthAt(1)])));
        QVERIFY(!live.modified());
    }

    // Undo works on the live game as on a file; the undone edit is not written.
    void undoes()
    {
        Session live;
        QVERIFY(live.connect());
        const QByteArray before = live.fake.workRam();
        const QString shown = (live.f.selectTab(2), live.boxText(StrBox));
        live.typeStrength(2, otherStrength(before, 2));
        live.typeStrength(3, otherStrength(before, 3));
        live.f.action("mnuEditUndo")->trigger();
        live.f.action("mnuEditUndo")->trigger();
        QVERIFY(!live.modified());
        QCOMPARE(live.boxText(StrBox), shown);
        live.f.action("mnuEditRedo")->trigger();
        QVERIFY(live.modified());
        live.save();
        QCOMPARE(differences(before, live.fake.workRam()), std::set<qint64>{strengthAt(2)});
    }
};

QTEST_MAIN(TestEditorLive)
#include "tst_editorlive.moc"
