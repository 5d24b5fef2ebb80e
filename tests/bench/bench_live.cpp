// What editing the running game costs: the time from a save to its verified read-back
// through the live game, against RetroArch 1.14 (bsnes-mercury) by both routes to work
// RAM, as a multiple of one GET_STATUS round trip to the same RetroArch while the game
// runs (the floor, measured between the saves); the same against the tests' fake
// RetroArch, which answers at once, for the editor's own share; and the processor time
// of following an idle game, one read of the party a second. Prints the figures and
// exits non-zero when a target is missed. Run it with scripts/bench.
//
// RetroArch 1.14 answers a request either at the end of a turn of its loop that runs a
// frame, or at once: now and then, in stretches, and more often on a busy machine, it
// turns its loop without running frames. A save waits for turns that run frames (the
// pause, the frame advances, the resume), so the floor is a round trip of the first
// kind; the answers at once are left out of it.
#include "live/livegame.h"
#include "tests/emulators/bsnesmercury.h"
#include "tests/live/fakeretroarch.h"
#include "tests/support/retroarchprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int Saves = 15;
constexpr int FloorSamplesPerSave = 3;
// Just after a resume, RetroArch turns its loop without running frames for a while:
// the floor is taken after a rest, as a player's saves come.
constexpr unsigned long RestAfterSaveMs = 300;
// The fewest round trips that waited for a turn the floor is taken from.
constexpr std::size_t FewestTurnSamples = 5;
constexpr int FollowSeconds = 10;
constexpr double FollowTargetPercent = 1; // of one core

// RetroArch answers the requests waiting at its port once a turn of its loop, a frame
// while the game runs: a save costs about as many floors as the round trips it waits
// for (fewer while the game is paused, when RetroArch turns faster). Those of a save of
// one changed run into a running game, as LiveGame::save asks them:
//   1  GET_STATUS with the reads of the bytes to save
//   2  PAUSE_TOGGLE with GET_STATUS and the reads, answered in the turn that takes the
//      press and so still showing the game running; then GET_STATUS and the reads
//      again, showing it paused
//   1  the write, by map (none by offsets: WRITE_CORE_RAM is not answered)
//   3  FRAMEADVANCE with GET_STATUS; GET_STATUS, a turn without the press; FRAMEADVANCE
//      with GET_STATUS
//   1  GET_STATUS with the reads back
//   2  PAUSE_TOGGLE with GET_STATUS, still showing the game paused; GET_STATUS showing
//      it running
constexpr int RoundTripsByMap = 10;
constexpr int RoundTripsByOffsets = 9;
// A save that takes longer than its round trips and this many more waits for something
// it did not ask for: a toggle RetroArch did not see (looked at for up to a second
// before it is sent again), an answer that did not come.
constexpr int MarginRoundTrips = 2;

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
    return values.empty() ? -1 : values[values.size() / 2];
}

// The round trips that waited for a turn: those answered at once take a small part of
// the time of most of the others (the tenth longest of each ten is the yardstick, so
// that a few slow ones on a busy machine do not move it).
std::vector<double> turnSamples(std::vector<double> roundTrips)
{
    std::sort(roundTrips.begin(), roundTrips.end());
    if (roundTrips.empty())
        return {};
    const double yardstick = roundTrips[roundTrips.size() * 9 / 10];
    std::erase_if(roundTrips, [yardstick](double ms) { return ms < yardstick / 4; });
    return roundTrips;
}

struct SaveFigures
{
    double saveMs = -1;  // median, from the start of a save to its verified end
    double floorMs = -1; // median GET_STATUS round trip that waited for a turn, between the saves
    QString problem;
};

