// What editing the running game costs: the time from a save to its verified read-back
// through the live game, against RetroArch 1.14 (bsnes-mercury) and against the
// tests' fake RetroArch, each as a ratio to one plain request-and-answer with the
// same RetroArch (the floor); and the processor time of following an idle game, one
// read of the party a second. Prints the figures and exits non-zero when a target is
// missed. Run it with scripts/bench.
#include "live/livegame.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/live/fakeretroarch.h"
#include "tests/support/retroarchprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int Saves = 15;
constexpr double SaveTargetMs = 50;
constexpr int FollowSeconds = 10;
constexpr double FollowTargetPercent = 1; // of one core

double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time of one GET_STATUS request and its answer: a turn of RetroArch's
// loop, the least any request costs.
double floorMs(quint16 port)
{
    Live::CommandClient client(port, std::chrono::milliseconds(3000));
    const Live::Request version = std::get<Live::Request>(Live::FormatCommand(Live::Command::GetStatus));
    std::vector<double> times;
    for (int i = 0; i < Saves; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!client.send(version).reply)
            return -1;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// The median time of a save of a changed level, from its start to its verified end.
double saveMs(quint16 port, Live::Route route, QString& problem)
{
    Live::LiveGame::Options options;
    options.port = port;
    options.timeout = std::chrono::milliseconds(3000);
    options.routes = {route};
    Live::LiveGame game(options);
    if (auto failed = game.connect()) {
        problem = Live::Describe(*failed);
        return -1;
    }
    std::vector<double> times;
    for (int i = 0; i < Saves; ++i) {
        Live::PartyBytes asRead;
        if (auto failed = game.readParty(asRead)) {
            problem = Live::Describe(*failed);
            return -1;
        }
        QByteArray block = asRead.partyBlock;
        block[4] = char(block[4] + 1); // the first member's level, one up
        QElapsedTimer clock;
        clock.start();
        if (auto failed = game.save(asRead, {{SaveStates::PartyInWorkRam, block}})) {
            problem = Live::Describe(*failed);
            return -1;
        }
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// The processor time, in percent of one core, of reading the party once a second.
double followPercent(quint16 port, QString& problem)
{
    Live::LiveGame::Options options;
    options.port = port;
    Live::LiveGame game(options);
    if (auto failed = game.connect()) {
        problem = Live::Describe(*failed);
        return -1;
    }
    const double before = processorMs();
    QElapsedTimer clock;
    clock.start();
    for (int second = 0; second < FollowSeconds; ++second) {
        Live::PartyBytes party;
        if (auto failed = game.readParty(party)) {
            problem = Live::Describe(*failed);
            return -1;
        }
        QThread::msleep(1000);
    }
    return (processorMs() - before) / double(clock.elapsed()) * 100;
}

bool reportSave(const char* what, double ms, double floor)
{
    const bool met = ms >= 0 && ms <= SaveTargetMs;
    std::printf("  %-36s %8.1f ms  (%5.1f x one request, %.2f ms; target %.0f ms)%s\n", what, ms,
                floor > 0 ? ms / floor : 0.0, floor, SaveTargetMs, met ? "" : "  MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bool met = true;
    std::printf("Live game: save to verified read-back (median of %d)\n", Saves);
    {
        FakeRetroArch fake;
        QString problem;
        const double ms = saveMs(fake.port(), Live::Route::CoreMemory, problem);
        const double floor = floorMs(fake.port());
        if (ms < 0)
            std::printf("  fake RetroArch: %s\n", qPrintable(problem));
        met = reportSave("fake RetroArch, by map", ms, floor) && met;
    }

    RetroArchProcess retroArch;
    const QString started = retroArch.start(BsnesMercury::retroArchOptions(QStringLiteral("Performance"), 0, true));
    if (!started.isEmpty()) {
        std::printf("  RetroArch: %s\n", qPrintable(started));
        return 1;
    }
    // Measured when RetroArch has run a while: just after its start, it answers at once.
    QThread::msleep(2000);
    const double floor = floorMs(quint16(retroArch.port()));
    for (const auto& [route, name] : {std::pair(Live::Route::CoreMemory, "RetroArch 1.14, by map"),
                                      std::pair(Live::Route::CoreRam, "RetroArch 1.14, by offsets")}) {
        QString problem;
        const double ms = saveMs(quint16(retroArch.port()), route, problem);
        if (ms < 0)
            std::printf("  %s: %s\n", name, qPrintable(problem));
        met = reportSave(name, ms, floor) && met;
    }

    QString problem;
    const double percent = followPercent(quint16(retroArch.port()), problem);
    if (percent < 0)
        std::printf("  following: %s\n", qPrintable(problem));
    const bool followMet = percent >= 0 && percent <= FollowTargetPercent;
    std::printf("Following an idle game, one read a second for %d s: %.3f%% of one core (target %.0f%%)%s\n",
                FollowSeconds, percent, FollowTargetPercent, followMet ? "" : "  MISSED");
    return met && followMet ? 0 : 1;
}
