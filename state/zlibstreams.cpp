/*
 * Wraps zlib for one-shot, in-memory work on whole buffers: decompressing into a buffer the caller
 * supplies, compressing onto the end of a QByteArray, and computing CRC-32. inflateInto makes a
 * single inflate call with Z_FINISH and reports how many bytes it produced and consumed, or a
 * problem text saying why it stopped. deflateAppend grows the output by zlib's worst-case bound,
 * compresses into that room, then trims back. Framing chooses between zlib-wrapped and raw deflate
 * data through the sign of the window bits, and zlib's out-of-memory results are thrown as
 * std::bad_alloc rather than reported as problems.
 */
#include "state/zlibstreams.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace ZlibStreams {

namespace {

// zlib counts in 32-bit units; states are far smaller, so one call does.
constexpr qint64 MaxPiece = std::numeric_limits<uInt>::max();

// A positive MAX_WBITS makes zlib expect or write its header and Adler-32 trailer; the negative
// value selects raw deflate with neither, both with the largest window.
int windowBits(Framing framing)
{
    return framing == Framing::Zlib ? MAX_WBITS : -MAX_WBITS;
}

} // namespace

Inflated inflateInto(QByteArrayView input, Framing framing, char* out, qint64 capacity)
{
    Inflated result;
    // avail_in and avail_out are uInt, so the casts below would cut larger sizes; they are refused
    // before zlib is touched.
    if (input.size() > MaxPiece || capacity > MaxPiece) {
        result.problem = QStringLiteral("a compressed part is too large");
        return result;
    }
    z_stream stream{};
    // With no message from zlib, a failed init is treated as a failed allocation and thrown;
    // otherwise zlib's message becomes the problem.
    if (inflateInit2(&stream, windowBits(framing)) != Z_OK) {
        if (stream.msg == nullptr)
            throw std::bad_alloc();
        result.problem = QString::fromLatin1(stream.msg);
        return result;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = uInt(capacity);
    // There is one call and no loop, so the whole output must fit in capacity for Z_STREAM_END to
    // come back.
    const int status = inflate(&stream, Z_FINISH);
    // The counts are taken before the status is examined, so a failed inflate still reports how
    // far it got.
    result.produced = qint64(stream.total_out);
    result.consumed = qint64(stream.total_in);
    switch (status) {
    case Z_STREAM_END:
        break;
    case Z_MEM_ERROR:
        // zlib's stream state is freed before the throw leaves the function.
        inflateEnd(&stream);
        throw std::bad_alloc();
    // Under Z_FINISH this means no progress was possible: a full output buffer means the data
    // decodes to more than capacity, any other case means the input ended before the stream's end.
    case Z_BUF_ERROR:
        result.problem = stream.avail_out == 0 ? QStringLiteral("its compressed data holds more than it says")
                                               : QStringLiteral("its compressed data ends too early");
        break;
    default:
        result.problem = QStringLiteral("its compressed data is damaged (%1)")
                             .arg(stream.msg ? QString::fromLatin1(stream.msg) : QStringLiteral("zlib error %1").arg(status));
        break;
    }
    inflateEnd(&stream);
    return result;
}

bool deflateAppend(QByteArray& output, QByteArrayView input, Framing framing, int level)
{
    if (input.size() > MaxPiece)
        return false;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits(framing), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const qsizetype start = output.size();
    // deflateBound is the worst case for this input length, which lets one Z_FINISH call complete;
    // with 10 bytes already in output and a bound of 100, output grows to 110.
    output.resize(start + qsizetype(deflateBound(&stream, uLong(input.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + start);
    stream.avail_out = uInt(output.size() - start);
    const int status = ::deflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    deflateEnd(&stream);
    // On success only the produced bytes stay after start; on failure everything appended is
    // dropped, leaving output's earlier contents as they were.
    output.truncate(status == Z_STREAM_END ? start + produced : start);
    return status == Z_STREAM_END;
}

quint32 crc32(QByteArrayView bytes)
{
    // crc32(0, nullptr, 0) yields the initial CRC value; crc32_z takes a z_size_t length, so the
    // size is not limited to 32 bits.
    return quint32(::crc32_z(::crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), z_size_t(bytes.size())));
}

} // namespace ZlibStreams
