#include "live/livegame.h"
#include "party/memberfields.h"
#include "party/partyinworkram.h"
#include "party/partymember.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/support/editorfacts.h"
#include "tests/support/modal.h"
#include "tests/support/retroarchprocess.h"
#include "tests/support/testcartridge.h"
#include "tests/window/editorfixture.h"

#include <QLineEdit>
#include <QTest>

#include <set>

using namespace Live;

Q_DECLARE_METATYPE(Live::Route)

namespace {

// Where a SNES core's memory map shows work RAM.
constexpr quint32 WorkRamOnTheBus = 0x7E0000;
// RetroArch shares the machine with builds here: the editor's own timeout would do
// on an idle machine, not on a busy one.
constexpr std::chrono::milliseconds PatientTimeout{3000};
// The current Snes9x core has no memory map, so offsets are its only route; no
// package brings it here. A core built from its source is tried when this names it.
constexpr char Snes9xCoreVariable[] = "QUORVANE_SNES9X_CORE";

// What a player would read, or nothing.
QString textOf(const std::optional<LiveProblem>& problem)
{
    return problem ? Describe(*problem) : QString();
}

std::set<qint64> differences(const QByteArray& before, const QByteArray& after)
{
    std::set<qint64> offsets;
    for (qint64 i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            offsets.insert(i);
    }
    return offsets;
}

} // namespace

// The live game against RetroArch 1.14 itself, running the test cartridge on
// Debian's bsnes-mercury cores, which answer both routes to work RAM, and on a Snes9x
// core where one is at hand.
class TestRetroArchLive : public QObject
{
    Q_OBJECT

private slots:
    void init() { useEmptyTestSettings(); }

    // The player's way: File > Connect through the window, an edit on the page, Save
    // (the note on hardcore mode answered with OK). Work RAM, read whole before and
    // after by the tests' own reader, differs in exactly the edited bytes.
    void savesThroughTheWindow_data()
    {
        QTest::addColumn<QString>("profile");
        for (const char* profile : {"Accuracy", "Balanced", "Performance"})
            QTest::newRow(profile) << QString::fromLatin1(profile);
    }
    void savesThroughTheWindow()
    {
        QFETCH(QString, profile);
        RetroArchProcess retroArch;
        const QString started = retroArch.start(BsnesMercury::retroArchOptions(profile, 0, true));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        EditorFixture f;
        f.window->show();
        {
            MessageBoxCatcher failure;
            QVERIFY2(f.window->connectToRetroArch(quint16(retroArch.port()), PatientTimeout), qPrintable(failure.text()));
        }
        QVERIFY2(f.window->windowTitle().startsWith(QStringLiteral("party (live in RetroArch)")),
                 qPrintable(f.window->windowTitle()));

        QByteArray before;
        QString problem = retroArch.readMemory(WorkRamOnTheBus, TestCartridge::WorkRamSize, before);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Member 2's strength, one byte of its record, and the gold's three bytes.
        const qint64 strengthAt =
            SaveStates::PartyInWorkRam + SaveStates::RecordSize + layoutOf(SaveStates::MemberField::Str).offset;
        f.selectTab(2);
        auto* strength = f.find<QLineEdit>("txtStr");
        QCOMPARE(strength->text(), QString::number(quint8(before[strengthAt])));
        const int newStrength = quint8(before[strengthAt]) == 201 ? 202 : 201;
        f.type("txtStr", QString::number(newStrength));
        f.type("txtGold", QStringLiteral("123456"));
        QVERIFY(f.window->isWindowModified());
        std::set<qint64> expected{strengthAt};
        const QByteArray gold("\x40\xE2\x01", 3); // 123,456, least significant byte first
        for (qint64 i = 0; i < gold.size(); ++i) {
            if (before[SaveStates::GoldInWorkRam + i] != gold[i])
                expected.insert(SaveStates::GoldInWorkRam + i);
        }

        {
            QuestionAnswerer note(QStringLiteral("OK"));
            MessageBoxCatcher failure;
            f.action("mnuFileSave")->trigger();
            QVERIFY(note.asked());
            QVERIFY2(!failure.seen(), qPrintable(failure.text()));
        }
        QVERIFY(!f.window->isWindowModified());

        QByteArray after;
        problem = retroArch.readMemory(WorkRamOnTheBus, TestCartridge::WorkRamSize, after);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(differences(before, after), expected);
        QCOMPARE(quint8(after[strengthAt]), newStrength);
        QCOMPARE(after.mid(SaveStates::GoldInWorkRam, 3), gold);
        QByteArray status;
        problem = retroArch.command("GET_STATUS", &status);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(status.startsWith("GET_STATUS PLAYING "), status.constData());
        f.window->hide(); // no more reads while RetroArch quits
        QCOMPARE(retroArch.quit(), QString());
    }

