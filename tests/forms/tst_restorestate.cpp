// Putting the bytes of a whole state (a backup) in a state file's place.
#include "forms/statefile.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace SaveStates;

namespace {

// Name of the state file init puts in the fixture's folder; every name check below expects it to
// be the only entry there after a restore or a refusal.
const QString StateName = QStringLiteral("Game.state");

// A compressed RetroArch state of the bsnes-mercury core holding ram.
QByteArray retroArchState(const QByteArray& ram, quint32 seed)
{
    using namespace EmulatorStates;
    // The seed is passed to every helper here, so equal ram and seed rebuild the same bytes and
    // the rows' different seeds give states that differ beyond their ram.
    const QByteArray core = bsnesMercuryState(ram, Profile::Balanced, 8192, seed);
    // The core state becomes the MEM chunk of a RetroArch container, beside an RPLY chunk of 61
    // seeded random bytes, and the whole container is compressed, the form the restore rows use.
    return retroArchCompressed(retroArchContainer({{"RPLY", randomBytes(seed, 61)}, {"MEM ", core}}));
}

// The party block as the editor holds it, in the file's form.
QByteArray partyBlockOf(const EditorState& state)
{
    // Appends the file form of members 1 to MemberCount in order, so the result compares byte for
    // byte with the party column a data row expects.
    QByteArray block;
    for (int member = 1; member <= MemberCount; ++member)
        block += state.Party(member).toFileForm();
    return block;
}

} // namespace

