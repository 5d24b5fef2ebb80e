// States of every emulator the editor reads: each opens and shows the party held in
// its work RAM, saves back in the same form with only the asked-for bytes changed,
// and anything broken is refused with a message, without a crash and without a
// write. The files are built here from the emulators' layouts (see
// tests/support/emulatorstates.h and bsnesstates.h) and read back with zlib itself;
// the bsnes layout is checked on the states that the core wrote itself
// (tests/fixtures/bsnes115).
#include "forms/statefile.h"
#include "party/memberfields.h"
#include "tests/support/bsnesstates.h"
#include "tests/support/capitalstranslator.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/mednafenstates.h"
#include "tests/support/mesenstates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtEndian>

#include <functional>

#include <sys/stat.h>
#include <sys/xattr.h>

using namespace SaveStates;
using namespace EmulatorStates;
// The layout's own numbers, not the editor's.
constexpr qsizetype PartyAt = EmulatorStates::PartyInWorkRam;
// Compared as three bytes: an edited save is expected to leave 3F 42 0F there, and a load reads
// nothing else of the gold.
constexpr qsizetype GoldAt = EmulatorStates::GoldInWorkRam;
// The length passed to every mid() and replace() below that lifts work RAM out of a core's state
// or puts it back.
constexpr qsizetype WorkRamBytes = EmulatorStates::WorkRamSize;

namespace {

// How a core's state is wrapped on disk, from the inside out.
// ...Zstd: RetroArch's compressed stream in version 2, with Zstandard frames.
// Mesen: the body of a Mesen 2 state in its file, compressed or not.
enum class Wrapping {
    // The core's state is the file itself.
    None,
    // RetroArch's block container, with the core's state as "MEM " between an "RPLY" and an "ACHV"
    // block.
    Container,
    // That container inside RetroArch's chunked compressed stream, with zlib chunks (the stream
    // version 1 of the chunk test).
    CompressedContainer,
    // The compressed stream holding the core's state directly, with no container.
    Compressed,
    CompressedContainerZstd,
    CompressedZstd,
    // A gzip stream, from the Mednafen helper for Mednafen and the general one otherwise.
    Gzip,
    // Its body compressed.
    Mesen,
    // Its body stored as is.
    MesenUncompressed,
};
// Picks the builder in build() that makes the core's state and how the offset of work RAM within
// it is found.
enum class Core { Zsnes, BsnesMercury, Bsnes, Snes9x, MesenSuperNes, Mednafen };

// What build() returns: the bytes put on disk plus the parts each test derives its expected bytes
// from.
struct Sample
{
    // Exactly what is written to disk.
    QByteArray file;
    QByteArray core;       // the core's state inside it
    qint64 workRamAt = 0;  // where work RAM begins in the core's state
    // The generated work RAM; the same bytes lie in core from workRamAt on.
    QByteArray workRam;
    Wrapping wrapping = Wrapping::None;
    // Left empty unless build() made a container, the same as coreOf() yields for a file without
    // one, so comparing the two lists holds for every wrapping.
    QList<Block> otherBlocks; // of a container, in order, around "MEM "
};

// Rows fill this aggregate by position (core, wrapping, profile, batteryRam, version, longBlock),
// so Recipe{Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 12, true} sets longBlock;
// reordering the fields would silently change those rows.
struct Recipe
{
    Core core;
    Wrapping wrapping;
    // Read only for bsnes-mercury.
    Profile profile = Profile::Balanced;
    // In bytes; for both bsnes cores battery RAM comes before work RAM, so this shifts workRamAt
    // by the same amount.
    qsizetype batteryRam = 0;
    // build() also copies it into the Mesen header's format for every recipe, but only the Mesen
    // wrappings use that header.
    int version = 0; // of a Snes9x snapshot, or the format of a Mesen 2 state
    // Passed to snes9xSnapshot; the row that sets it is the one with a block over 999,999 bytes.
    bool longBlock = false;
    MednafenStates::Module module = MednafenStates::Module::SnesFaust;
    // 0 x 0 means no preview; in the snes module the pixels come before work RAM at three bytes
    // each, so 256 x 224 moves it by 172032 bytes.
    quint32 previewWidth = 0; // of a Mednafen state's preview
    quint32 previewHeight = 0;
    BsnesStates::Version bsnesVersion = BsnesStates::Version::V115;
    // False builds a state with the accurate PPU.
    bool fastPpu = true; // of a bsnes state
};

// Builds a Mednafen recipe without designated initializers; every field it does not set keeps its
// default.
Recipe mednafen(MednafenStates::Module module, Wrapping wrapping, quint32 previewWidth, quint32 previewHeight)
{
    Recipe recipe{Core::Mednafen, wrapping};
    recipe.module = module;
    recipe.previewWidth = previewWidth;
    recipe.previewHeight = previewHeight;
    return recipe;
}

} // namespace

// Lets QTest columns and QFETCH carry these types.
Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(Wrapping)

