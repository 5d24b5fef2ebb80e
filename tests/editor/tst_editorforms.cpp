// The window works the same on every state form it reads: it opens each, shows the
// party, and Save writes typed edits back in the file's own form.
#include "tests/editor/editorfixture.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/mednafenstates.h"
#include "tests/support/statefixture.h"

#include <QLineEdit>
#include <QTest>

using namespace EmulatorStates;

namespace {

// The six containers the window must read; build and unwrapped each switch over all six, so a new
// form needs a case in both.
enum class Form { Zsnes, RetroArchCompressed, Snes9xGzip, Snes9xPlain, MednafenFaustGzip, MednafenSnesPlain };

struct Built
{
    QByteArray file;
    // Counted in the bytes that unwrapped returns for the same form, so the test can find a
    // member's bytes after Save has rewritten the file.
    qsizetype workRamAt; // in the unwrapped core state
};

// Work RAM with member 2 named "Mia" at level 12 (the game's letters: capitals
// from 0xC1, small letters from 0x81).
QByteArray knownWorkRam()
{
    QByteArray ram = workRam(21);
    // Member 2's record starts 160 bytes into the party; these four bytes are its name.
    ram.replace(PartyInWorkRam + 160, 4, bytesOf({0xCD, 0x89, 0x81, 0x00}));
    // Byte 10 of the record is the level, the same offset the test later expects Save to change to
    // 40.
    ram[PartyInWorkRam + 160 + 10] = char(12);
    return ram;
}

// Wraps one work RAM in the chosen form and says where that RAM starts once the file is unwrapped
// again.
Built build(Form form, const QByteArray& ram)
{
    switch (form) {
    case Form::Zsnes: return {zsnesState(ram, 3), ZsnesWorkRam};
    case Form::RetroArchCompressed: {
        const QByteArray core = bsnesMercuryState(ram, Profile::Performance, 2048, 3);
        // The 2048 given to bsnesMercuryState is added to BsnesWorkRamAt, so the work RAM moves by
        // that many bytes; the core state is the container's only block, named "MEM ".
        return {retroArchCompressed(retroArchContainer({{"MEM ", core}})), BsnesWorkRamAt + 2048};
    }
    case Form::Snes9xGzip:
    case Form::Snes9xPlain: {
        const QByteArray snapshot = snes9xSnapshot(ram, 11, 3);
        // Both Snes9x forms share one snapshot, so one offset serves both: the work RAM follows
        // the 11 characters of "RAM:131072:".
        return {form == Form::Snes9xGzip ? gzipped(snapshot) : snapshot, snapshot.indexOf("RAM:131072:") + 11};
    }
    case Form::MednafenFaustGzip: {
        const QByteArray state = MednafenStates::state(MednafenStates::Module::SnesFaust, ram, 256, 224, 3);
        // Taken from the plain state before gzip, which is what unwrapped hands back for this
        // form.
        return {MednafenStates::gzipped(state), MednafenStates::workRamAt(state, MednafenStates::Module::SnesFaust)};
    }
    case Form::MednafenSnesPlain: {
        const QByteArray state = MednafenStates::state(MednafenStates::Module::Snes, ram, 0, 0, 3);
        return {state, MednafenStates::workRamAt(state, MednafenStates::Module::Snes)};
    }
    }
    // Reached only by a value outside the enum.
    return {};
}

// Undoes what build wrapped around the state, so build's workRamAt applies; for RetroArch that is
// the data of the first block.
QByteArray unwrapped(Form form, const QByteArray& file)
{
    switch (form) {
    case Form::Zsnes: return file;
    case Form::RetroArchCompressed: return blocksOf(fromRetroArchCompressed(file).bytes).value(0).data;
    case Form::Snes9xGzip: return gunzipped(file);
    case Form::Snes9xPlain: return file;
    case Form::MednafenFaustGzip: return MednafenStates::plainOf(file);
    case Form::MednafenSnesPlain: return file;
    }
    return {};
}

} // namespace

// Lets Form be a QTest data column.
Q_DECLARE_METATYPE(Form)

class TestEditorForms : public QObject
{
    Q_OBJECT

private slots:
    void editEveryForm_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("ZSNES") << Form::Zsnes << "Game.zs1";
        QTest::newRow("RetroArch, compressed") << Form::RetroArchCompressed << "Game.state";
        QTest::newRow("Snes9x, gzip") << Form::Snes9xGzip << "Game.000";
        QTest::newRow("Snes9x, plain") << Form::Snes9xPlain << "Game.001";
        QTest::newRow("Mednafen snes_faust, gzip") << Form::MednafenFaustGzip << "Game.54b14e88655d1dbe41d0182c419ef3e8.mc0";
        QTest::newRow("Mednafen snes, plain") << Form::MednafenSnesPlain << "Game.12c4d52a59a301e59d3ebe9f84c56b2c.mca";
    }
    void editEveryForm()
    {
        QFETCH(Form, form);
        QFETCH(QString, fileName);
        EditorFixture f;
        const QByteArray ram = knownWorkRam();
        const Built built = build(form, ram);
        const QString path = f.dir.filePath(fileName);
        QVERIFY(writeFile(path, built.file));

        QVERIFY(f.load(path));
        QCOMPARE(f.window->fileName(), path);
        f.selectTab(2);
        // Tab 2 shows member 2, the one that knownWorkRam named and levelled.
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("Mia"));
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QStringLiteral("12"));
        f.type("txtLevel", QStringLiteral("40"));
        f.type("txtAgl", QStringLiteral("250"));
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->hasUnsavedEdits());

        // Starts from the file as built, so any byte Save changes other than these two fails the
        // comparison.
        QByteArray expected = unwrapped(form, built.file);
        expected[built.workRamAt + PartyInWorkRam + 160 + 10] = char(40);
        // Byte 26 of the record is where the agility typed into txtAgl must land.
        expected[built.workRamAt + PartyInWorkRam + 160 + 26] = char(250);
        // Both sides are unwrapped, so content counts, not how a compressor packed it; a file
        // written back in another form would not unwrap to match.
        QVERIFY(unwrapped(form, readFile(path)) == expected);
    }
};

QTEST_MAIN(TestEditorForms)
#include "tst_editorforms.moc"
