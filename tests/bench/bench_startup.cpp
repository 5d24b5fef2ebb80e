// How long the editor, started without a file, takes to show its window, and the
// peak memory it has used by then, against the least main window of the same Qt
// with a line of text and a menu (empty-window --menu), and beside it an empty one
// and one with text alone: started in turn, many times, in one run, so that the
// machine's noise falls on all. A probe plugin loaded into each program
// reports the moment its first window is shown and painted. Prints the medians and
// their ratios, and exits non-zero when a target is missed. Run it with
// scripts/bench, which gives it a display.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr double TimeTarget = 1.05;
constexpr double MemoryTarget = 1.05;
constexpr int WarmUpRuns = 3;
constexpr int DefaultRuns = 40;
constexpr int ProbeTimeoutMs = 20000;

struct Start
{
    double milliseconds;    // from its start to its window shown
    double cpuMilliseconds; // the processor time it used, steadier on a busy machine
    double peakMiB;
};

qint64 monotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench-startup: %s\n", what);
    std::exit(2);
}

// Starts program with the probe, and waits for its report.
Start startOnce(const char* program, const char* argument, const QByteArray& settingsFolder)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) < 0)
        fail("pipe");
    const int childEnd = ::fcntl(report[1], F_DUPFD, 10); // without O_CLOEXEC: the program inherits it
    ::close(report[1]);
    if (childEnd < 0)
        fail("dup");

    std::vector<QByteArray> variables{
        "QT_QPA_GENERIC_PLUGINS=startupprobe",
        "QT_PLUGIN_PATH=" STARTUP_PROBE_DIR,
        "QUORVANE_STARTUP_PROBE_FD=" + QByteArray::number(childEnd),
        // The same empty settings for every start, never the user's.
        "XDG_CONFIG_HOME=" + settingsFolder,
        "XDG_RUNTIME_DIR=" + settingsFolder,
    };
    std::vector<char*> environment;
    for (QByteArray& variable : variables)
        environment.push_back(variable.data());
    for (char** inherited = environ; *inherited; ++inherited)
        if (!QByteArray(*inherited).startsWith("QT_PLUGIN_PATH=") && !QByteArray(*inherited).startsWith("XDG_"))
            environment.push_back(*inherited);
    environment.push_back(nullptr);
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    const qint64 started = monotonicNanoseconds();
    pid_t child = 0;
    // Its own messages (no display, a platform's warnings) would only mix with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawn(&child, program, &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        fail("cannot start the program");
    ::close(childEnd);

    QByteArray line;
    pollfd waiting{report[0], POLLIN, 0};
    char buffer[128];
    while (!line.contains('\n') && ::poll(&waiting, 1, ProbeTimeoutMs) > 0) {
        const ssize_t got = ::read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, got);
    }
    ::close(report[0]);
    if (!line.contains('\n'))
        ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto milliseconds = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its window (is there a display? Run it alone to see why.)\n", program);
        std::exit(2);
    }
    return {double(fields[0].toLongLong() - started) / 1e6, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            fields[1].toDouble() / 1024};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The middle half of the values: how far apart the runs were.
std::pair<double, double> quartiles(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 4], values[values.size() * 3 / 4]};
}

bool report(const char* what, double value, double target)
{
    const bool met = value <= target;
    std::printf("%-44s %8.3fx  (target <= %.2fx: %s)\n", what, value, target, met ? "met" : "MISSED");
    return met;
}

} // namespace

// One of the programs started, and what its starts measured.
struct Program
{
    const char* name;
    const char* path;
    const char* argument; // or nullptr
    std::vector<double> times, processorTimes, peaks;

    void start(const QByteArray& settingsFolder)
    {
        const Start measured = startOnce(path, argument, settingsFolder);
        times.push_back(measured.milliseconds);
        processorTimes.push_back(measured.cpuMilliseconds);
        peaks.push_back(measured.peakMiB);
    }
};

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : DefaultRuns;
    if (runs < 4 || argc > 3)
        fail("usage: bench-startup [runs, at least 4] [another build of the editor, to compare]");
    QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/quorvane-bench-XXXXXX"));
    if (!settings.isValid())
        fail("temporary folder");
    const QByteArray settingsFolder = QFile::encodeName(settings.path());

    Program empty{"empty QMainWindow", EMPTY_WINDOW_PROGRAM, nullptr, {}, {}, {}};
    // Any window that draws text loads the system's fonts first, which an empty
    // window never does: the targets are set against the least window with text
    // and a menu, the others are shown beside it.
    Program labelled{"QMainWindow with one label", EMPTY_WINDOW_PROGRAM, "--label", {}, {}, {}};
    Program floor{"QMainWindow, label and menu", EMPTY_WINDOW_PROGRAM, "--menu", {}, {}, {}};
    Program editor{"editor", argc > 2 ? argv[2] : EDITOR_PROGRAM, nullptr, {}, {}, {}};
    Program* const programs[] = {&empty, &labelled, &floor, &editor};
    constexpr int Count = int(std::size(programs));

    for (int run = 0; run < WarmUpRuns; ++run)
        for (Program* program : programs)
            startOnce(program->path, program->argument, settingsFolder);
    for (int run = 0; run < runs; ++run)
        for (int i = 0; i < Count; ++i) // each goes first in turn, so none always follows another
            programs[(run + i) % Count]->start(settingsFolder);

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start to a shown window, without a file, %d runs each (platform: %s)\n\n", runs,
                platform ? platform : std::getenv("DISPLAY") ? "xcb" : "default");
    const auto line = [](const Program& program, const char* what, const std::vector<double>& values, const char* unit) {
        const auto [low, high] = quartiles(values);
        std::printf("%-28s %-16s %8.2f %-3s (middle half %.2f to %.2f)\n", program.name, what, median(values), unit, low,
                    high);
    };
    for (const Program* program : programs) {
        line(*program, "time", program->times, "ms");
        line(*program, "processor time", program->processorTimes, "ms");
        line(*program, "peak memory", program->peaks, "MiB");
    }
    std::printf("\n");
    const auto ratio = [](const std::vector<double>& editor, const std::vector<double>& floor) {
        return median(editor) / median(floor);
    };
    for (const Program* other : {&empty, &labelled}) {
        const QByteArray name = QByteArray(" / ") + other->name;
        std::printf("%-44s %8.3fx\n", ("startup time" + name).constData(), ratio(editor.times, other->times));
        std::printf("%-44s %8.3fx\n", ("startup processor time" + name).constData(),
                    ratio(editor.processorTimes, other->processorTimes));
        std::printf("%-44s %8.3fx\n", ("startup peak memory" + name).constData(), ratio(editor.peaks, other->peaks));
    }
    bool met = report("startup time / window with label and menu", ratio(editor.times, floor.times), TimeTarget);
    std::printf("%-44s %8.3fx\n", "startup processor time / label and menu", ratio(editor.processorTimes, floor.processorTimes));
    met = report("startup peak memory / window with label and menu", ratio(editor.peaks, floor.peaks), MemoryTarget) && met;
    return met ? 0 : 1;
}
