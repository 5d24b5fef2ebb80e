// RetroArch's compressed states (savestate_file_compression, on by default): a
// 20-byte header, "#RZIPv", a version byte and "#", the chunk size (u32) and the
// whole uncompressed size (u64), both little-endian; then, to the end of the file,
// chunks of a u32 compressed length and one complete zlib stream each. Every chunk
// but the last inflates to exactly the chunk size.
//
// A save deflates again only the chunks whose bytes changed; the others keep
// their compressed bytes as they were.
#include "state/stateforms.h"
#include "state/zlibstreams.h"

#include <QtEndian>

#include <algorithm>

namespace Process {

namespace {

// Reads and rewrites RetroArch's chunked zlib wrapper around a state. unwrap checks the header,
// then walks the chunks in order, inflating each straight into one buffer of the declared total
// size and refusing any mismatch of lengths or counts. wrap keeps the first 12 header bytes,
// writes the new total, then emits each chunk again, reusing its old compressed bytes when the
// inside keeps its length and no changed run touches that chunk. wrap reads the chunk size and
// chunk lengths from outer, so outer must be a file that unwrap accepted.
constexpr char Magic[] = "#RZIPv";
constexpr qsizetype MagicSize = 6;
constexpr qsizetype HeaderSize = 20;
constexpr qsizetype ChunkLengthSize = 4;
constexpr char ReadVersion = 1;
constexpr int CompressionLevel = 6;

struct Header
{
    quint32 chunkSize;
    quint64 totalSize;
};

Header headerOf(QByteArrayView bytes)
{
    // Offsets 8 and 12 follow the six magic bytes, the version byte at 6 and the '#' at 7.
    return {qFromLittleEndian<quint32>(bytes.data() + 8), qFromLittleEndian<quint64>(bytes.data() + 12)};
}

QString versionName(int version)
{
    return version == 2 ? QStringLiteral("version 2 (Zstandard)") : QStringLiteral("version %1").arg(version);
}

class RetroArchCompression final : public StateForm
{
public:
    QString name() const override { return QStringLiteral("RetroArch compressed state"); }
    unsigned foundIn() const override { return unsigned(Place::File); }
    Place holds() const override { return Place::RetroArchCompression; }

    bool recognises(QByteArrayView head) const override
    {
        // The version byte is not checked here, so a file of another version is still recognised
        // and unwrap can say which version it is.
        return head.size() >= 8 && head.startsWith(QByteArrayView(Magic, MagicSize)) && head[7] == '#';
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize)
            return Inside::broken(QStringLiteral("its header is cut short"));
        if (bytes[6] != ReadVersion)
            return Inside::broken(QStringLiteral("it is compressed with %1, which this editor does not read")
                                      .arg(versionName(quint8(bytes[6]))));
        const Header header = headerOf(bytes);
        // Both sizes are bounded before the output buffer is allocated, so a forged header cannot
        // ask for a huge allocation.
        if (header.chunkSize == 0 || header.chunkSize > MaxStateBytes)
            return Inside::broken(QStringLiteral("its chunk size of %1 bytes cannot be right").arg(header.chunkSize));
        if (header.totalSize > quint64(MaxStateBytes))
            return Inside::broken(QStringLiteral("it claims to hold %1 bytes, far more than any save state")
                                      .arg(header.totalSize));

