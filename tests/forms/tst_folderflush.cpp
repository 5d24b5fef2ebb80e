// A save and a restore flush the state's folder after the rename, so that the
// new file, not the old one, is what a power cut leaves; and say so when the
// folder cannot be flushed.
#include "forms/statefile.h"
#include "tests/support/statefixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace SaveStates;

namespace {

// What this process asked the system to flush, seen from inside fsync.
struct FlushLog
{
    bool failFolders = false;    // a folder's flush fails with EIO
    QString watchedPath;         // the state the test saves
    int folderFlushes = 0;
    QByteArray stateAtFolderFlush; // what the state's path held when its folder was flushed
};
FlushLog flushLog;

} // namespace

// Every fsync of this test program comes here first (the program's own
// definition wins over the C library's); the system call does the flush.
extern "C" int fsync(int fd)
{
    struct stat info{};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ++flushLog.folderFlushes;
        flushLog.stateAtFolderFlush = readFile(flushLog.watchedPath);
        if (flushLog.failFolders) {
            errno = EIO;
            return -1;
        }
    }
    return int(::syscall(SYS_fsync, fd));
}

class TestFolderFlush : public QObject
{
    Q_OBJECT

private:
    enum class Write { Save, Restore };

private slots:
    void writeFlushesFolderAfterRename_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("flushFails");
        QTest::newRow("save") << Write::Save << false;
        QTest::newRow("restore") << Write::Restore << false;
        QTest::newRow("save, folder flush fails") << Write::Save << true;
        QTest::newRow("restore, folder flush fails") << Write::Restore << true;
    }

    void writeFlushesFolderAfterRename()
    {
        QFETCH(Write, write);
        QFETCH(bool, flushFails);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Game.zs1"));
        const QByteArray original = randomStateImage(41);
        QVERIFY(writeFile(path, original));
        EditorState state;
        QVERIFY_LOADS(path, state);

        // A save puts the new level at the record's byte 11; a restore puts these bytes.
        QByteArray expected = original;
        FileResult result;
        flushLog = {flushFails, path, 0, {}};
        if (write == Write::Save) {
            // Level is byte 11 of member 1's record; nothing else changes.
            const quint8 level = quint8(original[Layout::ZsnesPartyAt + 10]) ^ 0x55;
            state.Party(1).Level = level;
            patch(expected, PartyBlockPosition + 10, QByteArray(1, char(level)));
            result = SaveState(path, false, state);
        } else {
            expected = randomStateImage(42);
            result = RestoreState(path, expected, state);
        }
        const FlushLog seen = flushLog;
        flushLog = {};

        QVERIFY2(result.wrote(), qPrintable(result.message()));
        QCOMPARE(seen.folderFlushes, 1);
        // Flushed once the new file had the state's name.
        QCOMPARE(differingPositions(seen.stateAtFolderFlush, expected), QString());
        QCOMPARE(differingPositions(readFile(path), expected), QString());
        if (!flushFails) {
            QVERIFY2(result.ok(), qPrintable(result.message()));
            return;
        }
        QVERIFY(!result.ok());
        const auto* notFlushed = std::get_if<SaveStates::Problems::FolderNotFlushed>(&*result.problem);
        QVERIFY(notFlushed);
        QCOMPARE(notFlushed->error, EIO);
        // Not "not changed": the file holds the write, and the player hears what is unsure.
        QVERIFY2(!result.message().contains(QStringLiteral("not changed")), qPrintable(result.message()));
        QVERIFY2(result.message().contains(QStringLiteral("power cut")), qPrintable(result.message()));
        QVERIFY2(result.message().contains(path), qPrintable(result.message()));
        // The editor holds what the file holds: a load finds the same party.
        EditorState reloaded;
        QVERIFY_LOADS(path, reloaded);
        QCOMPARE(state.OnDisk, reloaded.OnDisk);
    }
};

QTEST_GUILESS_MAIN(TestFolderFlush)
#include "tst_folderflush.moc"
