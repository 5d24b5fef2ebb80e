// The whole way a player goes: RetroArch saves a state of the running game, the
// editor's window opens it, shows the party, takes edits typed into its boxes and
// saves; RetroArch loads the state again and the game's memory holds exactly the
// edits. With and without RetroArch's state compression, on each bsnes-mercury core.
#include "tests/emulators/bsnesmercury.h"
#include "tests/support/retroarchprocess.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"
#include "tests/window/editorfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr quint32 PartyOnTheBus = 0x7E0000 + TestCartridge::PartyAddress;
constexpr quint32 GoldOnTheBus = 0x7E0000 + TestCartridge::GoldAddress;

// The bytes of a record that an edit writes, as offsets in the party block.
constexpr int recordOffset(int member, int field)
{
    return 160 * (member - 1) + field;
}

} // namespace

class TestRetroArchEditing : public QObject
{
    Q_OBJECT

private slots:
    void editInTheWindowLoadsInRetroArch_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("batteryRamKiB");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("Accuracy, compressed") << QStringLiteral("Accuracy") << 8 << true;
        QTest::newRow("Balanced, compressed") << QStringLiteral("Balanced") << 32 << true;
        QTest::newRow("Performance, compressed") << QStringLiteral("Performance") << 0 << true;
        QTest::newRow("Accuracy, plain") << QStringLiteral("Accuracy") << 0 << false;
        QTest::newRow("Balanced, plain") << QStringLiteral("Balanced") << 8 << false;
        QTest::newRow("Performance, plain") << QStringLiteral("Performance") << 32 << false;
    }
    void editInTheWindowLoadsInRetroArch()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QFETCH(bool, compressed);

        RetroArchProcess retroArch;
        QString problem = retroArch.start(BsnesMercury::retroArchOptions(profile, batteryRamKiB, compressed));
        QVERIFY2(problem.isEmpty(), qPrintable(problem + u'\n' + retroArch.log()));
        problem = retroArch.saveState();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QByteArray party;
        QByteArray gold;
        QVERIFY(retroArch.readMemory(PartyOnTheBus, TestCartridge::PartySize, party).isEmpty());
        QVERIFY(retroArch.readMemory(GoldOnTheBus, TestCartridge::GoldSize, gold).isEmpty());
        QCOMPARE(party, TestCartridge::sampleParty());

        EditorFixture f;
        QVERIFY(f.window->loadFile(retroArch.statePath()));
        f.selectTab(1);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("Aria"));
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(quint8(party[recordOffset(1, 10)])));
        f.selectTab(2);
        f.type("txtStr", QStringLiteral("201"));
        f.selectTab(3);
        f.type("txtName", QStringLiteral("Zed"));
        f.selectTab(4);
        f.type("txtLevel", QStringLiteral("77"));
        f.type("txtDef", QStringLiteral("999"));
        f.find<QPushButton>("cmdGold")->click();
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->hasUnsavedEdits());

        QByteArray expectedParty = party;
        expectedParty[recordOffset(2, 23)] = char(201);
        expectedParty.replace(recordOffset(3, 0), 4, bytesOf({0xDA, 0x85, 0x84, 0x00})); // "Zed" in the game's letters
        expectedParty[recordOffset(4, 10)] = char(77);
        expectedParty.replace(recordOffset(4, 31), 2, bytesOf({0xE7, 0x03}));

        problem = retroArch.loadState();
        QVERIFY2(problem.isEmpty(), qPrintable(problem + u'\n' + retroArch.log()));
        QByteArray partyAfter;
        QByteArray goldAfter;
        QVERIFY(retroArch.readMemory(PartyOnTheBus, TestCartridge::PartySize, partyAfter).isEmpty());
        QVERIFY(retroArch.readMemory(GoldOnTheBus, TestCartridge::GoldSize, goldAfter).isEmpty());
        QCOMPARE(partyAfter, expectedParty);
        QCOMPARE(goldAfter, bytesOf({0x3F, 0x42, 0x0F}));
        QVERIFY(gold != goldAfter);
        QVERIFY(retroArch.quit().isEmpty());
    }
};

QTEST_MAIN(TestRetroArchEditing)
#include "tst_retroarchediting.moc"
