// RetroArch's state container: "RASTATE" and a version byte, then blocks of a
// 4-byte id, a u32 little-endian length, the data and zero padding up to a
// multiple of 8. "MEM " holds the core's own state; the others (achievements,
// an input replay, ...) are kept byte for byte; "END " closes the list.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace SaveStates {

namespace {

constexpr char Magic[] = "RASTATE";
constexpr qsizetype HeaderSize = 8;
constexpr qsizetype BlockHeaderSize = 8;
constexpr char ReadVersion = 1;

// Block ids are four letters, digits or spaces ("MEM ", "ACHV"); anything else
// means the bytes read as a block header are not one.
bool isBlockId(QByteArrayView id)
{
    return std::all_of(id.begin(), id.end(), [](char c) {
        return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

class RetroArchContainer final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(RetroArchContainer)

public:
    QString name() const override { return tr("RetroArch state"); }
    unsigned foundIn() const override { return Place::File | Place::RetroArchCompression; }
    Place holds() const override { return Place::RetroArchContainer; }

    bool recognises(QByteArrayView head) const override { return head.startsWith(Magic); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize)
            return InsideProblem{tr("its header is cut short")};
        if (bytes[7] != ReadVersion)
            return InsideProblem{
                tr("its container version %1 is one this editor does not read").arg(quint8(bytes[7]))};
        qint64 core = -1;
        qint64 coreLength = 0;
        for (qint64 at = HeaderSize;;) {
            if (size - at < BlockHeaderSize)
                return InsideProblem{tr("it is cut short: it ends before its closing block")};
            const QByteArrayView id = bytes.sliced(at, 4);
            const quint32 length = qFromLittleEndian<quint32>(bytes.data() + at + 4);
            const qint64 data = at + BlockHeaderSize;
            if (!isBlockId(id))
                return InsideProblem{tr("it is damaged at byte %1, where a block should begin").arg(at + 1)};
            if (length > size - data)
                return InsideProblem{tr("it is cut short: its \"%1\" block runs past the end of the file")
                                         .arg(QString::fromLatin1(id))};
            if (id == "END ")
                break;
            if (id == "MEM ") {
                if (core >= 0)
                    return InsideProblem{tr("it has two core state blocks")};
                core = data;
                coreLength = length;
            }
            at = data + ((qint64(length) + 7) & ~qint64(7));
        }
        if (core < 0)
            return InsideProblem{tr("it has no core state block (\"MEM \")")};
        return InsideRun{core, coreLength};
    }
};

} // namespace

const StateForm& RetroArchContainerForm()
{
    static const RetroArchContainer form;
    return form;
}

} // namespace SaveStates
