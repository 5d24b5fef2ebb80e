/*
 * Tests a client for RetroArch's network commands against an in-process fake that can be scripted
 * to misbehave. Each test builds a FakeRetroArch, points a LiveGame (or a bare CommandClient) at
 * the fake's port and checks the outcome. It then inspects the fake's work RAM, pause state and
 * recorded requests. The named faults in faultNamed are scripts that rewrite each turn's answers,
 * stop a command from taking effect, or close the fake. Installing a script after connect or
 * readParty confines its fault to the step under test.
 */
#include "live/commandclient.h"
#include "live/livegame.h"
#include "party/partymember.h"
#include "tests/live/fakeretroarch.h"

#include <QTest>
#include <QUdpSocket>

#include <set>

using namespace Live;
using SaveStates::GoldInWorkRam;
using SaveStates::PartyBlockSize;
using SaveStates::PartyInWorkRam;
using SaveStates::WorkRamPatch;

// Registers the two enums with Qt's meta-type system so they can be QTest columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(Live::LiveProblemKind)
Q_DECLARE_METATYPE(Live::Route)

namespace {

using Script = FakeRetroArch::Script;
using Turn = FakeRetroArch::Turn;

// Short enough for the cases without an answer, long enough for a fake in a thread.
constexpr std::chrono::milliseconds Timeout{300};

// Builds options that aim at the given local port and use the shared 300 ms Timeout; other fields
// keep their defaults.
LiveGame::Options optionsFor(quint16 port)
{
    LiveGame::Options options;
    options.port = port;
    options.timeout = Timeout;
    return options;
}

// One parsed read command: the command word, the address, and how many bytes were asked for.
struct ReadRequest
{
    QByteArray name;
    quint32 address = 0;
    qint64 count = 0;
};

// Parses "READ_CORE_X address count" with a hex address and a decimal count; any other shape, or a
// non-read command, gives nullopt. For example, "READ_CORE_MEMORY 7e1040 4" gives address 0x7E1040
// and count 4.
std::optional<ReadRequest> readIn(const QByteArray& request)
{
    const QList<QByteArray> words = request.split(' ');
    if (words.size() != 3 || !words[0].startsWith("READ_CORE_"))
        return {};
    return ReadRequest{words[0], words[1].toUInt(nullptr, 16), words[2].toLongLong()};
}

// A script that changes the answers to reads.
Script onReads(std::function<void(FakeRetroArch&, Turn&, const ReadRequest&)> change)
{
    // The script runs on every turn but calls change only for requests that parse as reads, so
    // other commands keep the fake's own answers.
    return [change](FakeRetroArch& fake, Turn& turn) {
        if (const std::optional<ReadRequest> read = readIn(turn.request))
            change(fake, turn, *read);
    };
}

// A script that applies change only to requests beginning with prefix, such as "GET_STATUS" or
// "WRITE_CORE_MEMORY".
Script onCommand(const QByteArray& prefix, std::function<void(FakeRetroArch&, Turn&)> change)
{
    return [prefix, change](FakeRetroArch& fake, Turn& turn) {
        if (turn.request.startsWith(prefix))
            change(fake, turn);
    };
}

// The faults of a RetroArch, by name, for the tables.
Script faultNamed(const QString& name)
{
    // "none" gives an empty Script, so the fake answers normally.
    if (name == QLatin1StringView("none"))
        return {};
    if (name == QLatin1StringView("silent"))
        return [](FakeRetroArch&, Turn& turn) { turn.answers.clear(); };
    if (name == QLatin1StringView("quits"))
        return [](FakeRetroArch& fake, Turn&) { fake.close(); };
    if (name == QLatin1StringView("another address"))
        return onReads([](FakeRetroArch& fake, Turn& turn, const ReadRequest& read) {
            // Answers with the right byte count and bytes of 0x11, but names an address 0x10 past
            // the one asked for.
            turn.answers = {{FakeRetroArch::readReply(read.name, read.address + 0x10,
                                                      QByteArray(read.count, '\x11'))}};
            Q_UNUSED(fake);
        });
    if (name == QLatin1StringView("fewer bytes"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            // Answers one byte short of the count asked for.
            turn.answers = {{FakeRetroArch::readReply(read.name, read.address, QByteArray(read.count - 1, '\x11'))}};
        });
    if (name == QLatin1StringView("garbage tokens"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            QByteArray reply = FakeRetroArch::readReply(read.name, read.address, QByteArray(read.count, '\x11'));
            // Overwrites the two characters just before the reply's last one with "zz", so a token
            // that should be hex is not.
            reply.replace(reply.size() - 3, 2, "zz");
            turn.answers = {{reply}};
        });
    if (name == QLatin1StringView("late answer"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest&) {
            // Every answer of the turn is held back Timeout + 200 ms (500 ms), well after the
            // client stops waiting.
            for (FakeRetroArch::Answer& answer : turn.answers)
                answer.delayMs = int(Timeout.count()) + 200;
        });
    // Requests go out in batches, their answers taken in order: with one missing, the
    // next answer must not pass for it.
    if (name == QLatin1StringView("party read unanswered"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            // The modulo matches the party address on both routes: the mapped address with its
            // bank byte and the plain offset.
            if (read.address % 0x10000 == PartyInWorkRam)
                turn.answers.clear();
        });
    if (name == QLatin1StringView("another game"))
        return onCommand("GET_STATUS", [](FakeRetroArch&, Turn& turn) {
            // Reports a game other than the one the fake was connected with, so a later read finds
            // another game loaded.
            turn.answers = {{"GET_STATUS PLAYING super_nes,other,crc32=99\n"}};
        });
    if (name == QLatin1StringView("game unloaded"))
        return onCommand("GET_STATUS", [](FakeRetroArch&, Turn& turn) { turn.answers = {{"GET_STATUS CONTENTLESS"}}; });
    if (name == QLatin1StringView("no map"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            // Only the memory-map read fails; READ_CORE_RAM reads still get normal answers, so
            // connecting falls back to offsets.
            if (read.name == "READ_CORE_MEMORY")
                turn.answers = {{"READ_CORE_MEMORY " + QByteArray::number(read.address, 16)
                                 + " -1 no memory map defined\n"}};
        });
    if (name == QLatin1StringView("map ignored"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            if (read.name == "READ_CORE_MEMORY")
                turn.answers.clear();
        });
    if (name == QLatin1StringView("no memory"))
        return onReads([](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            // Both read commands fail: memory-map reads with the map error text, the others with a
            // bare -1.
            turn.answers = {{read.name + ' ' + QByteArray::number(read.address, 16)
                             + (read.name == "READ_CORE_MEMORY" ? " -1 no memory map defined\n" : " -1\n")}};
        });
    if (name == QLatin1StringView("garbage version"))
        return onCommand("VERSION", [](FakeRetroArch&, Turn& turn) { turn.answers = {{"RetroArch 1.14\n"}}; });
    if (name == QLatin1StringView("other system"))
        return onCommand("GET_STATUS", [](FakeRetroArch&, Turn& turn) {
            turn.answers = {{"GET_STATUS PLAYING mega_drive,sonic,crc32=1\n"}};
        });
    if (name == QLatin1StringView("does not pause"))
        return onCommand("PAUSE_TOGGLE", [](FakeRetroArch&, Turn& turn) { turn.apply = false; });
    if (name == QLatin1StringView("party changes"))
        return onCommand("PAUSE_TOGGLE", [](FakeRetroArch& fake, Turn&) {
            // Flips the low bit of party byte 300 once the game is paused, so the party the save
            // sees no longer matches the bytes read before.
            fake.setWorkRam(PartyInWorkRam + 300, QByteArray(1, char(fake.workRam()[PartyInWorkRam + 300] ^ 1)));
        });
    if (name == QLatin1StringView("read-only"))
        return onCommand("WRITE_CORE_MEMORY", [](FakeRetroArch&, Turn& turn) {
            // The fake refuses the write and answers -1 with the read-only reason, leaving its
            // work RAM unchanged.
            turn.apply = false;
            turn.answers = {{"WRITE_CORE_MEMORY " + turn.request.split(' ')[1] + " -1 descriptor data is readonly\n"}};
        });
    // What RetroArch does with a malformed write: writes, then says it wrote more.
    if (name == QLatin1StringView("write miscounted"))
        return onCommand("WRITE_CORE_MEMORY", [](FakeRetroArch&, Turn& turn) {
            // The write still takes effect, since apply is untouched, but the answer reports a
            // count that does not match the bytes sent.
            turn.answers = {{"WRITE_CORE_MEMORY " + turn.request.split(' ')[1] + " 126912\n"}};
        });
    if (name == QLatin1StringView("quits while writing"))
        return onCommand("WRITE_CORE_MEMORY", [](FakeRetroArch& fake, Turn&) { fake.close(); });
    if (name == QLatin1StringView("quits after writing"))
        return onCommand("FRAMEADVANCE", [](FakeRetroArch& fake, Turn&) { fake.close(); });
    if (name == QLatin1StringView("game writes over"))
        return onCommand("FRAMEADVANCE", [](FakeRetroArch& fake, Turn&) {
            // Writes 0x5A at party offset 100 on every frame advance after the write. Offset 100
            // is one of the edits in failedSaveChangesNothing, so verification finds the edit
            // gone.
            fake.setWorkRam(PartyInWorkRam + 100, QByteArray(1, char(0x5A)));
        });
    // An unknown fault name aborts the run, so a misspelt row cannot pass silently as "none".
    qFatal("no fault %s", qPrintable(name));
    return {};
}

// A port on 127.0.0.1 where nothing listens.
quint16 deadPort()
{
    // Binds an ephemeral port, then frees it when probe is destroyed on return, leaving a port
    // with no listener.
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// The party as read, with a few bytes of it changed, and the gold at 999,999.
std::vector<WorkRamPatch> editsOf(const PartyBytes& asRead, const std::vector<qint64>& blockOffsets)
{
    // Each listed offset is replaced by its bitwise NOT, so every edited byte is sure to differ
    // from the byte read. The same offset listed twice would flip back.
    QByteArray block = asRead.partyBlock;
    for (qint64 offset : blockOffsets)
        block[offset] = char(~block[offset]);
    // The gold patch is 999,999 as three little-endian bytes: 0x0F423F stored as 3F 42 0F.
    return {{PartyInWorkRam, block}, {GoldInWorkRam, QByteArray("\x3F\x42\x0F", 3)}};
}

// Where two images of work RAM differ.
std::set<qint64> differences(const QByteArray& before, const QByteArray& after)
{
    // Compares byte by byte over before's length; after must be at least as long.
    std::set<qint64> offsets;
    for (qint64 i = 0; i < before.size(); ++i) {
        if (before[i] != after[i])
            offsets.insert(i);
    }
    return offsets;
}

} // namespace

// A data-driven QTest suite. Each test starts its own fake and client, so no state is carried
// between rows.
class TestLiveGame : public QObject
{
    Q_OBJECT

private slots:
    // Connecting asks VERSION and GET_STATUS, then finds a route to work RAM; every
    // RetroArch that cannot serve gives its problem.
    void connects_data()
    {
        // A problem of -1 means connect must succeed; route is checked only then.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("problem"); // a LiveProblemKind, or -1
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("detail");
        const auto row = [](const char* name, const char* fault, bool paused, int problem, Route route,
                            const QString& detail = {}) {
            QTest::newRow(name) << QString::fromLatin1(fault) << paused << problem << route << detail;
        };
        row("playing", "none", false, -1, Route::CoreMemory);
        row("paused", "none", true, -1, Route::CoreMemory);
        // With the map read failing, connecting still succeeds by taking the CoreRam route, which
        // addresses work RAM by offset.
        row("no memory map: offsets", "no map", false, -1, Route::CoreRam);
        row("map commands unknown: offsets", "map ignored", false, -1, Route::CoreRam);
        row("no memory at all", "no memory", false, int(LiveProblemKind::NoMemory), Route::CoreMemory,
            QStringLiteral("no memory map defined"));
        row("no game", "game unloaded", false, int(LiveProblemKind::NoGame), Route::CoreMemory);
        row("another system", "other system", false, int(LiveProblemKind::OtherSystem), Route::CoreMemory,
            QStringLiteral("mega_drive"));
        row("no answer", "silent", false, int(LiveProblemKind::NoAnswer), Route::CoreMemory);
        row("not RetroArch's version", "garbage version", false, int(LiveProblemKind::BadAnswer), Route::CoreMemory,
            QStringLiteral("VERSION"));
    }
    void connects()
    {
        QFETCH(QString, fault);
        QFETCH(bool, paused);
        QFETCH(int, problem);
        QFETCH(Route, route);
        QFETCH(QString, detail);
        FakeRetroArch fake;
        // The fake's pause state is set before connecting so the test can check that connecting
        // leaves it alone.
        fake.setPaused(paused);
        fake.setScript(faultNamed(fault));
        LiveGame game(optionsFor(fake.port()));
        const std::optional<LiveProblem> outcome = game.connect();
        // Folds the optional outcome into one int so the success and failure rows compare in one
        // line.
        QCOMPARE(outcome ? int(outcome->kind) : -1, problem);
        QCOMPARE(game.isConnected(), problem == -1);
        if (outcome) {
            QCOMPARE(outcome->detail, detail);
            // Every problem kind must have a non-empty description for the player.
            QVERIFY(!Describe(*outcome).isEmpty());
            return;
        }
        QCOMPARE(game.route(), route);
        QCOMPARE(game.version(), QStringLiteral("1.14.0"));
        QCOMPARE(game.game().content, QStringLiteral("party"));
        // Connecting changes nothing: no toggle, no write.
        QCOMPARE(fake.paused(), paused);
        QVERIFY(fake.requestsStartingWith("WRITE").isEmpty());
        QVERIFY(fake.requestsStartingWith("PAUSE").isEmpty());
        // Everything came from the loopback address.
        for (const QHostAddress& sender : fake.senders())
            QCOMPARE(sender, QHostAddress(QHostAddress::LocalHost));
    }

