#pragma once

#include <QString>

#include <functional>

// Checks that need a process of their own: resource limits, another user, a mount
// namespace, or code that might hang. A body returns an empty text when all its
// checks held, else what went wrong.
namespace ChildProcess {

// Runs body in a forked child and returns its verdict: empty when it passed, else
// its message, or how it ended (a signal, no answer within timeoutMs).
QString run(const std::function<QString()>& body, int timeoutMs = 20000);

// Runs body in a forked child as an ordinary user: as "nobody" when the tests run
// as root (who may read and write anything), as the same user otherwise. Files the
// body needs must be handed over with giveToOrdinaryUser first.
QString runAsOrdinaryUser(const std::function<QString()>& body, int timeoutMs = 20000);

// When running as root, gives path (and, for a folder, everything in it) to the
// user that runAsOrdinaryUser runs as, so that permission bits decide as they would
// for a player. False when that failed.
bool giveToOrdinaryUser(const QString& path);

// Collects the failed checks of a body.
class Verdict
{
public:
    void check(bool condition, const QString& what)
    {
        if (!condition)
            m_failures += (m_failures.isEmpty() ? QString() : QStringLiteral("; ")) + what;
    }
    QString failures() const { return m_failures; }

private:
    QString m_failures;
};

} // namespace ChildProcess
