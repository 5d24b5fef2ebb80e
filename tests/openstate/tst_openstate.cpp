// The open state without a window: what a load, a save and a restore come to,
// what is kept before a write, and what is told of the file on disk.
#include "openstate/openstate.h"
#include "openstate/statewatcher.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SaveStates;
using Kind = OpenState::Outcome::Kind;

namespace {

// Waits on the watcher, which reads a change only after it settled.
constexpr int Patience = 15000;

// 999,999 as the game keeps it: three bytes, least significant first.
const QByteArray MaxGoldBytes = QByteArray::fromHex("3f420f");

// A ZSNES state of work RAM seed, its gold set when given.
QByteArray zsnesState(quint32 seed, const QByteArray& gold = {})
{
    QByteArray ram = EmulatorStates::workRam(seed);
    if (!gold.isEmpty())
        ram.replace(EmulatorStates::GoldInWorkRam, gold.size(), gold);
    return EmulatorStates::zsnesState(ram, seed);
}

// A compressed RetroArch state of the bsnes-mercury core, of work RAM seed, its
// gold set when given.
QByteArray retroArchState(quint32 seed, const QByteArray& gold = {})
{
    using namespace EmulatorStates;
    QByteArray ram = workRam(seed);
    if (!gold.isEmpty())
        ram.replace(EmulatorStates::GoldInWorkRam, gold.size(), gold);
    return retroArchCompressed(retroArchContainer({{"MEM ", bsnesMercuryState(ram, Profile::Balanced, 8192, seed)}}));
}

// Where the party, and the level of member 1, lie in a ZSNES state file.
constexpr qsizetype PartyInFile = Layout::ZsnesPartyAt;
constexpr qsizetype PartyBytes = Layout::PartyBytes;
constexpr qsizetype LevelOfMember1 = PartyInFile + 10;

// What stands in the way of a save.
enum class Obstacle {
    None,
    EmulatorSaved,  // another party was written into the slot after the load
    BackupBlocked,  // a file where the backup folder should be
    ReadOnly,       // the state has no write permission, and no backup could be kept either
    NotAState,      // the state was replaced by something else, and no backup could be kept either
    Gone,           // the state was deleted
};

struct Scene
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("game.zs1"));
    QString backupFolder = dir.filePath(QStringLiteral("backups"));
    OpenState open{[this] {
        Backups::Settings settings;
        settings.folder = backupFolder;
        return settings;
    }};

    // The backups on disk, by content.
    QList<QByteArray> backups() const
    {
        QList<QByteArray> contents;
        QDirIterator it(backupFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName() != u"state-path.txt" && it.fileName() != u"SHA256SUMS")
                contents << readFile(path);
        }
        return contents;
    }
};

} // namespace

Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(OpenState::Outcome::Kind)

