// RetroArch saving into the slot the editor has open, as a player does with F2
// while the editor stays open beside the game: the page follows each save by
// itself, without a word, once RetroArch has finished writing. With and without
// RetroArch's state compression.
#include "openstate/openstate.h"
#include "openstate/statewatcher.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/support/editorfacts.h"
#include "tests/support/retroarchprocess.h"
#include "tests/support/testcartridge.h"
#include "tests/window/editorfixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr quint32 PartyOnTheBus = 0x7E0000 + TestCartridge::PartyAddress;
// RetroArch writes its states from a thread of its own; on a busy machine that
// and the editor's wait for the write to settle take a while.
constexpr int Patience = 30000;

const FieldLayout& Level = layoutOf(SaveStates::MemberField::Level);

// The bus address of a member's level in the running game.
quint32 levelOnTheBus(int member)
{
    return PartyOnTheBus + quint32(SaveStates::RecordSize * (member - 1) + Level.offset);
}

} // namespace

class TestRetroArchFollow : public QObject
{
    Q_OBJECT

private slots:
    void pageFollowsRetroArchsSaves_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("compressed") << true;
        QTest::newRow("plain") << false;
    }
    void pageFollowsRetroArchsSaves()
    {
        QFETCH(bool, compressed);
        RetroArchProcess retroArch;
        QString problem = retroArch.start(BsnesMercury::retroArchOptions(QStringLiteral("Balanced"), 8, compressed));
        QVERIFY2(problem.isEmpty(), qPrintable(problem + u'\n' + retroArch.log()));
        problem = retroArch.saveState();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        EditorFixture f;
        QVERIFY(f.window->loadFile(retroArch.statePath()));
        f.selectTab(2);
        auto* level = f.find<QLineEdit>(Level.box);
        const QByteArray party = TestCartridge::sampleParty();
        QCOMPARE(level->text(), QString::number(quint8(party[SaveStates::RecordSize + Level.offset])));
        auto* watcher = f.window->findChild<StateWatcher*>();
        QTRY_VERIFY_WITH_TIMEOUT(!watcher->isSettling(), Patience); // its first look after the load
        QSignalSpy changed(watcher, &StateWatcher::changed);
        auto* open = f.window->findChild<OpenState*>();
        QSignalSpy news(open, &OpenState::newsArrived);

        // The game changes the member's level; the player saves into the same slot,
        // in place, while the editor watches. Twice.
        for (const int newLevel : {201, 202}) {
            QByteArray reply;
            const QByteArray write =
                "WRITE_CORE_MEMORY " + QByteArray::number(levelOnTheBus(2), 16) + ' ' + QByteArray::number(newLevel, 16);
            problem = retroArch.command(write, &reply);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY2(reply.trimmed().endsWith(" 1"), reply.constData()); // one byte written
            QByteArray written;
            QVERIFY(retroArch.readMemory(levelOnTheBus(2), 1, written).isEmpty());
            QCOMPARE(quint8(written[0]), quint8(newLevel));

            problem = retroArch.command("SAVE_STATE");
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QTRY_COMPARE_WITH_TIMEOUT(level->text(), QString::number(newLevel), Patience);
            QTRY_VERIFY_WITH_TIMEOUT(!watcher->isSettling(), Patience);
            QVERIFY(!QApplication::activeModalWidget()); // nothing asked, nothing reported
            QVERIFY(!f.window->hasUnsavedEdits());
            QCOMPARE(f.window->editorState().CurrentMember, 2);
        }
        // One reload for each save; a read that caught RetroArch mid-write showed
        // nothing and had nothing to tell.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(news.count(), 0);
        QVERIFY(open->pendingNews() == OpenState::DiskNews::None);
        QVERIFY(retroArch.quit().isEmpty());
    }
};

QTEST_MAIN(TestRetroArchFollow)
#include "tst_retroarchfollow.moc"
