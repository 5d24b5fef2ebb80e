#include "tests/support/retroarchprocess.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How often a wait looks again; waits end on what they wait for, this only bounds
// how late they notice it.
constexpr int TickMs = 20;
// READ_CORE_MEMORY replies three characters a byte, in one datagram: RetroArch
// does not answer at all past 21,827 bytes (a reply over 65,507 bytes).
constexpr int MemoryChunk = 4096;
// A reply comes within a frame or two when RetroArch runs; the margin is for a
// machine busy with builds. RetroArch ignores malformed commands without a word,
// which only our own mistakes would send.
constexpr int ReplyTimeoutMs = 10000;
constexpr int PortAttempts = 3;
// What RetroArch logs instead of saving or loading when it has no info file for
// the core, or the info file denies states.
const QString NoSaveStates = QStringLiteral("Core does not support save states");

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A UDP port that nothing uses now. RetroArch binds its command port on every
// interface, so that is where it is looked for.
int freeUdpPort()
{
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Whether bytes are a whole state as RetroArch 1.14 writes one: RZIP with its
// total size filled in (it writes the header again at the end) and every chunk
// present, or RASTATE through its END block.
bool isCompleteState(const QByteArray& bytes)
{
    static const QByteArray rzipMagic("#RZIPv\x01#", 8);
    if (bytes.startsWith(rzipMagic)) {
        if (bytes.size() < 20)
            return false;
        const quint32 chunkSize = qFromLittleEndian<quint32>(bytes.constData() + 8);
        const quint64 total = qFromLittleEndian<quint64>(bytes.constData() + 12);
        if (chunkSize == 0 || total == 0)
            return false;
        const quint64 chunks = (total + chunkSize - 1) / chunkSize;
        qsizetype at = 20;
        for (quint64 chunk = 0; chunk < chunks; ++chunk) {
            if (bytes.size() - at < 4)
                return false;
            const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
            if (quint64(bytes.size() - at - 4) < length)
                return false;
            at += 4 + qsizetype(length);
        }
        return at == bytes.size();
    }
    if (bytes.startsWith(QByteArray("RASTATE\x01", 8))) {
        qsizetype at = 8;
        while (bytes.size() - at >= 8) {
            const QByteArray id = bytes.mid(at, 4);
            const quint64 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            const quint64 padded = (size + 7) & ~quint64(7);
            if (quint64(bytes.size() - at - 8) < padded)
                return false;
            at += 8 + qsizetype(padded);
            if (id == "END ")
                return at == bytes.size();
        }
        return false;
    }
    return false;
}

struct FileSnapshot
{
    qint64 size = -1;
    QDateTime modified;
    bool complete = false;

    bool operator==(const FileSnapshot&) const = default;
};

FileSnapshot snapshotOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QFileInfo info(path);
    FileSnapshot snapshot{info.size(), info.lastModified(), false};
    snapshot.complete = isCompleteState(file.readAll());
    return snapshot;
}

} // namespace

RetroArchProcess::~RetroArchProcess()
{
    stop();
    if (m_socket >= 0)
        ::close(m_socket);
}

QString RetroArchProcess::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("retroarch"));
}

QString RetroArchProcess::sessionBusProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
}

QString RetroArchProcess::stateFolder() const
{
    return m_folder ? m_folder->filePath(QStringLiteral("states")) : QString();
}

QString RetroArchProcess::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

