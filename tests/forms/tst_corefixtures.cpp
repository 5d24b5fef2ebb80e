// States that the real cores wrote themselves, running the test cartridge: of
// every core Debian does not package, raw and as RetroArch 1.14 wrote them,
// compressed and plain (tests/fixtures, each folder made by
// tests/fixtures/make-core-states.sh). Each opens with the cartridge's party, is
// named as the player sees it, and saves with exactly the edited bytes of work RAM
// changed and every other byte as it was, in the form it had. Work RAM's offset in
// each core's state is the one measured on the core, and agrees with its layout
// (the handheld cores' layouts are walked in tst_handheldcores).
#include "forms/statefile.h"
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

// Plain: RetroArch's plain state. Unpacked: the container inside a compressed
// fixture, for a core whose plain states are too large to keep (they hold the same).
enum class Wrapping { None, Container, CompressedContainer, Unpacked };

// The core's state in a file, unwrapped with zlib and the layouts alone; the other
// blocks of a container go to otherBlocks.
QByteArray coreOf(const QByteArray& file, Wrapping wrapping, QList<Block>* otherBlocks)
{
    if (wrapping == Wrapping::None)
        return file;
    const QByteArray container = wrapping == Wrapping::CompressedContainer ? fromRetroArchCompressed(file).bytes : file;
    QByteArray core;
    for (const Block& block : blocksOf(container)) {
        if (block.id == "MEM ")
            core = block.data;
        else
            otherBlocks->append(block);
    }
    return core;
}

