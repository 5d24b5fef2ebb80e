/*
 * Runs Mednafen as a child process in a private home under a temporary folder, and reports each
 * step as an empty text or an error text. start writes the cartridge, builds a headless
 * environment and command line, and sends merged output to a log file numbered per run. It then
 * polls that log until Mednafen shows it plays, and lets it run the requested time. stop sends
 * SIGTERM, then checks the exit and that the autosave state was modified at or after m_startedAt.
 * waitUntil is the one polling loop for every wait, and failure appends the last twelve log lines
 * to any error.
 */
#include "tests/support/mednafenprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// How often a wait looks again; waits end on what they wait for, this only bounds
// how late they notice it.
constexpr int TickMs = 20;
// The last thing Mednafen prints before it runs the game: the window it would show.
const QString Playing = QStringLiteral("Destination Rectangle:");

} // namespace

MednafenProcess::MednafenProcess(Options options)
    : m_options(std::move(options))
{
}

// Kill, not SIGTERM: on teardown the state Mednafen would write is of no use. Waiting without a
// limit reaps the child while the object still exists.
MednafenProcess::~MednafenProcess()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(-1);
    }
}

QString MednafenProcess::program()
{
    // /usr/games is preferred over PATH. An empty result means neither has an executable named
    // mednafen, which start checks before doing anything else.
    const QString games = QStandardPaths::findExecutable(QStringLiteral("mednafen"), {QStringLiteral("/usr/games")});
    return games.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("mednafen")) : games;
}

QString MednafenProcess::stateFolder() const
{
    return m_folder.filePath(QStringLiteral("home/.mednafen/mcs"));
}

QString MednafenProcess::autoStatePath() const
{
    // <name>.<id>.mca: the id is a hash of the game that differs between modules.
    const QStringList found = QDir(stateFolder()).entryList({m_options.cartridgeName + QStringLiteral(".*.mca")},
                                                            QDir::Files);
    // Only a single match counts. With none, or with several ids to choose from, the path is
    // empty, which stop reports as no state written in this run.
    return found.size() == 1 ? QDir(stateFolder()).filePath(found.first()) : QString();
}

QString MednafenProcess::log() const
{
    // The file is read anew on each call, so the text grows while Mednafen runs. It is empty
    // before the first start or when the file cannot be opened.
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool MednafenProcess::isRunning() const
{
    if (!m_process)
        return false;
    // Without an event loop, QProcess learns of the end only inside a wait.
    m_process->waitForFinished(0);
    return m_process->state() != QProcess::NotRunning;
}

QString MednafenProcess::failure(const QString& what) const
{
    const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList tail = lines.mid(qMax(0, lines.size() - 12));
    return QStringLiteral("%1; Mednafen's last words:\n%2").arg(what, tail.join(QLatin1Char('\n')));
}

QString MednafenProcess::howItEnded() const
{
    if (!m_process)
        return QStringLiteral("was not started");
    // exitStatus and exitCode mean something only once the process has ended, so the running case
    // is answered before them.
    if (m_process->state() != QProcess::NotRunning)
        return QStringLiteral("is running");
    if (m_process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return QStringLiteral("ended with exit code %1").arg(m_process->exitCode());
}

// Polls every TickMs until done is true, Mednafen ends, or timeoutMs has passed since this call.
// done is tried first, so a condition already met wins even if Mednafen has just ended. The clock
// starts anew on each call, so each of start's two waits may take up to timeoutMs.
QString MednafenProcess::waitUntil(const std::function<bool()>& done, const QString& what)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return {};
        if (!isRunning())
            return failure(QStringLiteral("Mednafen %1 while waiting for %2").arg(howItEnded(), what));
        if (clock.elapsed() > m_options.timeoutMs)
            return failure(QStringLiteral("no sign within %1 ms of %2").arg(m_options.timeoutMs).arg(what));
        // Also the moment at which QProcess notices that Mednafen has ended.
        m_process->waitForFinished(TickMs);
    }
}

