// RetroArch's state container: "RASTATE" and a version byte, then blocks of a
// 4-byte id, a u32 little-endian length, the data and zero padding up to a
// multiple of 8. "MEM " holds the core's own state; the others (achievements,
// an input replay, ...) are kept byte for byte; "END " closes the list.
#include "state/stateforms.h"

#include <QtEndian>

namespace Process {

namespace {

constexpr char Magic[] = "RASTATE";
constexpr qsizetype HeaderSize = 8;
constexpr qsizetype BlockHeaderSize = 8;
constexpr char ReadVersion = 1;

QString printable(QByteArrayView id)
{
    QString text;
    for (const char c : id)
        text += c >= 0x20 && c < 0x7F ? QChar(QLatin1Char(c)) : QChar(u'?');
    return text;
}

class RetroArchContainer final : public StateForm
{
public:
    QString name() const override { return QStringLiteral("RetroArch state"); }
    unsigned foundIn() const override { return Place::File | Place::RetroArchCompression; }
    Place holds() const override { return Place::RetroArchContainer; }

    bool recognises(QByteArrayView head) const override { return head.startsWith(Magic); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize)
            return Inside::broken(QStringLiteral("its header is cut short"));
        if (bytes[7] != ReadVersion)
            return Inside::broken(
                QStringLiteral("its container version %1 is one this editor does not read").arg(quint8(bytes[7])));
        qint64 core = -1;
        qint64 coreLength = 0;
        for (qint64 at = HeaderSize;;) {
            if (size - at < BlockHeaderSize)
                return Inside::broken(QStringLiteral("it ends before its closing block"));
            const QByteArrayView id = bytes.sliced(at, 4);
            const quint32 length = qFromLittleEndian<quint32>(bytes.data() + at + 4);
            const qint64 data = at + BlockHeaderSize;
            if (length > size - data)
                return Inside::broken(QStringLiteral("its block \"%1\" runs past the end of the file").arg(printable(id)));
            if (id == "END ")
                break;
            if (id == "MEM ") {
                if (core >= 0)
                    return Inside::broken(QStringLiteral("it has two core state blocks"));
                core = data;
                coreLength = length;
            }
            at = data + ((qint64(length) + 7) & ~qint64(7));
        }
        if (core < 0)
            return Inside::broken(QStringLiteral("it has no core state block (\"MEM \")"));
        return Inside::run(core, coreLength);
    }
};

} // namespace

const StateForm& RetroArchContainerForm()
{
    static const RetroArchContainer form;
    return form;
}

} // namespace Process
