// The states of RetroArch's Beetle Supafaust core: Mednafen's fast form, which
// has no header, no sizes and no names of variables. Each section is its name,
// NUL-padded to 32 bytes, and an 8-byte canary, then the raw bytes of its
// variables; a variable of 64 KiB or more begins at the next offset that is a
// multiple of 16 from the state's start. "MDFNRINP" (the ports' input) comes
// first, its length depending on the controllers; then "SNES", whose first
// variable is work RAM; 11 bytes of the processor's arithmetic registers later,
// the "CPU" section begins. The core pads the buffer to the size it announced.
//
// The core loads any bytes without a word, so a state read at the wrong place
// would load silently wrong: work RAM is taken only where those exact section
// headers put it, and every other byte is kept as it is.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>

namespace SaveStates {

namespace {

constexpr qint64 SectionNameSize = 32;
constexpr qint64 SectionHeaderSize = SectionNameSize + 8;
constexpr char Canary[] = "\x42\xA3\x10\x87\xBC\x6D\xF2\x79";
constexpr qint64 LargeVariableAlignment = 16;
// The most input data the ports can hold before "SNES": 16 ports, a few bytes each.
constexpr qint64 MostInputBytes = 1024;
// What "SNES" keeps after work RAM: the multiplier's and divider's registers and
// the work RAM port's address.
constexpr qint64 AfterWorkRam = 11;

// A section's header as the core writes it.
QByteArray sectionHeader(QByteArrayView name)
{
    QByteArray header(SectionNameSize, '\0');
    header.replace(0, name.size(), name.toByteArray());
    return header + QByteArray(Canary, 8);
}

class SupafaustState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(SupafaustState)

public:
    QString name() const override { return tr("Beetle Supafaust core state"); }
    unsigned foundIn() const override { return Place::RetroArchCompression | Place::RetroArchContainer; }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView head) const override { return head.startsWith(sectionHeader("MDFNRINP")); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (bytes.size() != size)
            return InsideProblem{tr("it is cut short")};
        static const QByteArray superNes = sectionHeader("SNES");
        static const QByteArray processor = sectionHeader("CPU");
        const QByteArrayView searched = bytes.first(qMin(size, SectionHeaderSize + MostInputBytes + SectionHeaderSize));
        const qint64 section = searched.indexOf(superNes, SectionHeaderSize);
        if (section < 0)
            return InsideProblem{tr("its section \"SNES\", which holds work RAM, is not where it should be")};
        const qint64 alignment = LargeVariableAlignment - 1;
        const qint64 workRam = (section + SectionHeaderSize + alignment) & ~alignment;
        const qint64 next = workRam + WorkRamSize + AfterWorkRam;
        if (size - next < SectionHeaderSize)
            return InsideProblem{tr("it is too short to hold the console's work RAM")};
        if (bytes.sliced(next, SectionHeaderSize) != processor)
            return InsideProblem{tr("its section \"CPU\" does not follow work RAM where it should, so work RAM "
                                    "cannot be found safely")};
        return InsideRun{workRam, WorkRamSize};
    }
};

} // namespace

const StateForm& SupafaustStateForm()
{
    static const SupafaustState form;
    return form;
}

} // namespace SaveStates
