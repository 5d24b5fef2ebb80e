/*
 * Qt Test cases for the Backups store: keep copies a state's bytes into a folder of that state's
 * own under Settings.folder, beside a state-path.txt naming the state and a SHA256SUMS file, and
 * list, read and summarise give them back. init() gives each test a fresh temporary directory
 * holding the backup folder and two state paths, and every keep is given a time measured from
 * FirstMoment, so backup names are known in advance. Cases that need another user or a memory
 * measure run the store in a child process and bring back failures as text through Verdict. The
 * helpers above the class work out folder names, backup names and checksum lines on their own,
 * apart from the store.
 */
#include "backups/backups.h"
#include "backups/backupsummaries.h"
#include "tests/support/capitalstranslator.h"
#include "tests/support/childprocess.h"
#include "tests/support/processmemory.h"
#include "tests/support/statefixture.h"
#include "tests/support/testcartridge.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <tuple>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Backups;
using ChildProcess::Verdict;

// KeepOutcome is a column type in QTest data rows, which needs it known to the metatype system.
Q_DECLARE_METATYPE(KeepOutcome)

namespace {

// One keep of a limits scenario: of which state, and how many bytes.
enum class Which { X, Y };
// One keep of a limits row: which of the two state paths it is for and how many bytes it holds.
struct Keep
{
    Which state;
    int size;
};

// What is on disk before a backup is kept, in the privacy cases.
enum class Before { Nothing, UmaskZero, OpenBackupFolder, OpenStateFolder };

// What stops a backup from being written.
// How a backup file is spoiled before it is read.
enum class Damage { None, Cut, Empty, Flip, Grow, Huge, NoChecksums, OtherLine, Link, Folder, Pipe, Missing };

// Why a keep writes nothing.
enum class Refusal { TurnedOff, TooLarge, NoDataFolder };

// Which of the store's messages a case makes.
enum class Message { KeepFailure, ListFailure, ReadFailure, Notice };

// Which place is made read-only, or replaced by a plain file, before the keep in the
// unwritable-folder cases.
enum class Blocked { ReadOnlyBackupFolder, ReadOnlyStateFolder, ReadOnlyDataFolder, FileAsBackupFolder };

// The moment of the first backup in each test, in local time, as a player reads it
// in the backup's name: "Game.zs1 2026-12-12 15-04-05".
const QDateTime FirstMoment(QDate(2026, 12, 12), QTime(15, 4, 5));

// The store gives paths back with native separators, so expected paths are turned into that form
// before comparing.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The name of a backup kept so many seconds after FirstMoment.
QString backupName(const QString& stateName, int second, int sequence = 1)
{
    // The time of FirstMoment plus second seconds is appended after a space; second 3 gives a name
    // three seconds later than the first backup's. Sequence 1 adds nothing, sequence 2 adds "
    // (2)".
    QString name = stateName + FirstMoment.addSecs(second).toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss"));
    return sequence == 1 ? name : name + QStringLiteral(" (%1)").arg(sequence);
}

// A state's folder among the backups: its file name, a dash, and the first eight
// hexadecimal digits of the SHA-256 of its absolute path.
QString stateFolderName(const QString& statePath)
{
    // The hash is of the path's encoded bytes, not of the QString; eight hex digits are the first
    // four bytes of the digest.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(statePath), QCryptographicHash::Sha256);
    return QFileInfo(statePath).fileName() + u'-' + QString::fromLatin1(hash.toHex().left(8));
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Everything under a folder: each file's path (relative) with its bytes, each
// folder's with a slash and no bytes, hidden ones too.
QMap<QString, QByteArray> contentsUnder(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // Hidden and System entries are included so leftovers such as .pending. files, pipes and links
    // show up in the comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        // Only real folders get the trailing slash and no bytes; a link, even to a folder, is
        // recorded under its plain name with whatever reading it gives.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            contents.insert(relative + u'/', {});
        else
            contents.insert(relative, readFile(path));
    }
    return contents;
}

int modeOf(const QString& path)
{
    struct stat info{};
    // lstat reports a link's own mode rather than its target's; masking with 07777 keeps the
    // permission, setuid, setgid and sticky bits and drops the file type, and -1 means the path
    // could not be examined.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The files a test gives to keep, distinct for each seed.
QByteArray contentFor(int seed, qsizetype size = 4096)
{
    // The same seed and size give the same bytes, so a test can build again what it kept and
    // compare, as with contentFor(1, 3000) after a keep.
    return randomBytes(quint32(1000 + seed), size);
}

// The (name, checksum) lines of a SHA256SUMS file.
QMap<QString, QString> checksumLines(const QString& path)
{
    QMap<QString, QString> lines;
    for (const QByteArray& line : readFile(path).split('\n'))
        if (!line.isEmpty())
            lines.insert(QFile::decodeName(line.mid(66)), QString::fromLatin1(line.left(64)));
    return lines;
}

// One keep done in limitsDropTheOldest, remembered so the expected names, removals and checksums
// can be worked out afterwards.
struct Kept
{
    QString state; // the state's path
    QByteArray bytes;
    int second;
};

} // namespace

// The enums and Keep appear as columns of data rows and in QFETCH, which needs each registered as
// a metatype.
Q_DECLARE_METATYPE(Keep)
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Blocked)
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Message)

class TestBackups : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so init() can put a new directory in place for each test; the previous one
    // is deleted, with its tree, when replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    Settings m_settings;
    QString m_statePath; // where the player's state is
    QString m_otherStatePath;

    // The backup folder is read from the settings each time, so a test that changes or clears
    // m_settings.folder changes it too.
    QString backupFolder() const { return m_settings.folder; }
    QString folderOf(const QString& statePath) const
    {
        return backupFolder() + u'/' + stateFolderName(statePath);
    }
    KeepResult keepAt(const QString& statePath, const QByteArray& bytes, int second, int msec = 0) const
    {
        // Every keep is given its moment explicitly, so the names it makes never depend on the
        // clock.
        return keep(m_settings, statePath, bytes, FirstMoment.addSecs(second).addMSecs(msec));
    }