QString RetroArchProcess::log() const
{
    QFile file(m_logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool RetroArchProcess::isRunning() const
{
    if (!m_process)
        return false;
    // Without an event loop, QProcess learns of the end only inside a wait.
    m_process->waitForFinished(0);
    return m_process->state() != QProcess::NotRunning;
}

int RetroArchProcess::countInLog(const QString& text) const
{
    return int(log().count(text));
}

QString RetroArchProcess::failure(const QString& what) const
{
    const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList tail = lines.mid(qMax(0, lines.size() - 12));
    return QStringLiteral("%1; RetroArch's last words:\n%2").arg(what, tail.join(QLatin1Char('\n')));
}

QString RetroArchProcess::start(const Options& options)
{
    if (m_process)
        return QStringLiteral("RetroArch was started already");
    m_options = options;
    if (program().isEmpty())
        return QStringLiteral("RetroArch is not installed (no retroarch on PATH): scripts/test installs the "
                              "package retroarch");
    if (sessionBusProgram().isEmpty())
        return QStringLiteral("dbus-run-session is not installed: scripts/test installs the package dbus-daemon");
    const QFileInfo core(options.corePath);
    if (!core.isFile())
        return QStringLiteral("the core %1 is not installed: scripts/test installs the libretro-bsnes-mercury "
                              "packages").arg(options.corePath);
    const QString info = QStringLiteral("%1/%2.info").arg(QLatin1StringView(CoreInfoFolder), core.completeBaseName());
    if (!QFileInfo(info).isFile())
        return QStringLiteral("%1 is missing, and without it RetroArch refuses save states: scripts/test installs "
                              "the package libretro-core-info").arg(info);

    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return QStringLiteral("cannot make a temporary folder: %1").arg(m_folder->errorString());
    for (const char* sub : {"home", "states", "saves", "system"}) {
        if (!QDir(m_folder->path()).mkpath(QLatin1StringView(sub)))
            return QStringLiteral("cannot make %1 in %2").arg(QLatin1StringView(sub), m_folder->path());
    }
    if (m_folder->path().contains(QLatin1Char('"')))
        return QStringLiteral("the temporary folder %1 cannot be written in RetroArch's configuration")
            .arg(m_folder->path());
    const QString cartridge = m_folder->filePath(options.cartridgeName + QStringLiteral(".sfc"));
    if (!writeText(cartridge, options.cartridge))
        return QStringLiteral("cannot write the cartridge %1").arg(cartridge);

    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) < 0)
        return QStringLiteral("cannot open a UDP socket on 127.0.0.1: %1").arg(errnoText());

    // Another program may take the port between our look and RetroArch's bind;
    // RetroArch then runs on without commands, so it is started again elsewhere.
    QString problem;
    for (int attempt = 0; attempt < PortAttempts; ++attempt) {
        problem = launch();
        if (problem.isEmpty() || !log().contains(QLatin1StringView("Failed to bind socket")))
            return problem;
        stop();
    }
    return problem;
}

