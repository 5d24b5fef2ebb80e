/*
 * Tests how LoadState, SaveState, PlanRead and UnwrapFile read and write the ZSNES party. init
 * puts a fresh state file in place before each test and data row. Tests patch bytes at fixed
 * positions and compare whole files, which fixes both the field layout and the rule that a save
 * changes nothing else. Checks that could block, must run as another user, or change limits,
 * mounts or permissions run inside ChildProcess::run or runAsOrdinaryUser: the lambda collects
 * failures in a Verdict and returns them as text, and the parent then checks the file and the
 * folder itself.
 */
#include "forms/statefile.h"
#include "forms/unwrapping.h"
#include "party/memberfields.h"
#include "party/namecodec.h"
#include "tests/support/childprocess.h"
#include "tests/support/processmemory.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace SaveStates;
using ChildProcess::Verdict;

// What stands in the way of a save, whatever the file holds.
enum class Obstacle { ReadOnlyFile, ExperienceOutOfRange, NotWritableByTheUser, LockedFolder, UnreadableFile };
// Registration with Qt's metatype system lets Obstacle be a QTest data column; HeadOutcome below
// is registered for the same reason.
Q_DECLARE_METATYPE(Obstacle)

// What a file's first bytes and its size make of it.
enum class HeadOutcome { State, NotAState, TooShort };
Q_DECLARE_METATYPE(HeadOutcome)

namespace {

// The only entry the name checks expect in the fixture's folder after any save, whether it
// succeeded or was refused.
const QString StateName = QStringLiteral("party.zst");

// Messages must name paths in native form, so every expected path goes through this before a
// contains check.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What the test process may lose to a save: a few MiB, whatever the file's size.
constexpr qint64 SaveMemoryAllowance = 16 << 20;

// Gives this process mounts of its own; an ordinary user becomes root of a user
// namespace of its own first, as far as mounting goes.
bool inPrivateMountNamespace()
{
    // The effective ids are read before unshare, because inside the new user namespace they no
    // longer map to the caller's until the maps below are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        // An ordinary user cannot create a mount namespace alone; creating a user namespace in the
        // same call gives it the capability to mount in there.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) < 0)
            return false;
        const auto put = [](const char* file, const QByteArray& text) {
            QFile map(QString::fromLatin1(file));
            return map.open(QIODevice::WriteOnly) && map.write(text) == text.size();
        };
        // Linux requires setgroups to be denied before an unprivileged process may write gid_map;
        // each map makes the caller's own id, and only that one, root inside the namespace.
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return false;
    } else if (::unshare(CLONE_NEWNS) < 0) {
        return false;
    }
    // Making the whole tree private keeps the tmpfs mounted later from propagating back to the
    // mounts outside the namespace.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// True in a build with AddressSanitizer: GCC defines __SANITIZE_ADDRESS__, and Clang reports it
// through __has_feature.
bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

} // namespace

class TestStateFile : public QObject, private StateFileFixture
{
    Q_OBJECT

private slots:
    // Recreates party.zst before each test function and data row, so a test may damage the file
    // freely.
    void init() { setUpStateFile(StateName, 1); }