    // Nobody on the port: the player reads how to turn network commands on, and
    // which port was tried.
    void noAnswerSaysHowToTurnCommandsOn()
    {
        // The port comes from deadPort, so the connect gets no answer and reports NoAnswer.
        const quint16 port = deadPort();
        LiveGame game(optionsFor(port));
        const std::optional<LiveProblem> outcome = game.connect();
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, LiveProblemKind::NoAnswer);
        const QString text = Describe(*outcome);
        QVERIFY2(text.contains(QStringLiteral("Settings > Network > Network Commands")), qPrintable(text));
        QVERIFY2(text.contains(QString::number(port)), qPrintable(text));
    }

    // Reading the party after connecting: any answer that is not exactly the bytes
    // asked for leaves the party as it was.
    void readsParty_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("problem");
        QTest::newRow("as asked") << "none" << -1;
        QTest::newRow("for another address") << "another address" << int(LiveProblemKind::BadAnswer);
        QTest::newRow("fewer bytes than asked") << "fewer bytes" << int(LiveProblemKind::BadAnswer);
        QTest::newRow("garbage tokens") << "garbage tokens" << int(LiveProblemKind::BadAnswer);
        QTest::newRow("after the timeout") << "late answer" << int(LiveProblemKind::GoneAway);
        QTest::newRow("RetroArch quit") << "quits" << int(LiveProblemKind::GoneAway);
        QTest::newRow("another game now") << "another game" << int(LiveProblemKind::OtherGame);
        QTest::newRow("game unloaded") << "game unloaded" << int(LiveProblemKind::NoGame);
    }
    void readsParty()
    {
        QFETCH(QString, fault);
        QFETCH(int, problem);
        FakeRetroArch fake;
        LiveGame game(optionsFor(fake.port()));
        // Connecting runs without a script; the fault is installed only afterwards, so it affects
        // only readParty.
        QCOMPARE(game.connect(), std::nullopt);
        fake.setScript(faultNamed(fault));
        // The sentinel strings are not real party bytes, so any partial write into party on
        // failure would show up in the comparison.
        const PartyBytes untouched{"untouched", "gold"};
        PartyBytes party = untouched;
        const std::optional<LiveProblem> outcome = game.readParty(party);
        QCOMPARE(outcome ? int(outcome->kind) : -1, problem);
        if (outcome) {
            QCOMPARE(party, untouched);
            return;
        }
        const QByteArray workRam = fake.workRam();
        // On success, the party block and the three gold bytes must equal the fake's work RAM at
        // their addresses.
        QCOMPARE(party.partyBlock, workRam.mid(PartyInWorkRam, PartyBlockSize));
        QCOMPARE(party.gold, workRam.mid(GoldInWorkRam, 3));
    }

    // A save writes exactly the changed bytes, in runs, each with its own address;
    // pauses only a running game and resumes only what it paused.
    void savesChangedBytesOnly_data()
    {
        QTest::addColumn<QString>("routeFault"); // "none": by map; "no map": by offsets
        QTest::addColumn<bool>("paused");
        QTest::addColumn<std::vector<qint64>>("edited"); // offsets in the party block
        QTest::addColumn<QList<QByteArray>>("writes");   // the addresses and sizes written
        // With the party at 0x1040, offsets 0 and 1 form one 2-byte run at 0x1040, 100 (0x64) goes
        // to 0x10A4, and 639 (0x27F) to 0x12BF. Each write line is "address byteCount".
        const std::vector<qint64> scattered{0, 1, 100, 639};
        QTest::newRow("by map, running") << "none" << false << scattered
                                         << QList<QByteArray>{"7e1040 2", "7e10a4 1", "7e12bf 1", "7e5020 3"};
        QTest::newRow("by map, paused") << "none" << true << scattered
                                        << QList<QByteArray>{"7e1040 2", "7e10a4 1", "7e12bf 1", "7e5020 3"};
        // On the offset route the same writes carry no 0x7E bank byte.
        QTest::newRow("by offsets, running") << "no map" << false << scattered
                                             << QList<QByteArray>{"1040 2", "10a4 1", "12bf 1", "5020 3"};
        std::vector<qint64> longRun;
        // Offsets 10 to 609 are one 600-byte run starting at 0x104A. It is expected as writes of
        // 256, 256 and 88 bytes at 0x104A, 0x114A and 0x124A.
        for (qint64 offset = 10; offset < 610; ++offset)
            longRun.push_back(offset);
        QTest::newRow("a long run in pieces") << "none" << false << longRun
                                              << QList<QByteArray>{"7e104a 256", "7e114a 256", "7e124a 88",
                                                                   "7e5020 3"};
    }
    void savesChangedBytesOnly()
    {
        QFETCH(QString, routeFault);
        QFETCH(bool, paused);
        QFETCH(std::vector<qint64>, edited);
        QFETCH(QList<QByteArray>, writes);
        FakeRetroArch fake;
        fake.setPaused(paused);
        fake.setScript(faultNamed(routeFault));
        LiveGame game(optionsFor(fake.port()));
        QCOMPARE(game.connect(), std::nullopt);
        PartyBytes asRead;
        QCOMPARE(game.readParty(asRead), std::nullopt);
        // A snapshot taken after the read, so the comparison below covers only what the save
        // changed.
        const QByteArray before = fake.workRam();

        QCOMPARE(game.save(asRead, editsOf(asRead, edited)), std::nullopt);

        std::set<qint64> expected;
        for (qint64 offset : edited)
            expected.insert(PartyInWorkRam + offset);
        // Gold bytes that already held the target value are left out of the expected set, since
        // the save must change nothing there.
        for (qint64 offset = GoldInWorkRam; offset < GoldInWorkRam + 3; ++offset) {
            // Indexes the string literal, whose three characters are the gold patch's bytes.
            if (before[offset] != "\x3F\x42\x0F"[offset - GoldInWorkRam])
                expected.insert(offset);
        }
        // The set of changed offsets must be exactly the edited party bytes plus any changed gold
        // bytes, with no other byte touched.
        QCOMPARE(differences(before, fake.workRam()), expected);
        QList<QByteArray> written;
        for (const QByteArray& request : fake.requestsStartingWith("WRITE_CORE_")) {
            const QList<QByteArray> words = request.split(' ');
            // A write request is "WRITE_CORE_X address byte…", so its byte count is the word count
            // minus the command and the address.
            written.append(words[1] + ' ' + QByteArray::number(words.size() - 2));
        }
        QCOMPARE(written, writes);
        QCOMPARE(fake.paused(), paused);
        // A running game is toggled twice, to pause and to resume; a game already paused is never
        // toggled.
        QCOMPARE(fake.requestsStartingWith("PAUSE_TOGGLE").size(), paused ? 0 : 2);
        // The number of frame advances after writing must equal the default Options'
        // framesAfterWrite.
        QCOMPARE(fake.requestsStartingWith("FRAMEADVANCE").size(), LiveGame::Options().framesAfterWrite);
    }

    // Every failure during a save gives its problem, leaves the game's memory as it
    // was (but where RetroArch went away halfway, or the game itself wrote), and
    // resumes a game it paused.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<LiveProblemKind>("problem");
        // memoryAsBefore is false only where RetroArch quit during or after the write, or where
        // the game wrote over the edits. resumed is false where the fake quit or stopped
        // answering.
        QTest::addColumn<bool>("memoryAsBefore");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("RetroArch quit before") << "quits" << LiveProblemKind::GoneAway << true << false;
        QTest::newRow("no answer") << "silent" << LiveProblemKind::GoneAway << true << false;
        QTest::newRow("read for another address") << "another address" << LiveProblemKind::BadAnswer << true << true;
        QTest::newRow("read of fewer bytes") << "fewer bytes" << LiveProblemKind::BadAnswer << true << true;
        QTest::newRow("read of garbage tokens") << "garbage tokens" << LiveProblemKind::BadAnswer << true << true;
        QTest::newRow("read answered after the timeout") << "late answer" << LiveProblemKind::GoneAway << true
                                                         << true;
        QTest::newRow("one read of a batch unanswered") << "party read unanswered" << LiveProblemKind::BadAnswer
                                                        << true << true;
        QTest::newRow("another game now") << "another game" << LiveProblemKind::OtherGame << true << true;
        QTest::newRow("not paused") << "does not pause" << LiveProblemKind::NotPaused << true << true;
        QTest::newRow("party changed in the game") << "party changes" << LiveProblemKind::ChangedInGame << true
                                                   << true;
        QTest::newRow("write refused") << "read-only" << LiveProblemKind::WriteRefused << true << true;
        QTest::newRow("write miscounted, put back") << "write miscounted" << LiveProblemKind::BadAnswer << true
                                                    << true;
        QTest::newRow("RetroArch quit while writing") << "quits while writing" << LiveProblemKind::PartlyWritten
                                                      << false << false;
        QTest::newRow("RetroArch quit after writing") << "quits after writing" << LiveProblemKind::NotVerified
                                                      << false << false;
        QTest::newRow("the game writes over the edits") << "game writes over" << LiveProblemKind::NotKept << false
                                                        << true;
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(LiveProblemKind, problem);
        QFETCH(bool, memoryAsBefore);
        QFETCH(bool, resumed);
        // The fake starts running, so every save here has to pause it first and, where it still
        // answers, resume it.
        FakeRetroArch fake;
        LiveGame game(optionsFor(fake.port()));
        QCOMPARE(game.connect(), std::nullopt);
        PartyBytes asRead;
        QCOMPARE(game.readParty(asRead), std::nullopt);
        const QByteArray before = fake.workRam();
        // The fault is installed after the read, so it strikes only during the save.
        fake.setScript(faultNamed(fault));

        // Offset 100 is among the edits, so "game writes over" hits an edited byte.
        const std::optional<LiveProblem> outcome = game.save(asRead, editsOf(asRead, {0, 1, 100, 639}));
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, problem);
        QVERIFY(!Describe(*outcome).isEmpty());
        if (memoryAsBefore) {
            const QByteArray after = fake.workRam();
            // On failure, the message gives how many bytes differ, not which ones.
            QVERIFY2(after == before, qPrintable(QStringLiteral("%1 bytes changed").arg(differences(before, after).size())));
        }
        if (resumed)
            QVERIFY(!fake.paused());
    }

    // An answer that comes after its request timed out must not pass for the answer
    // to the next request, even one for the same bytes.
    void lateAnswerIsNotTakenForTheNext()
    {
        FakeRetroArch fake;
        // Counts the reads answered so far, so the first and second get different fills and
        // delays.
        int reads = 0;
        fake.setScript(onReads([&reads](FakeRetroArch&, Turn& turn, const ReadRequest& read) {
            // The first answer comes 150 ms after its timeout, while the second request
            // waits; the second answer comes 100 ms after that, within its own timeout.
            const bool first = reads++ == 0;
            // With Timeout at 300 ms, the first answer arrives about 450 ms after its request,
            // while the second request is already waiting. That second request goes out about 300
            // ms in, and its answer is due 250 ms later, inside its own 300 ms.
            const int delayMs = first ? int(Timeout.count()) + 150 : 250;
            // 'A' and 'B' fills tell apart which answer the client took for the second request.
            turn.answers = {{FakeRetroArch::readReply(read.name, read.address, QByteArray(read.count, first ? 'A' : 'B')),
                             delayMs}};
        }));
        // Uses CommandClient directly, without LiveGame, so the two sends go out back to back with
        // the same request.
        CommandClient client(fake.port(), Timeout);
        // FormatRead returns a variant; this route and length are expected to give a Request,
        // which std::get extracts.
        const Formatted read = FormatRead(Route::CoreMemory, PartyInWorkRam, 4);
        const Request& request = std::get<Request>(read);
        // The first send times out and so returns no reply.
        QCOMPARE(client.send(request).reply, std::nullopt);
        const CommandClient::Exchange second = client.send(request);
        QVERIFY(second.reply);
        // Only the second answer's 'B' bytes are accepted, even though the late 'A' answer named
        // the same address and count.
        QCOMPARE(ParseReply(request, *second.reply).reply.bytes, QByteArray(4, 'B'));
    }
};

// Runs the suite with a core application and no GUI, which the sockets' event handling needs.
QTEST_GUILESS_MAIN(TestLiveGame)
#include "tst_livegame.moc"