// Every test starts from the file init puts in place; m_path, m_dir, m_original and m_loaded come
// from StateFileFixture, and the tests treat m_loaded as the editor state that matches m_original.
class TestRestoreState : public QObject, private StateFileFixture
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and before each data row, so a restore or refusal
    // in one row never carries over into the next.
    void init() { setUpStateFile(StateName, 2); }

    void restoresEveryByte_data()
    {
        using namespace EmulatorStates;
        // onDisk is what the file holds before the restore, content is the backup's bytes, and
        // party is the block the editor must hold once the restore is done.
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("party"); // the content's, from its layout

        // Three different work RAM images make each row's expected party differ from the one in
        // the file, so a restore that leaves the old party loaded fails the party comparison.
        const QByteArray ram1 = workRam(1), ram2 = workRam(2), ram3 = workRam(3);
        QTest::newRow("ZSNES over ZSNES") << zsnesState(ram1, 1) << zsnesState(ram2, 2) << partyOf(ram2);
        QTest::newRow("compressed RetroArch over the same")
            << retroArchState(ram1, 1) << retroArchState(ram3, 3) << partyOf(ram3);
        // The restored bytes need not be the same kind of state as the file they replace, and a
        // gzip-wrapped Snes9x snapshot must be accepted as content as well.
        QTest::newRow("compressed RetroArch over ZSNES") << zsnesState(ram1, 1) << retroArchState(ram2, 2)
                                                         << partyOf(ram2);
        QTest::newRow("Snes9x, gzip, over plain") << snes9xSnapshot(ram1, 12, 1) << gzipped(snes9xSnapshot(ram3, 12, 3))
                                                  << partyOf(ram3);
    }

    // The file holds exactly the content afterwards, and the editor its party, as
    // if it had loaded it: a save that follows does not take the restore for
    // another program's write.
    void restoresEveryByte()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, party);
        QVERIFY(writeFile(m_path, onDisk));
        EditorState state;
        // Loading first gives state an OnDisk record of the old file; the restore has to replace
        // that record for the save at the end to go through.
        QVERIFY_LOADS(m_path, state);
        // A selection is set before the restore so the check below shows that the restore keeps
        // the user's selected member instead of resetting it.
        state.CurrentMember = 3;

        // content is a whole state, not only a party, so the file must end up identical to it,
        // including its length and format.
        const FileResult result = RestoreState(m_path, content, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(readFile(m_path), content);
        QCOMPARE(partyBlockOf(state), party);
        QCOMPARE(state.CurrentMember, 3);
        QCOMPARE(namesIn(m_dir->path()), QStringList{StateName}); // no copy left beside it

        // An edit followed by a save without IfChangedOnDisk::Overwrite: if the restore had not
        // recorded its own write as the loaded file, SaveState would report the file as changed on
        // disk and this save would fail.
        state.Party(1).Str = 42;
        const FileResult saved = SaveState(m_path, false, state);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
    }

    void refusesContentThatIsNotAState_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Built once so the truncated row cuts 100 bytes from a real compressed RetroArch state
        // rather than from arbitrary bytes.
        const QByteArray compressed = retroArchState(EmulatorStates::workRam(5), 5);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("a note the player kept");
        // A genuine ZSNES image one byte shorter than the party needs, so a correct signature
        // alone must not make the content acceptable.
        QTest::newRow("ZSNES state ending before the party") << randomStateImage(5).left(PartyBlockEnd - 1);
        QTest::newRow("compressed RetroArch state cut short") << compressed.left(compressed.size() - 100);
        // Starts as a Zstandard archive does and continues with 4096 seeded random bytes, so it is
        // refused as a backup even though it is not text.
        QTest::newRow("Zstandard archive") << bytesOf({0x28, 0xB5, 0x2F, 0xFD, 0x24, 0x4D}) + randomBytes(6, 4096);
    }

    void refusesContentThatIsNotAState()
    {
        QFETCH(QByteArray, content);
        EditorState state = m_loaded;
        const FileResult result = RestoreState(m_path, content, state);
        QVERIFY(!result.ok());
        // Only the message's start and end are fixed; the reason between the opening parenthesis
        // and the final sentence changes with the row and is not checked here.
        const QString expectedStart =
            QStringLiteral("Cannot restore \"%1\": the backup is not a state this editor reads (")
                .arg(QDir::toNativeSeparators(m_path));
        QVERIFY2(result.message().startsWith(expectedStart)
                     && result.message().endsWith(QStringLiteral("The file was not changed.")),
                 qPrintable(result.message()));
        // A refused restore leaves the file byte for byte as init made it, the editor as loaded,
        // and no temporary copy beside the file.
        QCOMPARE(readFile(m_path), m_original);
        QCOMPARE(state, m_loaded);
        QCOMPARE(namesIn(m_dir->path()), QStringList{StateName});
    }

    void refusesWhatIsOnDisk_data()
    {
        // kind picks what putAt places at m_path (bytes, a folder, a pipe or nothing), readOnly
        // removes write permission afterwards, and reason is the text the message must contain.
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a state") << FileKind::Bytes << QByteArray("a note the player kept") << false
                                     << QStringLiteral("it is not a save state that this editor reads");
        QTest::newRow("read-only state") << FileKind::Bytes << randomStateImage(7) << true
                                         << QStringLiteral("the file is read-only");
        QTest::newRow("folder") << FileKind::Folder << QByteArray() << false << QStringLiteral("it is a folder");
        QTest::newRow("pipe") << FileKind::Pipe << QByteArray() << false << QStringLiteral("not a regular file");
        QTest::newRow("missing") << FileKind::Missing << QByteArray() << false
                                 << QStringLiteral("there is no such file");
    }

    // Only a state is ever written over; whatever else is there stays as it was.
    void refusesWhatIsOnDisk()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        QVERIFY(putAt(m_path, kind, onDisk));
        if (readOnly)
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Inode and mode are recorded so the checks below catch a refusal that still replaced the
        // entry or changed its permissions, which a content check cannot do for folders and pipes.
        const struct stat before = statusOf(m_path);

        EditorState state = m_loaded;
        // The backup here is a valid state image, so any refusal has to come from what is on disk
        // and not from the content.
        const FileResult result = RestoreState(m_path, randomStateImage(8), state);
        QVERIFY(!result.ok());
        QVERIFY2(result.message().contains(QDir::toNativeSeparators(m_path)) && result.message().contains(reason)
                     && result.message().endsWith(QStringLiteral("The file was not changed.")),
                 qPrintable(result.message()));
        QCOMPARE(state, m_loaded);
        const struct stat after = statusOf(m_path);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // Only byte files have content to compare; folders, pipes and missing entries are checked
        // through their inode, mode and the folder's names.
        if (kind == FileKind::Bytes)
            QCOMPARE(readFile(m_path), onDisk);
        // A missing file stays missing: the restore never creates the state it was asked to
        // replace.
        const QStringList expectedNames = kind == FileKind::Missing ? QStringList() : QStringList{StateName};
        QCOMPARE(namesIn(m_dir->path()), expectedNames);
    }

    // The restored file is a new file in the old one's place: it takes over all the
    // old one had, as a save's does.
    void keepsModeOwnerAndAttributes()
    {
        // Group read and write are set so the mode comparison shows that the new file took the old
        // mode rather than a default one.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
        const QByteArray native = QFile::encodeName(m_path);
        // Under root the file is handed to another uid and gid, so the owner checks show that
        // ownership comes from the old file and not from the restoring process.
        if (::geteuid() == 0) // a player's state, restored with sudo
            QVERIFY(::chown(native.constData(), 65534, 65534) == 0);
        const QByteArray comment("slot of the boss fight");
        // A user extended attribute that the replacing file has to carry as well.
        QVERIFY(::setxattr(native.constData(), "user.comment", comment.constData(), comment.size(), 0) == 0);
        const struct stat before = statusOf(m_path);

        const QByteArray content = retroArchState(EmulatorStates::workRam(9), 9);
        EditorState state = m_loaded;
        const FileResult result = RestoreState(m_path, content, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));

        const struct stat after = statusOf(m_path);
        QVERIFY(after.st_ino != before.st_ino); // really a new file
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        char value[256];
        const ssize_t size = ::getxattr(native.constData(), "user.comment", value, sizeof value);
        // getxattr returns -1 when the attribute is absent; qMax turns that into an empty array,
        // so the comparison fails on a value instead of on a negative length.
        QCOMPARE(QByteArray(value, int(qMax<ssize_t>(size, 0))), comment);
        QCOMPARE(readFile(m_path), content);
    }
};

QTEST_MAIN(TestRestoreState)
#include "tst_restorestate.moc"
