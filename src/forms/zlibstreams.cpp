// Deflate streams through zlib, always into bounded room.
#include "forms/zlibstreams.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace ZlibStreams {

namespace {

// zlib counts in 32-bit units; states are far smaller, so one call does.
constexpr qint64 MaxPiece = std::numeric_limits<uInt>::max();

int windowBits(Framing framing)
{
    return framing == Framing::Zlib ? MAX_WBITS : -MAX_WBITS;
}

// An inflate stream that is always ended, however the caller leaves.
class Inflater
{
public:
    explicit Inflater(Framing framing)
    {
        if (inflateInit2(&m_stream, windowBits(framing)) != Z_OK)
            throw std::bad_alloc(); // zlib fails to start only for want of memory
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream& stream() { return m_stream; }

    // Inflates what input remains into the room given; zlib's status.
    int step()
    {
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status == Z_MEM_ERROR)
            throw std::bad_alloc();
        return status;
    }

private:
    z_stream m_stream{};
};

Inflated finished(Inflater& inflater, Outcome outcome, qint64 produced)
{
    Inflated result;
    result.outcome = outcome;
    result.produced = produced;
    result.consumed = qint64(inflater.stream().total_in);
    return result;
}

// Inflates until the stream ends, the input runs out or the room does. When the
// room is full, grow() may give more (and returns false when it cannot); then one
// byte more tells a stream that ends right there from one that holds more.
template<typename Grow>
Inflated inflateWith(Inflater& inflater, Grow grow)
{
    z_stream& stream = inflater.stream();
    Bytef probe = 0;
    bool probing = false;
    for (;;) {
        const int status = inflater.step();
        const qint64 produced = qint64(stream.total_out) - (probing ? 1 - qint64(stream.avail_out) : 0);
        if (status == Z_STREAM_END && !(probing && stream.avail_out == 0))
            return finished(inflater, Outcome::Complete, produced);
        if (status != Z_OK && status != Z_BUF_ERROR && status != Z_STREAM_END)
            return finished(inflater, Outcome::Damaged, produced);
        if (stream.avail_out == 0) {
            if (probing)
                return finished(inflater, Outcome::TooLarge, produced);
            if (!grow()) {
                probing = true;
                stream.next_out = &probe;
                stream.avail_out = 1;
            }
            continue;
        }
        if (stream.avail_in == 0)
            return finished(inflater, Outcome::CutShort, produced);
    }
}

void setInput(z_stream& stream, QByteArrayView input)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
}

} // namespace

Inflated inflateInto(QByteArrayView input, Framing framing, char* out, qint64 capacity)
{
    if (input.size() > MaxPiece || capacity > MaxPiece)
        return {Outcome::TooLarge, 0, 0};
    Inflater inflater(framing);
    z_stream& stream = inflater.stream();
    setInput(stream, input);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = uInt(capacity);
    return inflateWith(inflater, [] { return false; });
}

Inflated inflateBounded(QByteArrayView input, Framing framing, QByteArray& out, qint64 sizeHint, qint64 maxSize)
{
    if (input.size() > MaxPiece || maxSize > MaxPiece)
        return {Outcome::TooLarge, 0, 0};
    Inflater inflater(framing);
    z_stream& stream = inflater.stream();
    setInput(stream, input);
    out = QByteArray(qsizetype(std::clamp<qint64>(sizeHint, 1, maxSize)), Qt::Uninitialized);
    const auto giveRoom = [&] {
        const qint64 done = qint64(stream.total_out);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = uInt(out.size() - done);
    };
    giveRoom();
    const Inflated result = inflateWith(inflater, [&] {
        if (out.size() >= maxSize)
            return false;
        out.resize(qsizetype(std::min<qint64>(maxSize, qint64(out.size()) * 2)));
        giveRoom();
        return true;
    });
    out.truncate(qsizetype(result.produced));
    if (result.complete())
        out.squeeze();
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
    output.resize(start + qsizetype(deflateBound(&stream, uLong(input.size()))));
    setInput(stream, input);
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + start);
    stream.avail_out = uInt(output.size() - start);
    const int status = ::deflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    deflateEnd(&stream);
    output.truncate(status == Z_STREAM_END ? start + produced : start);
    return status == Z_STREAM_END;
}

quint32 crc32(QByteArrayView bytes)
{
    return quint32(::crc32_z(::crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), z_size_t(bytes.size())));
}

} // namespace ZlibStreams
