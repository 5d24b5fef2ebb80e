// Snes9x snapshots: "#!s9xsnp:", a four-digit version and a line feed, then
// blocks of a three-letter name, ':', the length in six decimal digits (or "--"
// and a big-endian u32 for a length over 999999), ':' and the data. Work RAM is
// the block "RAM". Blocks differ between versions, so it is found by walking them.
// Snes9x itself gzips snapshots; its libretro core hands them to RetroArch as they are.
//
// Snes9x 2002, a libretro core of an older Snes9x for slow machines, writes the same
// blocks (of its own lengths) after "#!snes9x:0001\n".
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace SaveStates {

namespace {

constexpr char Magic[] = "#!s9xsnp:";
constexpr char Snes9x2002Magic[] = "#!snes9x:";
constexpr qsizetype MagicSize = 9; // of either
constexpr qsizetype HeaderSize = 14;
constexpr qsizetype BlockHeaderSize = 11;
constexpr qsizetype LongLengthMark = 4; // "--" here: a big-endian u32 follows

bool isDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isBlockName(QByteArrayView name)
{
    return IsPrintableName(name) && !name.contains(':');
}

// The length in a block header, or -1 when the header is not one.
qint64 blockLength(QByteArrayView header)
{
    if (!isBlockName(header.first(3)) || header[3] != ':' || header[10] != ':')
        return -1;
    if (header.sliced(LongLengthMark, 2) == "--")
        return qFromBigEndian<quint32>(header.data() + LongLengthMark + 2);
    const QByteArrayView digits = header.sliced(LongLengthMark, 6);
    return isDigits(digits) ? digits.toLongLong() : -1;
}

class Snes9xSnapshot final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(Snes9xSnapshot)

public:
    enum class Kind { Snes9x, Snes9x2002 };
    explicit Snes9xSnapshot(Kind kind)
        : m_kind(kind)
    {
    }

    QString name() const override
    {
        return m_kind == Kind::Snes9x ? tr("Snes9x snapshot") : tr("Snes9x 2002 snapshot");
    }
    unsigned foundIn() const override
    {
        // Only RetroArch keeps Snes9x 2002's snapshots, and never gzips them.
        const unsigned retroArch = Place::File | Place::RetroArchCompression | Place::RetroArchContainer;
        return m_kind == Kind::Snes9x ? retroArch | Place::Gzip : retroArch;
    }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView head) const override
    {
        return head.startsWith(QByteArrayView(m_kind == Kind::Snes9x ? Magic : Snes9x2002Magic, MagicSize));
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize || !isDigits(bytes.sliced(MagicSize, 4))
            || bytes[HeaderSize - 1] != '\n')
            return InsideProblem{tr("its header is damaged or cut short")};
        const QString version = tr("version %1").arg(bytes.sliced(MagicSize, 4).toInt());

        qint64 ram = -1;
        qint64 at = HeaderSize;
        while (size - at >= BlockHeaderSize) {
            const QByteArrayView header = bytes.sliced(at, BlockHeaderSize);
            if (header.startsWith('\0'))
                break; // padding to the end
            const qint64 length = blockLength(header);
            if (length < 0)
                return InsideProblem{tr("a block header at byte %1 is damaged").arg(at + 1)};
            const qint64 data = at + BlockHeaderSize;
            if (length > size - data)
                return InsideProblem{tr("its block \"%1\" runs past the end")
                                         .arg(QString::fromLatin1(header.first(3)))};
            if (header.startsWith("RAM:")) {
                if (ram >= 0)
                    return InsideProblem{tr("it has two \"RAM\" blocks")};
                if (length != WorkRamSize)
                    return InsideProblem{tr("its \"RAM\" block holds %1 bytes, not the console's %2")
                                             .arg(length)
                                             .arg(WorkRamSize)};
                ram = data;
            }
            at = data + length;
        }
        const QByteArrayView rest = bytes.sliced(at);
        if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c == '\0'; }))
            return InsideProblem{tr("it ends in the middle of a block")};
        if (ram < 0)
            return InsideProblem{tr("it has no \"RAM\" block")};
        return InsideRun{ram, WorkRamSize, version};
    }

private:
    Kind m_kind;
};

} // namespace

const StateForm& Snes9xSnapshotForm()
{
    static const Snes9xSnapshot form(Snes9xSnapshot::Kind::Snes9x);
    return form;
}

const StateForm& Snes9x2002SnapshotForm()
{
    static const Snes9xSnapshot form(Snes9xSnapshot::Kind::Snes9x2002);
    return form;
}

} // namespace SaveStates
