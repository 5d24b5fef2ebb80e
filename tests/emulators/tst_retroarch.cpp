/*
 * Drives a RetroArch process running a bsnes-mercury core on the test cartridge, and checks its
 * state files against what the editor assumes. A save is read either as RZIP or as plain RASTATE.
 * readBlocks splits the image into blocks, and work RAM is found in the MEM block by the
 * BsnesMercury offsets. After an edit, RetroArch loads the file again, and loadsWithWorkRam
 * compares work RAM read at the bus address. Further tests cover a Zstandard RZIP that the editor
 * saves, damaged files RetroArch must refuse, and a missing core. The helpers return an empty
 * string on success and a problem text otherwise.
 */
#include "forms/statefile.h"
#include "party/memberfields.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/retroarchprocess.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <utility>

namespace {

// Where a SNES core's memory map shows work RAM.
constexpr quint32 WorkRamBusAddress = 0x7E0000;
// The name RetroArch gives the state file: party.state in its state folder, as checked after
// saving.
const QString CartridgeName = QStringLiteral("party");

// The length is given, so all 8 bytes are kept, including the one past the printable text.
const QByteArray RzipMagic("#RZIPv\x01#", 8);
// The chunk size expected in the header of RetroArch's RZIP files, and used again when
// recompressing.
constexpr quint32 RetroArchChunkSize = 128 * 1024;
const QByteArray StateMagic("RASTATE\x01", 8);

// dataOffset is where the data starts, just past the block's 8-byte header; size is the unpadded
// length from that header.
struct Block
{
    QByteArray id;
    qsizetype dataOffset;
    qsizetype size;
};

// The blocks of a RASTATE image in file order, END included, each with its data
// padded to a multiple of 8; the END block must end the image.
QString readBlocks(const QByteArray& image, QList<Block>& blocks)
{
    if (!image.startsWith(StateMagic))
        return QStringLiteral("the state does not begin with RASTATE and version 1");
    // Loops while a whole header fits: a 4-byte id, then a 4-byte little-endian size.
    for (qsizetype at = StateMagic.size(); image.size() - at >= 8;) {
        const Block block{image.mid(at, 4), at + 8, qFromLittleEndian<quint32>(image.constData() + at + 4)};
        // Rounds up to a multiple of 8: 13 becomes 16, 16 stays 16 and 0 stays 0.
        const qsizetype padded = (block.size + 7) & ~qsizetype(7);
        // The padded data must fit in what is left, else the error names the block and the
        // position of its header.
        if (image.size() - block.dataOffset < padded)
            return QStringLiteral("block %1 at %2 runs past the end").arg(QString::fromLatin1(block.id)).arg(at);
        blocks.append(block);
        at = block.dataOffset + padded;
        // END must end the image exactly; any bytes after it are reported by count.
        if (block.id == "END ")
            return at == image.size() ? QString() : QStringLiteral("%1 bytes follow END").arg(image.size() - at);
    }
    // Reached when fewer than 8 bytes remain and no END was seen, including an image that ends
    // right after the magic.
    return QStringLiteral("no END block");
}

// RetroArch loads its slot, and then its work RAM is expected; else what differs.
QString loadsWithWorkRam(RetroArchProcess& retroArch, const QByteArray& expected)
{
    if (QString problem = retroArch.loadState(); !problem.isEmpty())
        return problem;
    QByteArray workRam;
    if (QString problem = retroArch.readMemory(WorkRamBusAddress, TestCartridge::WorkRamSize, workRam); !problem.isEmpty())
        return problem;
    // Empty when every byte matches; otherwise the list of differences.
    return workRam == expected ? QString() : memoryDifferences(expected, workRam);
}

RetroArchProcess::Options optionsFor(const QString& profile, int batteryRamKiB, bool compressed)
{
    RetroArchProcess::Options options = BsnesMercury::retroArchOptions(profile, batteryRamKiB, compressed);
    options.cartridgeName = CartridgeName;
    return options;
}

} // namespace

