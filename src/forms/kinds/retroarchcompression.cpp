// RetroArch's compressed states (savestate_file_compression, on by default): a
// 20-byte header, "#RZIPv", a version byte and "#", the chunk size (u32) and the
// whole uncompressed size (u64), both little-endian; then, to the end of the file,
// chunks of a u32 compressed length and one complete stream each. Every chunk but
// the last holds exactly the chunk size. Version 1 deflates each chunk as a zlib
// stream; version 2, RetroArch's newer default where it is built with Zstandard,
// makes each one Zstandard frame. RetroArch before version 2 existed cannot read
// it, so a save keeps the version the file has.
//
// A save compresses again only the chunks whose bytes changed; the others keep
// their compressed bytes as they were.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "forms/zlibstreams.h"
#include "forms/zstdframes.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RetroArchCompression)
};

constexpr char Magic[] = "#RZIPv";
constexpr qsizetype MagicSize = 6;
constexpr qsizetype VersionAt = 6;
constexpr qsizetype HeaderSize = 20;
constexpr qsizetype ChunkLengthSize = 4;

enum class Codec : char { Deflate = 1, Zstandard = 2 };
constexpr int DeflateLevel = 6;
constexpr int ZstandardLevel = 3; // RetroArch's own

struct Header
{
    quint32 chunkSize;
    quint64 totalSize;
};

Header headerOf(QByteArrayView bytes)
{
    return {qFromLittleEndian<quint32>(bytes.data() + 8), qFromLittleEndian<quint64>(bytes.data() + 12)};
}

// Why a chunk could not be decompressed, as a pattern with the chunk's number for
// %1; empty when it was.
// zstd is the file's one decompressor for version 2, null for version 1.
QString chunkProblem(ZstdFrames::Decompressor* zstd, QByteArrayView chunk, char* out, qint64 room, qint64& produced)
{
    const QString cutShort = Text::tr("chunk %1 is cut short");
    const QString trailing = Text::tr("chunk %1 has bytes after its compressed data");
    const QString tooLarge = Text::tr("chunk %1 holds more than the size its header gives");
    const QString damaged = Text::tr("chunk %1 is damaged");
    if (!zstd) {
        const ZlibStreams::Inflated inflated = ZlibStreams::inflateInto(chunk, ZlibStreams::Framing::Zlib, out, room);
        produced = inflated.produced;
        switch (inflated.outcome) {
        case ZlibStreams::Outcome::Complete: return inflated.consumed == chunk.size() ? QString() : trailing;
        case ZlibStreams::Outcome::CutShort: return cutShort;
        case ZlibStreams::Outcome::TooLarge: return tooLarge;
        case ZlibStreams::Outcome::Damaged: return damaged;
        }
    }
    const ZstdFrames::Decompressed frame = zstd->decompressInto(chunk, out, room);
    produced = frame.produced;
    switch (frame.outcome) {
    case ZstdFrames::Outcome::Complete: return {};
    case ZstdFrames::Outcome::CutShort: return cutShort;
    case ZstdFrames::Outcome::TrailingBytes: return trailing;
    case ZstdFrames::Outcome::TooLarge: return tooLarge;
    case ZstdFrames::Outcome::NoContentSize: return Text::tr("chunk %1 does not record how much it holds");
    case ZstdFrames::Outcome::NeedsDictionary:
        return Text::tr("chunk %1 needs a Zstandard dictionary, which RetroArch never uses");
    case ZstdFrames::Outcome::WindowTooLarge: return Text::tr("chunk %1 asks for more memory than RetroArch allows");
    case ZstdFrames::Outcome::NotAFrame: return Text::tr("chunk %1 is not a Zstandard frame");
    case ZstdFrames::Outcome::Damaged: return damaged;
    }
    return damaged;
}

bool compressChunk(Codec codec, QByteArray& output, QByteArrayView chunk)
{
    if (codec == Codec::Deflate)
        return ZlibStreams::deflateAppend(output, chunk, ZlibStreams::Framing::Zlib, DeflateLevel);
    return ZstdFrames::compressAppend(output, chunk, ZstandardLevel);
}

class RetroArchCompression final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(RetroArchCompression)

