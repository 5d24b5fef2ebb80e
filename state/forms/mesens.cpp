// The states of RetroArch's Mesen-S core, little-endian: "MSS", the emulator's
// version (major << 16 | minor << 8 | patch; 0.4.0), the format version, 40 bytes
// where a hash of the game once was, from format 8 on a Game Boy flag, and the
// game's name (u32 length, then the name). Then the body: in format 9 as it is,
// up to the end of the buffer, which the core fills with zeros to the size it
// announced to the front end; in formats 6 to 8 (older cores, which it still
// loads) the u32 sizes inflated and compressed and one zlib stream. Mesen 2's
// states begin with "MSS" too, with formats 3 and 4 and another layout; they are
// files of their own, never inside RetroArch's, and the format number tells them
// apart all the same.
//
// The body is a list of blocks, each a u32 length and its bytes: the processor's,
// then the memory manager's, which begins with a block of its own (14 bytes of
// clocks and the open bus) and then holds work RAM as a u32 count and the bytes.
// Blocks have no names, so work RAM is found by that order and those sizes, and
// the rest of the list is walked to see that it holds together.
#include "state/forms/forms.h"
#include "state/partyinworkram.h"
#include "state/stateform.h"
#include "state/zlibstreams.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace SaveStates {

namespace {

constexpr char Magic[] = "MSS";
constexpr qsizetype MagicSize = 3;
constexpr qint64 FormatAt = 7;
constexpr quint32 OldestFormat = 6; // the core refuses older ones
constexpr quint32 PlainBodyFormat = 9;
constexpr quint32 GameBoyFlagFormat = 8;
constexpr qint64 HashSize = 40;
constexpr qint64 MemoryManagerBlock = 1; // the second block of the body
constexpr quint32 MemoryManagerHeadSize = 14;

quint32 le32(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

bool allZero(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// The zlib level a stream was made with, from the hint in its header.
int levelOf(QByteArrayView stream)
{
    switch (stream.size() >= 2 ? quint8(stream[1]) >> 6 : 2) {
    case 0: return 1;
    case 1: return 5;
    case 3: return 9;
    default: return 6;
    }
}

struct Header
{
    quint32 format = 0;
    qint64 bodyAt = -1;
    QString problem;
};

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MesenSState)
};

Header readHeader(QByteArrayView bytes)
{
    Header header;
    const auto broken = [&](QString problem) {
        header.problem = std::move(problem);
        return header;
    };
    const QString cutShort = Text::tr("it is cut short within its header");
    if (bytes.size() < FormatAt + 4)
        return broken(cutShort);
    header.format = le32(bytes, FormatAt);
    if (header.format < OldestFormat || header.format > PlainBodyFormat)
        return broken(Text::tr("its format version %1 is one this editor does not read").arg(header.format));
    qint64 at = FormatAt + 4 + HashSize;
    if (header.format >= GameBoyFlagFormat) {
        if (bytes.size() <= at)
            return broken(cutShort);
        if (bytes[at] != 0)
            return broken(Text::tr("it holds a Game Boy game, not a Super NES game"));
        ++at;
    }
    if (bytes.size() - at < 4)
        return broken(cutShort);
    const quint32 nameLength = le32(bytes, at);
    at += 4;
    if (nameLength > bytes.size() - at)
        return broken(cutShort);
    header.bodyAt = at + nameLength;
    return header;
}

class MesenSState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(MesenSState)

public:
    QString name() const override { return tr("Mesen-S core state"); }
    unsigned foundIn() const override { return Place::RetroArchCompression | Place::RetroArchContainer; }
    Place holds() const override { return Place::MesenSBody; }

