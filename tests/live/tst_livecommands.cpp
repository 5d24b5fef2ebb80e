/*
 * Tests the Live command formatter and reply parser with data-driven QTest rows. FormatCommand,
 * FormatRead and FormatWrite either return a Request with the exact datagram or refuse with a
 * Refusal. ParseReply checks a datagram against the Request it answers, and yields bytes, a write
 * count, a version or a status, or else a ReplyProblem. The rows pin down the exact syntax
 * accepted: lower-case unpadded hex addresses, upper-case two-digit byte tokens, single spaces,
 * and at most one final line feed.
 */
#include "live/commands.h"

#include <QRegularExpression>
#include <QTest>

using namespace Live;

// These declarations let the enums serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Live::Command)
Q_DECLARE_METATYPE(Live::Route)
Q_DECLARE_METATYPE(Live::Refusal)

namespace {

// When ParseReply reports no problem, parses() compares the expected problem against this value.
constexpr int NoProblem = -1;

// Each int is cut to a char, so 0xFF becomes the byte 0xFF.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Returns the 256 byte values 0 to 255 in order, so one write carries every value once.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

// Only the command, offset and count are set, and these are all ParseReply needs to know what
// answer to expect.
Request requestFor(Command command, qint64 offset, qint64 count)
{
    Request request;
    request.command = command;
    request.offset = offset;
    request.count = count;
    return request;
}

} // namespace

