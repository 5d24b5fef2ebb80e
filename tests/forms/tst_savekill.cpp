/*
 * Checks that SaveState survives being killed partway: a forked child loads and saves a state
 * image in an endless loop, flipping member 1's Str between 1 and 2, and the parent sends it
 * SIGKILL after a random wait. After each kill, the file must equal the original or one of the two
 * images a finished save produces. Temporary copies left by a kill are counted and deleted, so the
 * next round starts with Game.zst alone.
 */
#include "forms/statefile.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace SaveStates;

// A save killed at any moment (the power going, the program being ended) leaves
// the state exactly as it was before that save or exactly as saved, never a mix,
// a shorter file or nothing.
class TestSaveKill : public QObject
{
    Q_OBJECT

private slots:
    void killedSavesLeaveTheOldOrTheNewFile()
    {
        // 200 kills, each after a wait below 20 ms, spread the kill over many different points
        // inside a save.
        constexpr int Kills = 200;
        constexpr int LongestWaitMicroseconds = 20000;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Game.zst"));
        const QByteArray original = randomStateImage(77);
        QVERIFY(writeFile(path, original));

        // A child saves in a loop, Str of member 1 turning 1, 2, 1, 2...
        constexpr qint64 StrPosition = PartyBlockPosition + 23;
        // The only images a finished save can produce; they rely on SaveState changing nothing but
        // the Str byte.
        QByteArray one = original;
        patch(one, StrPosition, bytesOf({1}));
        QByteArray two = original;
        patch(two, StrPosition, bytesOf({2}));
        const auto saveForever = [&] {
            for (quint8 str = 1;; str = quint8(3 - str)) {
                EditorState state;
                // Exit codes 3 and 4 mark a load or save that failed on its own, which the status
                // check below reports separately from the kill; _exit skips the cleanup copied
                // from the parent.
                if (!LoadState(path, state).ok())
                    ::_exit(3);
                state.Party(1).Str = str;
                if (!SaveState(path, false, state).ok())
                    ::_exit(4);
            }
        };

        // The seed appears in the failure message, so the wait times of a failing run can be
        // produced again.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator moments(seed);
        int leftBehind = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            const pid_t saver = ::fork();
            QVERIFY(saver >= 0);
            if (saver == 0)
                saveForever();
            ::usleep(moments.bounded(LongestWaitMicroseconds));
            ::kill(saver, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(saver, &status, 0), saver);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("the saver failed on its own (status %1)").arg(status)));

            const QByteArray now = readFile(path);
            QVERIFY2(now == original || now == one || now == two,
                     qPrintable(QStringLiteral("kill %1 (seed %2) left a file of %3 bytes that is neither")
                                    .arg(kill)
                                    .arg(seed)
                                    .arg(now.size())));
            // Copies left by a killed save are tolerated but removed; their count is only reported
            // at the end.
            for (const QString& name : namesIn(dir.path())) {
                if (name == u"Game.zst")
                    continue;
                ++leftBehind;
                QVERIFY(QFile::remove(dir.filePath(name)));
            }
        }
        qInfo("%d saves killed at random moments; temporary copies left behind: %d", Kills, leftBehind);
    }
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"
