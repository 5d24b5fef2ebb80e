/*
 * Tests LoadState and SaveState on a state image built from seed 2026, which init writes fresh to
 * party.zst before each test. A load fills the four party records and each member's experience
 * total, and it never writes the file. A save writes only the edited bytes, plus the gold when
 * asked to, keeps the file's length and permissions, and reads the file back into the state. Every
 * failure reports the path and a reason, and leaves both the editor state and the file unchanged.
 * Positions given to patch count from one: bytes patched at 23604 are read back with mid(23603,
 * 3).
 */
#include "state/memberfields.h"
#include "state/namecodec.h"
#include "state/statefile.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Process;

namespace {


// A state whose records all hold values the editor can show, so tests can edit them.
EditorState loadedFrom(const QString& path)
{
    EditorState state;
    const FileResult result = LoadState(path, state);
    // A failed load only warns, so the test continues with the default state and fails on its own
    // comparisons.
    if (!result.ok())
        qWarning() << result.error;
    return state;
}

bool runningAsRoot()
{
    // An effective user id of 0 ignores file permissions, so the tests that rely on permissions
    // skip in that case.
    return ::geteuid() == 0;
}

} // namespace

class TestStateFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_original;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("party.zst"));
        m_original = randomStateImage(2026);
        // The file is removed before writing, so it is replaced even when an earlier test changed
        // its permissions.
        QFile::remove(m_path);
        QVERIFY(writeFile(m_path, m_original));
    }

    void loadReadsTheFourRecords()
    {
        EditorState state;
        // CurrentMember is set before the load to check that loading keeps it.
        state.CurrentMember = 2;
        QVERIFY(LoadState(m_path, state).ok());
        for (int member = 1; member <= MemberCount; ++member) {
            const QByteArray record = m_original.mid(MemberPosition(member) - 1, RecordSize);
            QCOMPARE(state.Party(member).toFileForm(), record);
            // Experience is the 24-bit little-endian value at record offsets 20 to 22.
            const int expectedExp = quint8(record[20]) | quint8(record[21]) << 8 | quint8(record[22]) << 16;
            QCOMPARE(state.PartyExp(member), expectedExp);
        }
        QCOMPARE(state.CurrentMember, 2);
        QCOMPARE(readFile(m_path), m_original); // loading never writes
    }

    void fieldPositions_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("member");
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<int>("value");
        // Member 3's record starts at 7572, so Atk at offset 29 sits at 7601 and 0x0234 is written
        // as 34 02.
        QTest::newRow("member 3 Atk at 7601") << qint64(7601) << bytesOf({0x34, 0x02}) << 3 << MemberField::Atk << 0x0234;
        QTest::newRow("member 1 HPR at 7264") << qint64(7264) << bytesOf({0xFF, 0xFF}) << 1 << MemberField::HPR << -1;
        QTest::newRow("member 1 HPL at 7266") << qint64(7266) << bytesOf({0x10, 0x00}) << 1 << MemberField::HPL << 16;
        QTest::newRow("member 2 Def at 7443") << qint64(7443) << bytesOf({0xFB, 0xFF}) << 2 << MemberField::Def << -5;
        QTest::newRow("member 2 Level at 7422") << qint64(7422) << bytesOf({99}) << 2 << MemberField::Level << 99;
        // The bytes 12 34 56 read as 0x563412, which is 5649426. In the next row, FF FF 01 gives
        // 0x01FFFF, which is 131071.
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
        QCOMPARE(FieldValue(loadedFrom(m_path), member, field), value);
    }

    void loadOfExactlyThePartyBlockEnd()
    {
        // Member 4's record is the last RecordSize bytes of this image, so the party ends exactly
        // where the file ends.
        const QByteArray image = m_original.left(PartyBlockEnd);
        QVERIFY(writeFile(m_path, image));
        EditorState state;
        QVERIFY(LoadState(m_path, state).ok());
        QCOMPARE(state.Party(4).toFileForm(), image.right(RecordSize));
    }

    void loadTwiceGivesTheSameState()
    {
        QCOMPARE(loadedFrom(m_path), loadedFrom(m_path));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("reason");
        // A size of -1 means no file is created and -2 means a folder is made in its place. Any
        // other size is a copy of the image cut to that length.
        QTest::newRow("missing") << "missing.zst" << -1 << "no such file";
        QTest::newRow("folder") << "folder.zst" << -2 << "folder";
        QTest::newRow("empty") << "empty.zst" << 0 << "only 0 bytes";
        // Member 4 occupies positions 7732 to 7891, so a file of 7890 bytes is one byte too short.
        QTest::newRow("one byte short") << "short.zst" << 7890 << "only 7890 bytes";
    }
    void loadFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(name);
        if (size == -2)
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        else if (size >= 0)
            QVERIFY(writeFile(path, m_original.left(size)));

        // The state starts loaded and holds an unsaved edit, so a failed load must keep both the
        // records and CurrentMember.
        EditorState state = loadedFrom(m_path);
        state.CurrentMember = 4;
        StoreField(state, 4, MemberField::Str, 1); // an unsaved edit
        const EditorState before = state;

        const FileResult result = LoadState(path, state);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QCOMPARE(state, before);
        // A failed load must not create the missing file.
        QCOMPARE(QFileInfo::exists(path), size != -1); // never creates a file
    }

    void loadOfUnreadableFile()
    {
        if (runningAsRoot())
            QSKIP("root reads files whatever their permissions");
        // With only the owner's write bit set, opening the file for reading fails.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
        EditorState state;
        state.PartyExp(1) = 5;
        const FileResult result = LoadState(m_path, state);
        QVERIFY(!result.ok());
        QVERIFY(result.error.contains(QDir::toNativeSeparators(m_path)));
        QCOMPARE(state.PartyExp(1), 5);
    }

    void emptyNameDoesNothing()
    {
        EditorState state = loadedFrom(m_path);
        const EditorState before = state;
        // An empty path succeeds for both load and save and does nothing.
        QVERIFY(LoadState(QString(), state).ok());
        QVERIFY(SaveState(QString(), true, state).ok());
        QCOMPARE(state, before);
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
        EditorState state = loadedFrom(m_path);
        state.Party(1).Name = {194, 143, 130, 0};
        state.Party(2).Level = 50;
        // 99999 is 0x01869F, so it is written low byte first as 9F 86 01 at 7432, member 2's
        // record start plus 20.
        state.PartyExp(2) = 99999;
        state.Party(3).Atk = 999;
        state.Party(4).Ailments = 0;
        state.Party(4).ExpLow = 0x1111; // the total wins over the record's own bytes
        // The total 0x030201 is written as 01 02 03 at 7752, overriding the 0x1111 set in ExpLow.
        // After the read-back, ExpLow holds the total's low two bytes, 0x0201.
        state.PartyExp(4) = 0x030201;

        QByteArray expected = m_original;
        patch(expected, 7252, bytesOf({194, 143, 130, 0}));
        patch(expected, 7412 + 10, bytesOf({50}));
        patch(expected, 7432, bytesOf({0x9F, 0x86, 0x01}));
        // Atk 999 is 0x03E7, written as E7 03.
        patch(expected, 7572 + 29, bytesOf({0xE7, 0x03}));
        patch(expected, 7732 + 9, bytesOf({0}));
        patch(expected, 7752, bytesOf({0x01, 0x02, 0x03}));
        if (maxGold)
            patch(expected, 23604, bytesOf({0x3F, 0x42, 0x0F}));

        const FileResult result = SaveState(m_path, maxGold, state);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QByteArray saved = readFile(m_path);
        QCOMPARE(saved.size(), m_original.size());
        QCOMPARE(saved, expected);

        // The save read the file back: the editor holds what the file holds.
        QCOMPARE(state.PartyExp(2), 99999);
        QCOMPARE(state.Party(4).ExpLow, qint16(0x0201));
        QCOMPARE(state, loadedFrom(m_path));
    }

    void saveUnchangedStateReproducesTheFile()
    {
        EditorState state = loadedFrom(m_path);
        QVERIFY(SaveState(m_path, false, state).ok());
        QCOMPARE(readFile(m_path), m_original);
    }

    void saveKeepsPermissions()
    {
        // Owner read and write plus group read, a set unlikely to be the default, so a save that
        // reset permissions would show.
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(m_path, permissions));
        EditorState state = loadedFrom(m_path);
        state.Party(1).Str = 77;
        QVERIFY(SaveState(m_path, false, state).ok());
        // The "User" bits describe the tester, not the file.
        const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        // The User bits are masked off because they depend on who runs the test.
        QCOMPARE(QFile::permissions(m_path) & ~userBits, permissions);
    }

    void saveTwiceWithGoldWritesItTwice()
    {
        EditorState state = loadedFrom(m_path);
        QVERIFY(SaveState(m_path, true, state).ok());
        QByteArray image = readFile(m_path);
        // The gold is changed between the two saves, so the second save must write it again even
        // though the state is unchanged.
        patch(image, 23604, bytesOf({1, 2, 3})); // the game spent some gold
        QVERIFY(writeFile(m_path, image));
        QVERIFY(SaveState(m_path, true, state).ok());
        QCOMPARE(readFile(m_path).mid(23603, 3), bytesOf({0x3F, 0x42, 0x0F}));
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("maxGold");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << false << "no such file";
        QTest::newRow("folder") << "folder" << false << "folder";
        QTest::newRow("shorter than the party") << "short party" << false << "only 7890 bytes";
        // A file of 23605 bytes ends one byte before the gold's last byte, position 23606.
        QTest::newRow("shorter than the gold") << "short gold" << true << "up to byte 23606";
        QTest::newRow("read-only file") << "read-only" << false << "read-only";
        // An empty reason matches any error, so this row checks only that the path is named.
        QTest::newRow("unwritable folder") << "unwritable folder" << false << "";
        // 16777216 is 2^24, which does not fit in the three experience bytes.
        QTest::newRow("experience out of range") << "bad exp" << false << "outside 0 to 16777215";
    }
    void saveFailures()
    {
        QFETCH(QString, situation);
        QFETCH(bool, maxGold);
        QFETCH(QString, reason);

        QString path = m_path;
        EditorState state = loadedFrom(m_path);
        state.CurrentMember = 1;
        // These unsaved edits must survive the failed save.
        state.Party(1).Level = 42; // the user's unsaved edit
        state.PartyExp(1) = 12345;

        if (situation == u"missing") {
            path = m_dir.filePath(QStringLiteral("gone.zst"));
        } else if (situation == u"folder") {
            path = m_dir.filePath(QStringLiteral("afolder"));
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("afolder")));
        } else if (situation == u"short party") {
            QVERIFY(writeFile(m_path, m_original.left(7890)));
        } else if (situation == u"short gold") {
            QVERIFY(writeFile(m_path, m_original.left(23605)));
        } else if (situation == u"read-only") {
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (situation == u"unwritable folder") {
            if (runningAsRoot())
                QSKIP("root writes into any folder");
            QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (situation == u"bad exp") {
            state.PartyExp(3) = 16777216;
        }
        const QByteArray fileBefore = readFile(path);
        const EditorState stateBefore = state;

        const FileResult result = SaveState(path, maxGold, state);
        // Folder permissions are restored before any check, because a failing QVERIFY returns at
        // once and the folder must stay writable for later tests and for cleanup.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QCOMPARE(readFile(path), fileBefore);
        QCOMPARE(state, stateBefore);
        QCOMPARE(QFileInfo::exists(path), situation != u"missing");
        // Any file whose name holds "party" other than party.zst, hidden files included, would be
        // left over from the failed save.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("party")),
                 QStringList{QStringLiteral("party.zst")}); // no temporary file left behind
    }

    void shortFileSavesWithoutGold()
    {
        // A file that holds the party but ends before the gold field: saving without
        // the gold writes the party and leaves the length alone.
        QVERIFY(writeFile(m_path, m_original.left(10000)));
        EditorState state = loadedFrom(m_path);
        state.Party(2).Luck = 9;
        QVERIFY(SaveState(m_path, false, state).ok());
        QByteArray expected = m_original.left(10000);
        // Luck is member 2's offset 28, at 7412 + 28.
        patch(expected, 7412 + 28, bytesOf({9}));
        QCOMPARE(readFile(m_path), expected);
    }
};

QTEST_GUILESS_MAIN(TestStateFile)
#include "tst_statefile.moc"
