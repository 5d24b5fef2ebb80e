// The layouts of the RetroArch cores that run on handhelds and small computers,
// walked in the states the cores themselves made from the test cartridge
// (tests/fixtures/handhelds; tst_corefixtures opens, edits and saves each): where
// work RAM lies is worked out here from each core's layout, never with the
// editor's code, and states broken in their layout are refused without a write;
// older Mesen-S states with a compressed body are read and saved in that form.
#include "forms/statefile.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace SaveStates;
using namespace EmulatorStates;

namespace {

enum class Core { MesenS, Supafaust, BeetleBsnes, Snes9x2005 };

struct Fixture
{
    const char* name;
    Core core;
};
constexpr Fixture Fixtures[] = {
    {"retroarch-mesen-s-8k.state.gz", Core::MesenS},
    {"retroarch-mesen-s-8k-plain.state.gz", Core::MesenS},
    {"retroarch-supafaust-8k.state.gz", Core::Supafaust},
    {"retroarch-beetle-bsnes-8k.state.gz", Core::BeetleBsnes},
    {"retroarch-beetle-bsnes-8k-plain.state.gz", Core::BeetleBsnes},
    {"retroarch-snes9x2005-8k.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-8k-plain.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-plus-8k.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-plus-8k-plain.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-aarch64-8k-plain.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-plus-aarch64-8k-plain.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-armhf-8k-plain.state.gz", Core::Snes9x2005},
    {"retroarch-snes9x2005-plus-armhf-8k-plain.state.gz", Core::Snes9x2005},
};

quint32 le32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}
QByteArray le32Bytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Mesen-S: "MSS", u32 version, u32 format, 40 bytes of hash, a Game Boy flag (format
// 8 on), u32 name length and the name; then the body's blocks (u32 length, bytes):
// the processor's, then the memory manager's: a block of 14 bytes, u32 131072, work RAM.
namespace MesenS {
constexpr qsizetype FormatAt = 7;
constexpr qsizetype NameLengthAt = 3 + 4 + 4 + 40 + 1;
qsizetype bodyAt(QByteArrayView core)
{
    return NameLengthAt + 4 + le32(core, NameLengthAt);
}
qsizetype memoryManagerAt(QByteArrayView body)
{
    return 4 + le32(body, 0);
}
qsizetype workRamIn(QByteArrayView body)
{
    return memoryManagerAt(body) + 4 + 4 + 14 + 4;
}
// The body's blocks end where the last one does; zeros follow.
qsizetype bodyEnd(QByteArrayView body)
{
    qsizetype at = 0;
    for (int block = 0; block < 8; ++block)
        at += 4 + le32(body, at);
    return at;
}
// The same state in format 8: its body compressed with zlib, the buffer's size kept.
QByteArray compressedForm(const QByteArray& core, int level)
{
    const qsizetype body = bodyAt(core);
    const QByteArray plain = core.sliced(body, bodyEnd(core.sliced(body)));
    const QByteArray stream = zlibCompressed(plain, level);
    QByteArray result = core.first(body) + le32Bytes(quint32(plain.size())) + le32Bytes(quint32(stream.size())) + stream;
    result.replace(FormatAt, 4, le32Bytes(8));
    return result.leftJustified(core.size(), '\0');
}
} // namespace MesenS

// Supafaust, Mednafen's fast form: sections of a 32-byte NUL-padded name and an
// 8-byte canary, then raw variables; "MDFNRINP" first, then "SNES", whose work RAM
// begins at the next multiple of 16; "CPU" follows 11 bytes after work RAM.
namespace Supafaust {
QByteArray sectionHeader(const QByteArray& name)
{
    return name.leftJustified(32, '\0') + QByteArray("\x42\xA3\x10\x87\xBC\x6D\xF2\x79", 8);
}
qsizetype superNesAt(QByteArrayView state)
{
    return state.indexOf(sectionHeader("SNES"));
}
qsizetype workRamAt(QByteArrayView state)
{
    return (superNesAt(state) + 40 + 15) & ~qsizetype(15);
}
} // namespace Supafaust

// Beetle bsnes: "MDFNSVST", u32 version 931 at 16, u32 length at 20, no preview
// (the sizes at 24 and 28 are 0); then sections of a 32-byte name, a u32 length and
// variables (u8 name length, the name, u32 length, the bytes). "LEN" holds
// "length", the size of "OmniCat" in "DATA", a bsnes 0.59 state with work RAM at 524.
namespace BeetleBsnes {
constexpr qsizetype VersionAt = 16;
struct Variable
{
    qsizetype lengthAt = -1; // its u32 length
    qsizetype at = -1;       // its bytes
};
Variable find(QByteArrayView state, QByteArrayView section, QByteArrayView name)
{
    for (qsizetype at = 32; at + 36 <= state.size();) {
        const QByteArrayView sectionName = state.sliced(at, 32);
        const qsizetype end = at + 36 + le32(state, at + 32);
        for (qsizetype variable = at + 36; variable < end;) {
            const int length = quint8(state[variable]);
            const qsizetype value = variable + 1 + length + 4;
            if (sectionName.startsWith(section) && sectionName[section.size()] == '\0'
                && state.sliced(variable + 1, length) == name)
                return {value - 4, value};
            variable = value + le32(state, value - 4);
        }
        at = end;
    }
    return {};
}
qsizetype workRamAt(QByteArrayView state)
{
    return find(state, "DATA", "OmniCat").at + 524;
}
} // namespace BeetleBsnes

// Snes9x 2005 and 2005 Plus: the emulator's structures copied as they are; work RAM
// follows the processor's, the picture unit's and DMA's structures and 64 KiB of
// video RAM. Sizes and offsets as measured on the cores built for x86-64 and
// AArch64 (alike) and for 32-bit ARM.
namespace Snes9x2005 {
struct Build
{
    qsizetype size;
    qsizetype workRamAt;
};
constexpr Build Builds[] = {
    {562192, 68684}, // Snes9x 2005, built for x86-64 or AArch64
    {564544, 68684}, // Snes9x 2005 Plus, built for x86-64 or AArch64
    {529132, 68624}, // Snes9x 2005, built for 32-bit ARM
    {531668, 68624}, // Snes9x 2005 Plus, built for 32-bit ARM
};
const Build* buildOf(QByteArrayView state)
{
    for (const Build& build : Builds)
        if (build.size == state.size())
            return &build;
    return nullptr;
}
} // namespace Snes9x2005

qsizetype workRamAt(Core core, QByteArrayView state)
{
    switch (core) {
    case Core::MesenS: return MesenS::bodyAt(state) + MesenS::workRamIn(state.sliced(MesenS::bodyAt(state)));
    case Core::Supafaust: return Supafaust::workRamAt(state);
    case Core::BeetleBsnes: return BeetleBsnes::workRamAt(state);
    case Core::Snes9x2005: return Snes9x2005::buildOf(state) ? Snes9x2005::buildOf(state)->workRamAt : -1;
    }
    return -1;
}

// A RetroArch state file, compressed or not, and the core's state inside it.
struct RetroArchFile
{
    QByteArray file;
    bool compressed = false;
    QList<Block> blocks; // "MEM " among them
};
QByteArray coreOf(const RetroArchFile& state)
{
    for (const Block& block : state.blocks)
        if (block.id == "MEM ")
            return block.data;
    return {};
}
RetroArchFile readRetroArchFile(const QByteArray& file)
{
    RetroArchFile state{file, file.startsWith("#RZIPv"), {}};
    state.blocks = blocksOf(state.compressed ? fromRetroArchCompressed(file).bytes : file);
    return state;
}
// The same file with another core state in its "MEM " block, compressed as it was.
QByteArray withCore(const RetroArchFile& state, const QByteArray& core)
{
    QList<Block> blocks = state.blocks;
    for (Block& block : blocks)
        if (block.id == "MEM ")
            block.data = core;
    const QByteArray container = retroArchContainer(blocks);
    return state.compressed ? retroArchCompressed(container, fromRetroArchCompressed(state.file).chunkSize) : container;
}

QByteArray fixture(const char* name)
{
    return gunzipped(readFile(QDir(QStringLiteral(HANDHELD_FIXTURE_FOLDER)).filePath(QLatin1StringView(name))));
}

} // namespace