QString RetroArchProcess::launch()
{
    m_port = freeUdpPort();
    if (m_port == 0)
        return QStringLiteral("cannot find a free UDP port: %1").arg(errnoText());

    const QString root = m_folder->path();
    const QString home = m_folder->filePath(QStringLiteral("home"));
    // Everything that would make it write elsewhere, wait for a person, or vary
    // from run to run is off. Of note: core_info_cache_enable would write
    // core_info.cache into the system's info folder; quit_press_twice would ignore
    // the first QUIT; without vrr_runloop_enable, which paces frames to the core's
    // rate, null drivers let RetroArch take a whole processor.
    const QString settings = QStringLiteral(
        "video_driver = \"null\"\n"
        "audio_driver = \"null\"\n"
        "audio_enable = \"false\"\n"
        "input_driver = \"null\"\n"
        "input_joypad_driver = \"null\"\n"
        "input_autodetect_enable = \"false\"\n"
        "menu_driver = \"null\"\n"
        "midi_driver = \"null\"\n"
        "network_cmd_enable = \"true\"\n"
        "network_cmd_port = \"%1\"\n"
        "stdin_cmd_enable = \"false\"\n"
        "savestate_directory = \"%2/states\"\n"
        "savefile_directory = \"%2/saves\"\n"
        "system_directory = \"%2/system\"\n"
        "savestate_file_compression = \"%3\"\n"
        "libretro_directory = \"%4\"\n"
        "libretro_info_path = \"%5\"\n"
        "core_info_cache_enable = \"false\"\n"
        "config_save_on_exit = \"false\"\n"
        "savestate_auto_save = \"false\"\n"
        "savestate_auto_load = \"false\"\n"
        "savestate_auto_index = \"false\"\n"
        "savestate_thumbnail_enable = \"false\"\n"
        "sort_savestates_enable = \"false\"\n"
        "sort_savefiles_enable = \"false\"\n"
        "state_slot = \"0\"\n"
        "autosave_interval = \"0\"\n"
        "rewind_enable = \"false\"\n"
        "cheevos_enable = \"false\"\n"
        "history_list_enable = \"false\"\n"
        "content_runtime_log = \"false\"\n"
        "pause_nonactive = \"false\"\n"
        "quit_press_twice = \"false\"\n"
        "vrr_runloop_enable = \"true\"\n"
        "global_core_options = \"true\"\n"
        "core_options_path = \"%2/core-options.cfg\"\n")
        .arg(m_port)
        .arg(root, m_options.compressStates ? QStringLiteral("true") : QStringLiteral("false"),
             QFileInfo(m_options.corePath).absolutePath(), QLatin1StringView(CoreInfoFolder));
    QByteArray coreOptions;
    for (const auto& [key, value] : m_options.coreOptions)
        coreOptions += key + " = \"" + value + "\"\n";
    if (!writeText(m_folder->filePath(QStringLiteral("core-options.cfg")), coreOptions))
        return QStringLiteral("cannot write the core options into %1").arg(root);
    const QString configuration = m_folder->filePath(QStringLiteral("retroarch-test.cfg"));
    if (!writeText(configuration, settings.toUtf8()))
        return QStringLiteral("cannot write %1").arg(configuration);

    m_logPath = m_folder->filePath(QStringLiteral("retroarch-%1.log").arg(m_port));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    // RetroArch gets a session bus of its own: where the GameMode library is
    // installed, RetroArch 1.14 asks the session bus for it at start, and without
    // one (no desktop, no display to start one from) it aborts. setpriv has it die
    // with dbus-run-session, as dbus-run-session dies with the test.
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(sessionBusProgram());
    m_process->setArguments({QStringLiteral("--"), QStringLiteral("setpriv"), QStringLiteral("--pdeathsig"),
                             QStringLiteral("KILL"), program(), QStringLiteral("--verbose"), QStringLiteral("-L"),
                             m_options.corePath, m_folder->filePath(m_options.cartridgeName + QStringLiteral(".sfc")),
                             QStringLiteral("--appendconfig"), configuration});
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(root);
    m_process->setStandardInputFile(QProcess::nullDevice());
    // A file, not a pipe: nobody has to keep reading for RetroArch to go on.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_logPath);
    // Should the test die, RetroArch dies with it instead of running on; and it
    // leaves no core dump when a test makes it crash on purpose.
    // A group of its own, so that a kill reaches the bus daemon too.
    m_process->setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit noCoreDump{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCoreDump);
    });
    m_process->start();
    if (!m_process->waitForStarted(m_options.timeoutMs))
        return QStringLiteral("cannot start %1: %2").arg(program(), m_process->errorString());

    const QString announced = QStringLiteral("bringing_up_command_interface_at_port %1").arg(m_port);
    if (QString problem = waitUntil([&] { return log().contains(announced); },
                                    QStringLiteral("RetroArch to open its command port"));
        !problem.isEmpty())
        return problem;

    // Answers come once the core runs: GET_STATUS names the content it plays.
    const QString playing = QStringLiteral("GET_STATUS PLAYING super_nes,%1,").arg(m_options.cartridgeName);
    QByteArray status;
    if (QString problem = waitUntil(
            [&] {
                return exchange("GET_STATUS", &status, 250).isEmpty()
                    && QString::fromLatin1(status).startsWith(playing);
            },
            QStringLiteral("RetroArch to play the cartridge (GET_STATUS)"));
        !problem.isEmpty())
        return problem;
    if (log().contains(QLatin1StringView("Failed to bind socket")))
        return failure(QStringLiteral("RetroArch could not open UDP port %1").arg(m_port));

    static const QRegularExpression redirect(QStringLiteral("Redirecting save state to \"([^\"]+)\""));
    const QRegularExpressionMatch match = redirect.match(log());
    m_statePath = match.hasMatch() ? match.captured(1)
                                   : QDir(stateFolder()).filePath(m_options.cartridgeName + QStringLiteral(".state"));
    return {};
}

QString RetroArchProcess::waitUntil(const std::function<bool()>& done, const QString& what)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return {};
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return failure(QStringLiteral("RetroArch %1 while waiting for %2").arg(howItEnded(), what));
        if (clock.elapsed() > m_options.timeoutMs)
            return failure(QStringLiteral("no sign within %1 ms of %2").arg(m_options.timeoutMs).arg(what));
        // Also the moment at which QProcess notices that RetroArch has ended.
        m_process->waitForFinished(TickMs);
    }
}

