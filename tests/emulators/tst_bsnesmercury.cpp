/*
 * Runs the bsnes-mercury libretro cores in-process through LibretroCore on the test cartridge and
 * checks what the editor relies on in their serialized states. startCore opens the core, loads the
 * cartridge and runs a few frames, in that order. startAndSerialize then snapshots work RAM and
 * the core's serialized state at the same moment. The tests check the offsets and sizes in
 * BsnesMercury against real states. They check that edited work RAM bytes come back through
 * unserialize, and that the editor's load and save of each RetroArch wrapping restores into the
 * core with exactly the sample edits. Every helper returns an empty string on success, or a
 * problem text that the tests hand to QVERIFY2.
 */
#include "forms/statefile.h"
#include "party/memberfields.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/support/editorfacts.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/libretrocore.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using Memory = LibretroCore::Memory;

namespace {

// The cartridge has copied the party and the gold by the end of its first frame.
constexpr int FramesToRun = 3;

// Runs the test cartridge with batteryRamKiB on the core of that profile.
QString startCore(LibretroCore& core, const QTemporaryDir& folder, const QString& profile, int batteryRamKiB)
{
    // The file is checked before open, so a missing package gives a message that names the path
    // and the package to install instead of whatever open would report.
    const QString path = BsnesMercury::corePath(profile);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("the core %1 is not installed: scripts/test installs the package "
                              "libretro-bsnes-mercury-%2").arg(path, profile.toLower());
    // Each step runs only if the one before returned no problem, and the first problem is
    // returned. The order matters: a game needs an open core, and frames need a loaded game.
    if (QString problem = core.open(path, folder.path()); !problem.isEmpty())
        return problem;
    // batteryRamKiB goes into the cartridge header; runsTheCartridge checks that the core sizes
    // its save RAM by it, so 8 gives 8192 bytes.
    const QByteArray cartridge =
        TestCartridge::build(batteryRamKiB, TestCartridge::sampleParty(), TestCartridge::sampleGold());
    if (QString problem = core.loadGame(cartridge, folder.filePath(QStringLiteral("party.sfc"))); !problem.isEmpty())
        return problem;
    // The result of running the frames is returned as it is: empty when the frames ran.
    return core.runFrames(FramesToRun);
}

// The core running the cartridge, its work RAM and its state as it serializes it.
struct Started
{
    // Read after the frames and before serialize, with no frames between, so it is the work RAM
    // that the state holds.
    QByteArray workRam;
    // Filled by core.serialize.
    QByteArray state;
};
QString startAndSerialize(LibretroCore& core, const QTemporaryDir& folder, const QString& profile, int batteryRamKiB,
                          Started& started)
{
    if (QString problem = startCore(core, folder, profile, batteryRamKiB); !problem.isEmpty())
        return problem;
    started.workRam = core.memory(Memory::SystemRam);
    return core.serialize(started.state);
}

// How RetroArch puts a core's state into a file.
enum class Wrapping { Compressed, Plain, Raw };

} // namespace

// Lets QTest::addColumn<Wrapping> and QFETCH carry the enum through QVariant.
Q_DECLARE_METATYPE(Wrapping)

class TestBsnesMercury : public QObject
{
    Q_OBJECT

private:
    // Every profile with no battery RAM, 8 KiB and 32 KiB.
    void profilesAndBatteryRam()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("batteryRamKiB");
        // Nine rows, three profiles by three sizes, named like "Balanced, 8 KiB".
        for (const char* profile : {"Accuracy", "Balanced", "Performance"}) {
            for (int kib : {0, 8, 32})
                QTest::addRow("%s, %d KiB", profile, kib) << QString::fromLatin1(profile) << kib;
        }
    }