    bool recognises(QByteArrayView head) const override
    {
        if (head.size() < FormatAt + 4 || !head.startsWith(QByteArrayView(Magic, MagicSize)))
            return false;
        // Mesen 2's formats are below 6; a later one is refused with its number.
        const quint32 format = le32(head, FormatAt);
        return format >= OldestFormat && format < 256;
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short within its header")};
        const Header header = readHeader(bytes);
        if (!header.problem.isEmpty())
            return InsideProblem{header.problem};
        const quint32 version = le32(bytes, MagicSize);
        const QString detail = tr("version %1.%2.%3, format %4")
                                   .arg(version >> 16)
                                   .arg((version >> 8) & 0xFF)
                                   .arg(version & 0xFF)
                                   .arg(header.format);
        if (header.format == PlainBodyFormat)
            return InsideRun{header.bodyAt, size - header.bodyAt, detail};

        const qint64 streamAt = header.bodyAt + 8;
        if (size < streamAt)
            return InsideProblem{tr("it is cut short within its header")};
        const quint32 inflatedSize = le32(bytes, header.bodyAt);
        const quint32 compressedSize = le32(bytes, header.bodyAt + 4);
        if (inflatedSize > MaxStateBytes)
            return InsideProblem{
                tr("its header gives a size of %1 bytes, far more than any save state").arg(inflatedSize)};
        if (compressedSize > size - streamAt)
            return InsideProblem{tr("it is cut short: its compressed data ends before its header says")};
        // What follows the stream is the front end's buffer, filled with zeros.
        if (!allZero(bytes.sliced(streamAt + compressedSize)))
            return InsideProblem{tr("more bytes follow the end of its compressed data")};
        QByteArray inside(qsizetype(inflatedSize), Qt::Uninitialized);
        const ZlibStreams::Inflated inflated = ZlibStreams::inflateInto(bytes.sliced(streamAt, compressedSize),
                                                                        ZlibStreams::Framing::Zlib, inside.data(),
                                                                        inflatedSize);
        if (!inflated.complete() || inflated.consumed != compressedSize || inflated.produced != inflatedSize)
            return InsideProblem{tr("its compressed data is damaged or does not hold the size its header gives")};
        return MadeInside{std::move(inside), detail};
    }

    // Compresses the body again as hard as it was; the zeros after it keep the
    // buffer's size when the new stream fits in it.
    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        if (changed.empty())
            return outer.toByteArray();
        const qint64 streamAt = readHeader(outer).bodyAt + 8;
        QByteArray result = outer.first(streamAt).toByteArray();
        const QByteArrayView oldStream = outer.sliced(streamAt, le32(outer, streamAt - 4));
        if (!ZlibStreams::deflateAppend(result, newInside, ZlibStreams::Framing::Zlib, levelOf(oldStream)))
            return {};
        qToLittleEndian<quint32>(quint32(newInside.size()), result.data() + streamAt - 8);
        qToLittleEndian<quint32>(quint32(result.size() - streamAt), result.data() + streamAt - 4);
        if (result.size() < outer.size())
            result.append(outer.size() - result.size(), '\0');
        return result;
    }
};

// The body: blocks of a u32 length and the bytes, zeros after the last.
class MesenSBody final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(MesenSBody)

public:
    QString name() const override { return tr("Mesen-S Super NES state"); }
    unsigned foundIn() const override { return unsigned(Place::MesenSBody); }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView) const override { return true; } // the only form a body can be

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short in its blocks")};
        // The zeros at the end are the front end's buffer, not blocks.
        const auto lastUsed = std::find_if(bytes.rbegin(), bytes.rend(), [](char c) { return c != '\0'; });
        const qint64 used = bytes.rend() - lastUsed;
        qint64 workRam = -1;
        qint64 block = 0;
        for (qint64 at = 0; at < used; ++block) {
            if (size - at < 4)
                return InsideProblem{tr("it is cut short in its last block")};
            const qint64 data = at + 4;
            const quint32 length = le32(bytes, at);
            if (length > size - data)
                return InsideProblem{tr("its block at byte %1 runs past the end").arg(at + 1)};
            if (block == MemoryManagerBlock) {
                const QByteArrayView memory = bytes.sliced(data, length);
                if (memory.size() < 4 + MemoryManagerHeadSize + 4 + WorkRamSize
                    || le32(memory, 0) != MemoryManagerHeadSize
                    || le32(memory, 4 + MemoryManagerHeadSize) != WorkRamSize)
                    return InsideProblem{tr("its second block is not the memory manager's with the console's "
                                            "work RAM")};
                workRam = data + 4 + MemoryManagerHeadSize + 4;
            }
            at = data + length;
        }
        if (workRam < 0)
            return InsideProblem{tr("it ends before the memory manager's block, which holds work RAM")};
        return InsideRun{workRam, WorkRamSize};
    }
};

} // namespace

const StateForm& MesenSStateForm()
{
    static const MesenSState form;
    return form;
}

const StateForm& MesenSBodyForm()
{
    static const MesenSBody form;
    return form;
}

} // namespace SaveStates