class TestOpenState : public QObject
{
    Q_OBJECT

private slots:
    void saveOutcomes_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<Kind>("first");     // what the save comes to
        QTest::addColumn<Kind>("consented"); // and again with the player's consent to what it needs
        QTest::addColumn<int>("backupsKept");
        QTest::newRow("nothing in the way") << Obstacle::None << Kind::Done << Kind::Done << 1;
        QTest::newRow("the emulator saved") << Obstacle::EmulatorSaved << Kind::NeedsOverwriteConsent << Kind::Done << 1;
        QTest::newRow("no backup can be kept") << Obstacle::BackupBlocked << Kind::NeedsNoBackupConsent << Kind::Done << 0;
        QTest::newRow("read-only") << Obstacle::ReadOnly << Kind::Failed << Kind::Failed << 0;
        QTest::newRow("no longer a state") << Obstacle::NotAState << Kind::Failed << Kind::Failed << 0;
        QTest::newRow("gone") << Obstacle::Gone << Kind::Failed << Kind::Failed << 0;
    }

    // A write is checked before anything is kept for it: a save that cannot
    // happen keeps no backup and needs no consent to go without one.
    void saveOutcomes()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(Kind, first);
        QFETCH(Kind, consented);
        QFETCH(int, backupsKept);
        Scene s;
        const QByteArray loaded = zsnesState(1);
        QVERIFY(writeFile(s.path, loaded));
        QVERIFY(s.open.load(s.path).done());
        s.open.showMember(1);
        s.open.editField(MemberField::Level, QStringLiteral("77"));
        QVERIFY(s.open.hasUnsavedChanges());

        QByteArray onDisk = loaded;
        switch (obstacle) {
        case Obstacle::None: break;
        case Obstacle::EmulatorSaved: onDisk = zsnesState(2); break;
        case Obstacle::BackupBlocked: break;
        case Obstacle::ReadOnly: QVERIFY(QFile::setPermissions(s.path, QFileDevice::ReadOwner)); break;
        case Obstacle::NotAState: onDisk = "a note, not a state"; break;
        case Obstacle::Gone: QVERIFY(QFile::remove(s.path)); break;
        }
        if (onDisk != loaded)
            QVERIFY(writeFile(s.path, onDisk));
        if (obstacle == Obstacle::BackupBlocked || obstacle == Obstacle::ReadOnly || obstacle == Obstacle::NotAState)
            QVERIFY(writeFile(s.backupFolder, "not a folder"));

        const OpenState::Outcome outcome = s.open.save();
        QCOMPARE(outcome.kind, first);
        QCOMPARE(outcome.message.isEmpty(), first == Kind::Done || first == Kind::NeedsOverwriteConsent);
        QCOMPARE(outcome.fileGone, obstacle == Obstacle::Gone);
        if (first != Kind::Done) {
            if (obstacle == Obstacle::Gone)
                QVERIFY(!QFile::exists(s.path));
            else
                QCOMPARE(readFile(s.path), onDisk);
            QCOMPARE(s.backups(), QList<QByteArray>()); // nothing kept for a write that did not happen
            QVERIFY(s.open.hasUnsavedChanges());
            OpenState::Consent consent;
            consent.overwriteNewer = first == Kind::NeedsOverwriteConsent;
            consent.withoutBackup = first == Kind::NeedsNoBackupConsent;
            QCOMPARE(s.open.save(consent).kind, consented);
        }
        if (consented == Kind::Done) {
            // The file as the save found it, with the party as loaded and edited.
            QByteArray expected = onDisk;
            expected.replace(PartyInFile, PartyBytes, loaded.mid(PartyInFile, PartyBytes));
            expected[LevelOfMember1] = char(77);
            QCOMPARE(differingPositions(readFile(s.path), expected), QString());
            QVERIFY(!s.open.hasUnsavedChanges());
        }
        const QList<QByteArray> kept = s.backups();
        QCOMPARE(kept.size(), backupsKept);
        if (backupsKept == 1)
            QCOMPARE(kept.constFirst(), onDisk); // the file as the save found it
    }

    // A second save keeps nothing more; once someone else wrote the file, the next
    // save keeps what they wrote.
    void backupOnlyOfWhatTheEditorDidNotWrite()
    {
        Scene s;
        QVERIFY(writeFile(s.path, zsnesState(1)));
        QVERIFY(s.open.load(s.path).done());
        s.open.showMember(1);
        for (const char* level : {"10", "11"}) {
            s.open.editField(MemberField::Level, QString::fromLatin1(level));
            QVERIFY(s.open.save().done());
        }
        QCOMPARE(s.backups().size(), 1);
        const QByteArray byTheEmulator = zsnesState(3);
        QVERIFY(writeFile(s.path, byTheEmulator));
        QVERIFY(s.open.reload().done());
        s.open.editField(MemberField::Level, QStringLiteral("12"));
        QVERIFY(s.open.save().done());
        QCOMPARE(s.backups().size(), 2);
        QVERIFY(s.backups().contains(byTheEmulator));
    }

    void goldChoiceIsAChange_data()
    {
        QTest::addColumn<bool>("compressed"); // a RetroArch state, read whole, or a ZSNES state, read in part
        QTest::addColumn<QByteArray>("gold");
        QTest::addColumn<bool>("change");
        for (const bool compressed : {false, true}) {
            const QByteArray form = compressed ? "RetroArch: " : "ZSNES: ";
            QTest::newRow(form + "the state holds other gold") << compressed << QByteArray::fromHex("102700") << true;
            QTest::newRow(form + "the state holds 999,999 already") << compressed << MaxGoldBytes << false;
        }
    }

    // Max Out Gold stays chosen for the next state: when that state holds other
    // gold, the next save changes it, so the state has a change to save.
    void goldChoiceIsAChange()
    {
        QFETCH(bool, compressed);
        QFETCH(QByteArray, gold);
        QFETCH(bool, change);
        Scene s;
        QVERIFY(writeFile(s.path, zsnesState(1)));
        QVERIFY(s.open.load(s.path).done());
        s.open.toggleMaxGold();
        QVERIFY(s.open.save().done());
        QVERIFY(!s.open.hasUnsavedChanges()); // the file holds 999,999 now

        const QString next = s.dir.filePath(compressed ? QStringLiteral("next.state") : QStringLiteral("next.zs1"));
        QVERIFY(writeFile(next, compressed ? retroArchState(2, gold) : zsnesState(2, gold)));
        QSignalSpy unsaved(&s.open, &OpenState::unsavedChangesChanged);
        QVERIFY(s.open.load(next).done());
        QVERIFY(s.open.maxGold());
        QCOMPARE(s.open.hasUnsavedChanges(), change);
        QCOMPARE(unsaved.isEmpty(), !change);
        if (!change)
            return;
        QVERIFY(s.open.save().done());
        QVERIFY(!s.open.hasUnsavedChanges());
        EditorState saved;
        QVERIFY_LOADS(next, saved);
        QCOMPARE(saved.Gold, std::optional<quint32>(999999));
        if (!compressed)
            QCOMPARE(readFile(next).mid(Layout::ZsnesGoldAt, Layout::GoldBytes), MaxGoldBytes);
    }

    // A state gone from disk is told once: by the save that found it gone, or by
    // the news of the watcher, whichever comes first, never by both.
    void goneIsToldOnce_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::newRow("the save finds it gone first") << true;
        QTest::newRow("the watcher finds it gone first") << false;
    }

    void goneIsToldOnce()
    {
        QFETCH(bool, saveFirst);
        Scene s;
        QVERIFY(writeFile(s.path, zsnesState(1)));
        QVERIFY(s.open.load(s.path).done());
        auto* watcher = s.open.findChild<StateWatcher*>();
        QVERIFY(watcher);
        QSignalSpy removed(watcher, &StateWatcher::removed);
        QSignalSpy news(&s.open, &OpenState::newsArrived);
        QVERIFY(QFile::remove(s.path));

        if (saveFirst) {
            const OpenState::Outcome saved = s.open.save();
            QCOMPARE(saved.kind, Kind::Failed);
            QVERIFY(saved.fileGone);
            QVERIFY2(saved.message.contains(QDir::toNativeSeparators(s.path)), qPrintable(saved.message));
            QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, Patience);
            QCOMPARE(news.count(), 0);
            QCOMPARE(s.open.takeNews(), OpenState::DiskNews::None);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(news.count(), 1, Patience);
        QCOMPARE(s.open.takeNews(), OpenState::DiskNews::Gone);
        QCOMPARE(s.open.takeNews(), OpenState::DiskNews::None);
        // Back, then gone again: that is news again.
        QVERIFY(writeFile(s.path, zsnesState(1)));
        s.open.recheckDisk();
        QTRY_VERIFY_WITH_TIMEOUT(!watcher->isSettling(), Patience);
        QVERIFY(QFile::remove(s.path));
        s.open.recheckDisk();
        QTRY_COMPARE_WITH_TIMEOUT(news.count(), 2, Patience);
        QCOMPARE(s.open.takeNews(), OpenState::DiskNews::Gone);
    }
};

QTEST_GUILESS_MAIN(TestOpenState)
#include "tst_openstate.moc"
