// Load and save of a state measured against plain POSIX calls doing the same work,
// run in alternating batches in one process so that the machine's noise falls on
// both; the same for compressed states against the compression library alone
// unpacking and packing their bytes again (RetroArch's zlib and Zstandard states,
// a Mednafen gzip state); a Zstandard state of three-byte chunks against its zlib
// twin; then the time and peak memory of saving a 1 GiB sparse
// state. Prints the figures and exits non-zero when a target is missed. Run it with
// scripts/bench.
#include "forms/statefile.h"
#include "tests/support/childprocess.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/mednafenstates.h"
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
#include <zstd.h>

using namespace SaveStates;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype StateSize = 270 * 1024;
constexpr double LoadTarget = 2.0;
constexpr double SaveTarget = 1.2;
constexpr double HugeSaveMemoryTargetMiB = 8;
constexpr double CompressedTarget = 1.5;
constexpr double CompressedMemoryTarget = 3.0; // times the uncompressed state
constexpr double TinyChunksTarget = 3.0;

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

// The library alone on a RetroArch compressed state: every chunk unpacked into one
// buffer, zlib for version 1, Zstandard for version 2.
QByteArray inflateChunks(const QByteArray& file)
{
    const bool zstandard = file[6] == 2;
    QByteArray inside(qsizetype(qFromLittleEndian<quint64>(file.data() + 12)), '\0');
    const quint32 chunkSize = qFromLittleEndian<quint32>(file.data() + 8);
    qsizetype produced = 0;
    for (qsizetype at = 20; at < file.size();) {
        const quint32 length = qFromLittleEndian<quint32>(file.data() + at);
        const qsizetype room = qMin<qsizetype>(chunkSize, inside.size() - produced);
        if (zstandard) {
            const size_t made = ZSTD_decompress(inside.data() + produced, size_t(room), file.data() + at + 4, length);
            if (ZSTD_isError(made))
                fail("floor decompress");
            produced += qsizetype(made);
        } else {
            uLongf made = uLongf(room);
            if (uncompress(reinterpret_cast<Bytef*>(inside.data() + produced), &made,
                           reinterpret_cast<const Bytef*>(file.data() + at + 4), length) != Z_OK)
                fail("floor inflate");
            produced += qsizetype(made);
        }
        at += 4 + length;
    }
    return inside;
}

// And every chunk packed again, as RetroArch does.
QByteArray deflateChunks(const QByteArray& header, const QByteArray& inside, quint32 chunkSize)
{
    const bool zstandard = header[6] == 2;
    QByteArray file = header;
    std::vector<char> buffer(std::max<size_t>(compressBound(chunkSize), ZSTD_compressBound(chunkSize)));
    for (qsizetype at = 0; at < inside.size(); at += chunkSize) {
        const size_t piece = size_t(qMin<qsizetype>(chunkSize, inside.size() - at));
        size_t length = buffer.size();
        if (zstandard) {
            length = ZSTD_compress(buffer.data(), buffer.size(), inside.data() + at, piece, 3);
            if (ZSTD_isError(length))
                fail("floor compress");
        } else {
            uLongf made = uLongf(buffer.size());
            if (compress2(reinterpret_cast<Bytef*>(buffer.data()), &made, reinterpret_cast<const Bytef*>(inside.data() + at),
                          uLong(piece), 6) != Z_OK)
                fail("floor deflate");
            length = made;
        }
        char size[4];
        qToLittleEndian(quint32(length), size);
        file.append(size, 4).append(buffer.data(), qsizetype(length));
    }
    return file;
}