        QByteArray inside(qsizetype(header.totalSize), Qt::Uninitialized);
        qint64 produced = 0;
        qint64 at = HeaderSize;
        // chunk counts from 1 and serves only the messages; the loop ends when the chunks reach
        // the end of the file.
        for (int chunk = 1; at < size; ++chunk) {
            if (size - at < ChunkLengthSize)
                return Inside::broken(QStringLiteral("chunk %1 is cut short").arg(chunk));
            const quint32 length = qFromLittleEndian<quint32>(bytes.data() + at);
            at += ChunkLengthSize;
            if (length == 0 || length > size - at)
                return Inside::broken(QStringLiteral("chunk %1 runs past the end of the file").arg(chunk));
            // A further chunk after the total is reached would otherwise inflate into zero room.
            if (produced == qint64(header.totalSize))
                return Inside::broken(QStringLiteral("it holds more chunks than its size calls for"));
            // With a chunk size of 131072 and a total of 300000, the rooms are 131072, 131072 and
            // 37856. Inflating into at most room bytes keeps every chunk inside the buffer.
            const qint64 room = qMin<qint64>(header.chunkSize, qint64(header.totalSize) - produced);
            const ZlibStreams::Inflated inflated = ZlibStreams::inflateInto(
                bytes.sliced(at, length), ZlibStreams::Framing::Zlib, inside.data() + produced, room);
            if (!inflated.problem.isEmpty())
                return Inside::broken(QStringLiteral("chunk %1 is damaged: %2").arg(chunk).arg(inflated.problem));
            if (inflated.consumed != length)
                return Inside::broken(QStringLiteral("chunk %1 has bytes after its compressed data").arg(chunk));
            produced += inflated.produced;
            at += length;
            // at has already moved past this chunk, so at < size means more chunks follow.
            if (inflated.produced != room && at < size) // only the last chunk may be short
                return Inside::broken(QStringLiteral("chunk %1 holds fewer bytes than the chunk size").arg(chunk));
        }
        if (produced != qint64(header.totalSize))
            return Inside::broken(QStringLiteral("its chunks hold %1 bytes, but its header says %2")
                                      .arg(produced)
                                      .arg(header.totalSize));
        return Inside::madeOf(std::move(inside));
    }

    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        const Header header = headerOf(outer);
        const qint64 chunkSize = header.chunkSize;
        // A change of length turns off reuse for every chunk, because the old lengths in outer
        // then no longer line up with the new data.
        const bool sameLength = qint64(header.totalSize) == newInside.size();
        const auto untouched = [&](qint64 start, qint64 length) {
            return sameLength && std::none_of(changed.cbegin(), changed.cend(), [&](const ChangedBytes& run) {
                // This is a half-open overlap test: a run at offset 100 of length 10 touches the
                // chunk [0, 131072) and forces that chunk to be deflated again.
                return run.offset < start + length && start < run.offset + run.length;
            });
        };
        // This keeps the magic, the version, the '#' and the chunk size. Only the total is
        // rewritten.
        QByteArray result = outer.first(12).toByteArray();
        char total[8];
        qToLittleEndian<quint64>(quint64(newInside.size()), total);
        result.append(total, 8);
        result.reserve(outer.size() + 64);

        // at steps through the old chunks in step with start. This holds only while the lengths
        // match, which is also the only case in which at is read.
        qint64 at = HeaderSize; // where the old chunk stands in outer
        // An empty inside gives a result with the header alone and no chunks.
        for (qint64 start = 0; start < newInside.size(); start += chunkSize) {
            const qint64 length = qMin(chunkSize, newInside.size() - start);
            if (sameLength && at + ChunkLengthSize <= outer.size()) {
                const qint64 chunk = ChunkLengthSize + qFromLittleEndian<quint32>(outer.data() + at);
                if (untouched(start, length) && chunk <= outer.size() - at) {
                    result.append(outer.sliced(at, chunk));
                    at += chunk;
                    continue;
                }
                // A changed chunk still moves at past its old bytes, so the next old chunk stays
                // aligned with the next start.
                at += chunk;
            }
            const qsizetype lengthAt = result.size();
            // This reserves space for the length, which is filled in once the deflated size is
            // known.
            result.append(ChunkLengthSize, '\0');
            if (!ZlibStreams::deflateAppend(result, newInside.sliced(start, length), ZlibStreams::Framing::Zlib,
                                            CompressionLevel))
                return {};
            qToLittleEndian<quint32>(quint32(result.size() - lengthAt - ChunkLengthSize), result.data() + lengthAt);
        }
        return result;
    }
};

} // namespace

const StateForm& RetroArchCompressionForm()
{
    // This one instance is built on the first call and shared by every caller after it.
    static const RetroArchCompression form;
    return form;
}

} // namespace Process