    // A ZSNES state is read only as far as the party: its first bytes and its size
    // decide.
    void headShapes_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<HeadOutcome>("outcome");
        const QByteArray signature(ZsnesSignature);
        // A state image cut at PartyBlockEnd, which is exactly the bytes a load needs.
        const QByteArray full = randomStateImage(4, PartyBlockEnd);
        QTest::newRow("a whole head") << full << PartyBlockEnd << HeadOutcome::State;
        // The same head in a 1 GiB file: size beyond the party must change neither the plan nor
        // the outcome.
        QTest::newRow("a whole head of a longer file") << full << qint64(1 << 30) << HeadOutcome::State;
        // With the signature intact, missing bytes give TooShort; a damaged, lower-case or shifted
        // signature gives NotAState whatever the length.
        QTest::newRow("one byte short of the party") << full.left(PartyBlockEnd - 1) << PartyBlockEnd - 1 << HeadOutcome::TooShort;
        QTest::newRow("the signature alone") << signature << qint64(signature.size()) << HeadOutcome::TooShort;
        QTest::newRow("empty") << QByteArray() << qint64(0) << HeadOutcome::NotAState;
        QTest::newRow("signature cut short") << signature.chopped(1) << qint64(signature.size() - 1) << HeadOutcome::NotAState;
        QByteArray lowerCase = full;
        lowerCase[0] = 'z';
        QTest::newRow("signature in other letters") << lowerCase << PartyBlockEnd << HeadOutcome::NotAState;
        QTest::newRow("signature one byte late") << (' ' + full).left(PartyBlockEnd) << PartyBlockEnd << HeadOutcome::NotAState;
        // Only the first PartyBlockEnd bytes of a Zstandard archive are offered, as much as a load
        // would read.
        QTest::newRow("zstandard archive") << zstandardArchive(270 * 1024).left(PartyBlockEnd) << PartyBlockEnd << HeadOutcome::NotAState;
    }
    void headShapes()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, fileSize);
        QFETCH(HeadOutcome, outcome);
        // PlanRead judges only the head; when it finds a problem, that problem must be NotAState,
        // so TooShort can only come from UnwrapFile below.
        const ReadPlan plan = PlanRead(head, fileSize);
        if (plan.problem) {
            QVERIFY(SaveStates::Is<SaveStates::Problems::NotAState>(*plan.problem));
            QCOMPARE(outcome, HeadOutcome::NotAState);
            return;
        }
        // With PartyBlockEnd at 7891, a file of 7890 bytes plans 7890 and a 1 GiB file still plans
        // 7891.
        QCOMPARE(plan.bytes, qMin(fileSize, PartyBlockEnd)); // never more than the party needs
        // UnwrapFile gets the planned bytes along with the real size, which is how a short file is
        // told apart from a long one whose head was read.
        const Unwrapping unwrapped = UnwrapFile(head.left(plan.bytes), fileSize);
        const HeadOutcome got = !unwrapped.problem ? HeadOutcome::State
            : SaveStates::Is<SaveStates::Problems::TooShort>(*unwrapped.problem) ? HeadOutcome::TooShort
                                                                : HeadOutcome::NotAState;
        QCOMPARE(got, outcome);
    }

    void loadReadsTheFourRecords()
    {
        EditorState state;
        // Load must leave the selected member alone, so 2 is set here and checked afterwards.
        state.CurrentMember = 2;
        QVERIFY(LoadState(m_path, state).ok());
        for (int member = 1; member <= MemberCount; ++member) {
            const QByteArray record = m_original.mid(Layout::ZsnesMemberAt(member), RecordSize);
            QCOMPARE(state.Party(member).toFileForm(), record);
            // Experience is the record's bytes 20 to 22, little-endian: 12 34 56 gives 0x563412,
            // which is 5649426.
            const int expectedExp = quint8(record[20]) | quint8(record[21]) << 8 | quint8(record[22]) << 16;
            QCOMPARE(state.PartyExp(member), expectedExp);
        }
        QCOMPARE(state.CurrentMember, 2);
        // OnDisk keeps the loaded file's size and party block; later saves compare against it to
        // notice what another program wrote.
        QCOMPARE(state.OnDisk.size, m_original.size());
        QCOMPARE(state.OnDisk.partyBlock, m_original.mid(Layout::ZsnesPartyAt, PartyBlockSize));
        QCOMPARE(readFile(m_path), m_original); // loading never writes
    }

    void fieldPositions_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("member");
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<int>("value");
        // Member records start 160 positions apart (7252, 7412, 7572, 7732), so 7601 is member 3's
        // byte 29. Two-byte fields are little-endian and HPR and Def are signed: FF FF reads as -1
        // and FB FF as -5; experience FF FF 01 is 0x01FFFF, 131071.
        QTest::newRow("member 3 Atk at 7601") << qint64(7601) << bytesOf({0x34, 0x02}) << 3 << MemberField::Atk << 0x0234;
        QTest::newRow("member 1 HPR at 7264") << qint64(7264) << bytesOf({0xFF, 0xFF}) << 1 << MemberField::HPR << -1;
        QTest::newRow("member 1 HPL at 7266") << qint64(7266) << bytesOf({0x10, 0x00}) << 1 << MemberField::HPL << 16;
        QTest::newRow("member 2 Def at 7443") << qint64(7443) << bytesOf({0xFB, 0xFF}) << 2 << MemberField::Def << -5;
        QTest::newRow("member 2 Level at 7422") << qint64(7422) << bytesOf({99}) << 2 << MemberField::Level << 99;
        QTest::newRow("member 4 exp at 7752") << qint64(7752) << bytesOf({0x12, 0x34, 0x56}) << 4 << MemberField::Exp << 5649426;
        QTest::newRow("member 4 exp FF FF 01") << qint64(7752) << bytesOf({0xFF, 0xFF, 0x01}) << 4 << MemberField::Exp << 131071;
        QTest::newRow("member 4 Fate at 7767") << qint64(7767) << bytesOf({7}) << 4 << MemberField::Fate << 7;
    }
    void fieldPositions()
    {
        QFETCH(qint64, position);
        QFETCH(QByteArray, written);
        QFETCH(int, member);
        QFETCH(MemberField, field);
        QFETCH(int, value);
        QByteArray image = m_original;
        patch(image, position, written);
        QVERIFY(writeFile(m_path, image));
        EditorState state;
        QVERIFY_LOADS(m_path, state);
        QCOMPARE(FieldValue(state, member, field), value);
    }

    // A file that ends exactly where the party ends is enough to load; member 4's record is then
    // its last RecordSize bytes.
    void loadOfExactlyThePartyBlockEnd()
    {
        const QByteArray image = m_original.left(PartyBlockEnd);
        QVERIFY(writeFile(m_path, image));
        EditorState state;
        QVERIFY_LOADS(m_path, state);
        QCOMPARE(state.Party(4).toFileForm(), image.right(RecordSize));
    }

    void loadThroughSymbolicLink()
    {
        // The link's name differs from its target's, so the load has to follow the link rather
        // than depend on the name.
        const QString link = pathOf(QStringLiteral("slot.zs1"));
        QVERIFY(putAt(link, FileKind::LinkTo, QFile::encodeName(m_path)));
        EditorState state;
        QVERIFY_LOADS(link, state);
        // Load does not touch CurrentMember, so m_loaded's is set to what the freshly constructed
        // state is compared with.
        m_loaded.CurrentMember = 0;
        QCOMPARE(state, m_loaded);
    }

    // Anything that is not a state is refused with the file's name and the reason,
    // at once (a pipe never blocks the load), and the editor keeps what it had.
    void loadRefusals_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("device"); // the path itself, when not made by the test
        QTest::addColumn<QString>("reason");
        const QByteArray signature(ZsnesSignature);
        const QByteArray state = randomStateImage(3);
        QTest::newRow("missing") << FileKind::Missing << QByteArray() << QString() << "there is no such file";
        QTest::newRow("folder") << FileKind::Folder << QByteArray() << QString() << "folder";
        QTest::newRow("empty") << FileKind::Bytes << QByteArray() << QString() << "is not a save state that this editor reads";
        QTest::newRow("random bytes") << FileKind::Bytes << randomBytes(5, 270 * 1024) << QString()
                                      << "is not a save state that this editor reads";
        QTest::newRow("zstandard archive") << FileKind::Bytes << zstandardArchive(270 * 1024) << QString()
                                           << "is a Zstandard archive, not a save state";
        // The signature's last byte is replaced by X and the rest of a real state follows, so only
        // the signature is wrong.
        QTest::newRow("signature cut short") << FileKind::Bytes << signature.chopped(1) + 'X' + state.mid(21) << QString()
                                             << "is not a save state that this editor reads";
        QTest::newRow("one byte short of the party") << FileKind::Bytes << state.left(PartyBlockEnd - 1) << QString()
                                                     << "only 7890 bytes";
        QTest::newRow("pipe") << FileKind::Pipe << QByteArray() << QString() << "is not a regular file";
        // Devices are named by their own path and never created by the test; /dev/zero never ends
        // and a pipe can block, so both must be refused as non-regular files.
        QTest::newRow("/dev/null") << FileKind::Missing << QByteArray() << "/dev/null" << "is not a regular file";
        QTest::newRow("/dev/zero") << FileKind::Missing << QByteArray() << "/dev/zero" << "is not a regular file";
        QTest::newRow("link to a device") << FileKind::LinkTo << QByteArray("/dev/zero") << QString()
                                          << "is not a regular file";
        // A link that points nowhere is reported as a missing file.
        QTest::newRow("link to nothing") << FileKind::LinkTo << QByteArray("/nonexistent/state.zst") << QString()
                                         << "there is no such file";
    }
    void loadRefusals()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, device);
        QFETCH(QString, reason);
        // Device rows use the path as given; every other row gets other.zst, so m_path stays as
        // init made it.
        const QString path = device.isEmpty() ? pathOf(QStringLiteral("other.zst")) : device;
        if (device.isEmpty())
            QVERIFY(putAt(path, kind, content));

        const QString failures = ChildProcess::run([&] {
            Verdict verdict;
            EditorState state = m_loaded;
            StoreField(state, 1, MemberField::Str, 1); // an unsaved edit
            const EditorState before = state;
            QElapsedTimer clock;
            clock.start();
            const FileResult result = LoadState(path, state);
            // A load that spent a second or more on the pipe or a device fails here even if it
            // ended with an error.
            verdict.check(clock.elapsed() < 1000, QStringLiteral("took %1 ms").arg(clock.elapsed()));
            verdict.check(!result.ok(), QStringLiteral("loaded"));
            verdict.check(result.message().contains(shown(path)) && result.message().contains(reason), result.message());
            verdict.check(state == before, QStringLiteral("the editor state changed"));
            return verdict.failures();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        // A refused load leaves the content of a byte file as it was.
        if (kind == FileKind::Bytes)
            QCOMPARE(readFile(path), content);
        if (kind == FileKind::Missing && device.isEmpty())
            QVERIFY(!QFileInfo::exists(path)); // never creates a file
    }

    void loadOfUnreadableFile()
    {
        // Write-only for the owner; the load runs as an ordinary user, because permission bits
        // deny nothing to root.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
        QVERIFY(ChildProcess::giveToOrdinaryUser(m_dir->path()));
        const QString failures = ChildProcess::runAsOrdinaryUser([&] {
            Verdict verdict;
            EditorState state;
            // A marker value: if the failed load touched the editor state, PartyExp(1) would no
            // longer be 5.
            state.PartyExp(1) = 5;
            const FileResult result = LoadState(m_path, state);
            verdict.check(!result.ok(), QStringLiteral("loaded"));
            verdict.check(result.message().contains(shown(m_path)) && result.message().contains(u"permission to read"),
                          result.message());
            verdict.check(state.PartyExp(1) == 5, QStringLiteral("the editor state changed"));
            return verdict.failures();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }

    void emptyNameDoesNothing()
    {
        EditorState state = m_loaded;
        // An empty name counts as no file chosen: both calls report success, and neither the state
        // nor the file changes.
        QVERIFY(LoadState(QString(), state).ok());
        QVERIFY(SaveState(QString(), true, state).ok());
        QCOMPARE(state, m_loaded);
        QCOMPARE(readFile(m_path), m_original);
    }

    void saveWritesEditsAndNothingElse_data()
    {
        QTest::addColumn<bool>("maxGold");
        QTest::newRow("gold off") << false;
        QTest::newRow("gold on") << true;
    }
    void saveWritesEditsAndNothingElse()
    {
        QFETCH(bool, maxGold);
        EditorState state = m_loaded;
        // Each edit matches one patch below: the name is member 1's first four bytes, Level 50 is
        // member 2's byte 10, 99999 becomes 9F 86 01, Atk 999 becomes E7 03 at member 3's byte 29,
        // and Ailments is member 4's byte 9.
        state.Party(1).Name = {194, 143, 130, 0};
        state.Party(2).Level = 50;
        state.PartyExp(2) = 99999;
        state.Party(3).Atk = 999;
        state.Party(4).Ailments = 0;
        state.Party(4).ExpLow = 0x1111; // the total wins over the record's own bytes
        // PartyExp(4) 0x030201 is written as 01 02 03 at 7752, and after the save ExpLow reads
        // back as the low two bytes, 0x0201, not the 0x1111 set above.
        state.PartyExp(4) = 0x030201;

        QByteArray expected = m_original;
        patch(expected, 7252, bytesOf({194, 143, 130, 0}));
        patch(expected, 7412 + 10, bytesOf({50}));
        patch(expected, 7432, bytesOf({0x9F, 0x86, 0x01}));
        patch(expected, 7572 + 29, bytesOf({0xE7, 0x03}));
        patch(expected, 7732 + 9, bytesOf({0}));
        patch(expected, 7752, bytesOf({0x01, 0x02, 0x03}));
        // With maxGold on, the save also writes 3F 42 0F at gold position 23604; with it off,
        // those bytes keep the original's values.
        if (maxGold)
            patch(expected, 23604, bytesOf({0x3F, 0x42, 0x0F}));

        const FileResult result = SaveState(m_path, maxGold, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(readFile(m_path), expected);
        QCOMPARE(namesIn(m_dir->path()), QStringList{StateName}); // no temporary copy left

        // The save read the file back: the editor holds what the file holds.
        QCOMPARE(state.PartyExp(2), 99999);
        QCOMPARE(state.Party(4).ExpLow, qint16(0x0201));
        // Reloading from disk and comparing whole states shows that the save left the editor as a
        // fresh load would; CurrentMember is set by hand because load leaves it alone.
        EditorState reread;
        QVERIFY_LOADS(m_path, reread);
        reread.CurrentMember = 1;
        QCOMPARE(state, reread);
    }

    void saveUnchangedStateReproducesTheFile()
    {
        EditorState state = m_loaded;
        // With no edits, the save must reproduce the file byte for byte; the kill test's expected
        // images rely on this.
        QVERIFY(SaveState(m_path, false, state).ok());
        QCOMPARE(readFile(m_path), m_original);
    }

    void saveTwiceWithGoldWritesItTwice()
    {
        EditorState state = m_loaded;
        // The first save writes the gold; the file is then changed at positions 23604 to 23606, as
        // the game spending gold would change it.
        QVERIFY(SaveState(m_path, true, state).ok());
        QByteArray image = readFile(m_path);
        patch(image, 23604, bytesOf({1, 2, 3})); // the game spent some gold
        QVERIFY(writeFile(m_path, image));
        const FileResult again = SaveState(m_path, true, state);
        QVERIFY2(again.ok(), qPrintable(again.message()));
        // mid takes a 0-based index, so 23603 reads the three bytes that patch addressed as
        // position 23604: the second save wrote the gold again instead of skipping it.
        QCOMPARE(readFile(m_path).mid(23603, 3), bytesOf({0x3F, 0x42, 0x0F}));
    }

    void shortFileSavesWithoutGold()
    {
        // A file that holds the party but ends before the gold field: saving without
        // the gold writes the party and leaves the length alone.
        QVERIFY(writeFile(m_path, m_original.left(10000)));
        EditorState state;
        QVERIFY_LOADS(m_path, state);
        state.Party(2).Luck = 9;
        QVERIFY(SaveState(m_path, false, state).ok());
        QByteArray expected = m_original.left(10000);
        // Luck is member 2's record byte 28.
        patch(expected, 7412 + 28, bytesOf({9}));
        QCOMPARE(readFile(m_path), expected);
    }

    // What another program wrote since the load: a change to what the save would
    // overwrite (the party, or the file's length) stops the save until the user
    // says to overwrite; any other byte is simply kept.
    void changedOnDisk_data()
    {
        QTest::addColumn<qsizetype>("flipped"); // the byte changed; -1: the file changes length instead
        QTest::addColumn<int>("lengthChange");
        QTest::addColumn<bool>("maxGold");
        QTest::addColumn<bool>("stops");
        // Party bytes and a length change stop the save. Indexes 999 and 199999 lie outside the
        // party and do not. The gold byte with maxGold on does not stop it either, since the save
        // overwrites that byte.
        QTest::newRow("a member's record") << Layout::ZsnesMemberAt(2) + 23 << 0 << false << true;
        QTest::newRow("an experience byte") << Layout::ZsnesPartyAt + 20 << 0 << false << true;
        QTest::newRow("the file grew") << qsizetype(-1) << 1 << false << true;
        QTest::newRow("the file shrank") << qsizetype(-1) << -1 << false << true;
        QTest::newRow("a byte before the party") << qsizetype(999) << 0 << false << false;
        QTest::newRow("a byte after the party") << qsizetype(199999) << 0 << false << false;
        QTest::newRow("the gold, gold on") << Layout::ZsnesGoldAt + 1 << 0 << true << false;
    }
    void changedOnDisk()
    {
        QFETCH(qsizetype, flipped);
        QFETCH(int, lengthChange);
        QFETCH(bool, maxGold);
        QFETCH(bool, stops);
        EditorState state = m_loaded;
        state.Party(2).Str = 77; // the user's edit

        // ~ flips every bit, so the chosen byte always ends up different from the original.
        QByteArray onDisk = m_original;
        if (flipped >= 0)
            onDisk[flipped] = char(~onDisk[flipped]);
        else if (lengthChange > 0)
            onDisk += QByteArray(lengthChange, 'x');
        else
            onDisk.chop(-lengthChange);
        QVERIFY(writeFile(m_path, onDisk));

        QByteArray expected = onDisk; // the other program's bytes with the user's party
        // The party from the load is written back over whatever the other program put there, so a
        // flipped party byte is undone in the expected file, while a changed length is kept.
        patch(expected, PartyBlockPosition, m_original.mid(Layout::ZsnesPartyAt, PartyBlockSize));
        patch(expected, 7412 + 23, bytesOf({77}));
        if (maxGold)
            patch(expected, GoldPosition, bytesOf({0x3F, 0x42, 0x0F}));

        const EditorState edited = state;
        // Without Overwrite, a stopping row fails with changedOnDisk set and leaves the file, the
        // editor and the folder untouched; only the second call, with IfChangedOnDisk::Overwrite,
        // writes.
        FileResult result = SaveState(m_path, maxGold, state);
        QCOMPARE(result.changedOnDisk(), stops);
        if (stops) {
            QVERIFY(!result.ok());
            QCOMPARE(readFile(m_path), onDisk);
            QCOMPARE(state, edited);
            QCOMPARE(namesIn(m_dir->path()), QStringList{StateName});
            result = SaveState(m_path, maxGold, state, IfChangedOnDisk::Overwrite);
        }
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(readFile(m_path), expected);

        // What the save wrote is now what the editor remembers: no question next time.
        state.Party(3).Str = 78;
        // The second save is plain, without Overwrite; the file keeps the first save's bytes plus
        // Str 78 at member 3's byte 23.
        patch(expected, 7572 + 23, bytesOf({78}));
        QVERIFY(SaveState(m_path, maxGold, state).ok());
        QCOMPARE(readFile(m_path), expected);
    }

    // The file as it is at save time is checked as a load checks it: whatever took
    // its place is refused and left exactly as it is, with the user's edits kept.
    void saveRefusals_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("maxGold");
        QTest::addColumn<QString>("reason");
        // A seeded state image, so the truncated rows cut a real state.
        const QByteArray state = randomStateImage(2026);
        QTest::newRow("missing") << FileKind::Missing << QByteArray() << false << "there is no such file";
        QTest::newRow("folder") << FileKind::Folder << QByteArray() << false << "folder";
        QTest::newRow("pipe") << FileKind::Pipe << QByteArray() << false << "is not a regular file";
        QTest::newRow("link to a device") << FileKind::LinkTo << QByteArray("/dev/zero") << false
                                          << "is not a regular file";
        QTest::newRow("zstandard archive") << FileKind::Bytes << zstandardArchive(270 * 1024) << false
                                           << "is a Zstandard archive, not a save state";
        // 7890 bytes lack the party's last byte; 23605 bytes hold the party but not the gold's
        // last byte at position 23606, which matters only because maxGold is on for that row.
        QTest::newRow("shorter than the party") << FileKind::Bytes << state.left(7890) << false << "only 7890 bytes";
        QTest::newRow("shorter than the gold") << FileKind::Bytes << state.left(23605) << true << "up to byte 23606";
    }
    void saveRefusals()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, maxGold);
        QFETCH(QString, reason);
        // putAt replaces m_path after the fixture has loaded it, as another program could between
        // a load and a save.
        QVERIFY(putAt(m_path, kind, content));

        const QString failures = ChildProcess::run([&] {
            Verdict verdict;
            EditorState state = m_loaded;
            state.Party(1).Level = 42; // the user's unsaved edit
            const EditorState before = state;
            // Overwrite is passed so the refusal cannot come from the changed-on-disk question:
            // the file as it now is must be refused.
            const FileResult result = SaveState(m_path, maxGold, state, IfChangedOnDisk::Overwrite);
            verdict.check(!result.ok(), QStringLiteral("saved"));
            verdict.check(result.message().contains(shown(m_path)) && result.message().contains(reason), result.message());
            verdict.check(state == before, QStringLiteral("the editor state changed"));
            return verdict.failures();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        // After a refusal, a missing file stays missing, a folder stays a folder, a link keeps its
        // target, bytes stay as written, and nothing new appears in the folder.
        const QFileInfo after(m_path);
        QCOMPARE(after.exists(), kind != FileKind::Missing);
        if (kind == FileKind::Bytes)
            QCOMPARE(readFile(m_path), content);
        if (kind == FileKind::LinkTo)
            QCOMPARE(after.symLinkTarget(), QString::fromUtf8(content));
        QCOMPARE(after.isDir(), kind == FileKind::Folder);
        QCOMPARE(namesIn(m_dir->path()), kind == FileKind::Missing ? QStringList() : QStringList{StateName});
    }

    // Failures that do not depend on what the file holds: the file stays byte for
    // byte as it was and the editor keeps the user's edits.
    void saveFailures_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << Obstacle::ReadOnlyFile << "the file is read-only";
        QTest::newRow("experience out of range") << Obstacle::ExperienceOutOfRange << "outside 0 to 16777215";
        QTest::newRow("file the user may not write") << Obstacle::NotWritableByTheUser
                                                     << "you do not have permission to change it";
        QTest::newRow("folder that allows no new file") << Obstacle::LockedFolder
                                                        << "does not allow creating the temporary copy";
        QTest::newRow("unreadable file") << Obstacle::UnreadableFile << "you do not have permission to read it";
    }
    void saveFailures()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, reason);
        EditorState state = m_loaded;
        state.Party(1).Level = 42; // the user's unsaved edit
        state.PartyExp(1) = 12345;
        // Owner read, write and search; afterwards they are set on both the folder and the file,
        // so the fixture can read and clean up whatever the obstacle locked.
        const QFile::Permissions restore = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QVERIFY(ChildProcess::giveToOrdinaryUser(m_dir->path()));
        switch (obstacle) {
        case Obstacle::ReadOnlyFile:
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            break;
        case Obstacle::ExperienceOutOfRange:
            // 16777216 is one more than 16777215, the largest three-byte value, so the save must
            // refuse it.
            state.PartyExp(3) = 16777216;
            break;
        case Obstacle::NotWritableByTheUser:
            // Others may write, its owner may not: permission, not a read-only mark.
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                      | QFileDevice::WriteGroup | QFileDevice::ReadOther));
            break;
        case Obstacle::LockedFolder:
            // Read and search but no write on the folder: the file itself stays writable, yet no
            // temporary copy can be created beside it.
            QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        case Obstacle::UnreadableFile:
            // Write-only: the save needs to read the file, so write permission alone is not
            // enough.
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
            break;
        }

        // Runs as an ordinary user, because root would pass every permission check set up above.
        const QString failures = ChildProcess::runAsOrdinaryUser([&] {
            Verdict verdict;
            EditorState saved = state;
            const FileResult result = SaveState(m_path, false, saved, IfChangedOnDisk::Overwrite);
            verdict.check(!result.ok(), QStringLiteral("saved"));
            verdict.check(result.message().contains(shown(m_path)) && result.message().contains(reason), result.message());
            if (obstacle == Obstacle::LockedFolder)
                verdict.check(result.message().contains(shown(m_dir->path())), QStringLiteral("the folder is not named"));
            verdict.check(saved == state, QStringLiteral("the editor state changed"));
            return verdict.failures();
        });
        // Permissions are restored before the failures are asserted, because a failing QVERIFY2
        // returns at once and would otherwise leave a locked folder for the checks below and for
        // cleanup.
        QVERIFY(QFile::setPermissions(m_dir->path(), restore));
        QVERIFY(QFile::setPermissions(m_path, restore));
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        QCOMPARE(readFile(m_path), m_original);
        QCOMPARE(namesIn(m_dir->path()), QStringList{StateName});
    }

    // The saved file is a new file put in the old one's place: it must take over
    // all the old one had, or the player's setup silently changes.
    void saveKeepsModeOwnerAndAttributes()
    {
        // Group read and write, so the mode comparison catches a new file created with a default
        // mode.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
        const QByteArray native = QFile::encodeName(m_path);
        const bool root = ::geteuid() == 0;
        // Under root the file belongs to another uid and gid, so matching owners means the save
        // gave the new file the old file's owner.
        if (root) // a player's state, saved with sudo
            QVERIFY(::chown(native.constData(), 65534, 65534) == 0);
        const QByteArray comment("a note of the player's");
        QVERIFY(::setxattr(native.constData(), "user.comment", comment.constData(), comment.size(), 0) == 0);
        // An access list: owner rw, user 65534 r, group r, mask rw, others nothing.
        const QByteArray acl = bytesOf({2, 0, 0, 0,  1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF,  2, 0, 4, 0, 0xFE, 0xFF, 0, 0,
                                        4, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF,  0x10, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0x20, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
        // The access list is set as its raw extended attribute and read back as raw bytes, so the
        // new file must carry an identical list.
        QVERIFY(::setxattr(native.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0) == 0);
        const struct stat before = statusOf(m_path);

        EditorState state = m_loaded;
        state.Party(1).Str = 77;
        const FileResult result = SaveState(m_path, false, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));

        const struct stat after = statusOf(m_path);
        QVERIFY(after.st_ino != before.st_ino); // really a new file
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        char value[256];
        const ssize_t size = ::getxattr(native.constData(), "user.comment", value, sizeof value);
        QCOMPARE(QByteArray(value, int(qMax<ssize_t>(size, 0))), comment);
        const ssize_t aclSize = ::getxattr(native.constData(), "system.posix_acl_access", value, sizeof value);
        QCOMPARE(QByteArray(value, int(qMax<ssize_t>(aclSize, 0))), acl);
    }

    void saveThroughSymbolicLink()
    {
        // The real file moves into states/, and m_path becomes a relative link to it.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("states")));
        const QString target = pathOf(QStringLiteral("states/real.zst"));
        QVERIFY(QFile::rename(m_path, target));
        QVERIFY(putAt(m_path, FileKind::LinkTo, "states/real.zst"));
        EditorState state = m_loaded;
        state.Party(4).Vig = 5;
        const FileResult result = SaveState(m_path, false, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QVERIFY(QFileInfo(m_path).isSymLink()); // the link stays a link
        QByteArray expected = m_original;
        patch(expected, 7732 + 24, bytesOf({5}));
        // The edit reaches the target, and states holds only real.zst, with no temporary copy left
        // behind.
        QCOMPARE(readFile(target), expected);
        QCOMPARE(namesIn(pathOf(QStringLiteral("states"))), QStringList{QStringLiteral("real.zst")});
    }

    // The save replaces the name it was given; another name of the same file keeps
    // the old content, as README tells players.
    void saveOfHardLinkedState()
    {
        const QString other = pathOf(QStringLiteral("backup.zst"));
        // A second hard link, so backup.zst and m_path name the same inode.
        QVERIFY(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(other).constData()) == 0);
        EditorState state = m_loaded;
        state.Party(1).Wis = 3;
        QVERIFY(SaveState(m_path, false, state).ok());
        // The save puts a new file under m_path, so backup.zst still names the old inode and keeps
        // the original bytes, while m_path holds Wis 3 at record byte 25.
        QCOMPARE(readFile(other), m_original);
        QCOMPARE(quint8(readFile(m_path)[Layout::ZsnesMemberAt(1) + 25]), quint8(3));
    }

    // A name at the file system's limit leaves no room to add to it: the temporary
    // copy's name is cut to fit instead of failing the save.
    void saveOfLongestName()
    {
        // é takes two bytes in UTF-8, so the name is 250 bytes plus .zst; cutting at a byte count
        // could split a character.
        const QString longName = QString(125, u'\u00e9') + QStringLiteral(".zst"); // 254 bytes
        // 251 q and .zst make 255 bytes, Linux's NAME_MAX, so no suffix can be added to form the
        // temporary name.
        const QString longest = pathOf(QString(255 - 4, u'q') + QStringLiteral(".zst"));
        QVERIFY(QFile::rename(m_path, longest));
        EditorState state;
        QVERIFY_LOADS(longest, state);
        state.Party(2).Act = 9;
        FileResult result = SaveState(longest, false, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        // Act is member 2's record byte 34.
        QCOMPARE(quint8(readFile(longest)[Layout::ZsnesMemberAt(2) + 34]), quint8(9));

        // Multi-byte characters are not cut in half.
        const QString accented = pathOf(longName);
        QVERIFY(QFile::rename(longest, accented));
        QVERIFY_LOADS(accented, state);
        result = SaveState(accented, false, state);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        // After the save, the accented name is the folder's only entry: the shortened temporary
        // name was renamed over it and nothing else remains.
        QCOMPARE(namesIn(m_dir->path()), QStringList{longName});
    }

    // A state far larger than any real one: the save copies it in pieces, keeps its
    // holes, and the memory it needs does not grow with it.
    void saveOfHugeSparseState()
    {
        // 1 GiB: resize leaves the file as a hole, and the single byte written at the end is real
        // data, so any filling of the hole shows in st_blocks.
        constexpr qint64 Size = qint64(1) << 30;
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(Size));
            QVERIFY(file.seek(Size - 1));
            QVERIFY(file.write("!", 1) == 1);
        }
        const QString failures = ChildProcess::run([&] {
            Verdict verdict;
            EditorState state;
            const FileResult loaded = LoadState(m_path, state);
            verdict.check(loaded.ok(), loaded.message());
            state.Party(3).Mag = 200;
            // An address space of 256 MiB, far below the file's 1 GiB, makes any attempt to hold
            // the whole file in memory fail; the limit is skipped under AddressSanitizer.
            if (!underAddressSanitizer()) { // the sanitizer reserves terabytes of address space
                const rlimit limit{256 << 20, 256 << 20};
                verdict.check(::setrlimit(RLIMIT_AS, &limit) == 0, QStringLiteral("cannot limit the address space"));
            }
            // The peak is reset after the load, so growth counts only the save, which must stay
            // under 16 MiB.
            verdict.check(ProcessMemory::resetPeak(), QStringLiteral("cannot reset the peak"));
            const qint64 resident = ProcessMemory::residentBytes();
            const FileResult saved = SaveState(m_path, false, state);
            const qint64 growth = ProcessMemory::peakResidentBytes() - resident;
            verdict.check(saved.ok(), saved.message());
            verdict.check(growth < SaveMemoryAllowance, QStringLiteral("the save took %1 bytes").arg(growth));
            return verdict.failures();
        }, 120000);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        const struct stat after = statusOf(m_path);
        QCOMPARE(qint64(after.st_size), Size);
        // st_blocks counts 512-byte units; under 64 MiB allocated for a 1 GiB file means the copy
        // skipped the hole instead of writing zeros.
        QVERIFY2(qint64(after.st_blocks) * 512 < (64 << 20), "the copy filled in the holes");
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The signature, the edited Mag at member 3's byte 27 and the final ! must all come
        // through the copy in pieces.
        QCOMPARE(file.read(ZsnesSignatureSize), QByteArray(ZsnesSignature));
        QVERIFY(file.seek(Layout::ZsnesMemberAt(3) + 27));
        QCOMPARE(quint8(file.read(1)[0]), quint8(200));
        QVERIFY(file.seek(Size - 1));
        QCOMPARE(file.read(1), QByteArray("!"));
    }

    // With a file-size limit below the state's size, the write fails: an error
    // with a message, not a signal that ends the program.
    void saveOverFileSizeLimit()
    {
        const QString failures = ChildProcess::run([&] {
            Verdict verdict;
            // The file-size signal is ignored first: by default it ends a process that writes past
            // RLIMIT_FSIZE, while when ignored the write fails with EFBIG.
            IgnoreFileSizeSignal();
            // 100 KiB is below the state's size, since the fixture's image reaches index 199999,
            // so the copy cannot be completed.
            const rlimit limit{100 * 1024, 100 * 1024};
            verdict.check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, QStringLiteral("cannot limit the file size"));
            EditorState state = m_loaded;
            state.Party(1).Int = 1;
            const FileResult result = SaveState(m_path, false, state);
            verdict.check(!result.ok(), QStringLiteral("saved"));
            verdict.check(result.message().contains(u"file size limit") && result.message().contains(shown(m_path)), result.message());
            return verdict.failures();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        // The original stays whole and no partial copy is left in the folder.
        QCOMPARE(readFile(m_path), m_original);
        QCOMPARE(namesIn(m_dir->path()), QStringList{StateName});
    }

    // A full disk: a small file system of its own in a private mount namespace.
    void saveOnFullDisk()
    {
        // The folder is created here, and the tmpfs is mounted on it inside the lambda's private
        // mount namespace.
        const QByteArray folder = QFile::encodeName(pathOf(QStringLiteral("disk")));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
        const QString state = pathOf(QStringLiteral("disk/") + StateName);
        const QString failures = ChildProcess::run([&] {
            // The 400 KiB size is what the test relies on: room for the state written below, but
            // not for the state plus a full temporary copy.
            if (!inPrivateMountNamespace() || ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=400k") < 0)
                return QStringLiteral("cannot mount a small file system");
            Verdict verdict;
            verdict.check(writeFile(state, m_original), QStringLiteral("cannot write the state"));
            EditorState loaded = m_loaded;
            loaded.Party(1).Agl = 1;
            const FileResult result = SaveState(state, false, loaded, IfChangedOnDisk::Overwrite);
            verdict.check(!result.ok(), QStringLiteral("saved"));
            verdict.check(result.message().contains(u"no space left on the device"), result.message());
            // The old file stays whole and the partial copy is gone, even though the write ran out
            // of space.
            verdict.check(readFile(state) == m_original, QStringLiteral("the state changed"));
            verdict.check(namesIn(QFile::decodeName(folder)) == QStringList{StateName},
                          namesIn(QFile::decodeName(folder)).join(u' '));
            return verdict.failures();
        });
        // A machine that forbids user namespaces or mounts skips the test instead of failing it;
        // the text must match the lambda's return value exactly.
        if (failures == u"cannot mount a small file system")
            QSKIP("this machine does not let a test mount a file system of its own");
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }
};

QTEST_GUILESS_MAIN(TestStateFile)
#include "tst_statefile.moc"