QString MednafenProcess::start(int runMs)
{
    // Only a running Mednafen is refused. After a run has ended, start reuses the same home, so
    // the .mca written by the earlier run is there to be loaded.
    if (isRunning())
        return QStringLiteral("Mednafen runs already");
    if (program().isEmpty())
        return QStringLiteral("Mednafen is not installed (no mednafen in /usr/games or on PATH): scripts/test installs "
                              "the package mednafen");
    if (!m_folder.isValid())
        return QStringLiteral("cannot make a temporary folder: %1").arg(m_folder.errorString());
    const QString home = m_folder.filePath(QStringLiteral("home"));
    const QString cartridge = m_folder.filePath(m_options.cartridgeName + QStringLiteral(".sfc"));
    if (!QDir().mkpath(home))
        return QStringLiteral("cannot make %1").arg(home);
    QFile file(cartridge);
    // A short write counts as a failure too, so Mednafen is never handed a truncated cartridge.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_options.cartridge) != m_options.cartridge.size())
        return QStringLiteral("cannot write the cartridge %1").arg(cartridge);
    file.close();

    // HOME moves ~/.mednafen into the temporary folder. The dummy SDL drivers and the removed
    // DISPLAY and WAYLAND_DISPLAY keep Mednafen from opening a window or a sound device.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    // With -autosave 1, Mednafen loads the .mca at start and writes it at exit, which is what stop
    // checks for.
    QStringList arguments{QStringLiteral("-sound"), QStringLiteral("0"), QStringLiteral("-autosave"), QStringLiteral("1"),
                          QStringLiteral("-force_module"), m_options.module};
    if (!m_options.compressStates)
        arguments << QStringLiteral("-filesys.state_comp_level") << QStringLiteral("-1");
    arguments << cartridge;

    // Each run gets its own file, mednafen-1.log then mednafen-2.log, so log() and failure() see
    // only the latest run.
    m_logPath = m_folder.filePath(QStringLiteral("mednafen-%1.log").arg(++m_runs));
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program());
    m_process->setArguments(arguments);
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_folder.path());
    m_process->setStandardInputFile(QProcess::nullDevice());
    // A file, not a pipe: nobody has to keep reading for Mednafen to go on.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_logPath);
    // Should the test die, Mednafen dies with it instead of running on; and it
    // leaves no core dump.
    m_process->setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit noCoreDump{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCoreDump);
    });
    // Taken just before the start: stop accepts only an .mca modified at or after this moment.
    m_startedAt = QDateTime::currentDateTimeUtc();
    m_process->start();
    if (!m_process->waitForStarted(m_options.timeoutMs))
        return QStringLiteral("cannot start %1: %2").arg(program(), m_process->errorString());

    // A .mca that Mednafen cannot load ends it before this (exit code 255).
    if (QString problem = waitUntil([&] { return log().contains(Playing); },
                                    QStringLiteral("Mednafen to play the cartridge"));
        !problem.isEmpty())
        return problem;
    // The trailing parenthesis keeps "snes" from matching a log that says "Using module:
    // snes_faust(".
    const QString module = QStringLiteral("Using module: %1(").arg(m_options.module);
    if (!log().contains(module))
        return failure(QStringLiteral("Mednafen did not use the module %1").arg(m_options.module));

    // The run time is counted from when the play line was seen, not from the process start.
    // waitUntil still fails early if Mednafen ends during it.
    QElapsedTimer running;
    running.start();
    return waitUntil([&] { return running.elapsed() >= runMs; }, QStringLiteral("Mednafen to run for %1 ms").arg(runMs));
}

QString MednafenProcess::stop()
{
    if (!m_process)
        return QStringLiteral("Mednafen was not started");
    // A process that has already ended gets no signal; its exit is judged as it stands.
    if (isRunning()) {
        m_process->terminate(); // SIGTERM
        // On timeout Mednafen is killed and reaped, and the step is still reported as a failure.
        if (!m_process->waitForFinished(m_options.timeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(-1);
            return failure(QStringLiteral("Mednafen did not end within %1 ms of SIGTERM and was killed")
                               .arg(m_options.timeoutMs));
        }
    }
    // A clean SIGTERM ends with exit code 0. A crash or any other code fails before the state file
    // is looked at.
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        return failure(QStringLiteral("Mednafen %1").arg(howItEnded()));
    // The .mca of an earlier run must not pass for this one's.
    const QString written = autoStatePath();
    if (written.isEmpty() || QFileInfo(written).lastModified().toUTC() < m_startedAt)
        return failure(QStringLiteral("Mednafen wrote no %1.*.mca in %2 in this run")
                           .arg(m_options.cartridgeName, stateFolder()));
    return {};
}
