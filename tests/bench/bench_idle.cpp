// What an idle editor costs while it follows an open state: the processor time and
// the wake-ups of the process while it waits, against an empty QMainWindow waiting
// as long in the same run. Following a state must cost nothing between changes: no
// timer, no polling. Prints the figures and exits non-zero when a target is missed.
// Run it with scripts/bench.
#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"
#include "window/frmeditor.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

constexpr int IdleMilliseconds = 4000;
constexpr int WarmUpMilliseconds = 1500; // longer than a watcher's first look after a load
constexpr double ExtraCpuTargetMs = 4;   // 0.1% of one core over the idle time
constexpr double ExtraWakeUpsTarget = 1;

struct Usage
{
    double cpuMs = 0;
    double wakeUps = 0; // the times the process waited and was woken again

    Usage operator-(const Usage& other) const { return {cpuMs - other.cpuMs, wakeUps - other.wakeUps}; }
};

Usage now()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_nvcsw)};
}

void runEventLoopFor(int milliseconds)
{
    QTimer::singleShot(milliseconds, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

// What the process used while a window waited, after it settled in.
Usage idle(QWidget& window)
{
    window.show();
    runEventLoopFor(WarmUpMilliseconds);
    const Usage before = now();
    runEventLoopFor(IdleMilliseconds);
    return now() - before;
}

bool report(const char* what, double value, const char* unit, double target)
{
    const bool met = value <= target;
    std::printf("%-44s %8.2f%s  (target <= %.1f%s: %s)\n", what, value, unit, target, unit, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvane-bench-XXXXXX"));
    if (!dir.isValid())
        return 2;
    // A compressed RetroArch state, as RetroArch saves by default.
    const QString path = dir.filePath(QStringLiteral("Game.state"));
    const QByteArray state = EmulatorStates::retroArchCompressed(EmulatorStates::retroArchContainer(
        {{"MEM ", EmulatorStates::bsnesMercuryState(EmulatorStates::workRam(3), EmulatorStates::Profile::Balanced, 8192, 3)}}));
    if (!writeFile(path, state))
        return 2;

    Usage floor;
    {
        QMainWindow empty;
        floor = idle(empty);
    }
    Usage editor;
    {
        frmEditor window;
        if (!window.loadFile(path))
            return 2;
        editor = idle(window);
    }

    std::printf("Idle for %d ms, %s open in the editor\n\n", IdleMilliseconds, qPrintable(path));
    std::printf("%-44s %8.2f ms  (empty window %.2f ms)\n", "idle editor following a state, CPU", editor.cpuMs, floor.cpuMs);
    std::printf("%-44s %8.0f     (empty window %.0f)\n", "idle editor following a state, wake-ups", editor.wakeUps,
                floor.wakeUps);
    bool met = report("CPU above the empty window", editor.cpuMs - floor.cpuMs, " ms", ExtraCpuTargetMs);
    met = report("wake-ups above the empty window", editor.wakeUps - floor.wakeUps, "", ExtraWakeUpsTarget) && met;
    return met ? 0 : 1;
}