class TestLiveCommands : public QObject
{
    Q_OBJECT

private slots:
    // Every datagram the editor sends, exactly as RetroArch 1.14 reads it, and every
    // request it must never send refused.
    void formats_data()
    {
        QTest::addColumn<int>("kind"); // 0: no arguments, 1: read, 2: write
        QTest::addColumn<Command>("command");
        QTest::addColumn<Route>("route");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("bytes");
        // Rows that are refused leave the datagram empty. In accepted rows the refusal column is
        // not checked, so NoBytes there only fills the column.
        QTest::addColumn<QByteArray>("datagram"); // empty: refused
        QTest::addColumn<Refusal>("refusal");
        // Offset and count are zero and play no part here. A read or write command given to
        // FormatCommand is refused with NeedsArguments.
        const auto plain = [](const char* name, Command command, const QByteArray& datagram, Refusal refusal) {
            QTest::newRow(name) << 0 << command << Route::CoreMemory << qint64(0) << qint64(0) << QByteArray()
                                << datagram << refusal;
        };
        plain("version", Command::Version, "VERSION", Refusal::NoBytes);
        plain("status", Command::GetStatus, "GET_STATUS", Refusal::NoBytes);
        plain("pause", Command::PauseToggle, "PAUSE_TOGGLE", Refusal::NoBytes);
        plain("frame", Command::FrameAdvance, "FRAMEADVANCE", Refusal::NoBytes);
        plain("read without place", Command::ReadCoreMemory, "", Refusal::NeedsArguments);
        plain("write without bytes", Command::WriteCoreRam, "", Refusal::NeedsArguments);

        const auto read = [](const char* name, Route route, qint64 offset, qint64 count, const QByteArray& datagram,
                             Refusal refusal) {
            QTest::newRow(name) << 1 << Command::ReadCoreMemory << route << offset << count << QByteArray()
                                << datagram << refusal;
        };
        // The map route adds 0x7E0000 and prints the address in lower-case hex without padding.
        // The count is printed in decimal.
        read("party by map", Route::CoreMemory, 0x1040, 640, "READ_CORE_MEMORY 7e1040 640", Refusal::NoBytes);
        read("party by offset", Route::CoreRam, 0x1040, 640, "READ_CORE_RAM 1040 640", Refusal::NoBytes);
        read("first byte by offset", Route::CoreRam, 0, 1, "READ_CORE_RAM 0 1", Refusal::NoBytes);
        // 0x1FFFF + 0x7E0000 = 0x7FFFFF, the last byte of the second bank.
        read("last byte by map", Route::CoreMemory, 0x1FFFF, 1, "READ_CORE_MEMORY 7fffff 1", Refusal::NoBytes);
        // 4096 is the largest count accepted; the 4097 row is refused as TooManyBytes.
        read("largest read", Route::CoreMemory, 0x10000, 4096, "READ_CORE_MEMORY 7f0000 4096", Refusal::NoBytes);
        // 0x1FFFF plus 2 bytes runs one byte past the 0x20000 end.
        read("past work RAM's end", Route::CoreRam, 0x1FFFF, 2, "", Refusal::OutsideWorkRam);
        read("before work RAM", Route::CoreMemory, -1, 1, "", Refusal::OutsideWorkRam);
        // A bus address given to the offset route is far beyond the 128 KiB.
        read("far past work RAM", Route::CoreRam, 0x7E0000, 1, "", Refusal::OutsideWorkRam);
        read("nothing", Route::CoreMemory, 0x1040, 0, "", Refusal::NoBytes);
        read("negative count", Route::CoreMemory, 0x1040, -1, "", Refusal::NoBytes);
        read("more than one answer holds", Route::CoreMemory, 0, 4097, "", Refusal::TooManyBytes);
        // A count this large must be refused as too many, not accepted.
        read("count near 2^32", Route::CoreRam, 0, 0xFFFFFFFFLL, "", Refusal::TooManyBytes);

        const auto write = [](const char* name, Route route, qint64 offset, const QByteArray& bytes,
                              const QByteArray& datagram, Refusal refusal) {
            // The count column always equals the number of bytes, so formats() can check
            // request.count.
            QTest::newRow(name) << 2 << Command::WriteCoreMemory << route << offset << qint64(bytes.size()) << bytes
                                << datagram << refusal;
        };
        // Write tokens are upper-case two-digit hex, while the address stays in lower case.
        write("bytes by map", Route::CoreMemory, 0x1040, bytesOf({0x03, 0x0A, 0xFF, 0x00}),
              "WRITE_CORE_MEMORY 7e1040 03 0A FF 00", Refusal::NoBytes);
        write("bytes by offset", Route::CoreRam, 0x1040, bytesOf({0x03, 0x0A, 0xFF, 0x00}),
              "WRITE_CORE_RAM 1040 03 0A FF 00", Refusal::NoBytes);
        // 0x15020 + 0x7E0000 = 0x7F5020, which lies in the second bank.
        write("gold in the second bank", Route::CoreMemory, 0x15020, bytesOf({0x3F, 0x42, 0x0F}),
              "WRITE_CORE_MEMORY 7f5020 3F 42 0F", Refusal::NoBytes);
        write("last byte", Route::CoreRam, 0x1FFFF, bytesOf({0xAB}), "WRITE_CORE_RAM 1ffff AB", Refusal::NoBytes);
        write("past work RAM's end", Route::CoreRam, 0x1FFFF, bytesOf({1, 2}), "", Refusal::OutsideWorkRam);
        write("before work RAM", Route::CoreMemory, -2, bytesOf({1}), "", Refusal::OutsideWorkRam);
        write("nothing", Route::CoreMemory, 0x1040, QByteArray(), "", Refusal::NoBytes);
        // 257 bytes is refused, while the 256-byte rows below are accepted.
        write("more than a piece", Route::CoreMemory, 0x1040, QByteArray(257, 'x'), "", Refusal::TooManyBytes);
    }
    void formats()
    {
        QFETCH(int, kind);
        QFETCH(Command, command);
        QFETCH(Route, route);
        QFETCH(qint64, offset);
        QFETCH(qint64, count);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, datagram);
        QFETCH(Refusal, refusal);

