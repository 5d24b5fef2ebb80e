// Load and save of a state measured against plain POSIX calls doing the same work,
// run in alternating batches in one process so that the machine's noise falls on
// both; the same for a compressed RetroArch state against zlib alone inflating and
// deflating its bytes; then the time and peak memory of saving a 1 GiB sparse
// state. Prints the figures and exits non-zero when a target is missed. Run it with
// scripts/bench.
#include "state/statefile.h"
#include "state/stateformat.h"
#include "tests/support/childprocess.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/processmemory.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

using namespace Process;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype StateSize = 270 * 1024;
constexpr double LoadTarget = 2.0;
constexpr double SaveTarget = 1.2;
constexpr double HugeSaveMemoryTargetMiB = 8;
constexpr double CompressedTarget = 1.5;
constexpr double CompressedMemoryTarget = 3.0; // times the uncompressed state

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

// Bytes that compress about as well as a real state: mostly zeros and runs.
QByteArray stateLike(quint32 seed, qsizetype size)
{
    QByteArray bytes = randomBytes(seed, size);
    for (char& byte : bytes)
        if (quint8(byte) >= 48)
            byte = char(quint8(byte) & 0x03);
    return bytes;
}

QByteArray readWhole(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        fail("read");
    return file.readAll();
}

// zlib alone on a RetroArch compressed state: every chunk inflated into one buffer.
QByteArray inflateChunks(const QByteArray& file)
{
    QByteArray inside(qsizetype(qFromLittleEndian<quint64>(file.data() + 12)), '\0');
    const quint32 chunkSize = qFromLittleEndian<quint32>(file.data() + 8);
    qsizetype produced = 0;
    for (qsizetype at = 20; at < file.size();) {
        const quint32 length = qFromLittleEndian<quint32>(file.data() + at);
        uLongf room = qMin<uLongf>(chunkSize, uLongf(inside.size() - produced));
        if (uncompress(reinterpret_cast<Bytef*>(inside.data() + produced), &room,
                       reinterpret_cast<const Bytef*>(file.data() + at + 4), length) != Z_OK)
            fail("floor inflate");
        produced += qsizetype(room);
        at += 4 + length;
    }
    return inside;
}

// And every chunk deflated again.
QByteArray deflateChunks(const QByteArray& header, const QByteArray& inside, quint32 chunkSize)
{
    QByteArray file = header;
    std::vector<Bytef> buffer(compressBound(chunkSize));
    for (qsizetype at = 0; at < inside.size(); at += chunkSize) {
        uLongf length = uLongf(buffer.size());
        if (compress2(buffer.data(), &length, reinterpret_cast<const Bytef*>(inside.data() + at),
                      uLong(qMin<qsizetype>(chunkSize, inside.size() - at)), 6) != Z_OK)
            fail("floor deflate");
        char size[4];
        qToLittleEndian(quint32(length), size);
        file.append(size, 4).append(reinterpret_cast<const char*>(buffer.data()), qsizetype(length));
    }
    return file;
}

void writeByRename(const QByteArray& bytes, const QByteArray& copy, const QByteArray& path)
{
    const int out = ::open(copy.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || ::write(out, bytes.data(), bytes.size()) != bytes.size() || ::fsync(out) < 0)
        fail("floor write");
    ::close(out);
    if (::rename(copy.constData(), path.constData()) < 0)
        fail("floor rename");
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

    // A RetroArch state of the bsnes-mercury core, compressed as RetroArch does by
    // default. Its memory is measured in a process of its own: one load and save
    // first brings in the code they run, then the peak of a second one is taken.
    const QString compressedPath = dir.filePath(QStringLiteral("Game.state"));
    const QByteArray nativeCompressed = QFile::encodeName(compressedPath);
    const QByteArray nativeCompressedCopy = QFile::encodeName(dir.filePath(QStringLiteral(".Game.state.copy")));
    const QByteArray core = EmulatorStates::bsnesMercuryState(stateLike(5, EmulatorStates::WorkRamSize),
                                                              EmulatorStates::Profile::Balanced, 8192, 5);
    QByteArray coreLike = stateLike(6, core.size());
    coreLike.replace(0, 600, core.left(600)); // a real header: signature, version, profile
    const QByteArray container = EmulatorStates::retroArchContainer({{"MEM ", coreLike}});
    writeFile(compressedPath, EmulatorStates::retroArchCompressed(container, 128 * 1024, 6));
    // The child answers with the growth as text: its output would not be flushed.
    const QString measured = ChildProcess::run([&] {
        const auto loadAndSave = [&] {
            EditorState compressedState;
            if (!LoadState(compressedPath, compressedState).ok())
                return false;
            compressedState.Party(1).Str ^= 1;
            return SaveState(compressedPath, true, compressedState).ok();
        };
        if (!loadAndSave())
            return QStringLiteral("compressed load and save");
        if (!ProcessMemory::resetPeak())
            return QStringLiteral("peak reset");
        const qint64 before = ProcessMemory::residentBytes();
        if (!loadAndSave())
            return QStringLiteral("compressed load and save");
        return QString::number(double(ProcessMemory::peakResidentBytes() - before) / double(container.size()));
    });
    bool measuredOk = false;
    const double compressedGrowth = measured.toDouble(&measuredOk);
    if (!measuredOk)
        fail(qPrintable(measured));
    writeFile(compressedPath, EmulatorStates::retroArchCompressed(container, 128 * 1024, 6));

    const Comparison compressedLoad = compare(
        [&] { inflateChunks(readWhole(nativeCompressed)); },
        [&] {
            EditorState loaded;
            if (!LoadState(compressedPath, loaded).ok())
                fail("compressed load");
        },
        40, 10);
    EditorState compressedState;
    if (!LoadState(compressedPath, compressedState).ok())
        fail("compressed load");
    const Comparison compressedSave = compare(
        [&] {
            const QByteArray file = readWhole(nativeCompressed);
            const QByteArray inside = inflateChunks(file);
            writeByRename(deflateChunks(file.left(20), inside, 128 * 1024), nativeCompressedCopy, nativeCompressed);
        },
        [&] {
            compressedState.Party(1).Str ^= 1;
            const FileResult result = SaveState(compressedPath, false, compressedState);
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
    std::printf("%-44s %8.2f us  (floor %.2f us)\n", "compressed load, editor", compressedLoad.editorMicroseconds,
                compressedLoad.floorMicroseconds);
    std::printf("%-44s %8.2f us  (floor %.2f us)\n", "compressed save, editor", compressedSave.editorMicroseconds,
                compressedSave.floorMicroseconds);
    std::printf("%-44s %8.2f ms\n", "save of a 1 GiB sparse state", hugeMilliseconds);
    std::printf("%-44s %8.2f MiB\n\n", "idle program, resident", double(idle) / (1 << 20));
    bool met = report("load / floor", load.ratio(), "x", LoadTarget);
    met = report("save / floor", save.ratio(), "x", SaveTarget) && met;
    met = report("compressed load / zlib floor", compressedLoad.ratio(), "x", CompressedTarget) && met;
    met = report("compressed save / zlib floor", compressedSave.ratio(), "x", CompressedTarget) && met;
    met = report("compressed load and save, peak memory", compressedGrowth, "x state", CompressedMemoryTarget) && met;
    met = report("1 GiB save, peak memory above idle", hugeGrowthMiB, " MiB", HugeSaveMemoryTargetMiB) && met;
    return met ? 0 : 1;
}