Q_DECLARE_METATYPE(Core)

class TestHandheldCores : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void checkRefused(const QByteArray& file, const QString& reason)
    {
        const QString path = m_dir.filePath(QStringLiteral("broken.state"));
        QVERIFY(writeFile(path, file));
        EditorState editor;
        const EditorState before = editor;
        const FileResult loaded = LoadState(path, editor);
        QVERIFY(!loaded.ok());
        QVERIFY2(loaded.message().contains(reason), qPrintable(loaded.message()));
        QCOMPARE(editor, before);
        QVERIFY(!SaveState(path, true, editor, IfChangedOnDisk::Overwrite).ok());
        QVERIFY(readFile(path) == file);
    }

private slots:
    // The layouts below find work RAM, with the cartridge's party and gold, in every
    // state the cores made; Snes9x 2005's at one of the sizes measured on the cores.
    void layoutsFindWorkRam_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Core>("core");
        for (const Fixture& fixture : Fixtures) {
            const QByteArray file = ::fixture(fixture.name);
            QVERIFY2(!file.isEmpty(), fixture.name);
            QTest::newRow(fixture.name) << file << fixture.core;
        }
    }
    void layoutsFindWorkRam()
    {
        QFETCH(QByteArray, file);
        QFETCH(Core, core);
        const QByteArray state = coreOf(readRetroArchFile(file));
        QVERIFY(!state.isEmpty());
        const qsizetype at = workRamAt(core, state);
        QVERIFY(at >= 0 && at + WorkRamSize <= state.size());
        const QByteArray workRam = state.mid(at, WorkRamSize);
        QCOMPARE(workRam.mid(TestCartridge::PartyAddress, TestCartridge::PartySize), TestCartridge::sampleParty());
        QCOMPARE(workRam.mid(TestCartridge::GoldAddress, TestCartridge::GoldSize), TestCartridge::sampleGold());
    }

    // What older Mesen-S cores wrote, and the current one still loads: format 8,
    // its body compressed with zlib in the same fixed-size buffer. Saved, it is
    // compressed as hard as before, and the buffer keeps its size.
    void mesenSCompressedBody_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("zlib level 1") << 1;
        QTest::newRow("zlib level 6") << 6;
        QTest::newRow("zlib level 9") << 9;
    }
    void mesenSCompressedBody()
    {
        QFETCH(int, level);
        const RetroArchFile plain = readRetroArchFile(fixture("retroarch-mesen-s-8k-plain.state.gz"));
        const QByteArray state = MesenS::compressedForm(coreOf(plain), level);
        const QString path = m_dir.filePath(QStringLiteral("format8.state"));
        const QByteArray file = withCore(plain, state);
        QVERIFY(writeFile(path, file));
        EditorState editor;
        QVERIFY_LOADS(path, editor);
        QVERIFY2(editor.OnDisk.form.contains(u"format 8"), qPrintable(editor.OnDisk.form));
        makeSampleEdits(editor);
        QVERIFY(SaveState(path, true, editor).ok());

        const QByteArray saved = coreOf(readRetroArchFile(readFile(path)));
        QCOMPARE(saved.size(), state.size());
        const qsizetype body = MesenS::bodyAt(state);
        QCOMPARE(saved.first(body), state.first(body));
        const quint32 inflated = le32(saved, body);
        const quint32 compressed = le32(saved, body + 4);
        QCOMPARE(inflated, le32(state, body));
        QVERIFY(body + 8 + compressed <= saved.size());
        QCOMPARE(quint8(saved[body + 9]) >> 6, quint8(state[body + 9]) >> 6); // zlib's level hint
        QVERIFY(std::all_of(saved.begin() + body + 8 + compressed, saved.end(), [](char c) { return c == '\0'; }));
        const QByteArray plainBody = coreOf(plain).sliced(MesenS::bodyAt(coreOf(plain)), inflated);
        const qsizetype at = MesenS::workRamIn(plainBody);
        QByteArray expected = plainBody;
        expected.replace(at, WorkRamSize, withSampleEdits(plainBody.mid(at, WorkRamSize)));
        // zlib itself reads it back, as the core inflates it (qUncompress wants the
        // size first, big-endian).
        QByteArray withSize(4, '\0');
        qToBigEndian(inflated, withSize.data());
        withSize += saved.sliced(body + 8, compressed);
        QVERIFY(qUncompress(withSize) == expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const RetroArchFile mesen = readRetroArchFile(fixture("retroarch-mesen-s-8k-plain.state.gz"));
        const QByteArray state = coreOf(mesen);
        const qsizetype body = MesenS::bodyAt(state);
        const auto changed = [&](qsizetype at, const QByteArray& bytes) {
            return withCore(mesen, QByteArray(state).replace(at, bytes.size(), bytes));
        };
        QTest::newRow("Mesen-S, a Game Boy game") << changed(MesenS::NameLengthAt - 1, "\x01")
                                                  << "it holds a Game Boy game, not a Super NES game";
        QTest::newRow("Mesen-S, format 10") << changed(MesenS::FormatAt, le32Bytes(10))
                                            << "format version 10 is one this editor does not read";
        QTest::newRow("Mesen-S, a name past the end") << changed(MesenS::NameLengthAt, le32Bytes(quint32(state.size())))
                                                      << "it is cut short within its header";
        QTest::newRow("Mesen-S, a block past the end")
            << changed(body, le32Bytes(quint32(state.size()))) << "runs past the end";
        const qsizetype memory = body + MesenS::memoryManagerAt(state.sliced(body));
        QTest::newRow("Mesen-S, the memory manager's first block of 15 bytes")
            << changed(memory + 4, le32Bytes(15)) << "its second block is not the memory manager's";
        QTest::newRow("Mesen-S, work RAM of 65536 bytes")
            << changed(memory + 4 + 4 + 14, le32Bytes(65536)) << "its second block is not the memory manager's";
        QTest::newRow("Mesen-S, cut short in its header") << withCore(mesen, state.first(40))
                                                          << "it is cut short within its header";
        QTest::newRow("Mesen-S, ends after the processor's block")
            << withCore(mesen, state.first(body + 4 + le32(state, body)))
            << "it ends before the memory manager's block";
        QByteArray compressed = MesenS::compressedForm(state, 6);
        compressed[body + 8 + 20] = char(compressed[body + 8 + 20] ^ 0x55);
        QTest::newRow("Mesen-S, format 8 with damaged compressed data") << withCore(mesen, compressed)
                                                                        << "its compressed data is damaged";
        QByteArray trailing = MesenS::compressedForm(state, 6);
        trailing[trailing.size() - 1] = 'x';
        QTest::newRow("Mesen-S, format 8 with bytes after its compressed data")
            << withCore(mesen, trailing) << "more bytes follow the end of its compressed data";

        // Supafaust loads whatever it is given: a state whose sections are not
        // exactly where the core puts them is refused rather than read.
        const RetroArchFile faust = readRetroArchFile(fromRetroArchCompressed(fixture("retroarch-supafaust-8k.state.gz")).bytes);
        const QByteArray faustState = coreOf(faust);
        const qsizetype superNes = Supafaust::superNesAt(faustState);
        const qsizetype faustWorkRam = Supafaust::workRamAt(faustState);
        QCOMPARE(faustState.mid(faustWorkRam + WorkRamSize + 11, 40), Supafaust::sectionHeader("CPU"));
        const auto faustChanged = [&](qsizetype at, const QByteArray& bytes) {
            return withCore(faust, QByteArray(faustState).replace(at, bytes.size(), bytes));
        };
        QTest::newRow("Supafaust, a damaged canary") << faustChanged(superNes + 33, QByteArray(1, char(0x5A)))
                                                     << "its section \"SNES\", which holds work RAM, is not where";
        QTest::newRow("Supafaust, SNES renamed") << faustChanged(superNes, "SNEZ")
                                                 << "its section \"SNES\", which holds work RAM, is not where";
        // One byte more of input moves "SNES" by one and work RAM not at all (the
        // alignment), but "CPU" by one: work RAM's size or place would be wrong.
        QTest::newRow("Supafaust, one byte more before SNES")
            << withCore(faust, QByteArray(faustState).insert(superNes, '\0').chopped(1))
            << "its section \"CPU\" does not follow work RAM where it should";
        QTest::newRow("Supafaust, CPU renamed") << faustChanged(faustWorkRam + WorkRamSize + 11, "CPX")
                                                << "its section \"CPU\" does not follow work RAM where it should";
        // Beetle bsnes reads as many bytes of "OmniCat" as "LEN" says.
        const RetroArchFile beetle = readRetroArchFile(fixture("retroarch-beetle-bsnes-8k-plain.state.gz"));
        const QByteArray beetleState = coreOf(beetle);
        const BeetleBsnes::Variable recorded = BeetleBsnes::find(beetleState, "LEN", "length");
        const BeetleBsnes::Variable omniCat = BeetleBsnes::find(beetleState, "DATA", "OmniCat");
        QCOMPARE(le32(beetleState, recorded.at), le32(beetleState, omniCat.lengthAt));
        QCOMPARE(le32(beetleState, BeetleBsnes::VersionAt), 931u);
        const auto beetleChanged = [&](qsizetype at, const QByteArray& bytes) {
            return withCore(beetle, QByteArray(beetleState).replace(at, bytes.size(), bytes));
        };
        QTest::newRow("Beetle bsnes, LEN one byte more than OmniCat")
            << beetleChanged(recorded.at, le32Bytes(le32(beetleState, omniCat.lengthAt) + 1))
            << "its section \"LEN\" does not give the size of its snes module data";
        QTest::newRow("Beetle bsnes, version 930") << beetleChanged(BeetleBsnes::VersionAt, le32Bytes(930))
                                                   << "its version number is damaged";
        QTest::newRow("Beetle bsnes, a bsnes state of version 5") << beetleChanged(omniCat.at + 4, le32Bytes(5))
                                                                  << "bsnes state of version 5, not 4";
        QTest::newRow("Beetle bsnes, OmniCat past the end of DATA")
            << beetleChanged(omniCat.lengthAt, le32Bytes(le32(beetleState, omniCat.lengthAt) + 100))
            << "its variable \"OmniCat\" runs past the end of its section \"DATA\"";
        QTest::newRow("Beetle bsnes, cut short") << withCore(beetle, beetleState.chopped(10))
                                                 << "so it is cut short or damaged";

        // Snes9x 2005's state has no signature: only the sizes measured on the
        // cores are read.
        const RetroArchFile snes9x = readRetroArchFile(fixture("retroarch-snes9x2005-8k-plain.state.gz"));
        const QByteArray snes9xState = coreOf(snes9x);
        QTest::newRow("Snes9x 2005, one byte short") << withCore(snes9x, snes9xState.chopped(1))
                                                     << "its 562191 bytes are not the size of a Snes9x 2005 or 2005 "
                                                        "Plus state built for a processor that the editor knows "
                                                        "(x86-64, AArch64 or 32-bit ARM)";
        QTest::newRow("Snes9x 2005, one byte more") << withCore(snes9x, snes9xState + '\0')
                                                    << "its 562193 bytes are not the size";
        QTest::newRow("Snes9x 2005, far smaller") << withCore(snes9x, snes9xState.first(300000))
                                                  << "what it holds is not a bsnes core state";

        QTest::newRow("Supafaust, cut short in work RAM") << withCore(faust, faustState.first(faustWorkRam + 70000))
                                                         << "it is too short to hold the console's work RAM";
    }
    void refusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        checkRefused(file, reason);
    }
};

QTEST_GUILESS_MAIN(TestHandheldCores)
#include "tst_handheldcores.moc"
