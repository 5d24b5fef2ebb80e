// The window works the same on every state form it reads: it opens each, shows the
// party, and Save writes typed edits back in the file's own form. The forms are
// built here from the emulators' layouts, and for the cores Debian lacks taken from
// the states the real cores wrote while running the test cartridge (tests/fixtures).
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/mednafenstates.h"
#include "tests/support/mesenstates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"
#include "tests/window/editorfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace EmulatorStates;
using SaveStates::RecordSize;

namespace {

enum class Form {
    Zsnes,
    RetroArchCompressed,
    RetroArchPlain,
    RetroArchZstandard,
    Snes9xGzip,
    Snes9xPlain,
    MednafenFaustGzip,
    MednafenSnesPlain,
    Mesen,
};

struct Built
{
    QByteArray file;
    qsizetype workRamAt; // in the unwrapped core state
    // A member of the party in it, as the window shows him.
    int member = 2;
    QString name = QStringLiteral("Mia");
    int level = 12;
};

// Work RAM with member 2 named "Mia" at level 12 (the game's letters: capitals
// from 0xC1, small letters from 0x81).
QByteArray knownWorkRam()
{
    QByteArray ram = workRam(21);
    ram.replace(PartyInWorkRam + 160, 4, bytesOf({0xCD, 0x89, 0x81, 0x00}));
    ram[PartyInWorkRam + 160 + 10] = char(12);
    return ram;
}

Built build(Form form, const QByteArray& ram)
{
    switch (form) {
    case Form::Zsnes: return {zsnesState(ram, 3), ZsnesWorkRam};
    case Form::RetroArchCompressed: {
        const QByteArray core = bsnesMercuryState(ram, Profile::Performance, 2048, 3);
        return {retroArchCompressed(retroArchContainer({{"MEM ", core}})), BsnesWorkRamAt + 2048};
    }
    case Form::RetroArchZstandard: {
        const QByteArray core = bsnesMercuryState(ram, Profile::Accuracy, 8192, 3);
        return {retroArchCompressed(retroArchContainer({{"MEM ", core}}), 128 * 1024, 3, Rzip::Codec::Zstandard),
                BsnesWorkRamAt + 8192};
    }
    case Form::Mesen: {
        const QByteArray body = MesenStates::superNesBody(ram, 3);
        return {MesenStates::state(body, 3), MesenStates::workRamIn(body)};
    }
    case Form::Snes9xGzip:
    case Form::Snes9xPlain: {
        const QByteArray snapshot = snes9xSnapshot(ram, 11, 3);
        return {form == Form::Snes9xGzip ? gzipped(snapshot) : snapshot, snapshot.indexOf("RAM:131072:") + 11};
    }
    case Form::MednafenFaustGzip: {
        const QByteArray state = MednafenStates::state(MednafenStates::Module::SnesFaust, ram, 256, 224, 3);
        return {MednafenStates::gzipped(state), MednafenStates::workRamAt(state, MednafenStates::Module::SnesFaust)};
    }
    case Form::MednafenSnesPlain: {
        const QByteArray state = MednafenStates::state(MednafenStates::Module::Snes, ram, 0, 0, 3);
        return {state, MednafenStates::workRamAt(state, MednafenStates::Module::Snes)};
    }
    case Form::RetroArchPlain: break; // only real cores' states
    }
    return {};
}

// A state that a real core wrote, work RAM at workRamAt in its core state, holding
// the test cartridge's party: P.1 is Aria.
Built fromFixture(const QString& name, qsizetype workRamAt)
{
    const QByteArray first = TestCartridge::sampleParty().first(RecordSize);
    return {gunzipped(readFile(QDir(QStringLiteral(FIXTURES_FOLDER)).filePath(name))), workRamAt, 1,
            QStringLiteral("Aria"), int(fieldNumber(layoutOf(SaveStates::MemberField::Level), first))};
}

// The core's state in a RetroArch container ("MEM ").
QByteArray coreIn(const QByteArray& container)
{
    for (const Block& block : blocksOf(container))
        if (block.id == "MEM ")
            return block.data;
    return {};
}

QByteArray unwrapped(Form form, const QByteArray& file)
{
    switch (form) {
    case Form::Zsnes: return file;
    case Form::RetroArchCompressed: return coreIn(fromRetroArchCompressed(file).bytes);
    case Form::RetroArchPlain: return coreIn(file);
    case Form::RetroArchZstandard: {
        const Rzip rzip = fromRetroArchCompressed(file);
        return rzip.codec == Rzip::Codec::Zstandard ? coreIn(rzip.bytes) : QByteArray();
    }
    case Form::Mesen: return MesenStates::read(file).body;
    case Form::Snes9xGzip: return gunzipped(file);
    case Form::Snes9xPlain: return file;
    case Form::MednafenFaustGzip: return MednafenStates::plainOf(file);
    case Form::MednafenSnesPlain: return file;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestEditorForms : public QObject
{
    Q_OBJECT

private slots:
    void editEveryForm_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fixture");  // a real core's state; none: built here
        QTest::addColumn<int>("workRamAt");    // in the fixture's core state, as measured on the core
        QTest::newRow("ZSNES") << Form::Zsnes << "Game.zs1" << QString() << 0;
        QTest::newRow("RetroArch, compressed") << Form::RetroArchCompressed << "Game.state" << QString() << 0;
        QTest::newRow("RetroArch, Zstandard") << Form::RetroArchZstandard << "Game.state3" << QString() << 0;
        QTest::newRow("Mesen 2") << Form::Mesen << "Game_1.mss" << QString() << 0;
        QTest::newRow("Snes9x, gzip") << Form::Snes9xGzip << "Game.000" << QString() << 0;
        QTest::newRow("Snes9x, plain") << Form::Snes9xPlain << "Game.001" << QString() << 0;
        QTest::newRow("Mednafen snes_faust, gzip")
            << Form::MednafenFaustGzip << "Game.54b14e88655d1dbe41d0182c419ef3e8.mc0" << QString() << 0;
        QTest::newRow("Mednafen snes, plain")
            << Form::MednafenSnesPlain << "Game.12c4d52a59a301e59d3ebe9f84c56b2c.mca" << QString() << 0;

        // The states RetroArch wrote with each core Debian does not package.
        const auto real = [](const char* core, Form form, const char* fixture, int workRamAt) {
            QTest::newRow(core) << form << QStringLiteral("Game.state") << QString::fromLatin1(fixture) << workRamAt;
        };
        real("Snes9x 2002", Form::RetroArchCompressed, "snes9x2002/retroarch-snes9x2002-8k.state.gz", 68708);
        real("Snes9x 2005", Form::RetroArchCompressed, "handhelds/retroarch-snes9x2005-8k.state.gz", 68684);
        real("Snes9x 2005 Plus", Form::RetroArchPlain, "handhelds/retroarch-snes9x2005-plus-8k-plain.state.gz",
             68684);
        real("Snes9x 2010", Form::RetroArchPlain, "snes9x2010/retroarch-snes9x2010-8k-plain.state.gz", 68489);
        real("bsnes 2014", Form::RetroArchCompressed, "bsnes2014/retroarch-bsnes2014-balanced-8k.state.gz",
             10915 + 8192);
        real("bsnes-hd beta", Form::RetroArchCompressed, "bsnes-hd/retroarch-bsnes-hd-8k.state.gz", 644 + 8192);
        real("Mesen-S", Form::RetroArchCompressed, "handhelds/retroarch-mesen-s-8k.state.gz", 131);
        real("Beetle Supafaust", Form::RetroArchCompressed, "handhelds/retroarch-supafaust-8k.state.gz", 96);
        real("Beetle bsnes", Form::RetroArchPlain, "handhelds/retroarch-beetle-bsnes-8k-plain.state.gz", 131 + 524);
    }
    void editEveryForm()
    {
        QFETCH(Form, form);
        QFETCH(QString, fileName);
        QFETCH(QString, fixture);
        QFETCH(int, workRamAt);
        EditorFixture f;
        const Built built = fixture.isEmpty() ? build(form, knownWorkRam()) : fromFixture(fixture, workRamAt);
        QVERIFY2(!built.file.isEmpty(), qPrintable(fixture));
        const QString path = f.dir.filePath(fileName);
        QVERIFY(writeFile(path, built.file));

        QVERIFY(f.load(path));
        QCOMPARE(f.window->fileName(), path);
        f.selectTab(built.member);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), built.name);
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(built.level));
        f.type("txtLevel", QStringLiteral("40"));
        f.type("txtAgl", QStringLiteral("250"));
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->hasUnsavedEdits());

        // The file's own form, and in it exactly the two typed bytes changed.
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.first(8), built.file.first(8));
        if (form == Form::RetroArchCompressed || form == Form::RetroArchZstandard)
            QCOMPARE(fromRetroArchCompressed(saved).chunkSize, fromRetroArchCompressed(built.file).chunkSize);
        if (form == Form::RetroArchPlain)
            QCOMPARE(saved.size(), built.file.size());
        const qsizetype record = built.workRamAt + Layout::MemberInWorkRam(built.member);
        QByteArray expected = unwrapped(form, built.file);
        QVERIFY(!expected.isEmpty());
        expected[record + layoutOf(SaveStates::MemberField::Level).offset] = char(40);
        expected[record + layoutOf(SaveStates::MemberField::Agl).offset] = char(250);
        const QByteArray savedCore = unwrapped(form, saved);
        QVERIFY2(savedCore == expected, qPrintable(differingPositions(expected, savedCore)));
    }
};

QTEST_MAIN(TestEditorForms)
#include "tst_editorforms.moc"