// Saves of a changed level, each after a few GET_STATUS round trips of a client of its own.
SaveFigures measureSaves(quint16 port, Live::Route route)
{
    SaveFigures figures;
    Live::LiveGame::Options options;
    options.port = port;
    options.timeout = std::chrono::milliseconds(3000);
    options.routes = {route};
    Live::LiveGame game(options);
    if (auto failed = game.connect()) {
        figures.problem = Live::Describe(*failed);
        return figures;
    }
    Live::CommandClient floorClient(port, options.timeout);
    const Live::Request status = std::get<Live::Request>(Live::FormatCommand(Live::Command::GetStatus));
    std::vector<double> saves;
    std::vector<double> floors;
    for (int i = 0; i < Saves; ++i) {
        QThread::msleep(RestAfterSaveMs);
        // The first request after the rest waits for the rest of a turn, which may be
        // anything; the next ones, sent as each answer comes, wait a whole turn.
        for (int sample = 0; sample <= FloorSamplesPerSave; ++sample) {
            QElapsedTimer clock;
            clock.start();
            if (!floorClient.send(status).reply) {
                figures.problem = QStringLiteral("no answer to GET_STATUS");
                return figures;
            }
            if (sample > 0)
                floors.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        Live::PartyBytes asRead;
        if (auto failed = game.readParty(asRead)) {
            figures.problem = Live::Describe(*failed);
            return figures;
        }
        QByteArray block = asRead.partyBlock;
        block[4] = char(block[4] + 1); // the first member's level, one up
        QElapsedTimer clock;
        clock.start();
        if (auto failed = game.save(asRead, {{SaveStates::PartyInWorkRam, block}})) {
            figures.problem = Live::Describe(*failed);
            return figures;
        }
        saves.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    figures.saveMs = median(saves);
    const std::vector<double> turns = turnSamples(floors);
    if (turns.size() < FewestTurnSamples) {
        figures.problem = QStringLiteral("RetroArch answered nearly every GET_STATUS at once: no floor");
        return figures;
    }
    figures.floorMs = median(turns);
    return figures;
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

// Prints a row; with roundTrips, checks it against them.
bool reportSave(const char* what, const SaveFigures& figures, int roundTrips = 0)
{
    if (!figures.problem.isEmpty()) {
        std::printf("  %-30s %s  MISSED\n", what, qPrintable(figures.problem));
        return false;
    }
    const double floors = figures.floorMs > 0 ? figures.saveMs / figures.floorMs : 0;
    std::printf("  %-30s %8.2f ms = %5.1f x one GET_STATUS (%.2f ms)", what, figures.saveMs, floors,
                figures.floorMs);
    if (roundTrips == 0) {
        std::printf("\n");
        return true;
    }
    const bool met = floors <= roundTrips + MarginRoundTrips;
    std::printf("; target: %d round trips + %d%s\n", roundTrips, MarginRoundTrips, met ? "" : "  MISSED");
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
        reportSave("fake RetroArch, by map", measureSaves(fake.port(), Live::Route::CoreMemory));
        // What one save sends, for the record: the fake takes every toggle at once.
        Live::LiveGame::Options options;
        options.port = fake.port();
        Live::LiveGame game(options);
        Live::PartyBytes asRead;
        QByteArray block;
        if (!game.connect() && !game.readParty(asRead)) {
            const qsizetype before = fake.requests().size();
            block = asRead.partyBlock;
            block[4] = char(block[4] + 1);
            if (!game.save(asRead, {{SaveStates::PartyInWorkRam, block}})) {
                std::map<QByteArray, int> sent;
                for (const QByteArray& request : fake.requests().mid(before))
                    ++sent[request.split(' ').front()];
                std::printf("  %-30s", "one save sends");
                for (const auto& [command, count] : sent)
                    std::printf(" %d %s", count, command.constData());
                std::printf("\n");
            }
        }
    }

    RetroArchProcess retroArch;
    const QString started = retroArch.start(BsnesMercury::retroArchOptions(QStringLiteral("Performance"), 0, true));
    if (!started.isEmpty()) {
        std::printf("  RetroArch: %s\n", qPrintable(started));
        return 1;
    }
    // Measured when RetroArch has run a while: just after its start, it answers at once.
    QThread::msleep(2000);
    const quint16 port = quint16(retroArch.port());
    met = reportSave("RetroArch 1.14, by map", measureSaves(port, Live::Route::CoreMemory), RoundTripsByMap) && met;
    met = reportSave("RetroArch 1.14, by offsets", measureSaves(port, Live::Route::CoreRam), RoundTripsByOffsets)
        && met;

    QString problem;
    const double percent = followPercent(port, problem);
    if (percent < 0)
        std::printf("  following: %s\n", qPrintable(problem));
    const bool followMet = percent >= 0 && percent <= FollowTargetPercent;
    std::printf("Following an idle game, one read a second for %d s: %.3f%% of one core (target %.0f%%)%s\n",
                FollowSeconds, percent, FollowTargetPercent, followMet ? "" : "  MISSED");
    return met && followMet ? 0 : 1;
}