namespace {

// Makes the core's state around freshly generated work RAM, notes where work RAM sits in it, then
// wraps it as the recipe asks; the seed feeds every generator, so different seeds give different
// bytes throughout.
Sample build(const Recipe& recipe, quint32 seed = 7)
{
    Sample sample;
    // Made first, because every core builder embeds it.
    sample.workRam = workRam(seed);
    sample.wrapping = recipe.wrapping;
    switch (recipe.core) {
    case Core::Zsnes:
        sample.core = zsnesState(sample.workRam, seed);
        sample.workRamAt = ZsnesWorkRam;
        break;
    case Core::BsnesMercury:
        sample.core = bsnesMercuryState(sample.workRam, recipe.profile, recipe.batteryRam, seed);
        // Example: with 8192 bytes of battery RAM work RAM starts at BsnesWorkRamAt + 8192.
        sample.workRamAt = BsnesWorkRamAt + recipe.batteryRam;
        break;
    case Core::Bsnes:
        sample.core = BsnesStates::state(sample.workRam, recipe.bsnesVersion, recipe.fastPpu, recipe.batteryRam, seed);
        sample.workRamAt = BsnesStates::WorkRamBase + recipe.batteryRam;
        break;
    case Core::Snes9x:
        sample.core = snes9xSnapshot(sample.workRam, recipe.version, seed, recipe.longBlock);
        // The tag "RAM:131072:" is 11 characters long and the block's data follows it directly.
        sample.workRamAt = sample.core.indexOf("RAM:131072:") + 11;
        break;
    case Core::MesenSuperNes:
        sample.core = MesenStates::superNesBody(sample.workRam, seed);
        // Found by reading the body, since the records before work RAM vary in length.
        sample.workRamAt = MesenStates::workRamIn(sample.core);
        break;
    case Core::Mednafen:
        sample.core = MednafenStates::state(recipe.module, sample.workRam, recipe.previewWidth, recipe.previewHeight, seed);
        // Depends on the module and on the preview's size; for snes with no preview it is 776,
        // checked below.
        sample.workRamAt = MednafenStates::workRamAt(sample.core, recipe.module);
        break;
    }
    // Format 4 or 3 comes from recipe.version; the other fields stay at their defaults.
    MesenStates::Header mesen;
    mesen.format = quint32(recipe.version);
    // Blocks of 61 and 300 random bytes, seeded apart from the core's own content, so a save that
    // mixed them up or dropped one shows in the comparison of otherBlocks.
    const QList<Block> before{{"RPLY", randomBytes(seed + 100, 61)}};
    const QList<Block> after{{"ACHV", randomBytes(seed + 101, 300)}};
    // Records the other blocks only when a container is really built, which keeps otherBlocks
    // empty for the remaining wrappings.
    const auto contained = [&] {
        sample.otherBlocks = before + after;
        return retroArchContainer(before + QList<Block>{{"MEM ", sample.core}} + after);
    };
    switch (recipe.wrapping) {
    case Wrapping::None: sample.file = sample.core; break;
    case Wrapping::Container: sample.file = contained(); break;
    case Wrapping::CompressedContainer: sample.file = retroArchCompressed(contained()); break;
    case Wrapping::Compressed: sample.file = retroArchCompressed(sample.core); break;
    case Wrapping::CompressedContainerZstd:
        // Chunks of 128 KiB at level 9 with Zstandard frames; saveKeepsTheForm demands the same
        // chunk size back after a save.
        sample.file = retroArchCompressed(contained(), 128 * 1024, 9, Rzip::Codec::Zstandard);
        break;
    case Wrapping::CompressedZstd: sample.file = retroArchCompressed(sample.core, 128 * 1024, 9, Rzip::Codec::Zstandard); break;
    case Wrapping::Gzip:
        // The two gzip helpers give different headers: saveKeepsTheForm expects 10 unchanged
        // header bytes for Mednafen and 19 for the others.
        sample.file = recipe.core == Core::Mednafen ? MednafenStates::gzipped(sample.core) : gzipped(sample.core);
        break;
    case Wrapping::Mesen: sample.file = MesenStates::state(sample.core, seed, mesen); break;
    // The false argument leaves the body uncompressed.
    case Wrapping::MesenUncompressed: sample.file = MesenStates::state(sample.core, seed, mesen, false); break;
    }
    return sample;
}

// The core's state inside a saved file, unwrapped with zlib and the layouts alone;
// the other blocks of a container go to otherBlocks.
QByteArray coreOf(const QByteArray& file, Wrapping wrapping, QList<Block>* otherBlocks = nullptr)
{
    // If a container held "MEM " more than once, the last one would be returned; with none, an
    // empty array.
    const auto fromContainer = [&](const QByteArray& container) {
        QByteArray core;
        // Blocks come in file order, so otherBlocks lists them in the same order build() put them.
        for (const Block& block : blocksOf(container)) {
            if (block.id == "MEM ")
                core = block.data;
            else if (otherBlocks)
                otherBlocks->append(block);
        }
        return core;
    };
    switch (wrapping) {
    case Wrapping::None: return file;
    case Wrapping::Container: return fromContainer(file);
    case Wrapping::CompressedContainer:
    // The chunked stream is unpacked first and the container read from the result; zlib and
    // Zstandard streams go through the same reader.
    case Wrapping::CompressedContainerZstd: return fromContainer(fromRetroArchCompressed(file).bytes);
    case Wrapping::Compressed:
    case Wrapping::CompressedZstd: return fromRetroArchCompressed(file).bytes;
    case Wrapping::Gzip: return gunzipped(file);
    case Wrapping::Mesen:
    // Compressed and plain Mesen bodies go through the same reader.
    case Wrapping::MesenUncompressed: return MesenStates::read(file).body;
    }
    // Reached only for a value outside the enumerators; returns an empty array.
    return {};
}

// Shared by the data functions of three tests, so each sample is loaded, saved with an edit and
// saved without one; the second column is a fragment that the loaded file's description must
// contain.
void addSampleRows()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QString>("described"); // words the editor's description must hold
    QTest::newRow("ZSNES") << Recipe{Core::Zsnes, Wrapping::None} << "ZSNES";
    // Three profiles times three battery sizes make nine rows, all in a compressed container.
    for (const Profile profile : {Profile::Accuracy, Profile::Balanced, Profile::Performance}) {
        for (const qsizetype battery : {0, 8 * 1024, 32 * 1024}) {
            const QString name = profileName(profile);
            // battery / 1024 prints 0, 8 or 32 in the row name.
            QTest::addRow("bsnes-mercury %s, %d KiB battery RAM", qPrintable(name), int(battery / 1024))
                << Recipe{Core::BsnesMercury, Wrapping::CompressedContainer, profile, battery} << name + QStringLiteral(" profile");
        }
    }
    // Positional: Performance profile with 8192 bytes of battery RAM; the description is checked
    // in full, core inside out.
    QTest::newRow("bsnes-mercury in a container") << Recipe{Core::BsnesMercury, Wrapping::Container, Profile::Performance, 8192}
                                                  << "bsnes-mercury core state (Performance profile) in a RetroArch state";
    // A compressed stream with the core directly inside, 2048 bytes of battery RAM.
    QTest::newRow("bsnes-mercury compressed without a container")
        << Recipe{Core::BsnesMercury, Wrapping::Compressed, Profile::Accuracy, 2048} << "in a RetroArch compressed";
    QTest::newRow("bsnes-mercury, Zstandard") << Recipe{Core::BsnesMercury, Wrapping::CompressedContainerZstd, Profile::Balanced, 8192}
                                              << "in a RetroArch compressed state (Zstandard)";
    QTest::newRow("bsnes-mercury, Zstandard without a container")
        << Recipe{Core::BsnesMercury, Wrapping::CompressedZstd, Profile::Accuracy, 32 * 1024} << "(Zstandard)";
    // No battery RAM and no wrapping at all.
    QTest::newRow("bsnes-mercury raw") << Recipe{Core::BsnesMercury, Wrapping::None, Profile::Balanced, 0} << "bsnes-mercury";
    using BsnesStates::Version;
    // Two versions times three battery sizes times three wrappings give 18 rows, plus one
    // accurate-PPU row per version.
    for (const Version version : {Version::V115, Version::V115_1}) {
        // "v" + the version string, as the description shows it, such as "v115.1".
        const QByteArray name = "v" + BsnesStates::versionString(version);
        for (const qsizetype battery : {0, 8 * 1024, 32 * 1024}) {
            // Designated initializers: profile stays Balanced and fastPpu true; described is
            // appended after "bsnes core state (v...)" so the whole nesting of wrappings is
            // checked in order.
            const auto row = [&](Wrapping wrapping, const char* how, const char* described) {
                QTest::addRow("bsnes %s, %d KiB battery RAM, %s", name.constData(), int(battery / 1024), how)
                    << Recipe{.core = Core::Bsnes, .wrapping = wrapping, .batteryRam = battery, .bsnesVersion = version}
                    << QStringLiteral("bsnes core state (%1)%2").arg(QLatin1StringView(name), QLatin1StringView(described));
            };
            // Inside out: the container is named before the compressed stream around it.
            row(Wrapping::CompressedContainer, "compressed", " in a RetroArch state in a RetroArch compressed state");
            row(Wrapping::Container, "container", " in a RetroArch state");
            row(Wrapping::None, "raw", "");
        }
        // The only rows with fastPpu false.
        QTest::addRow("bsnes %s, accurate PPU", name.constData())
            << Recipe{.core = Core::Bsnes, .wrapping = Wrapping::CompressedContainer, .batteryRam = 8192,
                      .bsnesVersion = version, .fastPpu = false}
            << QStringLiteral("bsnes core state (%1)").arg(QLatin1StringView(name));
    }
    // The only Zstandard row for bsnes, with 2048 bytes of battery RAM.
    QTest::newRow("bsnes, Zstandard")
        << Recipe{.core = Core::Bsnes, .wrapping = Wrapping::CompressedContainerZstd, .batteryRam = 2048,
                  .bsnesVersion = BsnesStates::Version::V115_1}
        << "bsnes core state (v115.1) in a RetroArch state in a RetroArch compressed state (Zstandard)";
    // Positional: the fifth value, 11, is the Snes9x snapshot version.
    QTest::newRow("Snes9x 11, gzip") << Recipe{Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 11} << "Snes9x snapshot (version 11) in a gzip";
    QTest::newRow("Snes9x 12, gzip") << Recipe{Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 12} << "version 12";
    QTest::newRow("Snes9x 14, gzip") << Recipe{Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 14} << "version 14";
    QTest::newRow("Snes9x 11, plain") << Recipe{Core::Snes9x, Wrapping::None, Profile::Balanced, 0, 11} << "Snes9x";
    QTest::newRow("Snes9x 14, plain") << Recipe{Core::Snes9x, Wrapping::None, Profile::Balanced, 0, 14} << "Snes9x";
    // The sixth value sets longBlock.
    QTest::newRow("Snes9x with a block over 999,999 bytes")
        << Recipe{Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 12, true} << "Snes9x";
    // A Snes9x snapshot carried by RetroArch as "MEM " like any other core.
    QTest::newRow("Snes9x core in RetroArch") << Recipe{Core::Snes9x, Wrapping::CompressedContainer, Profile::Balanced, 0, 11}
                                              << "Snes9x snapshot (version 11) in a RetroArch state in a RetroArch compressed";
    QTest::newRow("Snes9x core in RetroArch, Zstandard")
        << Recipe{Core::Snes9x, Wrapping::CompressedContainerZstd, Profile::Balanced, 0, 11} << "Snes9x snapshot (version 11)";
    QTest::newRow("Snes9x core in RetroArch, uncompressed")
        << Recipe{Core::Snes9x, Wrapping::Container, Profile::Balanced, 0, 11} << "in a RetroArch state";
    // Here the fifth value is the Mesen 2 format, 4; the expected description names the save
    // state's version from its header.
    QTest::newRow("Mesen 2") << Recipe{Core::MesenSuperNes, Wrapping::Mesen, Profile::Balanced, 0, 4}
                             << "Mesen 2 Super NES state in a Mesen 2 save state (version 2.1.1)";
    // Format 3 is read as well.
    QTest::newRow("Mesen 2, format 3") << Recipe{Core::MesenSuperNes, Wrapping::Mesen, Profile::Balanced, 0, 3}
                                       << "Mesen 2";
    QTest::newRow("Mesen 2, uncompressed")
        << Recipe{Core::MesenSuperNes, Wrapping::MesenUncompressed, Profile::Balanced, 0, 4} << "Mesen 2";
    using MednafenStates::Module;
    // snes_faust with no preview, in a gzip stream from the Mednafen helper.
    QTest::newRow("Mednafen snes_faust, gzip, no preview") << mednafen(Module::SnesFaust, Wrapping::Gzip, 0, 0)
                                                           << "Mednafen save state (snes_faust module) in a gzip";
    QTest::newRow("Mednafen snes_faust, plain, 256 x 224 preview")
        << mednafen(Module::SnesFaust, Wrapping::None, 256, 224) << "Mednafen save state (snes_faust module)";
    // The snes module with a 292 x 224 preview moves work RAM by 292 * 224 * 3 bytes.
    QTest::newRow("Mednafen snes, gzip, 292 x 224 preview") << mednafen(Module::Snes, Wrapping::Gzip, 292, 224)
                                                            << "Mednafen save state (snes module) in a gzip";
    QTest::newRow("Mednafen snes, plain, no preview") << mednafen(Module::Snes, Wrapping::None, 0, 0)
                                                      << "Mednafen save state (snes module)";
    // The smallest preview, one pixel.
    QTest::newRow("Mednafen snes, plain, 1 x 1 preview") << mednafen(Module::Snes, Wrapping::None, 1, 1) << "snes module";
}