        const Formatted formatted = kind == 0   ? FormatCommand(command)
                                  : kind == 1 ? FormatRead(route, offset, count)
                                              : FormatWrite(route, offset, bytes);
        if (datagram.isEmpty()) {
            QVERIFY(std::holds_alternative<Refusal>(formatted));
            QCOMPARE(std::get<Refusal>(formatted), refusal);
            return;
        }
        QVERIFY(std::holds_alternative<Request>(formatted));
        const Request& request = std::get<Request>(formatted);
        QCOMPARE(request.datagram, datagram);
        // Plain commands carry no place, so their offset and count are not compared.
        if (kind != 0) {
            QCOMPARE(request.offset, offset);
            QCOMPARE(request.count, count);
        }
    }

    // The writes RetroArch misreads, in every piece the formatter makes: a trailing
    // space, a CR, a comma, a token that is not two hex digits, or a datagram long
    // enough to be cut all make it fill work RAM with zeros (or crash).
    void writesCarryNothingRetroArchMisreads_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // 0x1FF00 + 256 = 0x20000, so this write ends exactly at the end of work RAM.
        QTest::newRow("every byte value by map") << Route::CoreMemory << qint64(0x1FF00) << everyByteValue();
        QTest::newRow("every byte value by offset") << Route::CoreRam << qint64(0) << everyByteValue();
        QTest::newRow("one zero byte") << Route::CoreRam << qint64(0x1040) << QByteArray(1, '\0');
        // Bytes that look like separators must still come out as hex tokens, such as 20 0D 0A 2C
        // 20.
        QTest::newRow("spaces and CRs as data") << Route::CoreMemory << qint64(0x1040) << QByteArray(" \r\n, ");
    }
    void writesCarryNothingRetroArchMisreads()
    {
        QFETCH(Route, route);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, bytes);
        const Formatted formatted = FormatWrite(route, offset, bytes);
        QVERIFY(std::holds_alternative<Request>(formatted));
        const QByteArray datagram = std::get<Request>(formatted).datagram;
        // The pattern allows a lower-case address and one or more upper-case two-digit tokens,
        // each after a single space, with nothing after the last token: no space, no CR and no
        // line feed.
        static const QRegularExpression wellFormed(QStringLiteral("^WRITE_CORE_(MEMORY|RAM) [0-9a-f]+( [0-9A-F]{2})+$"));
        QVERIFY2(wellFormed.match(QString::fromLatin1(datagram)).hasMatch(), datagram.constData());
        // 256 bytes by map come to 17 + 1 + 6 + 256 × 3 = 792 bytes, well under the limit.
        QVERIFY(datagram.size() < 2047);
        // Each token reads back as the byte it carries.
        const QList<QByteArray> tokens = datagram.split(' ').mid(2);
        QCOMPARE(tokens.size(), bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            QCOMPARE(tokens[i].toUInt(nullptr, 16), uint(quint8(bytes[i])));
    }

    // Every answer RetroArch may send, and the ways an answer may be wrong: only the
    // exact answer to the request passes, whole.
    void parses_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("problem"); // a ReplyProblem, or NoProblem
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray three = bytesOf({0x03, 0x0A, 0xFF});
        const int malformed = int(ReplyProblem::Malformed);
        // Bytes and reason default to empty, so each malformed row also checks that no bytes and
        // no reason come back.
        const auto row = [](const char* name, Command command, qint64 offset, qint64 count, const QByteArray& datagram,
                            int problem, const QByteArray& bytes = {}, const QString& reason = {}) {
            QTest::newRow(name) << command << offset << count << datagram << problem << bytes << reason;
        };
        const Command readMap = Command::ReadCoreMemory;
        const Command readRam = Command::ReadCoreRam;
        const Command writeMap = Command::WriteCoreMemory;
        // The address must be echoed exactly as the request printed it.
        row("read by map", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF\n", NoProblem, three);
        // A missing final line feed is accepted, but any other tail is not: the rows for a
        // trailing space, a CR and a second line are all malformed.
        row("read without line feed", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF", NoProblem, three);
        row("read by offset", readRam, 0x1040, 3, "READ_CORE_RAM 1040 03 0A FF\n", NoProblem, three);
        row("read at offset 0", readRam, 0, 1, "READ_CORE_RAM 0 00\n", NoProblem, bytesOf({0}));
        row("trailing space", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF \n", malformed);
        row("CR", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF\r\n", malformed);
        row("comma", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03,0A FF\n", malformed);
        row("non-hex token", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0G FF\n", malformed);
        // Byte tokens must be upper case, while the address must be lower case, as the capitals
        // row shows.
        row("lower-case token", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0a FF\n", malformed);
        row("one-digit token", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 3 0A FF\n", malformed);
        row("three-digit token", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 003 0A FF\n", malformed);
        row("two spaces", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03  0A FF\n", malformed);
        row("fewer bytes than asked", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A\n", malformed);
        row("more bytes than asked", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF 00\n", malformed);
        row("no bytes", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040\n", malformed);
        row("another address", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1041 03 0A FF\n", malformed);
        row("address in capitals", readMap, 0x1040, 3, "READ_CORE_MEMORY 7E1040 03 0A FF\n", malformed);
        row("address with zeros", readRam, 0x1040, 3, "READ_CORE_RAM 001040 03 0A FF\n", malformed);
        // The map read expects 7e1040, so an echoed offset counts as a different address.
        row("offset for a map read", readMap, 0x1040, 3, "READ_CORE_MEMORY 1040 03 0A FF\n", malformed);
        row("other route echoed", readMap, 0x1040, 3, "READ_CORE_RAM 7e1040 03 0A FF\n", malformed);
        row("write echoed for a read", readMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 3\n", malformed);
        row("status for a read", readMap, 0x1040, 3, "GET_STATUS PLAYING super_nes,party,crc32=1\n", malformed);
        row("second line", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF\n\n", malformed);
        // The explicit length keeps the embedded NUL in the data.
        row("NUL inside", readMap, 0x1040, 3, QByteArray("READ_CORE_MEMORY 7e1040 03\0 0A FF", 32), malformed);
        row("empty", readMap, 0x1040, 3, "", malformed);

        // A -1 answer carries RetroArch's own reason. Each known text maps to its own problem, and
        // the text comes back as the reason.
        row("no memory map", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 -1 no memory map defined\n",
            int(ReplyProblem::NoMemoryMap), {}, QStringLiteral("no memory map defined"));
        row("no descriptor", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 -1 no descriptor for address\n",
            int(ReplyProblem::NoDescriptor), {}, QStringLiteral("no descriptor for address"));
        row("no data", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 -1 no data for descriptor\n",
            int(ReplyProblem::NoDataForDescriptor), {}, QStringLiteral("no data for descriptor"));
        row("read-only", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 -1 descriptor data is readonly\n",
            int(ReplyProblem::ReadOnly), {}, QStringLiteral("descriptor data is readonly"));
        // A -1 with no text, or with text not known, gives NoMemory, and any text still comes back
        // as the reason.
        row("bare -1 by offset", readRam, 0x1040, 3, "READ_CORE_RAM 1040 -1\n", int(ReplyProblem::NoMemory));
        row("reason not known", readRam, 0x1040, 3, "READ_CORE_RAM 1040 -1 achievements not active\n",
            int(ReplyProblem::NoMemory), {}, QStringLiteral("achievements not active"));
        // A -1 for another address is not taken as an answer to this request.
        row("-1 for another address", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1000 -1 no memory map defined\n",
            malformed);
        row("-1 and a space", readMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 -1 \n", malformed);

        // A write answer echoes the address and then the count written in decimal, which must
        // equal the 3 bytes sent.
        row("write by map", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 3\n", NoProblem);
        // More bytes written than sent: RetroArch read a trailing character as bytes
        // and filled work RAM with zeros.
        row("write of more than sent", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 126912\n", malformed);
        row("write of fewer than sent", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 2\n", malformed);
        // A count with a leading zero is not taken as 3.
        row("write count with zero", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1040 03\n", malformed);
        row("write for another address", writeMap, 0x1040, 3, "WRITE_CORE_MEMORY 7e1050 3\n", malformed);
        row("read echoed for a write", writeMap, 0x1040, 3, "READ_CORE_MEMORY 7e1040 03 0A FF\n", malformed);

        // RetroArch sends no answer to WRITE_CORE_RAM or PAUSE_TOGGLE, so any datagram for them is
        // malformed.
        row("an answer to the unanswered", Command::WriteCoreRam, 0x1040, 3, "WRITE_CORE_RAM 1040 3\n", malformed);
        row("an answer to a toggle", Command::PauseToggle, 0, 0, "PAUSE_TOGGLE\n", malformed);

        // The version answer is the bare version and an optional line feed.
        row("version", Command::Version, 0, 0, "1.14.0\n", NoProblem);
        row("version with a space", Command::Version, 0, 0, "1.14.0 \n", malformed);
        row("version in words", Command::Version, 0, 0, "RetroArch\n", malformed);
        row("version empty", Command::Version, 0, 0, "\n", malformed);
        row("status for version", Command::Version, 0, 0, "GET_STATUS CONTENTLESS", malformed);
    }
    void parses()
    {
        QFETCH(Command, command);
        QFETCH(qint64, offset);
        QFETCH(qint64, count);
        QFETCH(QByteArray, datagram);
        QFETCH(int, problem);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);

        const ParsedReply parsed = ParseReply(requestFor(command, offset, count), datagram);
        // The optional problem is compared as an int, with NoProblem standing for none.
        QCOMPARE(parsed.problem ? int(*parsed.problem) : NoProblem, problem);
        // Never partly applied: a problem comes with no bytes at all.
        QCOMPARE(parsed.reply.bytes, bytes);
        QCOMPARE(parsed.reason, reason);
        // A good write answer reports its count as written, and here that count is 3.
        if (problem == NoProblem && command == Command::WriteCoreMemory)
            QCOMPARE(parsed.reply.written, count);
        if (problem == NoProblem && command == Command::Version)
            QCOMPARE(parsed.reply.version, QStringLiteral("1.14.0"));
    }

    // GET_STATUS: the state, the system and the game as RetroArch names them.
    void parsesStatus_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("content");
        QTest::addColumn<uint>("crc32");
        const int playing = int(RunState::Playing);
        // A status is the state word, then the system, the content and "crc32=" with hex digits,
        // joined by commas.
        QTest::newRow("playing") << QByteArray("GET_STATUS PLAYING super_nes,party,crc32=1a2b3c4d\n") << true
                                 << playing << "super_nes" << "party" << 0x1a2b3c4du;
        QTest::newRow("paused") << QByteArray("GET_STATUS PAUSED super_nes,Quorvane (J),crc32=0\n") << true
                                << int(RunState::Paused) << "super_nes" << "Quorvane (J)" << 0u;
        // CONTENTLESS with nothing after it is valid, with an empty system and content and a CRC
        // of 0.
        QTest::newRow("no game") << QByteArray("GET_STATUS CONTENTLESS") << true << int(RunState::Contentless) << ""
                                 << "" << 0u;
        // The system ends at the first comma and the CRC follows the last, so the content keeps
        // its inner commas.
        QTest::newRow("commas in the name") << QByteArray("GET_STATUS PLAYING super_nes,a,b,crc32=ff\n") << true
                                            << playing << "super_nes" << "a,b" << 0xffu;
        // The content is expected decoded as UTF-8.
        QTest::newRow("UTF-8 name") << QByteArray("GET_STATUS PLAYING super_nes,\xc3\xa9t\xc3\xa9,crc32=1\n") << true
                                    << playing << "super_nes" << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << 1u;
        QTest::newRow("another system") << QByteArray("GET_STATUS PLAYING mega_drive,x,crc32=1\n") << true << playing
                                        << "mega_drive" << "x" << 1u;
        QTest::newRow("unknown state") << QByteArray("GET_STATUS RUNNING super_nes,party,crc32=1\n") << false << 0
                                       << "" << "" << 0u;
        QTest::newRow("no CRC") << QByteArray("GET_STATUS PLAYING super_nes,party\n") << false << 0 << "" << ""
                                << 0u;
        // The CRC must be lower-case hex of at most eight digits.
        QTest::newRow("CRC in capitals") << QByteArray("GET_STATUS PLAYING super_nes,party,crc32=1A\n") << false
                                         << 0 << "" << "" << 0u;
        QTest::newRow("CRC too long") << QByteArray("GET_STATUS PLAYING super_nes,party,crc32=123456789\n")
                                      << false << 0 << "" << "" << 0u;
        QTest::newRow("no system") << QByteArray("GET_STATUS PLAYING ,party,crc32=1\n") << false << 0 << "" << ""
                                   << 0u;
        QTest::newRow("CR") << QByteArray("GET_STATUS PLAYING super_nes,party,crc32=1\r\n") << false << 0 << ""
                            << "" << 0u;
        QTest::newRow("read for status") << QByteArray("READ_CORE_MEMORY 7e1040 00\n") << false << 0 << "" << ""
                                         << 0u;
    }
    void parsesStatus()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        QFETCH(int, state);
        QFETCH(QString, system);
        QFETCH(QString, content);
        QFETCH(uint, crc32);
        const ParsedReply parsed = ParseReply(requestFor(Command::GetStatus, 0, 0), datagram);
        // A status is valid exactly when no problem is reported, and every invalid one is reported
        // as Malformed.
        QCOMPARE(!parsed.problem, valid);
        if (!valid) {
            QCOMPARE(*parsed.problem, ReplyProblem::Malformed);
            return;
        }
        QCOMPARE(int(parsed.reply.status.state), state);
        QCOMPARE(parsed.reply.status.system, system);
        QCOMPARE(parsed.reply.status.content, content);
        QCOMPARE(parsed.reply.status.crc32, crc32);
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestLiveCommands)
#include "tst_livecommands.moc"
