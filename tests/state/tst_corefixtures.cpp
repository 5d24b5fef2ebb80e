// States that libretro cores Debian does not package wrote themselves, running the
// test cartridge (made by tests/fixtures/make-core-states.sh): raw, and as
// RetroArch 1.14 wrote them, compressed and plain. Each opens with the cartridge's
// party and saves with exactly the edited bytes of work RAM changed, in the form
// it had. Work RAM's offset in each core's state is the one measured on the core.
#include "state/statefile.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace SaveStates;
using namespace EmulatorStates;

namespace {

enum class Wrapping { None, Container, CompressedContainer };

// The core's state in a file, unwrapped with zlib and the layouts alone; the other
// blocks of a container go to otherBlocks.
QByteArray coreOf(const QByteArray& file, Wrapping wrapping, QList<Block>* otherBlocks)
{
    if (wrapping == Wrapping::None)
        return file;
    const QByteArray container = wrapping == Wrapping::Container ? file : fromRetroArchCompressed(file).bytes;
    QByteArray core;
    for (const Block& block : blocksOf(container)) {
        if (block.id == "MEM ")
            core = block.data;
        else
            otherBlocks->append(block);
    }
    return core;
}

} // namespace

Q_DECLARE_METATYPE(Wrapping)

class TestCoreFixtures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void opensEditsAndSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Wrapping>("wrapping");
        QTest::addColumn<int>("coreSize");  // the core's state, as the core wrote it
        QTest::addColumn<int>("workRamAt"); // in the core's state, as measured on the core
        QTest::addColumn<QString>("described");
        const auto row = [](const char* name, Wrapping wrapping, int coreSize, int workRamAt, const char* described) {
            QTest::newRow(name) << QString::fromLatin1(name) << wrapping << coreSize << workRamAt
                                << QString::fromLatin1(described);
        };
        // Snes9x 2010 (snapshot version 10): the same blocks whatever the battery RAM.
        for (const char* name : {"snes9x2010/snes9x2010-0k.state.gz", "snes9x2010/snes9x2010-8k.state.gz",
                                 "snes9x2010/snes9x2010-32k.state.gz"})
            row(name, Wrapping::None, 826458, 68489, "Snes9x snapshot (version 10)");
        row("snes9x2010/retroarch-snes9x2010-8k.state.gz", Wrapping::CompressedContainer, 826458, 68489,
            "Snes9x snapshot (version 10) in a RetroArch state in a RetroArch compressed state");
        row("snes9x2010/retroarch-snes9x2010-8k-plain.state.gz", Wrapping::Container, 826458, 68489,
            "Snes9x snapshot (version 10) in a RetroArch state");
        // Snes9x 2002: "#!snes9x:0001", blocks of its own lengths.
        for (const char* name : {"snes9x2002/snes9x2002-0k.state.gz", "snes9x2002/snes9x2002-8k.state.gz",
                                 "snes9x2002/snes9x2002-32k.state.gz"})
            row(name, Wrapping::None, 431812, 68708, "Snes9x 2002 snapshot (version 1)");
        row("snes9x2002/retroarch-snes9x2002-8k.state.gz", Wrapping::CompressedContainer, 431812, 68708,
            "Snes9x 2002 snapshot (version 1) in a RetroArch state in a RetroArch compressed state");
        row("snes9x2002/retroarch-snes9x2002-8k-plain.state.gz", Wrapping::Container, 431812, 68708,
            "Snes9x 2002 snapshot (version 1) in a RetroArch state");
        // bsnes-hd beta: bsnes v115's layout with version "114.2", work RAM at 644 +
        // battery RAM.
        row("bsnes-hd/bsnes-hd-0k.state.gz", Wrapping::None, 282229, 644, "bsnes core state (v114.2)");
        row("bsnes-hd/bsnes-hd-8k.state.gz", Wrapping::None, 290421, 644 + 8192, "bsnes core state (v114.2)");
        row("bsnes-hd/bsnes-hd-32k.state.gz", Wrapping::None, 314997, 644 + 32768, "bsnes core state (v114.2)");
        row("bsnes-hd/bsnes-hd-accurate-ppu-8k.state.gz", Wrapping::None, 295802, 644 + 8192,
            "bsnes core state (v114.2)");
        row("bsnes-hd/retroarch-bsnes-hd-8k.state.gz", Wrapping::CompressedContainer, 290421, 644 + 8192,
            "bsnes core state (v114.2) in a RetroArch state in a RetroArch compressed state");
        row("bsnes-hd/retroarch-bsnes-hd-8k-plain.state.gz", Wrapping::Container, 290421, 644 + 8192,
            "bsnes core state (v114.2) in a RetroArch state");
        // bsnes 2014: bsnes-mercury's layout, work RAM at 10915 + battery RAM.
        const struct
        {
            const char* profile;
            int coreSize;
        } profiles[] = {{"accuracy", 297876}, {"balanced", 384040}, {"performance", 329133}};
        for (const auto& [profile, coreSize] : profiles) {
            const QByteArray folder = "bsnes2014/retroarch-bsnes2014-" + QByteArray(profile);
            const QByteArray described = "bsnes-mercury core state (" + QByteArray(profile).left(1).toUpper()
                + QByteArray(profile).mid(1) + " profile)";
            row(folder + "-8k.state.gz", Wrapping::CompressedContainer, coreSize, 10915 + 8192,
                described + " in a RetroArch state in a RetroArch compressed state");
            row(folder + "-8k-plain.state.gz", Wrapping::Container, coreSize, 10915 + 8192,
                described + " in a RetroArch state");
        }
    }
    void opensEditsAndSaves()
    {
        QFETCH(QString, name);
        QFETCH(Wrapping, wrapping);
        QFETCH(int, coreSize);
        QFETCH(int, workRamAt);
        QFETCH(QString, described);
        const QByteArray file = gunzipped(readFile(QDir(QStringLiteral(FIXTURES_FOLDER)).filePath(name)));
        QVERIFY2(!file.isEmpty(), qPrintable(name));
        QList<Block> blocks;
        const QByteArray core = coreOf(file, wrapping, &blocks);
        QCOMPARE(core.size(), coreSize);
        const QByteArray workRam = core.mid(workRamAt, WorkRamSize);
        QCOMPARE(workRam.mid(TestCartridge::PartyAddress, TestCartridge::PartySize), TestCartridge::sampleParty());
        QCOMPARE(workRam.mid(TestCartridge::GoldAddress, TestCartridge::GoldSize), TestCartridge::sampleGold());

        const QString path = m_dir.filePath(QStringLiteral("real.state"));
        QVERIFY(writeFile(path, file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        for (int member = 1; member <= MemberCount; ++member)
            QCOMPARE(state.Party(member).toFileForm(),
                     TestCartridge::sampleParty().mid((member - 1) * RecordSize, RecordSize));
        QCOMPARE(state.OnDisk.form, described);

        makeSampleEdits(state);
        const FileResult saved = SaveState(path, true, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        QByteArray expected = core;
        expected.replace(workRamAt, WorkRamSize, withSampleEdits(workRam));
        const QByteArray savedFile = readFile(path);
        QList<Block> savedBlocks;
        const QByteArray savedCore = coreOf(savedFile, wrapping, &savedBlocks);
        QVERIFY2(savedCore == expected, qPrintable(differingPositions(expected, savedCore)));
        QCOMPARE(savedBlocks, blocks);
        if (wrapping == Wrapping::CompressedContainer)
            QCOMPARE(fromRetroArchCompressed(savedFile).chunkSize, fromRetroArchCompressed(file).chunkSize);
        else
            QCOMPARE(savedFile.size(), file.size());
    }
};

QTEST_GUILESS_MAIN(TestCoreFixtures)
#include "tst_corefixtures.moc"
