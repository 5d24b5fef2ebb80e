// Load and save of a state measured against plain POSIX calls doing the same work,
// run in alternating batches in one process so that the machine's noise falls on
// both; then the time and peak memory of saving a 1 GiB sparse state. Prints the
// figures and exits non-zero when a target is missed. Run it with scripts/bench.
#include "state/statefile.h"
#include "state/stateformat.h"
#include "tests/support/processmemory.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace Process;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype StateSize = 270 * 1024;
constexpr double LoadTarget = 2.0;
constexpr double SaveTarget = 1.2;
constexpr double HugeSaveMemoryTargetMiB = 8;

struct Comparison
{
    double floorMicroseconds;
    double editorMicroseconds;
    double ratio() const { return editorMicroseconds / floorMicroseconds; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the two in alternating batches and compares the median time of one call.
Comparison compare(const std::function<void()>& floor, const std::function<void()>& editor, int batches, int perBatch)
{
    std::vector<double> floorTimes, editorTimes;
    const auto time = [&](const std::function<void()>& work) {
        const auto start = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            work();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / perBatch;
    };
    time(floor); // warm the caches for both
    time(editor);
    for (int batch = 0; batch < batches; ++batch) {
        floorTimes.push_back(time(floor));
        editorTimes.push_back(time(editor));
    }
    return {median(floorTimes), median(editorTimes)};
}

void fail(const char* what)
{
    std::perror(what);
    std::exit(2);
}

bool report(const char* what, double value, const char* unit, double target)
{
    const bool met = value <= target;
    std::printf("%-44s %8.2f%s  (target <= %.1f%s: %s)\n", what, value, unit, target, unit, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvane-bench-XXXXXX"));
    if (!dir.isValid())
        fail("temporary folder");
    const QString path = dir.filePath(QStringLiteral("Game.zst"));
    const QByteArray nativePath = QFile::encodeName(path);
    const QByteArray nativeCopy = QFile::encodeName(dir.filePath(QStringLiteral(".Game.zst.copy")));
    writeFile(path, randomStateImage(42, StateSize));
    std::printf("State of %lld bytes in %s\n\n", qlonglong(StateSize), qPrintable(dir.path()));

    // Load: the editor's LoadState against open, pread of the party block, close.
    char block[PartyBlockSize];
    const Comparison load = compare(
        [&] {
            const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::pread(fd, block, sizeof block, PartyBlockPosition - 1) != sizeof block)
                fail("floor load");
            ::close(fd);
        },
        [&] {
            EditorState state;
            if (!LoadState(path, state).ok())
                fail("load");
        },
        60, 200);

    // Save: the editor's SaveState against reading the file, writing a copy,
    // syncing it and renaming it over the state.
    std::vector<char> whole(StateSize);
    EditorState state;
    if (!LoadState(path, state).ok())
        fail("load");
    const Comparison save = compare(
        [&] {
            const int in = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
            if (in < 0 || ::read(in, whole.data(), whole.size()) != qint64(whole.size()))
                fail("floor read");
            ::close(in);
            const int out = ::open(nativeCopy.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (out < 0 || ::write(out, whole.data(), whole.size()) != qint64(whole.size()) || ::fsync(out) < 0)
                fail("floor write");
            ::close(out);
            if (::rename(nativeCopy.constData(), nativePath.constData()) < 0)
                fail("floor rename");
        },
        [&] {
            state.Party(1).Str ^= 1;
            const FileResult result = SaveState(path, false, state);
            if (!result.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(result.message()));
                std::exit(2);
            }
        },
        25, 4);

    // A 1 GiB sparse state: time and the peak memory the save adds to the idle
    // program.
    constexpr qint64 HugeSize = qint64(1) << 30;
    const QString huge = dir.filePath(QStringLiteral("Huge.zst"));
    {
        QFile file(huge);
        if (!file.open(QIODevice::WriteOnly) || file.write(randomStateImage(7, GoldEnd)) != GoldEnd
            || !file.resize(HugeSize))
            fail("huge state");
    }
    EditorState hugeState;
    if (!LoadState(huge, hugeState).ok())
        fail("huge load");
    hugeState.Party(2).Level = 99;
    if (!ProcessMemory::resetPeak())
        fail("peak reset");
    const qint64 idle = ProcessMemory::residentBytes();
    const auto start = Clock::now();
    const FileResult hugeSaved = SaveState(huge, true, hugeState);
    const double hugeMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double hugeGrowthMiB = double(ProcessMemory::peakResidentBytes() - idle) / (1 << 20);
    if (!hugeSaved.ok())
        fail("huge save");

    std::printf("%-44s %8.2f us  (floor %.2f us)\n", "load, editor", load.editorMicroseconds, load.floorMicroseconds);
    std::printf("%-44s %8.2f us  (floor %.2f us)\n", "save, editor", save.editorMicroseconds, save.floorMicroseconds);
    std::printf("%-44s %8.2f ms\n", "save of a 1 GiB sparse state", hugeMilliseconds);
    std::printf("%-44s %8.2f MiB\n\n", "idle program, resident", double(idle) / (1 << 20));
    bool met = report("load / floor", load.ratio(), "x", LoadTarget);
    met = report("save / floor", save.ratio(), "x", SaveTarget) && met;
    met = report("1 GiB save, peak memory above idle", hugeGrowthMiB, " MiB", HugeSaveMemoryTargetMiB) && met;
    return met ? 0 : 1;
}
