// The real Mednafen, both of its SNES modules, states gzip-compressed and plain:
// Mednafen plays the test cartridge and writes its state on the way out, the editor
// edits the party and the gold in it, and Mednafen, started again, loads the edited
// state, plays on and writes it again with exactly those edits in work RAM. Work
// RAM is read from the files by the layout (tests/support/mednafenstates.h), never
// by the editor's code.
#include "tests/support/editorfacts.h"
#include "tests/support/mednafenprocess.h"
#include "tests/support/mednafenstates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"
#include "tests/window/editorfixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using MednafenStates::Module;

namespace {

MednafenProcess::Options optionsFor(Module module, bool compressed)
{
    MednafenProcess::Options options;
    options.module = MednafenStates::moduleName(module);
    options.cartridge = TestCartridge::build(0, TestCartridge::sampleParty(), TestCartridge::sampleGold());
    options.compressStates = compressed;
    return options;
}

// Bytes of work RAM a test expects to be changed, by member and record offset.
void put(QByteArray& workRam, int member, int offset, const QByteArray& bytes)
{
    workRam.replace(Layout::MemberInWorkRam(member) + offset, bytes.size(), bytes);
}

const QByteArray MaxGold = bytesOf({0x3F, 0x42, 0x0F}); // 999,999

// Mednafen's state of the cartridge as it wrote it on its way out: the file and
// work RAM in it, with the cartridge's party and gold where the game keeps them.
struct FirstState
{
    QString path;
    QByteArray file;
    QByteArray workRam;
};

} // namespace

class TestMednafen : public QObject
{
    Q_OBJECT

private:
    // Runs Mednafen once, to the state it writes; a failed step fails the test.
    void firstState(MednafenProcess& mednafen, Module module, bool compressed, FirstState& first)
    {
        QString problem = mednafen.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = mednafen.stop();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        first.path = mednafen.autoStatePath();
        first.file = readFile(first.path);
        // gzip as Mednafen writes it (no name, level 6), or its state as it is.
        QCOMPARE(first.file.startsWith(compressed ? QByteArrayView("\x1F\x8B\x08\x00", 4) : "MDFNSVST"), true);
        first.workRam = MednafenStates::workRamOf(first.file, module);
        QCOMPARE(first.workRam.size(), TestCartridge::WorkRamSize);
        QCOMPARE(first.workRam.mid(TestCartridge::PartyAddress, TestCartridge::PartySize), TestCartridge::sampleParty());
        QCOMPARE(first.workRam.mid(TestCartridge::GoldAddress, TestCartridge::GoldSize), TestCartridge::sampleGold());
    }

    // Starts Mednafen again on the edited state, lets it play, and checks that the
    // state it writes again holds expected as work RAM, in the same form.
    void playedAgainHolds(MednafenProcess& mednafen, Module module, bool compressed, const QString& path,
                          const QByteArray& expected)
    {
        QString problem = mednafen.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = mednafen.stop();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(mednafen.autoStatePath(), path);
        const QByteArray file = readFile(path);
        QCOMPARE(file.startsWith("\x1F\x8B"), compressed);
        const QByteArray after = MednafenStates::workRamOf(file, module);
        QVERIFY2(after == expected, qPrintable(memoryDifferences(expected, after)));
    }

private slots:
    void editedStateLoadsInMednafen_data()
    {
        QTest::addColumn<Module>("module");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("snes, gzip") << Module::Snes << true;
        QTest::newRow("snes, plain") << Module::Snes << false;
        QTest::newRow("snes_faust, gzip") << Module::SnesFaust << true;
        QTest::newRow("snes_faust, plain") << Module::SnesFaust << false;
    }
    void editedStateLoadsInMednafen()
    {
        QFETCH(Module, module);
        QFETCH(bool, compressed);
        MednafenProcess mednafen(optionsFor(module, compressed));
        FirstState first;
        firstState(mednafen, module, compressed, first);
        if (QTest::currentTestFailed())
            return;

        SaveStates::EditorState state;
        QVERIFY_LOADS(first.path, state);
        const QString form = state.OnDisk.form;
        QVERIFY2(form.startsWith(QStringLiteral("Mednafen save state (%1 module)").arg(MednafenStates::moduleName(module)))
                     && form.contains(QLatin1StringView("gzip")) == compressed,
                 qPrintable(form));
        makeSampleEdits(state);
        const SaveStates::FileResult saved = SaveStates::SaveState(first.path, true, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        const QByteArray expected = withSampleEdits(first.workRam);
        const QByteArray edited = readFile(first.path);
        QVERIFY2(MednafenStates::workRamOf(edited, module) == expected,
                 qPrintable(memoryDifferences(expected, MednafenStates::workRamOf(edited, module))));
        if (!compressed) {
            // Plain, the editor wrote those bytes and no other.
            QCOMPARE(edited.size(), first.file.size());
            QByteArray expectedFile = first.file;
            expectedFile.replace(MednafenStates::workRamAt(first.file, module), expected.size(), expected);
            QVERIFY2(edited == expectedFile, qPrintable(differingPositions(expectedFile, edited)));
        }

        playedAgainHolds(mednafen, module, compressed, first.path, expected);
    }

    // The way a player goes, once: the window opens Mednafen's state, takes edits
    // typed into its boxes and Max Out Gold, saves, and Mednafen plays on with them.
    void editInTheWindowLoadsInMednafen()
    {
        const Module module = Module::SnesFaust;
        MednafenProcess mednafen(optionsFor(module, true));
        FirstState first;
        firstState(mednafen, module, true, first);
        if (QTest::currentTestFailed())
            return;

        EditorFixture f;
        QVERIFY(f.window->loadFile(first.path));
        QCOMPARE(f.window->fileName(), first.path);
        f.selectTab(1);
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("Aria"));
        f.selectTab(3);
        f.type("txtName", QStringLiteral("Zed"));
        f.type("txtWis", QStringLiteral("123"));
        f.find<QPushButton>("cmdGold")->click();
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->hasUnsavedEdits());

        QByteArray expected = first.workRam;
        put(expected, 3, 0, bytesOf({0xDA, 0x85, 0x84, 0x00})); // "Zed" in the game's letters
        put(expected, 3, 25, bytesOf({123}));
        expected.replace(TestCartridge::GoldAddress, TestCartridge::GoldSize, MaxGold);
        playedAgainHolds(mednafen, module, true, first.path, expected);
    }
};

QTEST_MAIN(TestMednafen)
#include "tst_mednafen.moc"