// The four wrappings that go through RetroArch's chunked stream, whatever the codec.
bool isRetroArchCompressed(Wrapping wrapping)
{
    return wrapping == Wrapping::CompressedContainer || wrapping == Wrapping::Compressed
        || wrapping == Wrapping::CompressedContainerZstd || wrapping == Wrapping::CompressedZstd;
}

// Mesen here means its compressed body only; None, Container and MesenUncompressed are the
// wrappings where a save must leave the file byte for byte as before except the changed bytes.
bool isCompressed(Wrapping wrapping)
{
    return isRetroArchCompressed(wrapping) || wrapping == Wrapping::Gzip || wrapping == Wrapping::Mesen;
}

} // namespace

// Each slot writes a built, fixture or hand-damaged file into the temporary folder, loads it into
// an EditorState, may edit it with StoreField and save with SaveState, then checks the file's
// bytes and the editor's state against what the layouts predict.
class TestStateForms : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object; slots reuse fixed names, so each run overwrites the previous
    // one's file.
    QTemporaryDir m_dir;
    QString pathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // A wrong builder or reader would make the tests below pass or fail for reasons unrelated to
    // the editor, so they are checked against fixed numbers first.
    void fixturesAreWhatTheySay()
    {
        // The test's own builders and readers agree, or nothing below means much.
        const Sample sample = build({Core::BsnesMercury, Wrapping::CompressedContainer, Profile::Balanced, 8192});
        // The readers undo the builders.
        QCOMPARE(coreOf(sample.file, sample.wrapping), sample.core);
        // 384040 for the Balanced profile with 8192 bytes of battery RAM.
        QCOMPARE(sample.core.size(), 384040); // the size measured on the real core
        // workRamAt really points at the generated work RAM.
        QCOMPARE(sample.core.mid(sample.workRamAt, WorkRamBytes), sample.workRam);
        const Sample gzip = build({Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 11});
        QCOMPARE(coreOf(gzip.file, gzip.wrapping), gzip.core);
        const Sample mesen = build({Core::MesenSuperNes, Wrapping::Mesen, Profile::Balanced, 0, 4});
        QCOMPARE(coreOf(mesen.file, mesen.wrapping), mesen.core);
        QCOMPARE(mesen.core.mid(mesen.workRamAt, WorkRamBytes), mesen.workRam);
        // Work RAM is not at the body's very start: records precede it.
        QVERIFY(mesen.workRamAt > 64);
        // Work RAM where the real Mednafen 1.29 put it in states without a preview,
        // and a preview's pixels before it in one with.
        using MednafenStates::Module;
        const Sample faust = build(mednafen(Module::SnesFaust, Wrapping::Gzip, 0, 0));
        // 249 for snes_faust without a preview.
        QCOMPARE(faust.workRamAt, 249);
        QCOMPARE(coreOf(faust.file, faust.wrapping).mid(249, WorkRamBytes), faust.workRam);
        // 776 for the snes module without a preview.
        QCOMPARE(build(mednafen(Module::Snes, Wrapping::None, 0, 0)).workRamAt, 776);
        const Sample preview = build(mednafen(Module::Snes, Wrapping::None, 256, 224));
        // 776 + 256 * 224 * 3 = 776 + 172032 = 172808.
        QCOMPARE(preview.workRamAt, 776 + 256 * 224 * 3);
        QCOMPARE(preview.core.mid(preview.workRamAt, WorkRamBytes), preview.workRam);
        // The length field at LengthAt gives the whole state's size.
        QCOMPARE(qFromLittleEndian<quint32>(preview.core.constData() + MednafenStates::LengthAt), quint32(preview.core.size()));
        const Sample bsnes = build({.core = Core::Bsnes, .wrapping = Wrapping::Container, .batteryRam = 8192,
                                    .bsnesVersion = BsnesStates::Version::V115_1});
        QCOMPARE(coreOf(bsnes.file, bsnes.wrapping), bsnes.core);
        // v115.1 with the fast PPU and 8192 bytes of battery RAM.
        QCOMPARE(bsnes.core.size(), 290423); // as the real core wrote it (tests/fixtures/bsnes115)
        // The test's own reader finds work RAM where the builder put it.
        QCOMPARE(BsnesStates::workRamOf(bsnes.core), bsnes.workRam);
    }

    // The layout the tests build bsnes states from is the real core's: in the states
    // that the bsnes core itself wrote while running the test cartridge
    // (tests/fixtures/bsnes115; tst_corefixtures opens, edits and saves them),
    // battery RAM has the cartridge's size and work RAM holds its party.
    void realCoreStates_data()
    {
        // The fixture's file name, how its content is wrapped, and the battery RAM the core gave
        // it in KiB.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Wrapping>("wrapping");
        QTest::addColumn<int>("batteryRamKiB");
        // Each pattern below is taken for both versions.
        for (const char* version : {"115", "115.1"}) {
            // Example: "bsnes-%s-8k.state.gz" with "115.1" names "bsnes-115.1-8k.state.gz".
            const auto row = [&](const char* pattern, Wrapping wrapping, int kib) {
                const QString name = QString::asprintf(pattern, version);
                QTest::newRow(qPrintable(name)) << name << wrapping << kib;
            };
            // Plain core states, with no RetroArch wrapping.
            row("bsnes-%s-0k.state.gz", Wrapping::None, 0);
            row("bsnes-%s-8k.state.gz", Wrapping::None, 8);
            row("bsnes-%s-32k.state.gz", Wrapping::None, 32);
            row("bsnes-%s-accurate-ppu-8k.state.gz", Wrapping::None, 8);
            // RetroArch's compressed stream around its container.
            row("retroarch-bsnes-%s-8k.state.gz", Wrapping::CompressedContainer, 8);
            // The container without compression.
            row("retroarch-bsnes-%s-8k-plain.state.gz", Wrapping::Container, 8);
        }
    }
    // Proves the bsnes layout on what the real core wrote: battery RAM of the cartridge's size and
    // the test cartridge's party and gold where the layout puts work RAM.
    void realCoreStates()
    {
        QFETCH(QString, name);
        QFETCH(Wrapping, wrapping);
        QFETCH(int, batteryRamKiB);
        // Fixtures are stored gzipped, so they are unpacked before their own wrapping is read;
        // BSNES_FIXTURE_FOLDER comes from the build.
        const QByteArray file = gunzipped(readFile(QDir(QStringLiteral(BSNES_FIXTURE_FOLDER)).filePath(name)));
        // An empty result fails here with the fixture's name shown, instead of as a confusing
        // mismatch below.
        QVERIFY2(!file.isEmpty(), qPrintable(name));
        const QByteArray core = coreOf(file, wrapping);
        // Example: the 8k fixtures must give 8 * 1024 = 8192 bytes.
        QCOMPARE(BsnesStates::batteryRamOf(core), batteryRamKiB * 1024);
        const QByteArray workRam = BsnesStates::workRamOf(core);
        QCOMPARE(workRam.mid(PartyAt, PartyBlockSize), TestCartridge::sampleParty());
        // Three bytes of gold.
        QCOMPARE(workRam.mid(GoldAt, 3), TestCartridge::sampleGold());
    }

    void loadShowsTheParty_data() { addSampleRows(); }
    // Loads each sample and compares every member, one 24-bit experience value and the description
    // with what the file holds.
    void loadShowsTheParty()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, described);
        const Sample sample = build(recipe);
        const QString path = pathOf("load.state");
        QVERIFY(writeFile(path, sample.file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        const QByteArray party = partyOf(sample.workRam);
        // Members are counted from 1; member m's record starts at (m - 1) * RecordSize in the
        // party block.
        for (int member = 1; member <= MemberCount; ++member)
            QCOMPARE(state.Party(member).toFileForm(), party.mid((member - 1) * RecordSize, RecordSize));
        // The offsets here and below take records to be 160 bytes apart, so member 3's starts at
        // 320; bytes 20 to 22 of it give a 24-bit number, low byte first.
        QCOMPARE(state.PartyExp(3), quint8(party[320 + 20]) | quint8(party[320 + 21]) << 8 | quint8(party[320 + 22]) << 16);
        QVERIFY2(state.OnDisk.form.contains(described), qPrintable(state.OnDisk.form));
        // Loading leaves the file untouched.
        QCOMPARE(readFile(path), sample.file);
    }

    // An edit changes the party bytes and the gold in work RAM and nothing else;
    // the file keeps its form: the other blocks of a container, the chunk size of
    // a compressed state (and the compressed bytes of every chunk without a
    // change), the header of a gzip stream.
    void saveKeepsTheForm_data() { addSampleRows(); }
    // Two edits, then the core's state is checked in full, the container's other blocks, and per
    // wrapping the bytes that must survive outside it.
    void saveKeepsTheForm()
    {
        QFETCH(Recipe, recipe);
        const Sample sample = build(recipe);
        const QString path = pathOf("save.state");
        QVERIFY(writeFile(path, sample.file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        // Member 2's Str to 201 and member 4's Level to 99.
        StoreField(state, 2, MemberField::Str, 201);
        StoreField(state, 4, MemberField::Level, 99);
        const FileResult saved = SaveState(path, true, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));

        QByteArray expectedWorkRam = sample.workRam;
        // Member 2's record starts at 160 in the party block, its Str at byte 23.
        expectedWorkRam[PartyAt + 160 + 23] = char(201);
        // Member 4's record starts at 480, its Level at byte 10.
        expectedWorkRam[PartyAt + 480 + 10] = char(99);
        // Gold is not edited, yet these three bytes are expected after the save.
        expectedWorkRam.replace(GoldAt, 3, bytesOf({0x3F, 0x42, 0x0F}));
        QByteArray expectedCore = sample.core;
        // The rest of the core's state is expected unchanged.
        expectedCore.replace(sample.workRamAt, WorkRamBytes, expectedWorkRam);

        const QByteArray file = readFile(path);
        QList<Block> otherBlocks;
        const QByteArray core = coreOf(file, recipe.wrapping, &otherBlocks);
        // Sizes are compared on their own so that a length mismatch reports numbers; the large
        // byte arrays are compared with QVERIFY.
        QCOMPARE(core.size(), expectedCore.size());
        QVERIFY(core == expectedCore);
        // Same blocks, same order, same content.
        QCOMPARE(otherBlocks, sample.otherBlocks);
        if (!isCompressed(recipe.wrapping)) {
            // Uncompressed, the file is the old one with just those bytes changed.
            QByteArray expectedFile = sample.file;
            // Finds the core's state in the old file by its first 64 bytes: 0 for a bare state,
            // past the headers and earlier blocks in a container or a Mesen file.
            const qsizetype coreAt = sample.file.indexOf(sample.core.left(64));
            expectedFile.replace(coreAt, expectedCore.size(), expectedCore);
            QVERIFY(file == expectedFile);
        }
        if (recipe.wrapping == Wrapping::Gzip) {
            // Flags, time, level and system, and Snes9x's "Game.000"; Mednafen names nothing.
            const qsizetype header = recipe.core == Core::Mednafen ? 10 : 10 + 9;
            QCOMPARE(file.left(header), sample.file.left(header));
        }
        if (recipe.wrapping == Wrapping::Mesen) {
            // The header with its picture as it was, the body as hard compressed.
            const MesenStates::Read before = MesenStates::read(sample.file);
            const MesenStates::Read after = MesenStates::read(file);
            // Still compressed after the save.
            QVERIFY(after.ok && after.compressed);
            QVERIFY(after.header == before.header);
            // The level hint of the compressed body is carried over.
            QCOMPARE(after.levelHint, before.levelHint);
        }
        if (isRetroArchCompressed(recipe.wrapping)) {
            // The same version, chunk size and kind of frames: a RetroArch of before
            // version 2 could not read it otherwise, nor could RetroArch read a frame
            // that does not say its size.
            const Rzip before = fromRetroArchCompressed(sample.file);
            const Rzip rzip = fromRetroArchCompressed(file);
            QVERIFY(rzip.ok);
            QCOMPARE(rzip.codec, before.codec);
            // 131072 bytes, as build() wrote it.
            QCOMPARE(rzip.chunkSize, quint32(128 * 1024));
            QVERIFY(rzip.everyFrameRecordsItsSize);
            QVERIFY(!rzip.anyFrameHasAChecksum);
        }

        // What the editor now holds is what the file holds.
        EditorState reread;
        // A fresh load of the saved file must agree with the editor's state.
        QVERIFY_LOADS(path, reread);
        QCOMPARE(reread.Party(2).Str, quint8(201));
        // What the editor recorded about the file after saving matches what a fresh load records.
        QCOMPARE(state.OnDisk, reread.OnDisk);
    }

    void unchangedSaveKeepsEveryByte_data() { addSampleRows(); }
    // Without an edit nothing is rewritten: every byte, including the compressed ones, stays as it
    // was.
    void unchangedSaveKeepsEveryByte()
    {
        QFETCH(Recipe, recipe);
        const Sample sample = build(recipe);
        const QString path = pathOf("same.state");
        QVERIFY(writeFile(path, sample.file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        const FileResult saved = SaveState(path, false, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        QVERIFY(readFile(path) == sample.file);
    }

    // A gzip stream from a tool that does not say how hard it compressed: saved
    // without a change, it is not compressed again.
    void unchangedGzipKeepsItsBytes()
    {
        // Snes9x version 12 with seed 5, in a gzip stream named "Game.001" and passed 1.
        QByteArray file = gzipped(snes9xSnapshot(workRam(5), 12, 5), "Game.001", 1);
        // Byte 8 is gzip's XFL field, which otherwise hints at the compression level.
        file[8] = '\0'; // no hint of the level in the header
        const QString path = pathOf("Game.001");
        QVERIFY(writeFile(path, file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        // Saving with no edit must leave this file as it was.
        QVERIFY(SaveState(path, false, state).ok());
        QVERIFY(readFile(path) == file);
    }

    // A compressed state is deflated again only where it changed: every chunk that
    // holds neither the party nor the gold keeps its compressed bytes.
    void unchangedChunksKeepTheirBytes_data()
    {
        QTest::addColumn<Wrapping>("wrapping");
        QTest::newRow("version 1, zlib") << Wrapping::Compressed;
        QTest::newRow("version 2, Zstandard") << Wrapping::CompressedZstd;
    }
    // With one edit, only the chunk holding the party and the gold may be deflated again; every
    // other chunk must keep its compressed bytes.
    void unchangedChunksKeepTheirBytes()
    {
        QFETCH(Wrapping, wrapping);
        // Work RAM begins past the first chunk's end, so the party and the gold
        // fall into the second chunk; the first and the last hold neither.
        const Sample sample = build({Core::BsnesMercury, wrapping, Profile::Accuracy, 128 * 1024});
        // Offsets within the whole uncompressed stream, as seen by the chunker.
        const qint64 party = sample.workRamAt + PartyAt;
        const qint64 gold = sample.workRamAt + GoldAt;
        // Integer division by the chunk size gives the chunk's index: 1 is the second chunk.
        QCOMPARE(party / (128 * 1024), qint64(1));
        QCOMPARE(gold / (128 * 1024), qint64(1));
        // Skips the 20-byte header, then reads each chunk as a 4-byte little-endian length and
        // that many bytes; example: a chunk at 20 of length 5000 puts the next at 5024; the loop
        // stops when fewer than 4 bytes remain.
        const auto chunks = [](const QByteArray& file) {
            QList<QByteArray> list;
            for (qsizetype at = 20; at + 4 <= file.size();) {
                const quint32 size = qFromLittleEndian<quint32>(file.data() + at);
                list.append(file.mid(at + 4, size));
                at += 4 + size;
            }
            return list;
        };
        const QString path = pathOf("chunks.state");
        QVERIFY(writeFile(path, sample.file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        // One attribute byte of member 1, inside the second chunk.
        StoreField(state, 1, MemberField::Wis, 3);
        QVERIFY(SaveState(path, true, state).ok());
        const QList<QByteArray> before = chunks(sample.file);
        const QList<QByteArray> after = chunks(readFile(path));
        QCOMPARE(after.size(), before.size());
        // Chunk 1 must differ; every other chunk must be byte for byte the same.
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i] == before[i], i != 1);
    }

    // What the emulator wrote meanwhile: a save asks only when the party changed,
    // and keeps everything else the emulator wrote, compressed as it is.
    void changedOnDiskComparesTheParty_data()
    {
        // Which byte the emulator changed after the editor loaded.
        QTest::addColumn<qint64>("offset"); // in work RAM
        QTest::addColumn<bool>("asks");
        // Member 2's Str: inside the party block, so the save must stop and report.
        QTest::newRow("a member's attribute") << qint64(PartyAt + 160 + 23) << true;
        // Gold lies outside the party block, so it is not asked about.
        QTest::newRow("the gold") << qint64(GoldAt) << false;
        QTest::newRow("elsewhere in work RAM") << qint64(0x100) << false;
    }
    // The editor loads and edits member 3, then the file is rewritten as if by the emulator with
    // one byte of work RAM changed; a save reports the change only when that byte is inside the
    // party block, and the emulator's other bytes survive.
    void changedOnDiskComparesTheParty()
    {
        QFETCH(qint64, offset);
        QFETCH(bool, asks);
        const Recipe recipe{Core::BsnesMercury, Wrapping::CompressedContainer, Profile::Balanced, 8192};
        const Sample sample = build(recipe);
        const QString path = pathOf("changed.state");
        QVERIFY(writeFile(path, sample.file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        // The editor's edit comes before the file changes under it.
        StoreField(state, 3, MemberField::Agl, 55);

        QByteArray emulators = sample.workRam;
        // Inverting every bit makes sure the byte really differs.
        emulators[offset] = char(~emulators[offset]);
        Sample meanwhile = sample;
        meanwhile.workRam = emulators;
        QByteArray core = sample.core;
        core.replace(sample.workRamAt, WorkRamBytes, emulators);
        // Same blocks around "MEM " and the same default compression as the original sample.
        const QByteArray rewritten = retroArchCompressed(
            retroArchContainer(QList<Block>{sample.otherBlocks[0], {"MEM ", core}, sample.otherBlocks[1]}));
        QVERIFY(writeFile(path, rewritten));

        // Without permission to overwrite.
        FileResult result = SaveState(path, false, state);
        QCOMPARE(result.changedOnDisk(), asks);
        // When it reports, nothing may have been written; the second save is given permission.
        if (asks) {
            QVERIFY(readFile(path) == rewritten);
            result = SaveState(path, false, state, IfChangedOnDisk::Overwrite);
        }
        QVERIFY2(result.ok(), qPrintable(result.message()));
        // The emulator's work RAM with the editor's party block over it plus member 3's edit: a
        // flipped party byte is undone, gold or 0x100 keep the emulator's value.
        QByteArray expected = emulators;
        expected.replace(PartyAt, PartyBlockSize, sample.workRam.mid(PartyAt, PartyBlockSize));
        // Member 3's record starts at 320; its Agl is byte 26.
        expected[PartyAt + 320 + 26] = char(55);
        QVERIFY(coreOf(readFile(path), recipe.wrapping).mid(sample.workRamAt, WorkRamBytes) == expected);
    }

    // A compressed state is written whole, through the same copy as any other:
    // its permissions and extended attributes stay.
    void compressedSaveKeepsModeAndAttributes()
    {
        // A file whose form needs a whole rewrite when saved.
        const Sample sample = build({Core::Snes9x, Wrapping::Gzip, Profile::Balanced, 0, 14});
        const QString path = pathOf("kept.000");
        QVERIFY(writeFile(path, sample.file));
        // Owner read and write plus group read: mode 0640.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QByteArray native = QFile::encodeName(path);
        // Needs a temporary folder whose file system takes user extended attributes; otherwise
        // this check fails.
        QVERIFY(::setxattr(native.constData(), "user.note", "slot 0", 6, 0) == 0);
        EditorState state;
        QVERIFY_LOADS(path, state);
        StoreField(state, 1, MemberField::Def, 500);
        QVERIFY(SaveState(path, false, state).ok());
        struct stat info{};
        QVERIFY(::stat(native.constData(), &info) == 0);
        // Only the permission bits are compared, not the file type.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        char value[16] = {};
        // The value's length, 6, with the same value read back.
        QCOMPARE(::getxattr(native.constData(), "user.note", value, sizeof value), ssize_t(6));
        QCOMPARE(QByteArray(value), QByteArray("slot 0"));
    }

    // Broken or foreign input: a message that says what it is, nothing written,
    // the editor's party as it was.
    void refusals_data()
    {
        // The damaged file and a fragment its refusal must contain.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");

        // bsnes-mercury with 8192 bytes of battery RAM, no wrapping.
        const Sample bsnes = build({Core::BsnesMercury, Wrapping::None, Profile::Balanced, 8192});
        const Sample snes9x = build({Core::Snes9x, Wrapping::None, Profile::Balanced, 0, 12});
        // A container with only "MEM " in it: the core's state starts 16 bytes in, after the
        // 8-byte header and the block's 4-byte id and 4-byte length.
        const QByteArray container = retroArchContainer({{"MEM ", bsnes.core}});
        const QByteArray compressed = retroArchCompressed(container);
        // Overwrites bytes in place; the length stays unless the new bytes run past the end.
        const auto changed = [](QByteArray bytes, qsizetype at, const QByteArray& with) {
            bytes.replace(at, with.size(), with);
            return bytes;
        };
        const auto le32 = [](quint32 value) {
            QByteArray bytes(4, '\0');
            qToLittleEndian(value, bytes.data());
            return bytes;
        };
        // Reads a little-endian 32-bit value, such as a chunk's length.
        const auto le32At = [](const QByteArray& bytes, qsizetype at) {
            return qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at));
        };

        const QByteArray zstd = retroArchCompressed(container, 128 * 1024, 9, Rzip::Codec::Zstandard);
        // 20 bytes of header, then 4 bytes of the first chunk's length.
        const qsizetype firstFrame = 24; // after the header and the first chunk's length
        const auto withFirstChunk = [&](const QByteArray& frame) {
            // Header, the new frame's length, the new frame, then everything that followed the old
            // first chunk (24 plus its old length).
            return zstd.left(20) + le32(quint32(frame.size())) + frame + zstd.mid(24 + le32At(zstd, 20));
        };
        // Byte 6 holds the stream's version.
        QTest::newRow("compression version 3") << changed(compressed, 6, "\x03") << "compressed with version 3";
        // About 384 KB in 131072-byte chunks make three chunks, so cutting 100 bytes off the end
        // leaves chunk 3 short.
        QTest::newRow("compressed, cut short")
            << compressed.left(compressed.size() - 100) << "cut short: chunk 3 runs past the end of the file";
        // Keeps the header and the first chunk: 131072 bytes of the total.
        QTest::newRow("compressed, cut short between chunks")
            << compressed.left(20 + 4 + le32At(compressed, 20)) << "cut short: its chunks hold 131072 of the";
        // Shorter than the 20-byte header.
        QTest::newRow("compressed, header cut short") << compressed.left(15) << "cut short within its header";
        // Eight bytes at 12: the total size as two 32-bit halves, low then high.
        QTest::newRow("compressed, a size of 1 GiB") << changed(compressed, 12, le32(1u << 30) + le32(0))
                                                     << "gives a size of 1073741824 bytes";
        // One byte less than the container holds: the last chunk unpacks to more.
        QTest::newRow("compressed, size one short") << changed(compressed, 12, le32(quint32(container.size() - 1)))
                                                    << "chunk 3 holds more than the size its header gives";
        QTest::newRow("compressed, size one long") << changed(compressed, 12, le32(quint32(container.size() + 1)))
                                                   << QStringLiteral("its chunks hold %1 of the %2 bytes")
                                                          .arg(container.size())
                                                          .arg(container.size() + 1);
        // Built with 64 KiB chunks but the header at byte 8 now says 128 KiB, so the first chunk
        // falls short before the last.
        QTest::newRow("compressed, a short chunk before the last")
            << changed(retroArchCompressed(container, 64 * 1024), 8, le32(128 * 1024)) << "chunk 1 holds fewer bytes";
        QTest::newRow("compressed, chunk size 0") << changed(compressed, 8, le32(0)) << "chunk size of 0 bytes";
        // Six bytes overwritten inside the first chunk's zlib data.
        QTest::newRow("compressed, damaged data") << changed(compressed, 200, "\xFF\xFF\xFF\xFF\xFF\xFF")
                                                  << "chunk 1 is damaged";
        // The first chunk's length, at byte 20.
        QTest::newRow("compressed, chunk length past the end") << changed(compressed, 20, le32(0x7FFFFFFF))
                                                               << "chunk 1 runs past the end";
        QTest::newRow("compressed, chunk of length 0") << changed(compressed, 20, le32(0)) << "chunk 1 is empty";
        // Three stray bytes, too few even for a chunk length.
        QTest::newRow("compressed, trailing bytes") << compressed + QByteArray("\x01\x00\x00", 3)
                                                    << "more bytes follow the chunks";
        // Valid compression around random bytes that are not a container.
        QTest::newRow("compressed, something else inside") << retroArchCompressed(randomBytes(3, 5000))
                                                           << "what it holds is not a RetroArch state";
        QTest::newRow("Zstandard, cut short") << zstd.left(zstd.size() - 100) << "chunk 3 runs past the end";
        // Frames carry no checksum: damage shows only where it breaks their structure,
        // here the first block's type (RFC 8878, 3.1.1.2), after a 9-byte header.
        QTest::newRow("Zstandard, damaged frame")
            << changed(zstd, firstFrame + 9, QByteArray(1, char(zstd[firstFrame + 9] | 0x06))) << "chunk 1 is damaged";
        // The version byte says Zstandard while the chunks hold zlib data.
        QTest::newRow("Zstandard, a zlib chunk") << changed(compressed, 6, "\x02") << "chunk 1 is not a Zstandard frame";
        // A whole frame followed by two zero bytes inside the chunk.
        QTest::newRow("Zstandard, frame with bytes after it")
            << withFirstChunk(zstd.mid(firstFrame, le32At(zstd, 20)) + QByteArray(2, '\0')) << "chunk 1 has bytes after";
        // Two complete frames of 64 KiB each in one chunk.
        QTest::newRow("Zstandard, two frames in a chunk")
            << withFirstChunk(zstdFrame(container.left(65536), 3) + zstdFrame(container.mid(65536, 65536), 3))
            << "chunk 1 has bytes after";
        QTest::newRow("Zstandard, frame without its size")
            << withFirstChunk(zstdFrame(container.left(128 * 1024), 3, false)) << "chunk 1 does not record how much";
        // One byte over the 128 KiB chunk size.
        QTest::newRow("Zstandard, frame of more than a chunk")
            << withFirstChunk(zstdFrame(container.left(128 * 1024) + "x", 3)) << "chunk 1 holds more than";
        QTest::newRow("Zstandard, frame with a dictionary")
            << withFirstChunk(zstdFrame(container.left(128 * 1024), 3, true, 77)) << "needs a Zstandard dictionary";
        QTest::newRow("Zstandard, a window of 256 MiB")
            << withFirstChunk(zstdFrame(container.left(128 * 1024), 3, true, 0, 28)) << "more memory than RetroArch";
        // The first frame with its last 10 bytes cut off.
        QTest::newRow("Zstandard, frame cut short")
            << withFirstChunk(zstd.mid(firstFrame, le32At(zstd, 20) - 10)) << "chunk 1 is cut short";
        // A container with no "MEM " block.
        QTest::newRow("container without MEM") << retroArchContainer({{"ACHV", "x"}}) << "no core state block";
        // Byte 12 is the first block's length.
        QTest::newRow("container, block past the end")
            << changed(container, 12, le32(0x10000000)) << "cut short: its \"MEM \" block runs past the end";
        // Byte 8 is where the first block begins; the message counts bytes from 1, so it names
        // byte 9.
        QTest::newRow("container, damaged block header")
            << changed(container, 8, "\x3F\xA7\x9C\x33") << "damaged at byte 9, where a block should begin";
        // The last 8 bytes, the closing block, are cut off.
        QTest::newRow("container without END") << container.left(container.size() - 8) << "ends before its closing block";
        // Byte 7 holds the container's version.
        QTest::newRow("container version 2") << changed(container, 7, "\x02") << "container version 2";
        // A "MEM " block that matches no known layout; the message lists the formats that were
        // tried.
        QTest::newRow("container of another core") << retroArchContainer({{"MEM ", QByteArray("MSS1") + randomBytes(1, 4000)}})
                                                   << "not a bsnes core state, a bsnes-mercury core state, ";
        // Byte 4 of bsnes-mercury's state, overwritten with 115.
        QTest::newRow("a later bsnes") << changed(bsnes.core, 4, le32(115)) << "is not a save state that this editor reads";
        // 1000 bytes short, so the length fits no known cartridge.
        QTest::newRow("bsnes-mercury of odd length") << bsnes.core.left(bsnes.core.size() - 1000)
                                                     << "does not fit a cartridge";
        // The profile name, 16 bytes padded with zeros, at byte 584.
        QTest::newRow("bsnes-mercury, unknown profile") << changed(bsnes.core, 584, QByteArray("Turbo").leftJustified(16, '\0'))
                                                        << "profile is not Accuracy";
        QTest::newRow("bsnes-mercury, cut short") << bsnes.core.left(5000) << "too short to hold";

        using BsnesStates::Version;
        // v115.1 with 8192 bytes of battery RAM, 290423 bytes long.
        const QByteArray v115 = build({.core = Core::Bsnes, .wrapping = Wrapping::None, .batteryRam = 8192,
                                       .bsnesVersion = Version::V115_1}).core;
        const QByteArray v115Container = retroArchContainer({{"MEM ", v115}});
        // Writes the array's own length into the header, so only the content is at fault.
        const auto sizeRecorded = [](QByteArray bytes) {
            qToLittleEndian(quint32(bytes.size()), bytes.data() + BsnesStates::SizeOffset);
            return bytes;
        };
        // The header's size field at byte 4 says 290424.
        QTest::newRow("bsnes, size field one more")
            << changed(v115, 4, le32(quint32(v115.size() + 1)))
            << "it is 290423 bytes long where its header gives 290424, so it is cut short or damaged";
        // 290423 - 1000 = 289423.
        QTest::newRow("bsnes, cut short") << v115.left(v115.size() - 1000)
                                          << "bsnes core state, but it is 289423 bytes long where its header gives "
                                             "290423, so it is cut short";
        // The same check inside a container.
        QTest::newRow("bsnes, cut short in a container")
            << retroArchContainer({{"MEM ", v115.left(200000)}}) << "it is 200000 bytes long where its header gives";
        QTest::newRow("bsnes, too short for work RAM, its size recorded")
            << sizeRecorded(v115.left(5000)) << "bsnes core state, but it is too short to hold the console's work RAM";
        // The version field in a container sits 16 bytes further on than in the bare state.
        QTest::newRow("bsnes, version 116")
            << changed(v115Container, 16 + BsnesStates::VersionOffset, QByteArray("116\0\0", 5))
            << "what it holds is not a bsnes core state, a bsnes-mercury core state, ";
        QTest::newRow("bsnes, version 116 raw")
            << changed(v115, BsnesStates::VersionOffset, QByteArray("116\0\0", 5)) << "is not a save state that this editor reads";
        // A v115.1 state labeled v115: its length fits no v115 cartridge.
        QTest::newRow("bsnes 115.1 said to be 115")
            << changed(v115, BsnesStates::VersionOffset, QByteArray("115\0\0", 5))
            << "its length of 290423 bytes does not fit a cartridge that the editor knows for bsnes v115 with the fast PPU";
        // The flag says accurate PPU while the length is a fast-PPU one.
        QTest::newRow("bsnes, fast-PPU flag off in a fast-PPU state")
            << changed(v115, BsnesStates::FastPpuOffset, QByteArray(1, '\0'))
            << "does not fit a cartridge that the editor knows for bsnes v115.1 with the accurate PPU";
        // 290423 + 1000 = 291423, with the header agreeing.
        QTest::newRow("bsnes, a size that fits no cartridge")
            << sizeRecorded(v115 + QByteArray(1000, '\0')) << "its length of 291423 bytes does not fit a cartridge";
        // Version V115 by default; no known cartridge has that much battery RAM.
        QTest::newRow("bsnes, 512 KiB of battery RAM")
            << build({.core = Core::Bsnes, .wrapping = Wrapping::None, .batteryRam = 512 * 1024}).core
            << "does not fit a cartridge";
        QTest::newRow("bsnes, not synchronized") << changed(v115, BsnesStates::SynchronizeOffset, QByteArray(1, '\0'))
                                                 << "bsnes core state, but its header is damaged";
        // Neither 0 nor 1.
        QTest::newRow("bsnes, fast-PPU flag 2") << changed(v115, BsnesStates::FastPpuOffset, "\x02")
                                                << "bsnes core state, but its header is damaged";
        // Renaming the tag leaves no "RAM" block.
        QByteArray noRam = snes9x.core;
        noRam.replace(noRam.indexOf("RAM:131072:"), 3, "XYZ");
        QTest::newRow("Snes9x without RAM") << noRam << "no \"RAM\" block";
        QTest::newRow("Snes9x, cut short") << snes9x.core.left(snes9x.core.size() - 10) << "runs past the end";
        // One byte inside the first block's header.
        QTest::newRow("Snes9x, damaged block header") << changed(snes9x.core, 14 + 3, "#") << "damaged";
        // The "VRA" tag renamed "RAM" gives a second RAM block of 65536 bytes.
        QByteArray twoRams = snes9x.core;
        twoRams.replace(twoRams.indexOf("VRA:065536:"), 11, "RAM:065536:");
        QTest::newRow("Snes9x, RAM of the wrong size") << twoRams << "holds 65536 bytes";
        // One byte of the snapshot's header.
        QTest::newRow("Snes9x, header damaged") << changed(snes9x.core, 10, "x") << "header is damaged";
        const QByteArray gzip = gzipped(snes9x.core);
        QTest::newRow("gzip, cut short") << gzip.left(gzip.size() - 20) << "cut short: its compressed data stops";
        QTest::newRow("gzip, cut short in its checksum") << gzip.left(gzip.size() - 5) << "ends before the checksum";
        QTest::newRow("gzip, cut short in its header") << gzip.left(12) << "header is damaged or cut short";
        // The last 8 bytes are the CRC-32 and then the length; the CRC is zeroed.
        QTest::newRow("gzip, wrong checksum") << changed(gzip, gzip.size() - 8, QByteArray(4, '\0')) << "checksum";
        QTest::newRow("gzip, two streams") << gzip + gzip << "more bytes follow the end of its compressed data";
        QTest::newRow("gzip, zero bytes after it") << gzip + QByteArray(4096, '\0') << "more bytes follow the end";
        // The length field, the last 4 bytes, set to 2 GiB.
        QTest::newRow("gzip, length of 2 GiB") << changed(gzip, gzip.size() - 4, le32(0x80000000))
                                               << "the length it records does not match";
        // 5 MiB of zeros unpacks past the 4194304-byte (4 MiB) limit.
        QTest::newRow("gzip of more than any state")
            << gzipped(QByteArray(5 << 20, '\0')) << "unpacks to more than 4194304 bytes";
        // The first deflate block's type (RFC 1951, 3.2.3), after the 19-byte header
        // with its name: 3 is reserved.
        QTest::newRow("gzip, damaged data")
            << changed(gzip, 19, QByteArray(1, char(gzip[19] | 0x06))) << "compressed data is damaged";
        // Mesen 2: the header's fields, then the body's records.
        const QByteArray mesenBody = MesenStates::superNesBody(randomBytes(9, WorkRamBytes), 9);
        const QByteArray mesen = MesenStates::state(mesenBody, 9);
        // The header's size is the offset of the flag byte; the body's 4-byte size follows it.
        const qsizetype mesenBodyAt = MesenStates::read(mesen).header.size(); // the flag byte
        const auto mesenWith = [](QByteArray body) { return MesenStates::state(body, 9); };
        // Replaces exactly the length of `from`; the names used keep the same length.
        const auto renamed = [&](const char* from, const char* to) {
            QByteArray body = mesenBody;
            body.replace(body.indexOf(from), qsizetype(qstrlen(from)), to);
            return body;
        };
        MesenStates::Header gameBoy;
        // console 1: the refusal names the Game Boy.
        gameBoy.console = 1;
        MesenStates::Header format5;
        format5.format = 5;
        QTest::newRow("Mesen 2, a Game Boy game") << MesenStates::state(mesenBody, 9, gameBoy)
                                                  << "it holds a game of the Game Boy, not of the Super NES";
        QTest::newRow("Mesen 2, format 5") << MesenStates::state(mesenBody, 9, format5) << "format version 5";
        QTest::newRow("Mesen 2, header cut short") << mesen.left(40) << "Mesen 2 save state, but it is cut short";
        // 3 + 4 + 4 + 4 + 16 = 31, the field giving the picture's size.
        QTest::newRow("Mesen 2, a picture of 3 GiB") << changed(mesen, 3 + 4 + 4 + 4 + 16, le32(0xC0000000))
                                                     << "picture of the screen claims 3221225472 bytes";
        QTest::newRow("Mesen 2, cut short") << mesen.left(mesen.size() - 100) << "its compressed data ends before";
        QTest::newRow("Mesen 2, bytes after it") << mesen + QByteArray(16, '\0') << "more bytes follow the end";
        // 16 << 20 = 16777216 bytes.
        QTest::newRow("Mesen 2, body of 16 MiB") << changed(mesen, mesenBodyAt + 1, le32(16 << 20))
                                                 << "gives a size of 16777216 bytes";
        QTest::newRow("Mesen 2, body size one short") << changed(mesen, mesenBodyAt + 1, le32(quint32(mesenBody.size() - 1)))
                                                      << "holds more than the size its header gives";
        QTest::newRow("Mesen 2, body size one long") << changed(mesen, mesenBodyAt + 1, le32(quint32(mesenBody.size() + 1)))
                                                     << "holds less than the size its header gives";
        // ORing 0x06 into a byte inside the compressed body.
        QTest::newRow("Mesen 2, damaged body") << changed(mesen, mesenBodyAt + 9 + 2, QByteArray(1, char(mesen[mesenBodyAt + 11] | 0x06)))
                                               << "compressed data is damaged";
        // One letter changed, so no record has work RAM's name.
        QTest::newRow("Mesen 2 without work RAM") << mesenWith(renamed("memoryManager.workRam", "memoryManager.workRan"))
                                                  << "it holds no work RAM";
        // A record as the body stores it: the key, a zero byte, a 4-byte little-endian size, then
        // the data.
        const QByteArray secondWorkRam = QByteArray(MesenStates::WorkRamKey) + '\0' + le32(WorkRamBytes)
            + QByteArray(WorkRamBytes, '\x55');
        QTest::newRow("Mesen 2, work RAM twice") << mesenWith(mesenBody + secondWorkRam)
                                                 << "holds the console's work RAM twice";
        // The body up to work RAM's record, then that record holding 65536 bytes instead; later
        // records are dropped.
        QTest::newRow("Mesen 2, work RAM of the wrong size")
            << mesenWith(mesenBody.left(mesenBody.indexOf("memoryManager.workRam")) + QByteArray(MesenStates::WorkRamKey)
                         + '\0' + le32(65536) + QByteArray(65536, '\0'))
            << "its work RAM holds 65536 bytes";
        // A control byte in a record's name.
        QTest::newRow("Mesen 2, a damaged record name") << mesenWith(renamed("cpu.ps", "cpu\x01ps"))
                                                        << "record at byte";
        // Two bytes cut from the last record.
        QTest::newRow("Mesen 2, a record past the end") << mesenWith(mesenBody.left(mesenBody.size() - 2))
                                                        << "record \"controlManager.pollCounter\" runs past the end";
        // An uncompressed body with its last 5 bytes cut off.
        QTest::newRow("Mesen 2, uncompressed, cut short")
            << MesenStates::state(mesenBody, 9, {}, false).chopped(5) << "cut short in its last record";
        QTest::newRow("gzip of something else") << gzipped(randomBytes(4, 3000)) << "what it holds is not a Snes9x snapshot";

        // Mednafen: every length must hold, and work RAM must be there once, whole.
        namespace M = MednafenStates;
        // The same work RAM for the hand-made Mednafen files below.
        const QByteArray ram = workRam(9);
        // snes_faust with a 4 x 3 preview.
        const QByteArray faust = M::state(M::Module::SnesFaust, ram, 4, 3, 9);
        const QByteArray snes = M::state(M::Module::Snes, ram, 0, 0, 9);
        // Builds the snes_faust sections, lets a change alter them, then writes a state with the
        // same 4 x 3 preview.
        const auto faustWith = [&](const std::function<void(QList<M::Section>&)>& change) {
            QList<M::Section> sections = M::sectionsOf(M::Module::SnesFaust, ram, 9);
            change(sections);
            return M::stateOf({4, 3, sections}, 9);
        };
        // A section or variable gives its size in the 4 bytes just before its data.
        const auto sizeField = [](const M::Place& place) { return place.dataAt - 4; }; // a u32 just before the data
        const M::Place lastSection = M::sectionIn(faust, "GP_PORT0");
        const M::Place wmAddress = M::variableIn(faust, "SNES", "WMAddress");
        const M::Place omniCat = M::variableIn(snes, "DATA", "OmniCat");
        const quint32 faustSize = quint32(faust.size());
        // The length field says one less; the message gives both numbers.
        QTest::newRow("Mednafen, length one short") << changed(faust, M::LengthAt, le32(faustSize - 1))
            << QStringLiteral("it holds %2 bytes where its header gives %1").arg(faustSize - 1).arg(faustSize);
        QTest::newRow("Mednafen, length one long") << changed(faust, M::LengthAt, le32(faustSize + 1))
                                                   << QStringLiteral("where its header gives %1").arg(faustSize + 1);
        QTest::newRow("Mednafen, cut short") << faust.left(faust.size() - 1000) << "so it is cut short or damaged";
        // Four bytes appended while the length field stays the same.
        QTest::newRow("Mednafen, bytes after the last section") << faust + QByteArray(4, '\0')
                                                                << "so it is cut short or damaged";
        // The snes state cut to 200000 bytes, then gzipped whole.
        QTest::newRow("Mednafen, gzip, cut short") << M::gzipped(snes.left(200000))
                                                   << "Mednafen save state, but it holds 200000 bytes where its header gives";
        // The message counts bytes from 1, so it names headerAt + 1.
        QTest::newRow("Mednafen, damaged section name")
            << changed(faust, lastSection.headerAt, "\x9C\x01\xF3") << QStringLiteral("damaged at byte %1, where a section should begin").arg(lastSection.headerAt + 1);
        QTest::newRow("Mednafen, damaged variable name")
            << changed(faust, wmAddress.headerAt + 1, "\x9C\x01") << QStringLiteral("damaged at byte %1, where a variable should begin").arg(wmAddress.headerAt + 1);
        QTest::newRow("Mednafen, header cut short") << faust.left(20) << "Mednafen save state, but its header is cut short";
        // Byte 16 holds the version.
        QTest::newRow("Mednafen, version 0") << changed(faust, 16, le32(0)) << "version number is damaged";
        // Width and height, each the largest 32-bit value.
        QTest::newRow("Mednafen, preview of 2^32-1 x 2^32-1")
            << changed(faust, M::PreviewSizeAt, le32(0xFFFFFFFF) + le32(0xFFFFFFFF))
            << "preview picture of 4294967295 x 4294967295 pixels does not fit";
        // 3 x 0x55555556 x 3 bytes is 6 in 32 bits.
        QTest::newRow("Mednafen, preview whose size wraps around")
            << changed(faust, M::PreviewSizeAt, le32(0x55555556) + le32(3)) << "preview picture of 1431655766 x 3";
        // With width 4 each row is 12 bytes; this height is one row more than the file can hold.
        QTest::newRow("Mednafen, preview one row past the end")
            << changed(faust, M::PreviewSizeAt + 4, le32(quint32((faust.size() - 32) / 12 + 1))) << "does not fit";
        // The last section's size, one more than its data.
        QTest::newRow("Mednafen, last section past the end")
            << changed(faust, sizeField(lastSection), le32(quint32(lastSection.size + 1)))
            << "section \"GP_PORT0\" runs past the end";
        // A variable's size, one past the end of its section.
        QTest::newRow("Mednafen, variable past its section")
            << changed(faust, sizeField(wmAddress), le32(quint32(wmAddress.size + 1)))
            << "variable \"WMAddress\" runs past the end of its section \"SNES\"";
        // 3 bytes is too little for a variable's header.
        QTest::newRow("Mednafen, variable header past its section")
            << changed(faust, sizeField(M::sectionIn(faust, "CART")), le32(3))
            << "variable header runs past the end of its section \"CART\"";
        // Twenty bytes appended and counted in the length, so a section header starts but cannot
        // finish.
        QTest::newRow("Mednafen, section header cut short")
            << changed(faust + QByteArray(20, 'x'), M::LengthAt, le32(faustSize + 20)) << "in the middle of a section header";
        // The section's first variable renamed, so no work RAM is found.
        QTest::newRow("Mednafen, no WRAM") << faustWith([](QList<M::Section>& sections) { sections[1].variables[0].name = "WRAX"; })
                                           << "holds no work RAM of Mednafen's snes or snes_faust module";
        // No preview; the first snes_faust section, then one with a 2048-byte "RAM" variable.
        QTest::newRow("Mednafen, another console")
            << M::stateOf({0, 0, {M::sectionsOf(M::Module::SnesFaust, ram, 9)[0], {"MAIN", {{"RAM", randomBytes(5, 2048)}}}}}, 9)
            << "may be a state of another console";
        // Work RAM cut to 65536 bytes.
        QTest::newRow("Mednafen, WRAM of 64 KiB")
            << faustWith([&](QList<M::Section>& sections) { sections[1].variables[0].data = ram.left(65536); })
            << "work RAM (\"WRAM\") holds 65536 bytes, not the console's 131072";
        // The same variable appended once more to its section.
        QTest::newRow("Mednafen, WRAM twice")
            << faustWith([](QList<M::Section>& sections) { sections[1].variables.append(sections[1].variables[0]); })
            << "holds work RAM twice";
        // The third section appended a second time.
        QTest::newRow("Mednafen, two sections of one name")
            << faustWith([](QList<M::Section>& sections) { sections.append(sections[2]); }) << "two sections \"CPU\"";
        // The first four bytes of "OmniCat"'s data replaced.
        QTest::newRow("Mednafen, OmniCat without BST1") << changed(snes, omniCat.dataAt, "XST1")
                                                        << "(\"OmniCat\") is not a bsnes state";
        // The 32-bit version just after those four bytes.
        QTest::newRow("Mednafen, OmniCat of bsnes version 5") << changed(snes, omniCat.dataAt + 4, le32(5))
                                                              << "bsnes state of version 5, not 4";
        QList<M::Section> shortOmniCat = M::sectionsOf(M::Module::Snes, ram, 9);
        // One byte less than needed to reach the end of work RAM.
        shortOmniCat[1].variables[0].data.truncate(M::OmniCatWorkRamAt + WorkRamBytes - 1);
        QTest::newRow("Mednafen, OmniCat one byte short") << M::stateOf({0, 0, shortOmniCat}, 9)
                                                          << "(\"OmniCat\") is too short to hold work RAM";
    }
    // Each damaged file must be refused on load and on save with a readable message that names the
    // path, and leave the editor's state and the file unchanged.
    void refusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString path = pathOf("broken.state");
        QVERIFY(writeFile(path, file));
        EditorState state;
        // An edit made before the load, so a refused load must leave it unchanged.
        StoreField(state, 1, MemberField::Str, 17);
        const EditorState before = state;
        // The load must fail.
        const FileResult loaded = LoadState(path, state);
        QVERIFY(!loaded.ok());
        // The message must also name the file's path.
        QVERIFY2(loaded.message().contains(reason) && loaded.message().contains(path), qPrintable(loaded.message()));
        // One plain sentence: a reason that is itself an objection ("but ...") after
        // "it is a ..., but" reads as nonsense.
        QVERIFY2(loaded.message().count(QStringLiteral(" but ")) <= 1, qPrintable(loaded.message()));
        // A name a player can read, never bytes of the file shown as they are.
        QVERIFY2(!loaded.message().contains(u'?') && !loaded.message().contains(QChar(0)), qPrintable(loaded.message()));
        // The editor's party and edit stay.
        QCOMPARE(state, before);
        // Even with permission to overwrite, a save onto a refused file must fail with the same
        // reason.
        const FileResult saved = SaveState(path, true, state, IfChangedOnDisk::Overwrite);
        QVERIFY(!saved.ok());
        QVERIFY2(saved.message().contains(reason), qPrintable(saved.message()));
        // Nothing written.
        QVERIFY(readFile(path) == file);
    }

    // Bit 31 of a Mednafen state's length marks one written on a big-endian machine,
    // where only wider numbers are stored the other way round: work RAM, a byte
    // array, is where it always is, and the mark stays.
    void mednafenBigEndianMarkMovesNothing()
    {
        namespace M = MednafenStates;
        // Work RAM from seed 12 for the snes_faust module.
        const QByteArray ram = workRam(12);
        // The aggregate's fourth value, true, sets the big-endian mark.
        const QByteArray file = M::stateOf({0, 0, M::sectionsOf(M::Module::SnesFaust, ram, 12), true}, 12);
        // The length is stored low byte first, so its top byte is at LengthAt + 3.
        QCOMPARE(quint8(file[M::LengthAt + 3]) & 0x80, 0x80);
        const QString path = pathOf("big-endian.mca");
        QVERIFY(writeFile(path, file));
        EditorState state;
        QVERIFY_LOADS(path, state);
        QCOMPARE(state.Party(1).toFileForm(), ram.mid(PartyAt, RecordSize));
        StoreField(state, 1, MemberField::Str, 77);
        QVERIFY(SaveState(path, false, state).ok());
        QByteArray expected = file;
        // Byte 23 is member 1's Str; all else, the mark included, stays.
        expected[249 + PartyAt + 23] = char(77); // work RAM at 249, as the real Mednafen writes it
        QVERIFY(readFile(path) == expected);
    }

    // Every word of a refusal goes through the translations, also the pieces that
    // other parts supply (the form's name, its reason, the list of emulators): a
    // translation that writes each text in capitals leaves no small letter in the
    // message but the file's own name and the emulators' names.
    void refusalsAreTranslated_data()
    {
        // Files refused for different reasons, so each piece of the message is exercised.
        QTest::addColumn<QByteArray>("file");
        const QByteArray container = retroArchContainer({{"ACHV", "x"}});
        // A Zstandard frame on its own is not a state.
        QTest::newRow("not a state") << zstdFrame(randomBytes(2, 4000), 3);
        QTest::newRow("no core in a container") << container;
        QTest::newRow("another core in a container") << retroArchContainer({{"MEM ", randomBytes(1, 4000)}});
        // Zeroes the first chunk's length.
        QTest::newRow("an empty chunk") << retroArchCompressed(container).replace(20, 4, QByteArray(4, '\0'));
        // Snes9x version 12, cut 100 bytes short.
        QTest::newRow("a gzip file cut short") << gzipped(snes9xSnapshot(workRam(3), 12, 3)).chopped(100);
        MesenStates::Header gameBoy;
        gameBoy.console = 1;
        QTest::newRow("Mesen 2, another console") << MesenStates::state(MesenStates::superNesBody(workRam(4), 4), 4, gameBoy);
    }
    void refusalsAreTranslated()
    {
        QFETCH(QByteArray, file);
        // Installed before loading and removed right after, so no other slot is affected.
        CapitalsTranslator capitals;
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        const QString path = pathOf("translated.state");
        QVERIFY(writeFile(path, file));
        EditorState state;
        // Only the message matters here.
        const QString message = LoadState(path, state).message();
        QCoreApplication::removeTranslator(&capitals);
        // The path must appear unchanged, with native separators.
        QVERIFY(message.contains(QDir::toNativeSeparators(path)));
        QString words = QString(message).remove(QDir::toNativeSeparators(path));
        // Longer names go before their prefixes: removing "bsnes" or "Snes9x" first would leave
        // "-mercury" or " 2005 Plus" behind in small letters.
        for (const char* name : {"RetroArch", "Beetle bsnes", "Beetle Supafaust", "bsnes-mercury", "bsnes-hd beta", "bsnes",
                                 "Snes9x 2005 Plus", "Snes9x 2005", "Snes9x", "Mednafen", "Mesen 2", "Mesen-S", "ZSNES"})
            words.remove(QLatin1StringView(name));
        // No small letter may be left.
        QVERIFY2(words == words.toUpper(), qPrintable(message));
    }

    // A state larger than any is refused on its size, before it is read.
    void hugeFileIsRefusedUnread()
    {
        // A file far larger than any state.
        const QString path = pathOf("huge.state");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty container, so the file starts like a RetroArch state.
        QVERIFY(file.write(retroArchContainer({})) > 0);
        // Grows the file to 4 GiB without writing data.
        QVERIFY(file.resize(qint64(1) << 32)); // sparse: costs no disk
        file.close();
        EditorState state;
        const FileResult loaded = LoadState(path, state);
        // Only the message is checked.
        QVERIFY2(loaded.message().contains(u"far larger than any save state"), qPrintable(loaded.message()));
    }
};

// A QCoreApplication without a GUI, which installTranslator needs.
QTEST_GUILESS_MAIN(TestStateForms)
#include "tst_stateforms.moc"
