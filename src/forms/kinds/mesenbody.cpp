// The compressed body of Mesen's states (see mesenbody.h): two u32 sizes, then the
// stream, which is read only into the room its inflated size gives.
#include "forms/kinds/mesenbody.h"

#include "forms/zlibstreams.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace SaveStates::MesenBody {

namespace {

// The words a player reads, in Mesen 2's context for translators: the texts are
// the same for both emulators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MesenState)
};

// Two little-endian u32 fields, the inflated size and then the compressed size, come before the
// stream.
constexpr qint64 SizesSize = 8;

// The zlib level a stream was made with, from the hint in its header.
int levelOf(QByteArrayView stream)
{
    // The hint is the top two bits of the zlib header's second byte. For example, 0x78 0x9C gives
    // 2, so level 6, and 0x78 0xDA gives 3, so level 9. A stream shorter than two bytes also falls
    // back to 6.
    switch (stream.size() >= 2 ? quint8(stream[1]) >> 6 : 2) {
    case 0: return 1;
    case 1: return 5;
    case 3: return 9;
    default: return 6;
    }
}

bool allZero(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

} // namespace

Inside inflate(QByteArrayView bytes, qint64 sizesAt, AfterStream after, const QString& detail)
{
    const qint64 size = bytes.size();
    const qint64 streamAt = sizesAt + SizesSize;
    if (size < streamAt)
        return InsideProblem{Text::tr("it is cut short within its header")};
    const quint32 inflatedSize = qFromLittleEndian<quint32>(bytes.data() + sizesAt);
    const quint32 compressedSize = qFromLittleEndian<quint32>(bytes.data() + sizesAt + 4);
    // The announced size is capped before it is used to allocate the buffer below.
    if (inflatedSize > MaxStateBytes)
        return InsideProblem{
            Text::tr("its header gives a size of %1 bytes, far more than any save state").arg(inflatedSize)};
    // The compressed size is compared with what remains, so no sum can overflow. The remainder is
    // never negative, because the check above ensures it.
    if (compressedSize > size - streamAt)
        return InsideProblem{Text::tr("it is cut short: its compressed data ends before its header says")};
    const QByteArrayView rest = bytes.sliced(streamAt + compressedSize);
    // With Nothing, the stream must end the bytes exactly. With Zeros, only zero padding may
    // follow it.
    if (after == AfterStream::Nothing ? !rest.isEmpty() : !allZero(rest))
        return InsideProblem{Text::tr("more bytes follow the end of its compressed data")};
    // The buffer holds exactly the announced size, so a stream that would produce more is reported
    // as TooLarge instead of being written past the end.
    QByteArray inside(qsizetype(inflatedSize), Qt::Uninitialized);
    const ZlibStreams::Inflated inflated = ZlibStreams::inflateInto(
        bytes.sliced(streamAt, compressedSize), ZlibStreams::Framing::Zlib, inside.data(), inflatedSize);
    switch (inflated.outcome) {
    case ZlibStreams::Outcome::Complete:
        break;
    case ZlibStreams::Outcome::CutShort:
        return InsideProblem{Text::tr("its compressed data stops before its end, so it is damaged")};
    case ZlibStreams::Outcome::TooLarge:
        return InsideProblem{Text::tr("its compressed data holds more than the size its header gives")};
    case ZlibStreams::Outcome::Damaged:
        return InsideProblem{Text::tr("its compressed data is damaged")};
    }
    // This catches a stream that finishes before its recorded compressed size, leaving bytes
    // inside that size unused.
    if (inflated.consumed != compressedSize)
        return InsideProblem{Text::tr("more bytes follow the end of its compressed data")};
    if (inflated.produced != inflatedSize)
        return InsideProblem{Text::tr("its compressed data holds less than the size its header gives")};
    return MadeInside{std::move(inside), detail};
}

QByteArray deflate(QByteArrayView outer, qint64 sizesAt, QByteArrayView newInside, AfterStream after)
{
    const qint64 streamAt = sizesAt + SizesSize;
    // The old compressed size is read without a check, so outer must be bytes that inflate
    // accepted.
    const QByteArrayView oldStream =
        outer.sliced(streamAt, qFromLittleEndian<quint32>(outer.data() + sizesAt + 4));
    // The old sizes are copied along with the prefix and overwritten once the new stream's length
    // is known.
    QByteArray result = outer.first(streamAt).toByteArray();
    result.reserve(outer.size() + 64);
    if (!ZlibStreams::deflateAppend(result, newInside, ZlibStreams::Framing::Zlib, levelOf(oldStream)))
        return {};
    qToLittleEndian<quint32>(quint32(newInside.size()), result.data() + sizesAt);
    qToLittleEndian<quint32>(quint32(result.size() - streamAt), result.data() + sizesAt + 4);
    // Padding happens only when the new stream is shorter than the old one. A longer stream makes
    // the result longer than outer.
    if (after == AfterStream::Zeros && result.size() < outer.size())
        result.append(outer.size() - result.size(), '\0');
    return result;
}

} // namespace SaveStates::MesenBody
