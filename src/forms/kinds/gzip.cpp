// gzip streams (RFC 1952), in which Snes9x keeps its snapshots (Game.000 to
// Game.009) and Mednafen its states: a header, one deflate stream, its CRC-32 and
// length. A save keeps the header as it was (name, time, flags) and deflates the
// edited state again, at the level the header hints at.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "forms/zlibstreams.h"

#include <QCoreApplication>
#include <QtEndian>

namespace SaveStates {

namespace {

constexpr qsizetype FixedHeaderSize = 10;
constexpr qsizetype TrailerSize = 8;
enum Flag : quint8 { Text = 1, HeaderCrc = 2, Extra = 4, Name = 8, Comment = 16, Reserved = 0xE0 };

// The header's length, or -1 when it is cut short or not one this editor knows.
qsizetype headerLength(QByteArrayView bytes)
{
    if (bytes.size() < FixedHeaderSize)
        return -1;
    const quint8 flags = quint8(bytes[3]);
    if (flags & Reserved)
        return -1;
    qsizetype at = FixedHeaderSize;
    if (flags & Extra) {
        if (bytes.size() - at < 2)
            return -1;
        at += 2 + qFromLittleEndian<quint16>(bytes.data() + at);
    }
    for (const Flag text : {Name, Comment}) {
        if (!(flags & text))
            continue;
        const qsizetype end = at < bytes.size() ? bytes.indexOf('\0', at) : -1;
        if (end < 0)
            return -1;
        at = end + 1;
    }
    if (flags & HeaderCrc)
        at += 2;
    return at <= bytes.size() ? at : -1;
}

// The level that the header says the stream was made with.
int levelOf(QByteArrayView bytes)
{
    switch (quint8(bytes[8])) {
    case 2: return 9; // slowest, smallest
    case 4: return 1; // fastest
    default: return 6;
    }
}

class Gzip final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(Gzip)

public:
    QString name() const override { return tr("gzip-compressed file"); }
    unsigned foundIn() const override { return unsigned(Place::File); }
    Place holds() const override { return Place::Gzip; }

    bool recognises(QByteArrayView head) const override { return head.startsWith("\x1F\x8B\x08"); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        const qsizetype header = headerLength(bytes);
        if (bytes.size() != size || header < 0)
            return InsideProblem{tr("its header is damaged or cut short")};
        // The length at the very end is only a hint until the stream is known to
        // end right before it: in a file cut short it is whatever bytes are there.
        const quint32 recorded = size - header >= TrailerSize ? qFromLittleEndian<quint32>(bytes.data() + size - 4) : 0;
        const qint64 hint = recorded <= MaxStateBytes ? qint64(recorded) : 64 * 1024;
        QByteArray inside;
        const ZlibStreams::Inflated inflated =
            ZlibStreams::inflateBounded(bytes.sliced(header), ZlibStreams::Framing::Raw, inside, hint, MaxStateBytes);
        switch (inflated.outcome) {
        case ZlibStreams::Outcome::Complete:
            break;
        case ZlibStreams::Outcome::CutShort:
            return InsideProblem{tr("it is cut short: its compressed data stops before its end")};
        case ZlibStreams::Outcome::TooLarge:
            return InsideProblem{
                tr("it unpacks to more than %1 bytes, far more than any save state").arg(MaxStateBytes)};
        case ZlibStreams::Outcome::Damaged:
            return InsideProblem{tr("its compressed data is damaged")};
        }
        const qint64 trailer = header + inflated.consumed;
        if (size - trailer < TrailerSize)
            return InsideProblem{tr("it is cut short: it ends before the checksum that closes it")};
        if (size - trailer > TrailerSize)
            return InsideProblem{tr("more bytes follow the end of its compressed data")};
        if (qFromLittleEndian<quint32>(bytes.data() + trailer + 4) != quint32(inside.size()))
            return InsideProblem{tr("the length it records does not match its content, so it is damaged")};
        if (qFromLittleEndian<quint32>(bytes.data() + trailer) != ZlibStreams::crc32(inside))
            return InsideProblem{tr("its checksum does not match its content, so it is damaged")};
        return MadeInside{std::move(inside)};
    }

    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        if (changed.empty())
            return outer.toByteArray();
        QByteArray result = outer.first(headerLength(outer)).toByteArray();
        result.reserve(outer.size() + 64);
        if (!ZlibStreams::deflateAppend(result, newInside, ZlibStreams::Framing::Raw, levelOf(outer)))
            return {};
        char trailer[TrailerSize];
        qToLittleEndian<quint32>(ZlibStreams::crc32(newInside), trailer);
        qToLittleEndian<quint32>(quint32(newInside.size()), trailer + 4);
        result.append(trailer, TrailerSize);
        return result;
    }
};

} // namespace

const StateForm& GzipForm()
{
    static const Gzip form;
    return form;
}

} // namespace SaveStates
