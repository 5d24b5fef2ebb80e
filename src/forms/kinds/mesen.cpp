// Mesen 2's save states (<game>_1.mss to _10.mss, _11 the automatic one),
// little-endian: "MSS", the emulator's version (major << 16 | minor << 8 | patch),
// the format version (4; 3 has 40 bytes more, an old hash), the console (0 for the
// Super NES), a picture of the screen (five u32: buffer size, width, height,
// scale, compressed size; then that many zlib bytes), and the game's name (u32
// length, then the name). Then the body: a flag byte, 1 when compressed, followed
// by the u32 sizes inflated and compressed and one zlib stream; otherwise the
// body's bytes as they are, to the end of the file.
//
// The body is a list of records: a key of printable characters, NUL, a u32 length
// and the value. Work RAM is the record "memoryManager.workRam"; where it lies
// depends on the records before it, so the list is walked.
//
// A save keeps everything before the body byte for byte and compresses the body
// again as hard as it was.
#include "forms/kinds/headerfields.h"
#include "forms/kinds/mesenbody.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QtEndian>

#include <array>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MesenState)
};

constexpr char Magic[] = "MSS";
constexpr qsizetype MagicSize = 3;
constexpr quint32 OldHashSize = 40; // format 3 only
constexpr quint32 SuperNes = 0;
// Mesen refuses a picture larger than this; so does the editor.
constexpr quint32 MaxPictureBytes = 2 * 1024 * 1024;
constexpr char WorkRamKey[] = "memoryManager.workRam";

QString consoleName(quint32 console)
{
    static const std::array<const char*, 7> names{
        QT_TRANSLATE_NOOP("MesenState", "Super NES"),     QT_TRANSLATE_NOOP("MesenState", "Game Boy"),
        QT_TRANSLATE_NOOP("MesenState", "NES"),           QT_TRANSLATE_NOOP("MesenState", "PC Engine"),
        QT_TRANSLATE_NOOP("MesenState", "Master System"), QT_TRANSLATE_NOOP("MesenState", "Game Boy Advance"),
        QT_TRANSLATE_NOOP("MesenState", "WonderSwan"),
    };
    return console < names.size() ? Text::tr(names[console]) : Text::tr("console %1").arg(console);
}

struct Body
{
    qint64 flagAt = -1; // where the body begins, with its flag byte
    QString problem;
};

// Finds the body, or says why the header is not one.
Body findBody(QByteArrayView bytes)
{
    const auto broken = [](QString problem) { return Body{-1, std::move(problem)}; };
    const QString cutShort = Text::tr("it is cut short within its header");
    LittleEndianFields header(bytes, MagicSize);
    quint32 emulatorVersion = 0, format = 0, console = 0;
    if (!header.read(emulatorVersion) || !header.read(format))
        return broken(cutShort);
    if (format != 3 && format != 4)
        return broken(Text::tr("its format version %1 is one this editor does not read").arg(format));
    if (format == 3 && !header.skip(OldHashSize))
        return broken(cutShort);
    if (!header.read(console))
        return broken(cutShort);
    if (console != SuperNes)
        return broken(Text::tr("it holds a game of the %1, not of the Super NES").arg(consoleName(console)));
    quint32 picture[5] = {};
    for (quint32& field : picture)
        if (!header.read(field))
            return broken(cutShort);
    const quint32 pictureBytes = picture[4];
    if (pictureBytes > MaxPictureBytes)
        return broken(Text::tr("its picture of the screen claims %1 bytes, more than Mesen allows").arg(pictureBytes));
    quint32 nameLength = 0;
    if (!header.skip(pictureBytes) || !header.read(nameLength) || !header.skip(nameLength) || header.at() >= bytes.size())
        return broken(cutShort);
    return {header.at(), {}};
}

class MesenState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(MesenState)

public:
    QString name() const override { return tr("Mesen 2 save state"); }
    unsigned foundIn() const override { return unsigned(Place::File); }
    Place holds() const override { return Place::MesenBody; }

    bool recognises(QByteArrayView head) const override
    {
        // The magic is short; the format version that follows the emulator's
        // version makes it unlikely that another file begins so.
        return head.size() >= 11 && head.startsWith(QByteArrayView(Magic, MagicSize))
            && qFromLittleEndian<quint32>(head.data() + 7) < 256;
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short within its header")};
        const Body body = findBody(bytes);
        if (!body.problem.isEmpty())
            return InsideProblem{body.problem};
        const quint32 emulatorVersion = qFromLittleEndian<quint32>(bytes.data() + MagicSize);
        const QString detail = tr("version %1.%2.%3")
                                   .arg(emulatorVersion >> 16)
                                   .arg((emulatorVersion >> 8) & 0xFF)
                                   .arg(emulatorVersion & 0xFF);
        if (bytes[body.flagAt] != 1)
            return InsideRun{body.flagAt + 1, size - body.flagAt - 1, detail};
        return MesenBody::inflate(bytes, body.flagAt + 1, MesenBody::AfterStream::Nothing, detail);
    }

    QByteArray wrap(QByteArrayView outer, QByteArrayView newInside, const std::vector<ChangedBytes>& changed) const override
    {
        if (changed.empty())
            return outer.toByteArray();
        return MesenBody::deflate(outer, findBody(outer).flagAt + 1, newInside, MesenBody::AfterStream::Nothing);
    }
};

// The body: records of a key, NUL, a u32 length and the value.
class MesenSuperNesState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(MesenSuperNesState)

public:
    QString name() const override { return tr("Mesen 2 Super NES state"); }
    unsigned foundIn() const override { return unsigned(Place::MesenBody); }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView) const override { return true; } // the only form a body can be

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short in its records")};
        qint64 workRam = -1;
        for (qint64 at = 0; at < size;) {
            const qint64 keyEnd = bytes.indexOf('\0', at);
            if (keyEnd <= at)
                return InsideProblem{keyEnd == at ? tr("a record at byte %1 has no name").arg(at + 1)
                                                  : tr("it is cut short in its last record")};
            const QByteArrayView key = bytes.sliced(at, keyEnd - at);
            if (!IsPrintableName(key))
                return InsideProblem{tr("a record at byte %1 has a damaged name").arg(at + 1)};
            const qint64 lengthAt = keyEnd + 1;
            if (size - lengthAt < 4)
                return InsideProblem{tr("it is cut short in its last record")};
            const quint32 length = qFromLittleEndian<quint32>(bytes.data() + lengthAt);
            const qint64 value = lengthAt + 4;
            if (length > size - value)
                return InsideProblem{
                    tr("its record \"%1\" runs past the end").arg(QString::fromLatin1(key))};
            if (key == WorkRamKey) {
                if (workRam >= 0)
                    return InsideProblem{tr("it holds the console's work RAM twice")};
                if (length != WorkRamSize)
                    return InsideProblem{tr("its work RAM holds %1 bytes, not the console's %2")
                                             .arg(length)
                                             .arg(WorkRamSize)};
                workRam = value;
            }
            at = value + length;
        }
        if (workRam < 0)
            return InsideProblem{tr("it holds no work RAM (\"%1\")").arg(QLatin1StringView(WorkRamKey))};
        return InsideRun{workRam, WorkRamSize};
    }
};

} // namespace

const StateForm& MesenStateForm()
{
    static const MesenState form;
    return form;
}

const StateForm& MesenSuperNesStateForm()
{
    static const MesenSuperNesState form;
    return form;
}

} // namespace SaveStates