QString RetroArchProcess::exchange(const QByteArray& text, QByteArray* reply, int timeoutMs)
{
    if (m_socket < 0)
        return QStringLiteral("RetroArch was not started");
    // Late answers to earlier requests must not pass for this one's.
    char datagram[65536];
    while (::recv(m_socket, datagram, sizeof datagram, MSG_DONTWAIT) >= 0) {
    }

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    target.sin_port = htons(quint16(m_port));
    if (::sendto(m_socket, text.constData(), size_t(text.size()), 0, reinterpret_cast<sockaddr*>(&target),
                 sizeof target)
        != text.size())
        return QStringLiteral("cannot send %1 to port %2: %3").arg(QString::fromLatin1(text)).arg(m_port).arg(errnoText());
    if (!reply)
        return {};

    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return QStringLiteral("no answer to %1 within %2 ms").arg(QString::fromLatin1(text)).arg(timeoutMs);
        pollfd wait{m_socket, POLLIN, 0};
        if (::poll(&wait, 1, int(qMin<qint64>(left, TickMs))) <= 0) {
            // A RetroArch that has ended answers nothing: say so instead of waiting.
            if (m_process) {
                m_process->waitForFinished(0);
                if (m_process->state() == QProcess::NotRunning)
                    return QStringLiteral("RetroArch %1 before answering %2").arg(howItEnded(), QString::fromLatin1(text));
            }
            continue;
        }
        const ssize_t received = ::recv(m_socket, datagram, sizeof datagram, 0);
        if (received < 0)
            return QStringLiteral("cannot read the answer to %1: %2").arg(QString::fromLatin1(text), errnoText());
        *reply = QByteArray(datagram, received);
        return {};
    }
}

QString RetroArchProcess::command(const QByteArray& text, QByteArray* reply)
{
    if (!isRunning())
        return QStringLiteral("RetroArch is not running");
    const QString problem = exchange(text, reply, ReplyTimeoutMs);
    return problem.isEmpty() ? problem : failure(problem);
}

QString RetroArchProcess::saveState()
{
    if (!isRunning())
        return QStringLiteral("RetroArch is not running");
    if (QFileInfo::exists(m_statePath) && !QFile::remove(m_statePath))
        return QStringLiteral("cannot remove the previous state %1").arg(m_statePath);
    const int refusals = countInLog(NoSaveStates);
    const int errors = countInLog(QStringLiteral("[ERROR] [State]"));
    if (QString problem = exchange("SAVE_STATE", nullptr, 0); !problem.isEmpty())
        return failure(problem);

    // Complete, and the same at three looks in a row: RetroArch writes from a
    // thread of its own, truncating the file first and filling in the RZIP header
    // last.
    FileSnapshot last;
    int sameLooks = 0;
    QString refused;
    const QString problem = waitUntil(
        [&] {
            if (countInLog(NoSaveStates) > refusals
                || countInLog(QStringLiteral("[ERROR] [State]")) > errors) {
                refused = QStringLiteral("RetroArch refused to save the state");
                return true;
            }
            const FileSnapshot now = snapshotOf(m_statePath);
            sameLooks = now.complete && now == last ? sameLooks + 1 : 0;
            last = now;
            return sameLooks >= 2;
        },
        QStringLiteral("a complete state in %1").arg(m_statePath));
    if (!problem.isEmpty())
        return problem;
    return refused.isEmpty() ? refused : failure(refused);
}

QString RetroArchProcess::loadState()
{
    if (!isRunning())
        return QStringLiteral("RetroArch is not running");
    const QString loading = QStringLiteral("[State]: Loading state");
    const QString failed = QStringLiteral("Failed to load state");
    const int loads = countInLog(loading);
    const int failures = countInLog(failed);
    const int refusals = countInLog(NoSaveStates);
    if (QString problem = exchange("LOAD_STATE", nullptr, 0); !problem.isEmpty())
        return failure(problem);

    // RetroArch reads the file in a thread, then logs "Loading state" and applies it
    // in its main loop, where commands are answered too: once a command sent after
    // that line is answered, the state has been applied or refused.
    if (QString problem = waitUntil(
            [&] {
                return countInLog(loading) > loads || countInLog(failed) > failures
                    || countInLog(NoSaveStates) > refusals;
            },
            QStringLiteral("RetroArch to read %1").arg(m_statePath));
        !problem.isEmpty())
        return problem;
    QByteArray status;
    if (QString problem = exchange("GET_STATUS", &status, m_options.timeoutMs); !problem.isEmpty())
        return failure(problem);
    if (countInLog(failed) > failures || countInLog(NoSaveStates) > refusals)
        return failure(QStringLiteral("RetroArch could not load %1").arg(m_statePath));
    return {};
}