public:
    QString name() const override { return tr("RetroArch compressed state"); }
    unsigned foundIn() const override { return unsigned(Place::File); }
    Place holds() const override { return Place::RetroArchCompression; }

    bool recognises(QByteArrayView head) const override
    {
        return head.size() >= 8 && head.startsWith(QByteArrayView(Magic, MagicSize)) && head[7] == '#';
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize)
            return InsideProblem{tr("it is cut short within its header")};
        const quint8 version = quint8(bytes[VersionAt]);
        if (version != quint8(Codec::Deflate) && version != quint8(Codec::Zstandard))
            return InsideProblem{
                tr("it is compressed with version %1, which this editor does not read").arg(version)};
        const Codec codec = Codec(version);
        const Header header = headerOf(bytes);
        if (header.chunkSize == 0 || header.chunkSize > MaxStateBytes)
            return InsideProblem{tr("its chunk size of %1 bytes cannot be right").arg(header.chunkSize)};
        if (header.totalSize > quint64(MaxStateBytes))
            return InsideProblem{tr("its header gives a size of %1 bytes, far more than any save state")
                                     .arg(header.totalSize)};

        QByteArray inside(qsizetype(header.totalSize), Qt::Uninitialized);
        std::optional<ZstdFrames::Decompressor> zstd;
        if (codec == Codec::Zstandard)
            zstd.emplace();
        qint64 produced = 0;
        qint64 at = HeaderSize;
        for (int chunk = 1; at < size; ++chunk) {
            if (produced == qint64(header.totalSize))
                return InsideProblem{tr("more bytes follow the chunks that its header calls for")};
            if (size - at < ChunkLengthSize)
                return InsideProblem{tr("it is cut short at chunk %1").arg(chunk)};
            const quint32 length = qFromLittleEndian<quint32>(bytes.data() + at);
            at += ChunkLengthSize;
            if (length == 0)
                return InsideProblem{tr("chunk %1 is empty").arg(chunk)};
            if (length > size - at)
                return InsideProblem{tr("it is cut short: chunk %1 runs past the end of the file").arg(chunk)};
            const qint64 room = qMin<qint64>(header.chunkSize, qint64(header.totalSize) - produced);
            qint64 made = 0;
            if (const QString problem = chunkProblem(zstd ? &*zstd : nullptr, bytes.sliced(at, length), inside.data() + produced, room, made);
                !problem.isEmpty())
                return InsideProblem{problem.arg(chunk)};
            produced += made;
            at += length;
            if (made != room && at < size) // only the last chunk may be short
                return InsideProblem{tr("chunk %1 holds fewer bytes than the chunk size").arg(chunk)};
        }
        if (produced != qint64(header.totalSize))
            return InsideProblem{tr("it is cut short: its chunks hold %1 of the %2 bytes its header gives")
                                     .arg(produced)
                                     .arg(header.totalSize)};
        return MadeInside{std::move(inside),
                          codec == Codec::Zstandard ? tr("Zstandard") : QString()};
    }

    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        const Codec codec = Codec(outer[VersionAt]);
        const Header header = headerOf(outer);
        const qint64 chunkSize = header.chunkSize;
        const bool sameLength = qint64(header.totalSize) == newInside.size();
        const auto untouched = [&](qint64 start, qint64 length) {
            return sameLength && std::none_of(changed.cbegin(), changed.cend(), [&](const ChangedBytes& run) {
                return run.offset < start + length && start < run.offset + run.length;
            });
        };
        QByteArray result = outer.first(12).toByteArray();
        char total[8];
        qToLittleEndian<quint64>(quint64(newInside.size()), total);
        result.append(total, 8);
        result.reserve(outer.size() + 64);

        qint64 at = HeaderSize; // where the old chunk stands in outer
        for (qint64 start = 0; start < newInside.size(); start += chunkSize) {
            const qint64 length = qMin(chunkSize, newInside.size() - start);
            if (sameLength && at + ChunkLengthSize <= outer.size()) {
                const qint64 chunk = ChunkLengthSize + qFromLittleEndian<quint32>(outer.data() + at);
                if (untouched(start, length) && chunk <= outer.size() - at) {
                    result.append(outer.sliced(at, chunk));
                    at += chunk;
                    continue;
                }
                at += chunk;
            }
            const qsizetype lengthAt = result.size();
            result.append(ChunkLengthSize, '\0');
            if (!compressChunk(codec, result, newInside.sliced(start, length)))
                return {};
            qToLittleEndian<quint32>(quint32(result.size() - lengthAt - ChunkLengthSize), result.data() + lengthAt);
        }
        return result;
    }
};

} // namespace

const StateForm& RetroArchCompressionForm()
{
    static const RetroArchCompression form;
    return form;
}

} // namespace SaveStates