    // Connect, read the party, edit it as the page does, save: the whole of work RAM,
    // read before and after by the tests' own reader (through the memory map where the
    // core has one), differs in exactly the bytes the edits changed, and the game runs
    // on.
    void savesIntoTheRunningGame_data()
    {
        QTest::addColumn<QString>("core");
        QTest::addColumn<Route>("route");
        QTest::addColumn<Route>("wholeRamBy");
        for (const char* profile : {"Accuracy", "Balanced", "Performance"}) {
            const QString core = BsnesMercury::corePath(QString::fromLatin1(profile));
            QTest::addRow("%s, by map", profile) << core << Route::CoreMemory << Route::CoreMemory;
            QTest::addRow("%s, by offsets", profile) << core << Route::CoreRam << Route::CoreMemory;
        }
        QTest::addRow("Snes9x, by offsets") << qEnvironmentVariable(Snes9xCoreVariable) << Route::CoreRam
                                            << Route::CoreRam;
    }
    void savesIntoTheRunningGame()
    {
        QFETCH(QString, core);
        QFETCH(Route, route);
        QFETCH(Route, wholeRamBy);
        if (core.isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 names no Snes9x core built from its source")
                                 .arg(QLatin1StringView(Snes9xCoreVariable))));
        RetroArchProcess retroArch;
        RetroArchProcess::Options launch;
        launch.corePath = core;
        launch.cartridge = TestCartridge::build(0, TestCartridge::sampleParty(), TestCartridge::sampleGold());
        const QString started = retroArch.start(launch);
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const auto readWholeRam = [&](QByteArray& bytes) {
            return wholeRamBy == Route::CoreMemory
                ? retroArch.readMemory(WorkRamOnTheBus, TestCartridge::WorkRamSize, bytes)
                : retroArch.readCoreRam(0, TestCartridge::WorkRamSize, bytes);
        };

        LiveGame::Options options;
        options.port = quint16(retroArch.port());
        options.timeout = PatientTimeout;
        // A core with a map is held to the route of the row; one without is left to
        // find its way, as for a player.
        if (wholeRamBy == Route::CoreMemory)
            options.routes = {route};
        LiveGame game(options);
        const std::optional<LiveProblem> connected = game.connect();
        QVERIFY2(!connected, qPrintable(textOf(connected)));
        QCOMPARE(game.route(), route);
        QCOMPARE(game.version(), QStringLiteral("1.14.0"));
        QCOMPARE(game.game().system, QStringLiteral("super_nes"));
        QCOMPARE(game.game().content, QStringLiteral("party"));

        PartyBytes asRead;
        const std::optional<LiveProblem> read = game.readParty(asRead);
        QVERIFY2(!read, qPrintable(textOf(read)));
        QCOMPARE(asRead.partyBlock, TestCartridge::sampleParty());
        QCOMPARE(asRead.gold, TestCartridge::sampleGold());

        SaveStates::EditorState state;
        SaveStates::ReadParty(asRead.partyBlock, SaveStates::GoldFromBytes(asRead.gold), {}, state);
        SaveStates::StoreField(state, 1, SaveStates::MemberField::Level, 77);
        SaveStates::StoreField(state, 3, SaveStates::MemberField::HPL, 4321);
        SaveStates::StoreField(state, 4, SaveStates::MemberField::Exp, 654321);
        const SaveStates::SavePlan plan = SaveStates::PlanSave(state, true);
        QVERIFY(!plan.problem);

        QByteArray before;
        QString problem = readWholeRam(before);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // What the edits change, from the plan's bytes against work RAM as it was.
        std::set<qint64> expected;
        for (const SaveStates::WorkRamPatch& patch : plan.patches) {
            for (qint64 i = 0; i < patch.bytes.size(); ++i) {
                if (patch.bytes[i] != before[patch.offset + i])
                    expected.insert(patch.offset + i);
            }
        }
        QVERIFY(expected.size() >= 5); // a level, hit points, experience, gold

        const std::optional<LiveProblem> saved = game.save(asRead, plan.patches);
        QVERIFY2(!saved, qPrintable(textOf(saved)));

        QByteArray after;
        problem = readWholeRam(after);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(differences(before, after), expected);
        for (const SaveStates::WorkRamPatch& patch : plan.patches)
            QCOMPARE(after.mid(patch.offset, patch.bytes.size()), patch.bytes);
        QByteArray status;
        problem = retroArch.command("GET_STATUS", &status);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(status.startsWith("GET_STATUS PLAYING "), status.constData());

        // And the editor reads the edits back as the game holds them.
        PartyBytes again;
        QCOMPARE(game.readParty(again), std::nullopt);
        QCOMPARE(again.partyBlock, plan.partyBlock().toByteArray());
        QCOMPARE(retroArch.quit(), QString());
    }

    // RetroArch quits after the connection: reading and saving say so, promptly.
    void retroArchQuitting()
    {
        RetroArchProcess retroArch;
        const QString started = retroArch.start(BsnesMercury::retroArchOptions(QStringLiteral("Performance"), 0, true));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        LiveGame::Options options;
        options.port = quint16(retroArch.port());
        options.timeout = PatientTimeout;
        LiveGame game(options);
        QCOMPARE(game.connect(), std::nullopt);
        PartyBytes asRead;
        QCOMPARE(game.readParty(asRead), std::nullopt);
        QCOMPARE(retroArch.quit(), QString());

        PartyBytes party;
        const std::optional<LiveProblem> read = game.readParty(party);
        QVERIFY(read);
        QCOMPARE(read->kind, LiveProblemKind::GoneAway);
        const std::optional<LiveProblem> saved = game.save(asRead, {{SaveStates::PartyInWorkRam, asRead.partyBlock}});
        QVERIFY(saved);
        QCOMPARE(saved->kind, LiveProblemKind::GoneAway);
    }
};

QTEST_MAIN(TestRetroArchLive)
#include "tst_retroarchlive.moc"
