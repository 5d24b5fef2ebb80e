/*
 * Runs a check body in a forked child and turns how the child ended into one text verdict. The
 * child can first switch to an unprivileged user. It runs the body, catches any exception, writes
 * the verdict to a pipe and exits. The parent reads the pipe until the child closes it or the time
 * runs out, kills a late child and reaps it. A signal, or a failed exit that left no text, is
 * reported instead of the text.
 */
#include "tests/support/childprocess.h"

#include <QByteArray>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcess {

namespace {

struct User
{
    uid_t uid;
    gid_t gid;
};

// Under root this is "nobody", or uid and gid 65534 when no such account exists; under any other
// user it is that same effective user and group.
User ordinaryUser()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? User{nobody->pw_uid, nobody->pw_gid} : User{65534, 65534};
}

// Writes the whole verdict, retrying after short writes and giving up on an error, then exits at
// once with status 0 for an empty verdict and 1 otherwise. _exit skips the parent's atexit
// handlers and stdio buffers, which the child inherited through fork.
[[noreturn]] void report(int channel, const QString& verdict)
{
    const QByteArray bytes = verdict.toUtf8();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(channel, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (put <= 0)
            break;
        done += put;
    }
    ::_exit(verdict.isEmpty() ? 0 : 1);
}

QString runForked(const std::function<QString()>& body, int timeoutMs, bool dropToOrdinaryUser)
{
    int channel[2];
    if (::pipe(channel) < 0)
        return QStringLiteral("cannot make a pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("cannot fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (child == 0) {
        ::close(channel[0]);
        if (dropToOrdinaryUser && ::geteuid() == 0) {
            const User user = ordinaryUser();
            // The supplementary groups and the gid are dropped before the uid, because once the
            // uid is no longer root the process may not change them.
            if (::setgroups(0, nullptr) < 0 || ::setgid(user.gid) < 0 || ::setuid(user.uid) < 0)
                report(channel[1], QStringLiteral("cannot become an ordinary user"));
        }
        QString verdict;
        try {
            verdict = body();
        } catch (const std::exception& e) {
            verdict = QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            verdict = QStringLiteral("unknown exception");
        }
        report(channel[1], verdict);
    }

    ::close(channel[1]);
    QByteArray verdict;
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    for (;;) {
        // The time left is worked out again on each pass, so data arriving in many pieces cannot
        // stretch the wait past timeoutMs in all.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd wait{channel[0], POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll error other than EINTR ends the loop without counting as a timeout.
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0)
            break; // the child closed its end: it has ended
        verdict.append(buffer, got);
    }
    ::close(channel[0]);
    // The read end is closed before the kill, and the child is always reaped so that no zombie is
    // left, whether it exited or was killed.
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut)
        return QStringLiteral("the child did not finish within %1 ms").arg(timeoutMs);
    // A signal wins over any text already read, since a child that crashed part way may have
    // written nothing whole.
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was ended by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    if (WEXITSTATUS(status) != 0 && verdict.isEmpty())
        return QStringLiteral("the child exited with status %1").arg(WEXITSTATUS(status));
    return QString::fromUtf8(verdict);
}

} // namespace

QString run(const std::function<QString()>& body, int timeoutMs)
{
    return runForked(body, timeoutMs, false);
}

QString runAsOrdinaryUser(const std::function<QString()>& body, int timeoutMs)
{
    return runForked(body, timeoutMs, true);
}

// Symlinks are handed over themselves, not their targets, because lchown is used. Every entry is
// tried even after one fails, because give runs before the && test, and the result is false if any
// one failed.
bool giveToOrdinaryUser(const QString& path)
{
    if (::geteuid() != 0)
        return true;
    const User user = ordinaryUser();
    const auto give = [&](const QString& one) {
        return ::lchown(QFile::encodeName(one).constData(), user.uid, user.gid) == 0;
    };
    bool given = give(path);
    QDirIterator inside(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        given = give(inside.next()) && given;
    return given;
}

} // namespace ChildProcess