// zlib alone on a gzip file: the whole stream inflated, and deflated again at
// level 6 with the same header.
QByteArray gunzipWhole(const QByteArray& file)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        fail("floor inflate");
    QByteArray out(qsizetype(qFromLittleEndian<quint32>(file.data() + file.size() - 4)), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
    stream.avail_in = uInt(file.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
        fail("floor inflate");
    inflateEnd(&stream);
    return out;
}

QByteArray gzipWhole(const QByteArray& inside)
{
    z_stream stream{};
    if (deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail("floor deflate");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(inside.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(inside.data()));
    stream.avail_in = uInt(inside.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        fail("floor deflate");
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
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

// What each timed save does: one attribute changed, and saved.
void saveAnEdit(const QString& path, EditorState& state)
{
    state.Party(1).Str ^= 1;
    const FileResult result = SaveState(path, false, state);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message()));
        std::exit(2);
    }
}

struct CompressedFigures
{
    Comparison load;
    Comparison save;
};

// Load and save of a compressed state (a member edited, the file rewritten in its
// form) against the library alone: unpack for a load; unpack, pack again and write
// by rename for a save.
CompressedFigures measureCompressed(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes,
                                    const std::function<QByteArray(const QByteArray&)>& unpack,
                                    const std::function<QByteArray(const QByteArray&, const QByteArray&)>& pack)
{
    const QString path = dir.filePath(name);
    const QByteArray native = QFile::encodeName(path);
    const QByteArray nativeCopy = QFile::encodeName(dir.filePath(QStringLiteral(".copy-") + name));
    writeFile(path, bytes);
    CompressedFigures figures;
    figures.load = compare(
        [&] { unpack(readWhole(native)); },
        [&] {
            EditorState loaded;
            if (!LoadState(path, loaded).ok())
                fail("compressed load");
        },
        40, 10);
    EditorState state;
    if (!LoadState(path, state).ok())
        fail("compressed load");
    figures.save = compare(
        [&] {
            const QByteArray file = readWhole(native);
            writeByRename(pack(file, unpack(file)), nativeCopy, native);
        },
        [&] { saveAnEdit(path, state); },
        25, 4);
    return figures;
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
    const QByteArray nativeFolder = QFile::encodeName(dir.path());
    writeFile(path, randomStateImage(42, StateSize));
    std::printf("State of %lld bytes in %s\n\n", qlonglong(StateSize), qPrintable(dir.path()));

    // Load: the editor's LoadState against open, pread of the party block and of
    // the gold, close.
    char block[PartyBlockSize];
    char gold[3];
    const Comparison load = compare(
        [&] {
            const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::pread(fd, block, sizeof block, Layout::ZsnesPartyAt) != sizeof block
                || ::pread(fd, gold, sizeof gold, Layout::ZsnesGoldAt) != sizeof gold)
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
    // syncing it, renaming it over the state and syncing the folder, which a save
    // that survives a power cut needs as much as the copy's own sync.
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
            const int folder = ::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0 || ::fsync(folder) < 0)
                fail("floor folder sync");
            ::close(folder);
        },
        [&] { saveAnEdit(path, state); },
        25, 4);

    // A RetroArch state of the bsnes-mercury core, compressed as RetroArch does by
    // default. Its memory is measured in a process of its own: one load and save
    // first brings in the code they run, then the peak of a second one is taken.
    const QString compressedPath = dir.filePath(QStringLiteral("Game.state"));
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
    const auto repackChunks = [](const QByteArray& file, const QByteArray& inside) {
        return deflateChunks(file.left(20), inside, 128 * 1024);
    };
    const CompressedFigures zlibState = measureCompressed(
        dir, QStringLiteral("Game.state"), EmulatorStates::retroArchCompressed(container, 128 * 1024, 6), inflateChunks,
        repackChunks);
    const CompressedFigures zstdState = measureCompressed(
        dir, QStringLiteral("Game.state1"),
        EmulatorStates::retroArchCompressed(container, 128 * 1024, 3, EmulatorStates::Rzip::Codec::Zstandard),
        inflateChunks, repackChunks);
    // A Mednafen state of the snes_faust module with a slot's preview, gzipped as
    // Mednafen does.
    const QByteArray mednafen = MednafenStates::state(MednafenStates::Module::SnesFaust,
                                                      stateLike(7, EmulatorStates::WorkRamSize), 256, 224, 7);
    const CompressedFigures gzipState = measureCompressed(
        dir, QStringLiteral("Game.mc0"), MednafenStates::gzipped(mednafen), gunzipWhole,
        [](const QByteArray&, const QByteArray& inside) { return gzipWhole(inside); });

    // Hostile but valid: a RetroArch state of the accuracy profile compressed in
    // chunks of three bytes, a Zstandard frame each, against its zlib twin. Opening
    // a frame must cost about what inflating a zlib stream does, not a new
    // decompressor each.
    constexpr quint32 TinyChunk = 3;
    const QByteArray accuracy = EmulatorStates::retroArchContainer({{"MEM ", EmulatorStates::bsnesMercuryState(
        stateLike(8, EmulatorStates::WorkRamSize), EmulatorStates::Profile::Accuracy, 8192, 8)}});
    const QString tinyZstandard = dir.filePath(QStringLiteral("Tiny.state1"));
    const QString tinyZlib = dir.filePath(QStringLiteral("Tiny.state"));
    writeFile(tinyZstandard, EmulatorStates::retroArchCompressed(accuracy, TinyChunk, 3,
                                                                 EmulatorStates::Rzip::Codec::Zstandard));
    writeFile(tinyZlib, EmulatorStates::retroArchCompressed(accuracy, TinyChunk, 6));
    const auto loadOnce = [](const QString& path) {
        return [path] {
            EditorState loaded;
            if (!LoadState(path, loaded).ok())
                fail("load of three-byte chunks");
        };
    };
    const Comparison tinyChunks = compare(loadOnce(tinyZlib), loadOnce(tinyZstandard), 7, 1);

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
    const struct
    {
        const char* name;
        const char* library;
        const CompressedFigures* figures;
    } compressed[] = {{"RetroArch zlib", "zlib", &zlibState},
                      {"RetroArch Zstandard", "zstd", &zstdState},
                      {"Mednafen gzip", "zlib", &gzipState}};
    for (const auto& [name, library, figures] : compressed) {
        std::printf("%-44s %8.2f us  (floor %.2f us)\n", qPrintable(QStringLiteral("%1 load, editor").arg(QLatin1StringView(name))),
                    figures->load.editorMicroseconds, figures->load.floorMicroseconds);
        std::printf("%-44s %8.2f us  (floor %.2f us)\n", qPrintable(QStringLiteral("%1 save, editor").arg(QLatin1StringView(name))),
                    figures->save.editorMicroseconds, figures->save.floorMicroseconds);
    }
    std::printf("%-44s %8.2f us  (zlib %.2f us, %lld chunks)\n", "Zstandard in 3-byte chunks load, editor",
                tinyChunks.editorMicroseconds, tinyChunks.floorMicroseconds,
                qlonglong((accuracy.size() + TinyChunk - 1) / TinyChunk));
    std::printf("%-44s %8.2f ms\n", "save of a 1 GiB sparse state", hugeMilliseconds);
    std::printf("%-44s %8.2f MiB\n\n", "idle program, resident", double(idle) / (1 << 20));
    bool met = report("load / floor", load.ratio(), "x", LoadTarget);
    met = report("save / floor", save.ratio(), "x", SaveTarget) && met;
    for (const auto& [name, library, figures] : compressed) {
        met = report(qPrintable(QStringLiteral("%1 load / %2 floor").arg(QLatin1StringView(name), QLatin1StringView(library))),
                     figures->load.ratio(), "x", CompressedTarget)
            && met;
        met = report(qPrintable(QStringLiteral("%1 save / %2 floor").arg(QLatin1StringView(name), QLatin1StringView(library))),
                     figures->save.ratio(), "x", CompressedTarget)
            && met;
    }
    met = report("Zstandard in 3-byte chunks / zlib twin", tinyChunks.ratio(), "x", TinyChunksTarget) && met;
    met = report("compressed load and save, peak memory", compressedGrowth, "x state", CompressedMemoryTarget) && met;
    met = report("1 GiB save, peak memory above idle", hugeGrowthMiB, " MiB", HugeSaveMemoryTargetMiB) && met;
    return met ? 0 : 1;
}