private slots:
    void initTestCase()
    {
        // Test mode points the standard locations at test folders; settingsFromTheConfiguration
        // expects its folder from that location.
        QStandardPaths::setTestModeEnabled(true); // never the player's own folders
    }

    void init()
    {
        // Settings go back to their defaults, then point at data/backups in the new directory,
        // which does not exist yet, so the first keep makes it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_settings = Settings();
        m_settings.folder = m_dir->filePath(QStringLiteral("data/backups"));
        m_statePath = m_dir->filePath(QStringLiteral("roms/Game.zs1"));
        m_otherStatePath = m_dir->filePath(QStringLiteral("other/Slot.zs2"));
    }

    // Whatever the state's form, its backup is the same bytes, found under the
    // documented name with the record of its path and its checksum beside it.
    void firstBackupHoldsTheExactBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stateName");
        // The row's expected SHA256SUMS content, with %1 filled in from sha256Hex of the row's
        // bytes.
        QTest::addColumn<QString>("checksumLine"); // %1: the SHA-256 of the bytes
        const QString plain = QStringLiteral("%1  Game.zs1 2026-12-12 15-04-05\n");
        QTest::newRow("ZSNES state") << randomStateImage(5) << "Game.zs1" << plain;
        // RetroArch writes compressed states with this header.
        QTest::newRow("compressed emulator state")
            << QByteArray("#RZIPv\x01#", 8) + randomBytes(6, 90000) << "Game.zs1" << plain;
        QTest::newRow("text with line breaks and zeros")
            << QByteArray("line\r\nnext\n\0\0end", 16) << "Game.zs1" << plain;
        QTest::newRow("empty file") << QByteArray() << "Game.zs1" << plain;
        // sha256sum marks such a line with a backslash and escapes the name.
        QTest::newRow("a backslash and a line break in the name")
            << randomStateImage(7) << "Odd\\name\n.zs1" << "\\%1  Odd\\\\name\\n.zs1 2026-12-12 15-04-05\n";
    }
    void firstBackupHoldsTheExactBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, stateName);
        QFETCH(QString, checksumLine);
        const QString statePath = m_dir->filePath(QStringLiteral("roms/") + stateName);
        // Before anything is kept, listing the state finds no backups.
        QVERIFY(list(m_settings, statePath).backups.isEmpty());

        const KeepResult result = keepAt(statePath, bytes, 0);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(result.outcome, KeepOutcome::Stored);
        QVERIFY2(result.noticeMessage().isEmpty(), qPrintable(result.noticeMessage()));

        const QString folderName = stateFolderName(statePath);
        const QString name = stateName + QStringLiteral(" 2026-12-12 15-04-05");
        const QString path = backupFolder() + u'/' + folderName + u'/' + name;
        // The whole tree under the backup folder must be exactly these four entries, so nothing
        // else, not even a temporary file, is left behind.
        const QMap<QString, QByteArray> expected{
            {folderName + u'/', {}},
            {folderName + QStringLiteral("/state-path.txt"), QFile::encodeName(statePath) + '\n'},
            {folderName + QStringLiteral("/SHA256SUMS"), checksumLine.arg(sha256Hex(bytes)).toUtf8()},
            {folderName + u'/' + name, bytes},
        };
        QCOMPARE(contentsUnder(backupFolder()), expected);
        QCOMPARE(result.backupPath, shown(path));

        // The player can check the backups with the usual tool.
        QProcess check;
        check.setWorkingDirectory(backupFolder() + u'/' + folderName);
        // --strict turns a badly formed line into a failure, so the row with an escaped name also
        // checks the escaping.
        check.start(QStringLiteral("sha256sum"), {QStringLiteral("--check"), QStringLiteral("--strict"),
                                                  QStringLiteral("SHA256SUMS")});
        QVERIFY2(check.waitForFinished(10000), qPrintable(check.errorString()));
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 check.readAllStandardOutput() + check.readAllStandardError());

        const ListResult listed = list(m_settings, statePath);
        QVERIFY2(listed.ok(), qPrintable(listed.message()));
        // A listed backup carries its path, its name, the moment in its name and its size in
        // bytes.
        QCOMPARE(listed.backups, (QList<Backup>{{shown(path), name, FirstMoment, bytes.size()}}));
        const ReadResult back = Backups::read(path);
        QVERIFY2(back.ok(), qPrintable(back.message()));
        QCOMPARE(back.bytes, bytes);
    }

    // One keep a second: a backup the same as the newest one is not stored again.
    void repeatedKeeps_data()
    {
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<QList<bool>>("stored");
        const QByteArray a = randomStateImage(1);
        const QByteArray b = randomStateImage(2); // same size as a
        QByteArray oneByteOff = a;
        // One bit of one byte flipped: same size, different contents.
        oneByteOff[7300] = char(a[7300] ^ 1);
        QTest::newRow("same bytes twice") << QList<QByteArray>{a, a} << QList<bool>{true, false};
        QTest::newRow("same bytes three times") << QList<QByteArray>{a, a, a} << QList<bool>{true, false, false};
        QTest::newRow("other bytes of the same size") << QList<QByteArray>{a, b} << QList<bool>{true, true};
        QTest::newRow("one byte differs") << QList<QByteArray>{a, oneByteOff} << QList<bool>{true, true};
        QTest::newRow("one byte shorter") << QList<QByteArray>{a, a.chopped(1)} << QList<bool>{true, true};
        QTest::newRow("back to older bytes") << QList<QByteArray>{a, b, a} << QList<bool>{true, true, true};
        QTest::newRow("changed, then kept again") << QList<QByteArray>{a, b, b} << QList<bool>{true, true, false};
    }
    void repeatedKeeps()
    {
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QList<bool>, stored);
        const QString folder = folderOf(m_statePath);
        QMap<QString, QByteArray> expected;
        QString newest;
        // Keep i happens at second i, so each stored backup gets a name of its own.
        for (int i = 0; i < contents.size(); ++i) {
            const KeepResult result = keepAt(m_statePath, contents[i], i);
            QVERIFY2(result.ok(), qPrintable(result.message()));
            // Bytes are skipped only when they match the newest backup: in the row a, b, a the
            // last a is stored again because b is newest.
            QCOMPARE(result.outcome, stored[i] ? KeepOutcome::Stored : KeepOutcome::SameAsNewest);
            if (stored[i]) {
                // When a keep is skipped, newest still names the earlier backup, and the result
                // must point at that file.
                newest = backupName(QStringLiteral("Game.zs1"), i);
                expected.insert(newest, contents[i]);
            }
            // Either way the result names the backup that holds these bytes.
            QCOMPARE(result.backupPath, shown(folder + u'/' + newest));
            QCOMPARE(readFile(result.backupPath), contents[i]);
        }
        QMap<QString, QByteArray> onDisk = contentsUnder(folder);
        onDisk.remove(QStringLiteral("state-path.txt"));
        onDisk.remove(QStringLiteral("SHA256SUMS"));
        QCOMPARE(onDisk, expected);
    }

    // Each keep is one second after the one before; the oldest go first, by number
    // within a state and by size over all states.
    void limitsDropTheOldest_data()
    {
        QTest::addColumn<int>("keptPerState");
        QTest::addColumn<qint64>("maxTotal");
        QTest::addColumn<QList<Keep>>("keeps");      // one keep each, a second apart
        QTest::addColumn<QList<int>>("remaining");   // which keeps are still there
        // 256 MiB is far above any row's total, so in those rows only the number per state removes
        // backups.
        const qint64 plenty = qint64(256) << 20;
        const Keep x1000{Which::X, 1000};
        const Keep y1000{Which::Y, 1000};
        QTest::newRow("five kept, three allowed") << 3 << plenty << QList<Keep>{x1000, x1000, x1000, x1000, x1000}
                                                  << QList<int>{2, 3, 4};
        QTest::newRow("one allowed") << 1 << plenty << QList<Keep>{x1000, x1000, x1000} << QList<int>{2};
        QTest::newRow("the number is per state") << 2 << plenty
                                                 << QList<Keep>{x1000, y1000, x1000, y1000, x1000, y1000}
                                                 << QList<int>{2, 3, 4, 5};
        // Three keeps of 1000 bytes reach exactly 3000, which is within the limit, so none go.
        QTest::newRow("at the size limit nothing goes") << 20 << qint64(3000) << QList<Keep>{x1000, y1000, x1000}
                                                        << QList<int>{0, 1, 2};
        QTest::newRow("the size limit is over all states") << 20 << qint64(3000)
                                                           << QList<Keep>{x1000, y1000, x1000, y1000}
                                                           << QList<int>{1, 2, 3};
        // With 2500 allowed, X1000, Y1000 and X2000 total 4000; dropping the oldest leaves 3000,
        // still over, and dropping the next leaves 2000, so only keep 2 remains.
        QTest::newRow("as many go as the size needs") << 20 << qint64(2500)
                                                      << QList<Keep>{x1000, y1000, {Which::X, 2000}} << QList<int>{2};
        // Y1000, X1000, X1000 make 3000 against 2500; the oldest is Y's only backup, so that state
        // is left with none.
        QTest::newRow("a state loses its last backup") << 20 << qint64(2500) << QList<Keep>{y1000, x1000, x1000}
                                                       << QList<int>{1, 2};
        // X1000 then Y2000 make 3000 against 1500; Y alone is over the limit yet both stay.
        QTest::newRow("one alone over the size limit stays, and the others too")
            << 20 << qint64(1500) << QList<Keep>{x1000, {Which::Y, 2000}} << QList<int>{0, 1};
        // Adding X500 makes 3500: dropping X1000 leaves 2500, still over 1500, so Y2000 goes as
        // well, leaving only keep 2.
        QTest::newRow("once older, the one over the limit goes in its turn")
            << 20 << qint64(1500) << QList<Keep>{x1000, {Which::Y, 2000}, {Which::X, 500}} << QList<int>{2};
        // The number per state drops X's first keep; adding Y1000 makes 3000 against 2500, so X's
        // second goes too, leaving keeps 2 and 3.
        QTest::newRow("both limits") << 2 << qint64(2500) << QList<Keep>{x1000, x1000, x1000, y1000}
                                     << QList<int>{2, 3};
    }
    void limitsDropTheOldest()
    {
        QFETCH(int, keptPerState);
        QFETCH(qint64, maxTotal);
        QFETCH(QList<Keep>, keeps);
        QFETCH(QList<int>, remaining);
        m_settings.keptPerState = keptPerState;
        m_settings.maxTotalBytes = maxTotal;

        QList<Kept> kept;
        QStringList removed; // as the keeps said
        for (int i = 0; i < keeps.size(); ++i) {
            QString state;
            switch (keeps[i].state) {
            case Which::X: state = m_statePath; break;
            case Which::Y: state = m_otherStatePath; break;
            }
            kept.append({state, contentFor(i, keeps[i].size), i});
            const KeepResult result = keepAt(state, kept.last().bytes, i);
            QVERIFY2(result.ok(), qPrintable(result.message()));
            QCOMPARE(result.outcome, KeepOutcome::Stored);
            // One larger than the limit by itself is kept, and the player is told.
            const bool over = kept.last().bytes.size() > maxTotal;
            const QString notice = result.noticeMessage();
            QVERIFY2(notice.isEmpty() != over, qPrintable(notice));
            if (over)
                QVERIFY2(notice.contains(QStringLiteral("%1 bytes").arg(maxTotal)), qPrintable(notice));
            // Removals reported by all the keeps are gathered and, once sorted, compared with
            // those the row implies.
            removed += result.removed;
        }

        QStringList expectedRemoved;
        for (int i = 0; i < kept.size(); ++i)
            if (!remaining.contains(i))
                expectedRemoved += shown(folderOf(kept[i].state) + u'/'
                                         + backupName(QFileInfo(kept[i].state).fileName(), kept[i].second));
        removed.sort();
        expectedRemoved.sort();
        QCOMPARE(removed, expectedRemoved);

        QMap<QString, QByteArray> expected;
        QMap<QString, QMap<QString, QString>> expectedSums; // per folder
        for (int i : remaining) {
            const QString folder = stateFolderName(kept[i].state);
            const QString name = backupName(QFileInfo(kept[i].state).fileName(), kept[i].second);
            expected.insert(folder + u'/', {});
            expected.insert(folder + u'/' + name, kept[i].bytes);
            expectedSums[folder].insert(name, sha256Hex(kept[i].bytes));
        }
        QMap<QString, QByteArray> onDisk = contentsUnder(backupFolder());
        // Each state's SHA256SUMS must list exactly its remaining backups, so lines for removed
        // ones must be gone.
        for (const QString& folder : expectedSums.keys()) {
            QCOMPARE(checksumLines(backupFolder() + u'/' + folder + QStringLiteral("/SHA256SUMS")), expectedSums[folder]);
            onDisk.remove(folder + QStringLiteral("/SHA256SUMS"));
            onDisk.remove(folder + QStringLiteral("/state-path.txt"));
        }
        QCOMPARE(onDisk, expected);
    }

    // Backups within one second get a number after the time, and never overwrite
    // one another nor a file already there.
    void sameSecondBackupsKeptApart_data()
    {
        QTest::addColumn<QList<int>>("msecs");           // after FirstMoment, one keep each
        QTest::addColumn<bool>("playersFile");          // a file has the first name already
        QTest::addColumn<QStringList>("newestFirst");   // the names a list shows
        const QString first = QStringLiteral("Game.zs1 2026-12-12 15-04-05");
        QTest::newRow("two in one second") << QList<int>{0, 500} << false
                                           << QStringList{first + QStringLiteral(" (2)"), first};
        QTest::newRow("three at the same moment")
            << QList<int>{0, 0, 0} << false
            << QStringList{first + QStringLiteral(" (3)"), first + QStringLiteral(" (2)"), first};
        QTest::newRow("a file already has the name") << QList<int>{0} << true
                                                     << QStringList{first + QStringLiteral(" (2)"), first};
    }
    void sameSecondBackupsKeptApart()
    {
        QFETCH(QList<int>, msecs);
        QFETCH(bool, playersFile);
        QFETCH(QStringList, newestFirst);
        const QString folder = folderOf(m_statePath);
        QMap<QString, QByteArray> bytesOf; // by name
        if (playersFile) {
            // This keep, an hour before, only serves to make the state's folder and its state-path
            // record; its backup is then deleted.
            QVERIFY(keepAt(m_statePath, contentFor(99), -3600).ok()); // makes the folder
            QVERIFY(QFile::remove(folder + u'/' + backupName(QStringLiteral("Game.zs1"), -3600)));
            const QString name = QStringLiteral("Game.zs1 2026-12-12 15-04-05");
            QVERIFY(writeFile(folder + u'/' + name, "the player's own file"));
            QFile file(folder + u'/' + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The player's file is given a modification time a minute before FirstMoment.
            QVERIFY(file.setFileTime(FirstMoment.addSecs(-60), QFileDevice::FileModificationTime));
            bytesOf.insert(name, "the player's own file");
        }
        for (int i = 0; i < msecs.size(); ++i) {
            const KeepResult result = keepAt(m_statePath, contentFor(i), 0, msecs[i]);
            QVERIFY2(result.ok(), qPrintable(result.message()));
            QCOMPARE(result.outcome, KeepOutcome::Stored);
            bytesOf.insert(QFileInfo(result.backupPath).fileName(), contentFor(i));
        }
        const ListResult listed = list(m_settings, m_statePath);
        QVERIFY2(listed.ok(), qPrintable(listed.message()));
        QStringList names;
        for (const Backup& backup : listed.backups) {
            names += backup.name;
            // Each listed name must hold the bytes written under it, so no keep wrote over the
            // player's file or an earlier backup.
            QCOMPARE(readFile(folder + u'/' + backup.name), bytesOf.value(backup.name));
        }
        QCOMPARE(names, newestFirst);
    }

    // Two states of the same name in two folders, or a folder already taken by
    // another state under that name: each state's backups stay its own.
    void statesWithTheSameFileNameKeptApart_data()
    {
        QTest::addColumn<bool>("sameBytes");
        QTest::addColumn<bool>("folderTaken");
        QTest::newRow("different bytes") << false << false;
        QTest::newRow("the same bytes in both") << true << false;
        QTest::newRow("the folder's name is taken by another path") << false << true;
    }
    void statesWithTheSameFileNameKeptApart()
    {
        QFETCH(bool, sameBytes);
        QFETCH(bool, folderTaken);
        const QString first = m_dir->filePath(QStringLiteral("one/Game.state"));
        const QString second = m_dir->filePath(QStringLiteral("two/Game.state"));
        const QByteArray firstBytes = contentFor(1);
        const QByteArray secondBytes = sameBytes ? firstBytes : contentFor(2);
        QString firstFolder = folderOf(first);
        QMap<QString, QByteArray> taken;
        // A folder under the name the first state would get, whose state-path.txt names another
        // path: the first state's backups must go to that name with "-2" after it.
        if (folderTaken) {
            // Under the name the first state's folder would have: another path's backups.
            QVERIFY(QDir().mkpath(firstFolder));
            QVERIFY(writeFile(firstFolder + QStringLiteral("/state-path.txt"), "/elsewhere/Game.state\n"));
            QVERIFY(writeFile(firstFolder + u'/' + backupName(QStringLiteral("Game.state"), -5), "theirs"));
            taken = contentsUnder(firstFolder);
            firstFolder += QStringLiteral("-2");
        }

        QCOMPARE(keepAt(first, firstBytes, 0).outcome, KeepOutcome::Stored);
        QCOMPARE(keepAt(second, secondBytes, 0).outcome, KeepOutcome::Stored);

        const QString name = QStringLiteral("Game.state 2026-12-12 15-04-05");
        // Both states are checked alike: their own record, their own bytes and a list of one
        // backup in their own folder; with the same bytes in both, each is still stored, since
        // skipping compares within one state.
        for (const auto& [state, folder, bytes] : {std::tuple{first, firstFolder, firstBytes},
                                                   std::tuple{second, folderOf(second), secondBytes}}) {
            QCOMPARE(readFile(folder + QStringLiteral("/state-path.txt")), QFile::encodeName(state) + '\n');
            QCOMPARE(readFile(folder + u'/' + name), bytes);
            const ListResult listed = list(m_settings, state);
            QVERIFY2(listed.ok(), qPrintable(listed.message()));
            QCOMPARE(listed.backups.size(), 1);
            QCOMPARE(listed.backups[0].path, shown(folder + u'/' + name));
        }
        if (folderTaken)
            QCOMPARE(contentsUnder(folderOf(first)), taken);
    }

    // In a state's folder, only backups are counted, listed and removed, with one
    // exception: what a crash left of a file being written.
    void onlyBackupsAndLeftoversAreTouched_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stays");
        QTest::newRow("a crash's leftover") << ".pending.Ab3xYz" << false;
        QTest::newRow("a note of the player's") << "notes.txt" << true;
        QTest::newRow("a name almost like a backup's") << "Game.zs1 2026-12-12 15-04" << true;
        QTest::newRow("a hidden file") << ".Game.zs1 2026-12-12 15-04-05.swp" << true;
    }
    void onlyBackupsAndLeftoversAreTouched()
    {
        QFETCH(QString, name);
        QFETCH(bool, stays);
        // With one backup per state and 5000 bytes in all, the second 4000-byte keep has to remove
        // the first, and the planted file shows what that removal may touch.
        m_settings.keptPerState = 1;
        m_settings.maxTotalBytes = 5000;
        QVERIFY(keepAt(m_statePath, contentFor(1, 4000), 0).ok());
        const QString planted = folderOf(m_statePath) + u'/' + name;
        QVERIFY(writeFile(planted, QByteArray(3000, 'p')));

        const KeepResult second = keepAt(m_statePath, contentFor(2, 4000), 1);
        QVERIFY2(second.ok(), qPrintable(second.message()));
        QCOMPARE(QFileInfo::exists(planted), stays);
        if (stays)
            QCOMPARE(readFile(planted), QByteArray(3000, 'p'));
        const ListResult listed = list(m_settings, m_statePath);
        // The planted file, even one named almost like a backup, is never listed.
        QCOMPARE(listed.backups.size(), 1);
        QCOMPARE(listed.backups[0].path, second.backupPath);
    }

    // Backups hold the player's progress: the user alone may read them.
    void backupsArePrivate_data()
    {
        QTest::addColumn<Before>("before");
        QTest::newRow("no folder yet") << Before::Nothing;
        QTest::newRow("no folder yet, umask 000") << Before::UmaskZero;
        QTest::newRow("backup folder open to all") << Before::OpenBackupFolder;
        QTest::newRow("state's folder open to all") << Before::OpenStateFolder;
    }
    void backupsArePrivate()
    {
        QFETCH(Before, before);
        // The umask shapes the modes of new files and folders: 022 is a common setting, 000 shows
        // the store sets the modes itself. The guard restores the old umask even when a QVERIFY
        // returns early.
        const mode_t umask = ::umask(before == Before::UmaskZero ? 0 : 022);
        const auto restoreUmask = qScopeGuard([&] { ::umask(umask); });
        // When the keep makes the whole chain of folders, the data folder above the backup folder
        // must also end up 0700.
        bool madeByTheKeep = false; // the folders above the backup folder too
        switch (before) {
        case Before::Nothing:
        case Before::UmaskZero:
            madeByTheKeep = true;
            break;
        case Before::OpenBackupFolder:
            QVERIFY(QDir().mkpath(backupFolder()));
            QVERIFY(::chmod(QFile::encodeName(backupFolder()).constData(), 0755) == 0);
            break;
        case Before::OpenStateFolder:
            // A keep one second earlier makes the state's folder; it and the backup folder are
            // then opened wide, so this keep must narrow folders that already exist.
            QVERIFY(keepAt(m_statePath, contentFor(7), -1).ok());
            QVERIFY(::chmod(QFile::encodeName(folderOf(m_statePath)).constData(), 0777) == 0);
            QVERIFY(::chmod(QFile::encodeName(backupFolder()).constData(), 0775) == 0);
            break;
        }

        const KeepResult result = keepAt(m_statePath, contentFor(1), 0);
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(result.outcome, KeepOutcome::Stored);
        QCOMPARE(modeOf(backupFolder()), 0700);
        if (madeByTheKeep)
            QCOMPARE(modeOf(m_dir->filePath(QStringLiteral("data"))), 0700);
        const QString folder = folderOf(m_statePath);
        QCOMPARE(modeOf(folder), 0700);
        const QStringList files = namesIn(folder);
        QVERIFY(files.contains(backupName(QStringLiteral("Game.zs1"), 0)));
        for (const QString& file : files)
            QVERIFY2(modeOf(folder + u'/' + file) == 0600, qPrintable(file));
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(result.backupPath).constData(), &info) == 0);
        // The backup belongs to the process's effective user.
        QCOMPARE(info.st_uid, ::geteuid());
    }

    // A backup that cannot be written is a failure naming the place and the cause,
    // and leaves every file as it was; the window then asks whether to save anyway.
    void unwritableFolderFailsAndWritesNothing_data()
    {
        QTest::addColumn<Blocked>("blocked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("backup folder read-only") << Blocked::ReadOnlyBackupFolder << "permission is denied";
        QTest::newRow("state's folder read-only") << Blocked::ReadOnlyStateFolder << "permission is denied";
        QTest::newRow("backup folder cannot be made") << Blocked::ReadOnlyDataFolder << "permission is denied";
        QTest::newRow("a file where the folder should be") << Blocked::FileAsBackupFolder
                                                           << "is a file where the backup folder should be";
    }
    void unwritableFolderFailsAndWritesNothing()
    {
        QFETCH(Blocked, blocked);
        QFETCH(QString, reason);
        const QString data = m_dir->filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QString folder = backupFolder(); // the one the message must name
        QString locked;                   // made read-only, when one is
        switch (blocked) {
        case Blocked::ReadOnlyBackupFolder:
            QVERIFY(QDir().mkpath(backupFolder()));
            locked = backupFolder();
            break;
        case Blocked::ReadOnlyStateFolder:
            QVERIFY(keepAt(m_statePath, contentFor(1), -1).ok());
            folder = locked = folderOf(m_statePath);
            break;
        case Blocked::ReadOnlyDataFolder:
            locked = data;
            break;
        case Blocked::FileAsBackupFolder:
            QVERIFY(writeFile(backupFolder(), "not a folder"));
            break;
        }
        // The keep below runs in a child as an ordinary user, for whom a folder of mode 0500
        // refuses new entries.
        QVERIFY(ChildProcess::giveToOrdinaryUser(m_dir->path()));
        if (!locked.isEmpty())
            QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0500) == 0);
        // The snapshot is taken after the mode change, so the comparison covers the tree exactly
        // as the keep found it.
        const QMap<QString, QByteArray> before = contentsUnder(m_dir->path());

        const QString failures = ChildProcess::runAsOrdinaryUser([&] {
            Verdict verdict;
            const KeepResult result = keepAt(m_statePath, contentFor(2), 0);
            verdict.check(result.outcome == KeepOutcome::Failed, QStringLiteral("not refused"));
            verdict.check(!result.ok(), QStringLiteral("ok() says it was kept"));
            const QString message = result.message();
            verdict.check(message.contains(shown(m_statePath)), QStringLiteral("the state is not named: ") + message);
            verdict.check(message.contains(u'"' + shown(folder) + u'"'),
                          QStringLiteral("the folder is not named: ") + message);
            verdict.check(message.contains(reason), QStringLiteral("the cause is not given: ") + message);
            verdict.check(result.backupPath.isEmpty(), QStringLiteral("a backup is named"));
            return verdict.failures();
        });
        // Write permission comes back before the checks, so the temporary directory can still be
        // deleted when one of them fails.
        if (!locked.isEmpty())
            QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0700) == 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        QCOMPARE(contentsUnder(m_dir->path()), before);
    }

    // An old backup that the limits drop but that cannot be removed does not cost
    // the new one: it is kept, and the result names the old one and why.
    void anOldBackupThatCannotGoIsNamed()
    {
        m_settings.maxTotalBytes = 5000;
        // The other state keeps 3000 bytes; a 3000-byte keep for the main state then passes 5000,
        // so the other state's backup should go, but its folder is made 0500 and the removal
        // fails.
        QVERIFY(keepAt(m_otherStatePath, contentFor(1, 3000), 0).ok());
        const QString otherFolder = folderOf(m_otherStatePath);
        const QString old = otherFolder + u'/' + backupName(QStringLiteral("Slot.zs2"), 0);
        QVERIFY(ChildProcess::giveToOrdinaryUser(m_dir->path()));
        QVERIFY(::chmod(QFile::encodeName(otherFolder).constData(), 0500) == 0);

        const QString failures = ChildProcess::runAsOrdinaryUser([&] {
            Verdict verdict;
            const KeepResult result = keepAt(m_statePath, contentFor(2, 3000), 1);
            verdict.check(result.outcome == KeepOutcome::Stored, QStringLiteral("not stored: ") + result.message());
            const QString notice = result.noticeMessage();
            verdict.check(notice.contains(u'"' + shown(old) + u'"') && notice.contains(u"permission is denied"),
                          QStringLiteral("the note: ") + notice);
            return verdict.failures();
        });
        QVERIFY(::chmod(QFile::encodeName(otherFolder).constData(), 0700) == 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        // The old backup is still there and the new one was stored, both with their bytes.
        QCOMPARE(readFile(old), contentFor(1, 3000));
        QCOMPARE(readFile(folderOf(m_statePath) + u'/' + backupName(QStringLiteral("Game.zs1"), 1)), contentFor(2, 3000));
    }

    // A keep killed at any moment (the power going, the program being ended) leaves
    // every backup whole and checkable: a cut-short copy never has a backup's name.
    void killedKeepsLeaveWholeBackups()
    {
        constexpr int Kills = 100;
        constexpr int LongestWaitMicroseconds = 20000;
        // With four per state, the endless keeps also remove old backups, so kills can land in the
        // middle of a removal.
        m_settings.keptPerState = 4; // removals happen too
        const auto keepForever = [&] {
            // Seeded with the child's process id, so each child writes its own bytes.
            QRandomGenerator contents(static_cast<quint32>(::getpid()));
            for (;;)
                if (!keep(m_settings, m_statePath, randomBytes(contents.generate(), 64 * 1024)).ok())
                    ::_exit(3);
        };
        // The seed is printed with any failure, so the same moments of the kills can be repeated.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator moments(seed);
        int leftBehind = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            const pid_t keeper = ::fork();
            QVERIFY(keeper >= 0);
            if (keeper == 0)
                keepForever();
            ::usleep(moments.bounded(LongestWaitMicroseconds));
            ::kill(keeper, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(keeper, &status, 0), keeper);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("the keeper failed on its own (status %1)").arg(status)));

            const ListResult listed = list(m_settings, m_statePath);
            QVERIFY2(listed.ok(), qPrintable(listed.message()));
            QStringList expectedNames{QStringLiteral("state-path.txt")};
            // Every listed backup must read back whole, at its full 64 KiB.
            for (const Backup& backup : listed.backups) {
                const ReadResult back = Backups::read(backup.path);
                QVERIFY2(back.ok(),
                         qPrintable(QStringLiteral("kill %1 (seed %2): %3").arg(kill).arg(seed).arg(back.message())));
                QCOMPARE(back.bytes.size(), 64 * 1024);
                expectedNames += backup.name;
            }
            QStringList names = namesIn(folderOf(m_statePath));
            // A .pending. file may be left by a kill; it is counted but is no failure.
            leftBehind += int(names.removeIf([](const QString& name) { return name.startsWith(u".pending."); }));
            names.removeOne(QStringLiteral("SHA256SUMS")); // not there before the first backup
            names.sort();
            expectedNames.sort();
            // An empty folder means the kill came before the first backup existed.
            if (!names.isEmpty()) // else killed before the first backup
                QCOMPARE(names, expectedNames);
        }
        qInfo("%d keeps killed at random moments; kills after which a pending file was left: %d", Kills, leftBehind);
        // After all the kills, one more keep must clear every .pending. leftover.
        QVERIFY(keep(m_settings, m_statePath, contentFor(1)).ok());
        for (const QString& name : namesIn(folderOf(m_statePath)))
            QVERIFY2(!name.startsWith(u".pending."), qPrintable(name)); // the next keep removed them
    }

    // What read() refuses, with the reason; a refused backup is also no reason to
    // skip the next one. The read never needs memory that grows with the file.
    void readRefusesWhatIsNotAWholeBackup_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("reason"); // empty: it reads back
        const QString damaged = QStringLiteral("it is damaged or cut short");
        QTest::newRow("untouched") << Damage::None << "";
        QTest::newRow("cut short by one byte") << Damage::Cut << damaged;
        QTest::newRow("emptied") << Damage::Empty << damaged;
        QTest::newRow("one byte changed") << Damage::Flip << damaged;
        QTest::newRow("one byte more") << Damage::Grow << damaged;
        QTest::newRow("larger than a backup may hold") << Damage::Huge << "more than the 64 MiB a backup may hold";
        QTest::newRow("no checksums file") << Damage::NoChecksums << "no checksum was recorded";
        QTest::newRow("its checksum line gone") << Damage::OtherLine << "no checksum was recorded";
        QTest::newRow("a link to a good copy") << Damage::Link << "it is a symbolic link";
        QTest::newRow("a folder") << Damage::Folder << "it is a folder";
        QTest::newRow("a pipe") << Damage::Pipe << "it is not a regular file";
        QTest::newRow("gone") << Damage::Missing << "there is no such file";
    }
    void readRefusesWhatIsNotAWholeBackup()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, reason);
        const QByteArray bytes = randomStateImage(3);
        const KeepResult kept = keepAt(m_statePath, bytes, 0);
        QVERIFY2(kept.ok(), qPrintable(kept.message()));
        const QString path = kept.backupPath;
        const QString sums = QFileInfo(path).dir().filePath(QStringLiteral("SHA256SUMS"));
        QByteArray changed = bytes;
        switch (damage) {
        case Damage::None: break;
        case Damage::Cut: changed.chop(1); break;
        case Damage::Empty: changed.clear(); break;
        case Damage::Flip: changed[100] = char(changed[100] ^ 0x40); break;
        case Damage::Grow: changed += '\0'; break;
        case Damage::Huge: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The file grows to 1 GiB without taking disk space; a read must refuse it as over 64
            // MiB rather than load it.
            QVERIFY(file.resize(qint64(1) << 30)); // sparse: a read would fill it in memory
            break;
        }
        case Damage::NoChecksums: QVERIFY(QFile::remove(sums)); break;
        case Damage::OtherLine:
            QVERIFY(writeFile(sums, (sha256Hex(bytes) + QStringLiteral("  Game.zs1 2026-12-12 15-04-04\n")).toUtf8()));
            break;
        case Damage::Link:
            QVERIFY(QFile::rename(path, path + QStringLiteral(".copy")));
            // A link in the backup's place pointing at the intact copy must be refused although
            // its target is good.
            QVERIFY(QFile::link(path + QStringLiteral(".copy"), path));
            break;
        case Damage::Folder: QVERIFY(putAt(path, FileKind::Folder)); break;
        case Damage::Pipe: QVERIFY(putAt(path, FileKind::Pipe)); break;
        case Damage::Missing: QVERIFY(QFile::remove(path)); break;
        }
        // The rows that change contents write them back in place; the others changed the file
        // system directly above.
        if (changed != bytes)
            QVERIFY(writeFile(path, changed));

        // The read runs in a child with a 5000 ms limit; the peak resident size is reset before it
        // and may grow by under 16 MiB.
        const QString failures = ChildProcess::run([&] {
            Verdict verdict;
            verdict.check(ProcessMemory::resetPeak(), QStringLiteral("cannot reset the peak"));
            const qint64 resident = ProcessMemory::residentBytes();
            const ReadResult result = Backups::read(path);
            const qint64 growth = ProcessMemory::peakResidentBytes() - resident;
            verdict.check(growth < (16 << 20), QStringLiteral("the read took %1 bytes").arg(growth));
            if (reason.isEmpty()) {
                verdict.check(result.ok(), result.message());
                verdict.check(result.bytes == bytes, QStringLiteral("other bytes read back"));
            } else {
                verdict.check(!result.ok(), QStringLiteral("read back"));
                verdict.check(result.bytes.isEmpty(), QStringLiteral("bytes given back"));
                verdict.check(result.message().contains(u'"' + shown(path) + u'"') && result.message().contains(reason),
                              result.message());
            }
            return verdict.failures();
        }, 5000); // a pipe must never be waited on
        QVERIFY2(failures.isEmpty(), qPrintable(failures));

        // The same bytes again: skipped only when the newest backup really holds them.
        const KeepResult again = keepAt(m_statePath, bytes, 1);
        QVERIFY2(again.ok(), qPrintable(again.message()));
        // When the newest backup read back whole, the same bytes are skipped; when it is damaged
        // or gone, they are stored again. Either way backupPath holds the bytes.
        QCOMPARE(again.outcome, reason.isEmpty() ? KeepOutcome::SameAsNewest : KeepOutcome::Stored);
        QCOMPARE(readFile(again.backupPath), bytes);
    }

    // Nothing at all is written when backups are off or the state is too large to
    // be read back as a backup.
    void keepRefuses_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<KeepOutcome>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::newRow("backups turned off") << Refusal::TurnedOff << KeepOutcome::TurnedOff << "";
        QTest::newRow("larger than a backup may hold") << Refusal::TooLarge << KeepOutcome::Failed
                                                       << "more than the 64 MiB a backup may hold";
        QTest::newRow("no place for data") << Refusal::NoDataFolder << KeepOutcome::Failed
                                           << "the system names no folder where this program may keep its data";
    }
    void keepRefuses()
    {
        QFETCH(Refusal, refusal);
        QFETCH(KeepOutcome, outcome);
        QFETCH(QString, reason);
        QByteArray bytes = contentFor(1);
        switch (refusal) {
        case Refusal::TurnedOff: m_settings.enabled = false; break;
        // 64 MiB plus one byte, one past the most a backup may hold.
        case Refusal::TooLarge: bytes = QByteArray((qint64(64) << 20) + 1, 'x'); break;
        // An empty folder in the settings is how the store learns that no data folder is named.
        case Refusal::NoDataFolder: m_settings.folder.clear(); break;
        }
        const QMap<QString, QByteArray> before = contentsUnder(m_dir->path());

        const KeepResult result = keepAt(m_statePath, bytes, 0);
        QCOMPARE(result.outcome, outcome);
        const QString message = result.message();
        QVERIFY2(message.contains(reason) && (reason.isEmpty() == message.isEmpty()), qPrintable(message));
        if (!reason.isEmpty())
            QVERIFY2(message.contains(u'"' + shown(m_statePath) + u'"'), qPrintable(message));
        QVERIFY(result.backupPath.isEmpty());
        // No folder or file may appear anywhere in the directory.
        QCOMPARE(contentsUnder(m_dir->path()), before);
    }

    // What the restore list shows of a backup: the names and levels of its party, or
    // why it cannot be restored.
    void summariesShowThePartyOrWhyNot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged"); // a byte of the backup changed after it was kept
        QTest::addColumn<bool>("restorable");
        QTest::addColumn<QString>("text"); // %1: the backup's path
        QTest::addColumn<bool>("whole");   // else the text begins so
        // A ZSNES state holds the party block from byte 7252 on, 160 bytes a member,
        // each beginning with the name; the last member has none.
        QByteArray party = TestCartridge::sampleParty();
        party.replace(3 * 160, 4, QByteArray(4, '\0'));
        QByteArray state = randomStateImage(21);
        // The party goes in at byte 7252, where the summary reads it from.
        patch(state, 7252, party);
        QTest::newRow("a good backup") << state << false << true
                                       << "Aria Lv 20, Bron Lv 23, Cel Lv 26, (no name) Lv 29" << true;
        QTest::newRow("damaged since it was kept")
            << state << true << false << "Cannot read the backup \"%1\": it is damaged or cut short" << false;
        QTest::newRow("no state") << QByteArray("a note the player wrote") << false << false
                                  << "It is not a save state that this editor reads" << false;
        QTest::newRow("a state too short for the party")
            << randomStateImage(22, 5000) << false << false
            << "It has only 5000 bytes, too few to hold the party, which ends at byte 7891." << true;
    }
    void summariesShowThePartyOrWhyNot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QFETCH(bool, restorable);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const KeepResult kept = keepAt(m_statePath, bytes, 0);
        QVERIFY2(kept.ok(), qPrintable(kept.message()));
        if (damaged) {
            QByteArray changed = bytes;
            // One bit flipped after the keep, so the contents no longer match the recorded
            // checksum.
            changed[9000] = char(changed[9000] ^ 1);
            QVERIFY(writeFile(kept.backupPath, changed));
        }
        const QList<Backup> backups = list(m_settings, m_statePath).backups;
        QCOMPARE(backups.size(), 1);

        const QList<Summary> summaries = summarise(backups);
        QCOMPARE(summaries.size(), 1);
        QCOMPARE(summaries[0].backup, backups[0]);
        QCOMPARE(summaries[0].restorable, restorable);
        // Rows with %1 get the backup's path in native form.
        const QString expected = text.contains(u"%1") ? text.arg(shown(kept.backupPath)) : text;
        if (whole)
            QCOMPARE(summaries[0].text, expected);
        else
            QVERIFY2(summaries[0].text.startsWith(expected), qPrintable(summaries[0].text));
    }

    // Every word of the store's messages goes through the translations: with a
    // translation that writes each text in capitals, nothing but the quoted paths is
    // left in small letters.
    void messagesAreTranslated_data()
    {
        QTest::addColumn<Message>("which");
        QTest::newRow("a backup that cannot be kept") << Message::KeepFailure;
        QTest::newRow("backups that cannot be listed") << Message::ListFailure;
        QTest::newRow("a damaged backup") << Message::ReadFailure;
        QTest::newRow("a backup larger than all may take") << Message::Notice;
    }
    void messagesAreTranslated()
    {
        QFETCH(Message, which);
        CapitalsTranslator capitals;
        QString damaged;
        // Overwriting the backup with other bytes breaks its checksum; for the keep and list
        // failures, a plain file takes the backup folder's place, with its parent made first.
        if (which == Message::ReadFailure) {
            damaged = keepAt(m_statePath, contentFor(1), 0).backupPath;
            QVERIFY(writeFile(damaged, contentFor(2)));
        } else if (which != Message::Notice) {
            QVERIFY(QDir().mkpath(QFileInfo(backupFolder()).path()));
            QVERIFY(writeFile(backupFolder(), "not a folder"));
        }
        // With 1000 bytes allowed, the 2000-byte keep in the Notice row is over the limit alone
        // and gives a notice.
        m_settings.maxTotalBytes = 1000;

        // The translator is active only around the calls that build the messages and is removed
        // before the checks.
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        QString message;
        switch (which) {
        case Message::KeepFailure: message = keepAt(m_statePath, contentFor(3), 1).message(); break;
        case Message::ListFailure: message = list(m_settings, m_statePath).message(); break;
        case Message::ReadFailure: message = Backups::read(damaged).message(); break;
        case Message::Notice: message = keepAt(m_statePath, contentFor(3, 2000), 1).noticeMessage(); break;
        }
        QCoreApplication::removeTranslator(&capitals);
        QVERIFY(!message.isEmpty());
        // Quoted paths are cut out; what is left must already be in capitals.
        const QString words = QString(message).remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
        QVERIFY2(words == words.toUpper(), qPrintable(message));
    }

    // The player's choices in the settings file, as documented.
    void settingsFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("keptPerState");
        QTest::addColumn<qint64>("maxTotalBytes");
        const qint64 mib = 1 << 20;
        // With nothing set: backups on, 20 per state, 256 MiB in all.
        QTest::newRow("nothing set") << QByteArray() << true << 20 << 256 * mib;
        QTest::newRow("turned off") << QByteArray("[Backups]\nEnabled=false\n") << false << 20 << 256 * mib;
        QTest::newRow("turned off with off") << QByteArray("[Backups]\nEnabled=off\n") << false << 20 << 256 * mib;
        QTest::newRow("turned off with 0") << QByteArray("[Backups]\nEnabled=0\n") << false << 20 << 256 * mib;
        QTest::newRow("on") << QByteArray("[Backups]\nEnabled=true\n") << true << 20 << 256 * mib;
        QTest::newRow("limits") << QByteArray("[Backups]\nKeptPerState=5\nMaxTotalMiB=10\n") << true << 5 << 10 * mib;
        // Zero per state is raised to one; a negative MiB count is raised to 1 MiB.
        QTest::newRow("zero is one") << QByteArray("[Backups]\nKeptPerState=0\nMaxTotalMiB=-3\n") << true << 1 << mib;
        // Values that are not whole numbers fall back to the defaults.
        QTest::newRow("not numbers") << QByteArray("[Backups]\nKeptPerState=many\nMaxTotalMiB=1.5\n") << true << 20
                                     << 256 * mib;
        QTest::newRow("other groups ignored") << QByteArray("[Other]\nEnabled=false\nKeptPerState=3\n") << true << 20
                                              << 256 * mib;
    }
    void settingsFromTheConfiguration()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, enabled);
        QFETCH(int, keptPerState);
        QFETCH(qint64, maxTotalBytes);
        const QString file = m_dir->filePath(QStringLiteral("settings.conf"));
        QVERIFY(writeFile(file, ini));
        const QSettings configuration(file, QSettings::IniFormat);
        const Settings settings = readSettings(configuration);
        QCOMPARE(settings.enabled, enabled);
        QCOMPARE(settings.keptPerState, keptPerState);
        QCOMPARE(settings.maxTotalBytes, maxTotalBytes);
        // The folder is never taken from the file: it is the application data location with
        // "/backups" added.
        QCOMPARE(settings.folder,
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups"));
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