class TestRetroArch : public QObject
{
    Q_OBJECT

private slots:
    // RetroArch saves a state, the test edits the party and the gold in the file
    // the way the editor will, and RetroArch loads it back with exactly those edits.
    void savesEditedStateLoads_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("batteryRamKiB");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("Accuracy, 8 KiB, RZIP") << QStringLiteral("Accuracy") << 8 << true;
        QTest::newRow("Accuracy, no battery RAM, plain") << QStringLiteral("Accuracy") << 0 << false;
        QTest::newRow("Balanced, 32 KiB, RZIP") << QStringLiteral("Balanced") << 32 << true;
        QTest::newRow("Balanced, 8 KiB, plain") << QStringLiteral("Balanced") << 8 << false;
        QTest::newRow("Performance, no battery RAM, RZIP") << QStringLiteral("Performance") << 0 << true;
        QTest::newRow("Performance, 32 KiB, plain") << QStringLiteral("Performance") << 32 << false;
    }
    void savesEditedStateLoads()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QFETCH(bool, compressed);
        RetroArchProcess retroArch;
        // Options from the BsnesMercury profile, battery RAM and compression, with the cartridge
        // named "party".
        const QString started = retroArch.start(optionsFor(profile, batteryRamKiB, compressed));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // Read before saving, so it is the work RAM the saved state must hold.
        QByteArray workRam;
        const QString read = retroArch.readMemory(WorkRamBusAddress, TestCartridge::WorkRamSize, workRam);
        QVERIFY2(read.isEmpty(), qPrintable(read));
        QCOMPARE(workRam.mid(TestCartridge::PartyAddress, TestCartridge::PartySize), TestCartridge::sampleParty());
        QCOMPARE(workRam.mid(TestCartridge::GoldAddress, TestCartridge::GoldSize), TestCartridge::sampleGold());

        const QString saved = retroArch.saveState();
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QCOMPARE(retroArch.statePath(), QDir(retroArch.stateFolder()).filePath(CartridgeName + QStringLiteral(".state")));
        const QByteArray file = readFile(retroArch.statePath());
        // The file starts with the RZIP magic exactly when compression is on.
        QCOMPARE(file.startsWith(RzipMagic), compressed);
        QByteArray image = file;
        quint32 chunkSize = 0;
        // A plain file is the image itself, and chunkSize stays 0 and is never used.
        if (compressed) {
            const EmulatorStates::Rzip rzip = EmulatorStates::fromRetroArchCompressed(file);
            QVERIFY(rzip.ok);
            QCOMPARE(rzip.codec, EmulatorStates::Rzip::Codec::Deflate);
            image = rzip.bytes;
            chunkSize = rzip.chunkSize;
            QCOMPARE(chunkSize, RetroArchChunkSize);
        }

        // The core's state alone, then the end.
        QList<Block> blocks;
        const QString layout = readBlocks(image, blocks);
        QVERIFY2(layout.isEmpty(), qPrintable(layout));
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks[0].id, QByteArray("MEM "));
        // Performance with no battery RAM gives 10915 + 0 + 131072 + 178954 = 320941 bytes.
        QCOMPARE(blocks[0].size, BsnesMercury::stateSize(profile, batteryRamKiB * 1024));
        QCOMPARE(blocks[1].id, QByteArray("END "));
        QCOMPARE(blocks[1].size, 0);
        QCOMPARE(image.mid(blocks[0].dataOffset, 4), QByteArray(BsnesMercury::Signature));
        // MEM is the first block, so its data starts at 8 + 8 = 16. With 32 KiB that gives 16 +
        // 10915 + 32768 = 43699.
        const qsizetype workRamOffset = blocks[0].dataOffset + BsnesMercury::WorkRamBase + batteryRamKiB * 1024;
        QVERIFY2(image.mid(workRamOffset, TestCartridge::WorkRamSize) == workRam,
                 qPrintable(memoryDifferences(workRam, image.mid(workRamOffset, TestCartridge::WorkRamSize))));

        QByteArray expected = workRam;
        for (const auto& [address, bytes] : {std::pair{TestCartridge::PartyAddress, TestCartridge::sampleParty(1)},
                                             std::pair{TestCartridge::GoldAddress, TestCartridge::sampleGold(1)}}) {
            // Replacements of the same length keep the MEM size and its padding, so the block
            // layout stays valid.
            image.replace(workRamOffset + address, bytes.size(), bytes);
            expected.replace(address, bytes.size(), bytes);
        }
        // A compressed file is written back with the chunk size RetroArch used, at level 6.
        QVERIFY(writeFile(retroArch.statePath(), compressed ? EmulatorStates::retroArchCompressed(image, chunkSize, 6) : image));

        const QString loaded = loadsWithWorkRam(retroArch, expected);
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));

        // RetroArch must also quit without a problem.
        const QString quit = retroArch.quit();
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
    }

    // RetroArch's newer compressed form, Zstandard frames (version 2), made from a
    // state RetroArch 1.14 saved: the editor saves it in version 2 with frames as
    // RetroArch writes them, and its content is what RetroArch loads with exactly
    // the edits (RetroArch 1.14 reads version 1 only, so the test deflates the
    // chunks again for it).
    void zstandardStateSavesInItsVersion_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("batteryRamKiB");
        QTest::newRow("Balanced, 8 KiB") << QStringLiteral("Balanced") << 8;
        QTest::newRow("Accuracy, 32 KiB") << QStringLiteral("Accuracy") << 32;
    }
    void zstandardStateSavesInItsVersion()
    {
        using EmulatorStates::Rzip;
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        RetroArchProcess retroArch;
        const QString started = retroArch.start(optionsFor(profile, batteryRamKiB, true));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QByteArray workRam;
        const QString read = retroArch.readMemory(WorkRamBusAddress, TestCartridge::WorkRamSize, workRam);
        QVERIFY2(read.isEmpty(), qPrintable(read));
        const QString saved = retroArch.saveState();
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        const QString path = retroArch.statePath();
        const Rzip written = EmulatorStates::fromRetroArchCompressed(readFile(path));
        QVERIFY(written.ok);
        QCOMPARE(written.codec, Rzip::Codec::Deflate);
        // RetroArch's deflate save is rewritten as Zstandard at level 3 with the same chunk size,
        // so the editor is handed a version 2 file.
        QVERIFY(writeFile(path, EmulatorStates::retroArchCompressed(written.bytes, written.chunkSize, 3,
                                                                    Rzip::Codec::Zstandard)));

        SaveStates::EditorState state;
        QVERIFY_LOADS(path, state);
        QCOMPARE(state.Party(1).toFileForm(), TestCartridge::sampleParty().left(160));
        makeSampleEdits(state);
        const SaveStates::FileResult result = SaveStates::SaveState(path, true, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));

        const Rzip edited = EmulatorStates::fromRetroArchCompressed(readFile(path));
        QVERIFY(edited.ok);
        // The editor keeps the codec and chunk size, and writes frames that record their size and
        // carry no checksum; the uncompressed state keeps its length.
        QCOMPARE(edited.codec, Rzip::Codec::Zstandard);
        QCOMPARE(edited.chunkSize, written.chunkSize);
        QVERIFY(edited.everyFrameRecordsItsSize);
        QVERIFY(!edited.anyFrameHasAChecksum);
        QCOMPARE(edited.bytes.size(), written.bytes.size());
        QVERIFY(writeFile(path, EmulatorStates::retroArchCompressed(edited.bytes, edited.chunkSize, 6)));

        const QString loaded = loadsWithWorkRam(retroArch, withSampleEdits(workRam));
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        const QString quit = retroArch.quit();
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
    }

    // A state RetroArch cannot use is never taken for loaded. RetroArch 1.14 refuses
    // a broken RZIP chunk or a core state of the wrong kind and plays on as it was,
    // but reads past a RASTATE block cut short and crashes: a partly written plain
    // state is fatal to it.
    void reportsStateItCannotLoad_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<QByteArray>("damage"); // what is done to the file RetroArch saved
        QTest::addColumn<bool>("retroArchSurvives");
        QTest::newRow("RZIP cut in its first chunk") << true << QByteArray("cut") << true;
        QTest::newRow("MEM block that is not a bsnes-mercury state") << false << QByteArray("unsigned") << true;
        QTest::newRow("RASTATE cut in its MEM block") << false << QByteArray("cut") << false;
    }
    void reportsStateItCannotLoad()
    {
        QFETCH(bool, compressed);
        QFETCH(QByteArray, damage);
        QFETCH(bool, retroArchSurvives);
        RetroArchProcess retroArch;
        const QString started = retroArch.start(optionsFor(QStringLiteral("Performance"), 8, compressed));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QString saved = retroArch.saveState();
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QByteArray file = readFile(retroArch.statePath());
        // Offset 16, the first byte of the core's state and so its signature. Only the plain
        // "unsigned" row writes there.
        const qsizetype coreState = StateMagic.size() + 8; // RASTATE, then the MEM block's header
        QVERIFY(file.startsWith(compressed ? RzipMagic : StateMagic));
        // 1000 bytes falls inside the first chunk of an RZIP file, and inside the MEM block of a
        // plain one, whose state runs past 300000 bytes.
        if (damage == "cut")
            file.truncate(1000);
        else
            file.replace(coreState, 4, "XST1");
        QVERIFY(writeFile(retroArch.statePath(), file));

        const QString loaded = retroArch.loadState();
        // loadState must return a problem rather than report success.
        QVERIFY2(!loaded.isEmpty(), "RetroArch took a broken state for a good one");
        QVERIFY2(loaded.contains(retroArchSurvives ? QLatin1StringView("could not load") : QLatin1StringView("crashed")),
                 qPrintable(loaded));
        // Whether the process still runs must match the row.
        QCOMPARE(retroArch.isRunning(), retroArchSurvives);
        if (!retroArchSurvives)
            return;
        QByteArray party;
        // RetroArch survived, so it plays on as it was: the party is still the cartridge's.
        const QString read = retroArch.readMemory(WorkRamBusAddress + TestCartridge::PartyAddress,
                                                  TestCartridge::PartySize, party);
        QVERIFY2(read.isEmpty(), qPrintable(read));
        QCOMPARE(party, TestCartridge::sampleParty());
        const QString quit = retroArch.quit();
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
    }

    void missingCoreFailsClearly()
    {
        RetroArchProcess retroArch;
        RetroArchProcess::Options options = optionsFor(QStringLiteral("Accuracy"), 0, true);
        // A path in a folder that does not exist, so the core file cannot be found.
        options.corePath = QDir::temp().filePath(QStringLiteral("no-such-core/bsnes_mercury_none_libretro.so"));
        const QString started = retroArch.start(options);
        // The message must name the missing path and point to scripts/test.
        QVERIFY2(started.contains(options.corePath) && started.contains(QLatin1StringView("scripts/test")),
                 qPrintable(started));
        QVERIFY(!retroArch.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestRetroArch)
#include "tst_retroarch.moc"
