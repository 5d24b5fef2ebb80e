// The states of RetroArch's Mesen-S core, little-endian: "MSS", the emulator's
// version (major << 16 | minor << 8 | patch; 0.4.0), the format version, 40 bytes
// where a hash of the game once was, from format 8 on a Game Boy flag, and the
// game's name (u32 length, then the name). Then the body: in format 9 as it is,
// up to the end of the buffer, which the core fills with zeros to the size it
// announced to the front end; in formats 6 to 8 (older cores, which it still
// loads) the u32 sizes inflated and compressed and one zlib stream, as in Mesen 2's
// compressed bodies (mesenbody.cpp reads both). Mesen 2's states begin with "MSS"
// too, with formats 3 and 4 and another layout; they are files of their own, never
// inside RetroArch's, and the format number tells them apart all the same.
//
// The body is a list of blocks, each a u32 length and its bytes: the processor's,
// then the memory manager's, which begins with a block of its own (14 bytes of
// clocks and the open bus) and then holds work RAM as a u32 count and the bytes.
// Blocks have no names, so work RAM is found by that order and those sizes, and
// the rest of the list is walked to see that it holds together.
#include "forms/kinds/headerfields.h"
#include "forms/kinds/mesenbody.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>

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
    LittleEndianFields fields(bytes, MagicSize);
    quint32 version = 0;
    if (!fields.read(version) || !fields.read(header.format))
        return broken(cutShort);
    if (header.format < OldestFormat || header.format > PlainBodyFormat)
        return broken(Text::tr("its format version %1 is one this editor does not read").arg(header.format));
    if (!fields.skip(HashSize))
        return broken(cutShort);
    if (header.format >= GameBoyFlagFormat) {
        quint8 gameBoy = 0;
        if (!fields.read(gameBoy))
            return broken(cutShort);
        if (gameBoy != 0)
            return broken(Text::tr("it holds a Game Boy game, not a Super NES game"));
    }
    quint32 nameLength = 0;
    if (!fields.read(nameLength) || !fields.skip(nameLength))
        return broken(cutShort);
    header.bodyAt = fields.at();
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
        quint32 format = 0;
        if (!head.startsWith(QByteArrayView(Magic, MagicSize)) || !LittleEndianFields(head, FormatAt).read(format))
            return false;
        // Mesen 2's formats are below 6; a later one is refused with its number.
        return format >= OldestFormat && format < 256;
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short within its header")};
        const Header header = readHeader(bytes);
        if (!header.problem.isEmpty())
            return InsideProblem{header.problem};
        quint32 version = 0;
        LittleEndianFields(bytes, MagicSize).read(version); // the header was read whole above
        const QString detail = tr("version %1.%2.%3, format %4")
                                   .arg(version >> 16)
                                   .arg((version >> 8) & 0xFF)
                                   .arg(version & 0xFF)
                                   .arg(header.format);
        if (header.format == PlainBodyFormat)
            return InsideRun{header.bodyAt, size - header.bodyAt, detail};
        return MesenBody::inflate(bytes, header.bodyAt, MesenBody::AfterStream::Zeros, detail);
    }

    // Compresses the body again as hard as it was; the zeros after it keep the
    // buffer's size when the new stream fits in it.
    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        if (changed.empty())
            return outer.toByteArray();
        return MesenBody::deflate(outer, readHeader(outer).bodyAt, newInside, MesenBody::AfterStream::Zeros);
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
        LittleEndianFields blocks(bytes, 0);
        for (; blocks.at() < used; ++block) {
            const qint64 at = blocks.at();
            quint32 length = 0;
            if (!blocks.read(length))
                return InsideProblem{tr("it is cut short in its last block")};
            const qint64 data = blocks.at();
            QByteArrayView content;
            if (!blocks.read(length, content))
                return InsideProblem{tr("its block at byte %1 runs past the end").arg(at + 1)};
            if (block == MemoryManagerBlock) {
                LittleEndianFields memory(content, 0);
                quint32 headSize = 0, workRamSize = 0;
                if (!memory.read(headSize) || headSize != MemoryManagerHeadSize || !memory.skip(MemoryManagerHeadSize)
                    || !memory.read(workRamSize) || workRamSize != WorkRamSize || !memory.skip(WorkRamSize))
                    return InsideProblem{tr("its second block is not the memory manager's with the console's "
                                            "work RAM")};
                workRam = data + 4 + MemoryManagerHeadSize + 4;
            }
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