QString RetroArchProcess::readMemory(quint32 address, int count, QByteArray& bytes)
{
    return read("READ_CORE_MEMORY", address, count, bytes);
}

QString RetroArchProcess::readCoreRam(quint32 offset, int count, QByteArray& bytes)
{
    return read("READ_CORE_RAM", offset, count, bytes);
}

QString RetroArchProcess::read(const QByteArray& command, quint32 address, int count, QByteArray& bytes)
{
    if (!isRunning())
        return QStringLiteral("RetroArch is not running");
    QByteArray result;
    while (result.size() < count) {
        const quint32 at = address + quint32(result.size());
        const int wanted = qMin(MemoryChunk, count - int(result.size()));
        const QByteArray request = command + ' ' + QByteArray::number(at, 16) + ' ' + QByteArray::number(wanted);
        QByteArray reply;
        if (QString problem = exchange(request, &reply, ReplyTimeoutMs); !problem.isEmpty())
            return failure(problem);

        // "<command> <address> <byte> <byte> ...", the bytes as two hex digits each,
        // or "<command> <address> -1 [<why>]".
        const QList<QByteArray> words = reply.trimmed().split(' ');
        bool addressRead = false;
        if (words.size() < 2 || words[0] != command || words[1].toUInt(&addressRead, 16) != at
            || !addressRead)
            return QStringLiteral("unexpected answer to %1: %2")
                .arg(QString::fromLatin1(request), QString::fromLatin1(reply.trimmed()));
        if (words.size() > 2 && words[2] == "-1")
            return QStringLiteral("RetroArch cannot read $%1: %2")
                .arg(at, 6, 16, QLatin1Char('0'))
                .arg(QString::fromLatin1(words.mid(3).join(' ')));
        if (words.size() - 2 != wanted)
            return QStringLiteral("RetroArch gave %1 of %2 bytes at $%3")
                .arg(words.size() - 2)
                .arg(wanted)
                .arg(at, 6, 16, QLatin1Char('0'));
        for (qsizetype i = 2; i < words.size(); ++i) {
            bool ok = false;
            const uint value = words[i].toUInt(&ok, 16);
            if (!ok || words[i].size() != 2)
                return QStringLiteral("unexpected byte \"%1\" in the answer to %2")
                    .arg(QString::fromLatin1(words[i]), QString::fromLatin1(request));
            result.append(char(value));
        }
    }
    bytes = result;
    return {};
}

QString RetroArchProcess::quit()
{
    if (!m_process)
        return QStringLiteral("RetroArch was not started");
    if (isRunning()) {
        exchange("QUIT", nullptr, 0);
        if (!m_process->waitForFinished(m_options.timeoutMs)) {
            killGroup();
            m_process->waitForFinished(-1);
            return failure(QStringLiteral("RetroArch did not quit within %1 ms and was killed").arg(m_options.timeoutMs));
        }
    }
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        return failure(QStringLiteral("RetroArch %1").arg(howItEnded()));
    return {};
}

void RetroArchProcess::killGroup()
{
    if (const qint64 pid = m_process->processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    m_process->kill();
}

QString RetroArchProcess::howItEnded() const
{
    if (!m_process)
        return QStringLiteral("was not started");
    if (m_process->state() != QProcess::NotRunning)
        return QStringLiteral("is running");
    if (m_process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed (signal %1)").arg(m_process->exitCode());
    // dbus-run-session passes on a signal that ended RetroArch as 128 + its number.
    if (m_process->exitCode() > 128)
        return QStringLiteral("crashed (signal %1)").arg(m_process->exitCode() - 128);
    return QStringLiteral("ended with exit code %1").arg(m_process->exitCode());
}

void RetroArchProcess::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            exchange("QUIT", nullptr, 0);
            if (!m_process->waitForFinished(5000)) {
                killGroup();
                m_process->waitForFinished(-1);
            }
        }
        m_process.reset();
    }
}
