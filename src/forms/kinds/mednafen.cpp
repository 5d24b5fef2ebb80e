// Mednafen's save states (Game.<id>.mc0 to Game.<id>.mc9, and Game.<id>.mca, the
// one it keeps by itself), gzip-compressed unless the player turned that off. All
// numbers are little-endian: "MDFNSVST", the time of the save (u64), Mednafen's
// version (u32), the length of the whole state (u32; bit 31 marks wider numbers
// stored big-endian) and the width and height of a preview picture (u32 each),
// followed by its pixels, 3 bytes each. Then sections up to the end: a 32-byte name,
// a u32 length and variables, each a u8 name length, the name, a u32 length and
// the data.
//
// Work RAM is one variable. The snes_faust module keeps it as "WRAM" in section
// "SNES"; the snes module keeps a whole bsnes state as "OmniCat" in section
// "DATA" ("BST1", version 4, the ROM's CRC-32 that nobody checks, a 512-byte
// description, then work RAM). Both are byte arrays, so the big-endian mark never
// moves a byte of them: such a state is read like any other.
//
// Mednafen has no checksum, and it loads a state whose length field is short in
// part before it fails: every length is checked against what is really there.
//
// RetroArch's Beetle bsnes core, a port of Mednafen 0.9.31's snes module, writes
// the same form with version 931 (in decimal, unlike the later versions) into
// RetroArch's state, and a section "LEN" before "DATA" whose variable "length" is
// the size of "OmniCat": the core reads that many bytes, so the two must agree.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>

namespace SaveStates {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MednafenState)
};

constexpr char Magic[] = "MDFNSVST";
constexpr qint64 HeaderSize = 32;
constexpr qint64 VersionAt = 16; // then the length and the preview's width and height
constexpr quint32 BigEndianMark = 0x80000000u;
constexpr quint32 OldestVersion = 0x900; // Mednafen refuses anything older
constexpr quint32 BeetleBsnesVersion = 931;
constexpr qint64 SectionNameSize = 32;
constexpr qint64 SectionHeaderSize = SectionNameSize + 4;

// The bsnes state inside the snes module's "OmniCat".
constexpr char BsnesSignature[] = "BST1";
constexpr quint32 BsnesVersion = 4;
constexpr qint64 BsnesVersionAt = 4;
constexpr qint64 BsnesWorkRamAt = 4 + 4 + 4 + 512;

struct Module
{
    const char* name; // as Mednafen's -force_module knows it
    QByteArrayView section;
    QByteArrayView variable;
    bool bsnesState; // the variable is a bsnes state, not work RAM itself
};
constexpr std::array<Module, 2> Modules{{
    {"snes_faust", "SNES", "WRAM", false},
    {"snes", "DATA", "OmniCat", true},
}};

// Work RAM within the variable that holds it, or why that variable cannot hold it.
Inside workRamIn(const Module& module, QByteArrayView variable, qint64 at)
{
    const QString detail = Text::tr("%1 module").arg(QLatin1StringView(module.name));
    if (!module.bsnesState) {
        if (variable.size() != WorkRamSize)
            return InsideProblem{Text::tr("its work RAM (\"WRAM\") holds %1 bytes, not the console's %2")
                                     .arg(variable.size())
                                     .arg(WorkRamSize)};
        return InsideRun{at, WorkRamSize, detail};
    }
    if (variable.size() < BsnesWorkRamAt + WorkRamSize)
        return InsideProblem{Text::tr("its snes module data (\"OmniCat\") is too short to hold work RAM")};
    if (!variable.startsWith(BsnesSignature))
        return InsideProblem{Text::tr("its snes module data (\"OmniCat\") is not a bsnes state")};
    quint32 version = 0;
    LittleEndianFields(variable, BsnesVersionAt).read(version);
    if (version != BsnesVersion)
        return InsideProblem{
            Text::tr("its snes module data is a bsnes state of version %1, not %2").arg(version).arg(BsnesVersion)};
    return InsideRun{at + BsnesWorkRamAt, WorkRamSize, detail};
}

class MednafenState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(MednafenState)