QString inRetroArch(const QString& described, Wrapping wrapping)
{
    switch (wrapping) {
    case Wrapping::None: return described;
    case Wrapping::Container:
    case Wrapping::Unpacked: return described + QStringLiteral(" in a RetroArch state");
    case Wrapping::CompressedContainer:
        return described + QStringLiteral(" in a RetroArch state in a RetroArch compressed state");
    }
    return {};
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
        const auto row = [](const QString& name, Wrapping wrapping, int coreSize, int workRamAt,
                            const QString& described) {
            QTest::addRow("%s%s", qPrintable(name), wrapping == Wrapping::Unpacked ? ", unpacked" : "")
                << name << wrapping << coreSize << workRamAt << inRetroArch(described, wrapping);
        };
        // RetroArch's states of a core as the fixtures' script names them.
        const auto retroArchRows = [&](const QString& stem, int coreSize, int workRamAt, const QString& described) {
            row(stem + QStringLiteral(".state.gz"), Wrapping::CompressedContainer, coreSize, workRamAt, described);
            row(stem + QStringLiteral("-plain.state.gz"), Wrapping::Container, coreSize, workRamAt, described);
        };

        // bsnes v115 and the current sources (115.1): work RAM at 644 + battery RAM;
        // after it a tail that is larger with the accurate picture unit.
        for (const char* version : {"115", "115.1"}) {
            const QString described = QStringLiteral("bsnes core state (v%1)").arg(QLatin1StringView(version));
            const int longer = QByteArrayView(version).size() - 3; // the version field's text
            const QString raw = QStringLiteral("bsnes115/bsnes-%1-").arg(QLatin1StringView(version));
            row(raw + QStringLiteral("0k.state.gz"), Wrapping::None, 282229 + longer, 644, described);
            row(raw + QStringLiteral("8k.state.gz"), Wrapping::None, 290421 + longer, 644 + 8192, described);
            row(raw + QStringLiteral("32k.state.gz"), Wrapping::None, 314997 + longer, 644 + 32768, described);
            row(raw + QStringLiteral("accurate-ppu-8k.state.gz"), Wrapping::None, 295802 + longer, 644 + 8192,
                described);
            retroArchRows(QStringLiteral("bsnes115/retroarch-bsnes-%1-8k").arg(QLatin1StringView(version)),
                          290421 + longer, 644 + 8192, described);
        }
        // bsnes-hd beta: bsnes v115's layout with version "114.2".
        const QString hd = QStringLiteral("bsnes core state (v114.2)");
        row(QStringLiteral("bsnes-hd/bsnes-hd-0k.state.gz"), Wrapping::None, 282229, 644, hd);
        row(QStringLiteral("bsnes-hd/bsnes-hd-8k.state.gz"), Wrapping::None, 290421, 644 + 8192, hd);
        row(QStringLiteral("bsnes-hd/bsnes-hd-32k.state.gz"), Wrapping::None, 314997, 644 + 32768, hd);
        row(QStringLiteral("bsnes-hd/bsnes-hd-accurate-ppu-8k.state.gz"), Wrapping::None, 295802, 644 + 8192, hd);
        retroArchRows(QStringLiteral("bsnes-hd/retroarch-bsnes-hd-8k"), 290421, 644 + 8192, hd);
        // bsnes 2014: bsnes-mercury's layout, work RAM at 10915 + battery RAM.
        const struct
        {
            const char* profile;
            int coreSize;
        } profiles[] = {{"accuracy", 297876}, {"balanced", 384040}, {"performance", 329133}};
        for (const auto& [profile, coreSize] : profiles) {
            const QString name = QString::fromLatin1(profile);
            retroArchRows(QStringLiteral("bsnes2014/retroarch-bsnes2014-%1-8k").arg(name), coreSize, 10915 + 8192,
                          QStringLiteral("bsnes-mercury core state (%1 profile)")
                              .arg(name.first(1).toUpper() + name.sliced(1)));
        }
        // Snes9x 2010 (snapshot version 10) and 2002 ("#!snes9x:0001", blocks of its
        // own lengths): the same blocks whatever the battery RAM.
        const struct
        {
            const char* core;
            int coreSize;
            int workRamAt;
            const char* described;
        } snapshots[] = {{"snes9x2010", 826458, 68489, "Snes9x snapshot (version 10)"},
                         {"snes9x2002", 431812, 68708, "Snes9x 2002 snapshot (version 1)"}};
        for (const auto& [core, coreSize, workRamAt, described] : snapshots) {
            const QString name = QString::fromLatin1(core);
            for (const int kib : {0, 8, 32})
                row(QStringLiteral("%1/%1-%2k.state.gz").arg(name).arg(kib), Wrapping::None, coreSize, workRamAt,
                    QString::fromLatin1(described));
            retroArchRows(QStringLiteral("%1/retroarch-%1-8k").arg(name), coreSize, workRamAt,
                          QString::fromLatin1(described));
        }

        // The handheld cores, each with 8 KiB of battery RAM.
        const QString handhelds = QStringLiteral("handhelds/retroarch-%1-8k");
        // Mesen-S: work RAM after the header (65 bytes with the cartridge's name), the
        // processor's block (4 + 36), the memory manager's length, its own first block
        // (4 + 14) and work RAM's count.
        retroArchRows(handhelds.arg(u"mesen-s"), 550912, 131,
                      QStringLiteral("Mesen-S Super NES state in a Mesen-S core state (version 0.4.0, format 9)"));
        // Supafaust: work RAM at the multiple of 16 after section "SNES"; its plain
        // states are kept only inside the compressed one.
        row(handhelds.arg(u"supafaust") + QStringLiteral(".state.gz"), Wrapping::CompressedContainer, 274712, 96,
            QStringLiteral("Beetle Supafaust core state"));
        row(handhelds.arg(u"supafaust") + QStringLiteral(".state.gz"), Wrapping::Unpacked, 274712, 96,
            QStringLiteral("Beetle Supafaust core state"));
        // Beetle bsnes: its bsnes 0.59 state "OmniCat" at 131, work RAM at 524 in it.
        retroArchRows(handhelds.arg(u"beetle-bsnes"), 307461, 131 + 524,
                      QStringLiteral("Mednafen save state (Beetle bsnes, version 0.9.31)"));
        // Snes9x 2005 and 2005 Plus: of the sizes measured on the cores built for each
        // processor, x86-64 and AArch64 alike; the states of the cores built for ARM
        // were put into RetroArch's plain container.
        const auto snes9x2005 = [](bool plus, bool arm) {
            return QStringLiteral("Snes9x 2005 core state (Snes9x 2005%1, built for %2)")
                .arg(plus ? QStringLiteral(" Plus") : QString(),
                     arm ? QStringLiteral("32-bit ARM") : QStringLiteral("x86-64 or AArch64"));
        };
        retroArchRows(handhelds.arg(u"snes9x2005"), 562192, 68684, snes9x2005(false, false));
        retroArchRows(handhelds.arg(u"snes9x2005-plus"), 564544, 68684, snes9x2005(true, false));
        const auto plain = [&](const char* build) {
            return handhelds.arg(QLatin1StringView(build)) + QStringLiteral("-plain.state.gz");
        };
        row(plain("snes9x2005-aarch64"), Wrapping::Container, 562192, 68684, snes9x2005(false, false));
        row(plain("snes9x2005-plus-aarch64"), Wrapping::Container, 564544, 68684, snes9x2005(true, false));
        row(plain("snes9x2005-armhf"), Wrapping::Container, 529132, 68624, snes9x2005(false, true));
        row(plain("snes9x2005-plus-armhf"), Wrapping::Container, 531668, 68624, snes9x2005(true, true));
    }
    void opensEditsAndSaves()
    {
        QFETCH(QString, name);
        QFETCH(Wrapping, wrapping);
        QFETCH(int, coreSize);
        QFETCH(int, workRamAt);
        QFETCH(QString, described);
        QByteArray file = gunzipped(readFile(QDir(QStringLiteral(FIXTURES_FOLDER)).filePath(name)));
        QVERIFY2(!file.isEmpty(), qPrintable(name));
        if (wrapping == Wrapping::Unpacked)
            file = fromRetroArchCompressed(file).bytes;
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