private slots:
    void runsTheCartridge_data() { profilesAndBatteryRam(); }
    void runsTheCartridge()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QTemporaryDir folder;
        LibretroCore core;
        const QString problem = startCore(core, folder, profile, batteryRamKiB);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QCOMPARE(core.libraryName(), QStringLiteral("bsnes-mercury"));
        // The version string carries the profile, so a row cannot pass on the wrong core.
        QCOMPARE(core.libraryVersion(), QStringLiteral("v094 (%1)").arg(profile));
        const QByteArray workRam = core.memory(Memory::SystemRam);
        QCOMPARE(workRam.size(), TestCartridge::WorkRamSize);
        QCOMPARE(workRam.mid(TestCartridge::PartyAddress, TestCartridge::PartySize), TestCartridge::sampleParty());
        QCOMPARE(workRam.mid(TestCartridge::GoldAddress, TestCartridge::GoldSize), TestCartridge::sampleGold());
        // The header's size code is what the core goes by.
        QCOMPARE(core.memory(Memory::SaveRam).size(), batteryRamKiB * 1024);
    }

    void stateLayout_data() { profilesAndBatteryRam(); }
    void stateLayout()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QTemporaryDir folder;
        LibretroCore core;
        const QString problem = startCore(core, folder, profile, batteryRamKiB);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // For example, 8 KiB gives 8192 bytes; 0 KiB gives an empty array, and the battery RAM
        // checks below compare empty with empty.
        const qsizetype batteryRam = batteryRamKiB * 1024;
        // Battery RAM that the state must hold, byte for byte.
        QByteArray batteryRamContent(batteryRam, '\0');
        // The low byte of i*131 runs through all 256 values in each 256-byte block, and i >> 8
        // shifts each block by one. Byte 0 is 0 and byte 256 is 1, so a copy that is off by a
        // whole block still shows.
        for (qsizetype i = 0; i < batteryRam; ++i)
            batteryRamContent[i] = char(i * 131 + (i >> 8));
        // Written into the core's save RAM at offset 0, so the serialized state must carry these
        // exact bytes at BatteryRamOffset.
        const QString written = core.writeMemory(Memory::SaveRam, 0, batteryRamContent);
        QVERIFY2(written.isEmpty(), qPrintable(written));

        QByteArray state;
        const QString serialized = core.serialize(state);
        QVERIFY2(serialized.isEmpty(), qPrintable(serialized));
        // serialize must fill exactly the size the core announces.
        QCOMPARE(state.size(), core.serializeSize());

        QCOMPARE(state.left(4), QByteArray(BsnesMercury::Signature));
        // Bytes 4 to 7 hold the format version, little-endian.
        QCOMPARE(qFromLittleEndian<quint32>(state.constData() + 4), BsnesMercury::FormatVersion);
        QByteArray profileName = profile.toLatin1();
        // The name is padded with NULs to 16 bytes: "Balanced" is 8 letters and 8 zeros.
        profileName.resize(BsnesMercury::ProfileNameSize, '\0');
        QCOMPARE(state.mid(BsnesMercury::ProfileNameOffset, BsnesMercury::ProfileNameSize), profileName);
        QCOMPARE(state.mid(BsnesMercury::BatteryRamOffset, batteryRam), batteryRamContent);

        // Balanced with 8 KiB gives 10915 + 8192 = 19107. The whole state is 19107 + 131072 +
        // 233861 = 384040 bytes, which is what stateSize returns.
        const qsizetype workRamOffset = BsnesMercury::WorkRamBase + batteryRam;
        QCOMPARE(state.mid(workRamOffset, TestCartridge::WorkRamSize), core.memory(Memory::SystemRam));
        // The state does not say how much battery RAM it holds: its size does.
        QCOMPARE(state.size(), BsnesMercury::stateSize(profile, batteryRam));
    }

    void restoresEditedWorkRam_data() { profilesAndBatteryRam(); }
    void restoresEditedWorkRam()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QTemporaryDir folder;
        LibretroCore core;
        Started started;
        const QString problem = startAndSerialize(core, folder, profile, batteryRamKiB, started);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QByteArray& workRamBefore = started.workRam;
        // Kept to show that restoring work RAM edits leaves battery RAM as it was.
        const QByteArray batteryRamBefore = core.memory(Memory::SaveRam);
        // A copy, so started.state keeps the bytes the core wrote.
        QByteArray state = started.state;

        // Another party and other gold, and the first and last bytes of work RAM,
        // where an offset that is one off would show.
        struct Edit
        {
            int address;
            QByteArray bytes;
        };
        const Edit edits[] = {
            {TestCartridge::PartyAddress, TestCartridge::sampleParty(1)},
            {TestCartridge::GoldAddress, TestCartridge::sampleGold(1)},
            {0, QByteArray(1, char(~workRamBefore.front()))},
            {TestCartridge::WorkRamSize - 1, QByteArray(1, char(~workRamBefore.back()))},
        };
        // The same offset as in stateLayout: WorkRamBase plus the battery RAM bytes.
        const qsizetype workRamOffset = BsnesMercury::WorkRamBase + batteryRamKiB * 1024;
        QByteArray expected = workRamBefore;
        for (const Edit& edit : edits) {
            // Each replacement keeps its length, so the state keeps the size that tells the
            // battery RAM. The same edit goes into expected at the work RAM address alone.
            state.replace(workRamOffset + edit.address, edit.bytes.size(), edit.bytes);
            expected.replace(edit.address, edit.bytes.size(), edit.bytes);
        }

        // Restored into the same core that is still running, with no reload of the game.
        const QString restored = core.unserialize(state);
        QVERIFY2(restored.isEmpty(), qPrintable(restored));
        const QByteArray workRam = core.memory(Memory::SystemRam);
        QVERIFY2(workRam == expected, qPrintable(memoryDifferences(expected, workRam)));
        QCOMPARE(core.memory(Memory::SaveRam), batteryRamBefore);

        // The restored machine runs on with the edits, as a player's would.
        const QString ran = core.runFrames(FramesToRun);
        QVERIFY2(ran.isEmpty(), qPrintable(ran));
        QVERIFY2(core.memory(Memory::SystemRam) == expected,
                 qPrintable(memoryDifferences(expected, core.memory(Memory::SystemRam))));
    }

    // The editor's own reading and writing on the core's real state, wrapped as
    // RetroArch does: the party it shows is the core's, and the state it saves,
    // restored into the core, changes the core's work RAM in exactly the edited
    // bytes of the party and the gold.
    void editorRoundTrip_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("batteryRamKiB");
        QTest::addColumn<Wrapping>("wrapping");
        // Nine compressed rows, plus one plain container and one bare core state.
        for (const char* profile : {"Accuracy", "Balanced", "Performance"}) {
            for (int kib : {0, 8, 32})
                QTest::addRow("%s, %d KiB, compressed", profile, kib)
                    << QString::fromLatin1(profile) << kib << Wrapping::Compressed;
        }
        QTest::newRow("Balanced, 8 KiB, plain") << QStringLiteral("Balanced") << 8 << Wrapping::Plain;
        QTest::newRow("Accuracy, 32 KiB, no container") << QStringLiteral("Accuracy") << 32 << Wrapping::Raw;
    }
    void editorRoundTrip()
    {
        QFETCH(QString, profile);
        QFETCH(int, batteryRamKiB);
        QFETCH(Wrapping, wrapping);
        QTemporaryDir folder;
        LibretroCore core;
        Started started;
        const QString problem = startAndSerialize(core, folder, profile, batteryRamKiB, started);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QByteArray& workRamBefore = started.workRam;
        const QByteArray& coreState = started.state;

        const auto wrap = [wrapping](const QByteArray& state) {
            // One MEM block holding the core's state. For Compressed it is RZIP-wrapped with 128
            // KiB chunks at level 6.
            const QByteArray container = EmulatorStates::retroArchContainer({{"MEM ", state}});
            switch (wrapping) {
            case Wrapping::Compressed: return EmulatorStates::retroArchCompressed(container, 128 * 1024, 6);
            case Wrapping::Plain: return container;
            case Wrapping::Raw: return state;
            }
            // The switch covers every Wrapping; this return only gives the lambda a value on every
            // path.
            return QByteArray();
        };
        const auto unwrap = [wrapping](const QByteArray& file) {
            // Gives the data of the first MEM block, or an empty array if there is none, so a lost
            // block fails the size check below.
            const auto memOf = [](const QByteArray& container) {
                for (const EmulatorStates::Block& block : EmulatorStates::blocksOf(container))
                    if (block.id == "MEM ")
                        return block.data;
                return QByteArray();
            };
            switch (wrapping) {
            case Wrapping::Compressed: return memOf(EmulatorStates::fromRetroArchCompressed(file).bytes);
            case Wrapping::Plain: return memOf(file);
            case Wrapping::Raw: return file;
            }
            return QByteArray();
        };
        const QString path = folder.filePath(QStringLiteral("party.state"));
        QVERIFY(writeFile(path, wrap(coreState)));

        SaveStates::EditorState state;
        QVERIFY_LOADS(path, state);
        const QByteArray party = TestCartridge::sampleParty();
        // The party is four 160-byte records in order: member 3 is bytes 320 to 479.
        for (int member = 1; member <= 4; ++member)
            QCOMPARE(state.Party(member).toFileForm(), party.mid((member - 1) * 160, 160));
        // The editor's description of the file's form names the profile, which it can only tell
        // from the state.
        QVERIFY2(state.OnDisk.form.contains(profile), qPrintable(state.OnDisk.form));

        makeSampleEdits(state);
        const SaveStates::FileResult saved = SaveStates::SaveState(path, true, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        // The same sample edits applied to the work RAM snapshot give the work RAM the core must
        // show after restoring.
        const QByteArray expected = withSampleEdits(workRamBefore);

        const QByteArray savedState = unwrap(readFile(path));
        // The size must not change: BsnesMercury::stateSize shows that the size is what tells the
        // battery RAM amount.
        QCOMPARE(savedState.size(), coreState.size());
        const QString restored = core.unserialize(savedState);
        QVERIFY2(restored.isEmpty(), qPrintable(restored));
        QVERIFY2(core.memory(Memory::SystemRam) == expected,
                 qPrintable(memoryDifferences(expected, core.memory(Memory::SystemRam))));
        const QString ran = core.runFrames(FramesToRun);
        QVERIFY2(ran.isEmpty(), qPrintable(ran));
        QVERIFY2(core.memory(Memory::SystemRam) == expected,
                 qPrintable(memoryDifferences(expected, core.memory(Memory::SystemRam))));
    }
};

QTEST_GUILESS_MAIN(TestBsnesMercury)
#include "tst_bsnesmercury.moc"