public:
    QString name() const override { return tr("Mednafen save state"); }
    unsigned foundIn() const override
    {
        return Place::File | Place::Gzip | Place::RetroArchCompression | Place::RetroArchContainer;
    }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView head) const override { return head.startsWith(Magic); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size || size < HeaderSize)
            return InsideProblem{tr("its header is cut short")};
        quint32 version = 0, recordedSize = 0, width = 0, height = 0;
        LittleEndianFields header(bytes, VersionAt); // within the size checked above
        header.read(version);
        header.read(recordedSize);
        header.read(width);
        header.read(height);
        const qint64 length = recordedSize & ~BigEndianMark;
        if (length != size)
            return InsideProblem{tr("it holds %2 bytes where its header gives %1, so it is cut short or "
                                                "damaged")
                                     .arg(length)
                                     .arg(size)};
        const bool beetleBsnes = version == BeetleBsnesVersion;
        if (qint32(version) < qint32(OldestVersion) && !beetleBsnes) // a signed number to Mednafen
            return InsideProblem{tr("its version number is damaged")};
        // Each side is checked on its own first, so that the product cannot overflow.
        if (width > size || height > size || qint64(width) * height * 3 > size - HeaderSize)
            return InsideProblem{
                tr("its preview picture of %1 x %2 pixels does not fit in it").arg(width).arg(height)};

        QSet<QByteArrayView> seen;
        Inside workRam = InsideProblem{tr("it holds no work RAM of Mednafen's snes or snes_faust module "
                                                      "(it may be a state of another console)")};
        bool found = false;
        qint64 omniCatSize = -1;
        qint64 recordedLength = -1; // "LEN"'s "length"
        LittleEndianFields sections(bytes, HeaderSize + qint64(width) * height * 3);
        while (sections.at() < size) {
            const qint64 at = sections.at();
            QByteArrayView sectionName;
            quint32 sectionLength = 0;
            if (!sections.read(SectionNameSize, sectionName) || !sections.read(sectionLength))
                return InsideProblem{tr("it ends in the middle of a section header")};
            const QByteArrayView section = UpToNul(sectionName);
            if (!IsPrintableName(section))
                return InsideProblem{tr("it is damaged at byte %1, where a section should begin").arg(at + 1)};
            const qint64 data = sections.at();
            if (!sections.skip(sectionLength))
                return InsideProblem{tr("its section \"%1\" runs past the end").arg(QString::fromLatin1(section))};
            if (seen.contains(section))
                return InsideProblem{tr("it has two sections \"%1\"").arg(QString::fromLatin1(section))};
            seen.insert(section);

            const qint64 end = sections.at();
            LittleEndianFields variables(bytes.first(end), data);
            while (variables.at() < end) {
                const qint64 variable = variables.at();
                quint8 nameLength = 0;
                QByteArrayView nameField;
                quint32 valueLength = 0;
                if (!variables.read(nameLength) || !variables.read(nameLength, nameField)
                    || !variables.read(valueLength))
                    return InsideProblem{tr("a variable header runs past the end of its section \"%1\"")
                                             .arg(QString::fromLatin1(section))};
                const QByteArrayView name = UpToNul(nameField);
                if (!IsPrintableName(name))
                    return InsideProblem{
                        tr("it is damaged at byte %1, where a variable should begin").arg(variable + 1)};
                const qint64 value = variables.at();
                QByteArrayView valueBytes;
                if (!variables.read(valueLength, valueBytes))
                    return InsideProblem{tr("its variable \"%1\" runs past the end of its section \"%2\"")
                                             .arg(QString::fromLatin1(name), QString::fromLatin1(section))};
                if (section == "LEN" && name == "length") {
                    quint32 announced = 0;
                    if (valueLength != 4 || !LittleEndianFields(valueBytes, 0).read(announced))
                        return InsideProblem{tr("its section \"LEN\" is damaged")};
                    recordedLength = announced;
                }
                for (const Module& module : Modules) {
                    if (section != module.section || name != module.variable)
                        continue;
                    if (module.bsnesState)
                        omniCatSize = valueLength;
                    if (found)
                        return InsideProblem{tr("it holds work RAM twice")};
                    found = true;
                    workRam = workRamIn(module, valueBytes, value);
                }
            }
        }
        if (omniCatSize >= 0 && (beetleBsnes || recordedLength >= 0) && recordedLength != omniCatSize)
            return InsideProblem{tr("its section \"LEN\" does not give the size of its snes module data "
                                    "(\"OmniCat\")")};
        if (auto* run = std::get_if<InsideRun>(&workRam); run && beetleBsnes)
            run->detail = tr("Beetle bsnes, version 0.9.31");
        return workRam;
    }
};

} // namespace

const StateForm& MednafenStateForm()
{
    static const MednafenState form;
    return form;
}

} // namespace SaveStates
