// The states of RetroArch's Snes9x 2005 and Snes9x 2005 Plus cores: a raw copy of
// the emulator's structures (processor, picture unit, DMA), then video RAM, work
// RAM, battery RAM and the rest, with no signature, no version and no sizes. The
// only check the core makes is that a state has exactly its own size, and both
// that size and where work RAM lies depend on the processor the core was built
// for (the structures hold pointers and are padded to its alignment).
//
// So such a state is read only when its size is one measured on the real cores,
// built for each processor in the table below, and refused otherwise: a guess
// would write the party somewhere else in the emulator's memory.
#include "forms/emulators.h"
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace SaveStates {

namespace {

struct Build
{
    const char* core;
    const char* processor; // marked for translation
    qint64 size;
    qint64 workRamAt;
};
// Measured with each core running the test cartridge: retro_serialize_size, and
// where the cartridge's work RAM lies in the state. The 64-bit builds for x86-64
// and AArch64 lay the structures out alike.
constexpr std::array<Build, 6> Builds{{
    {"Snes9x 2005", "x86-64", 562192, 68684},
    {"Snes9x 2005", "AArch64", 562192, 68684},
    {"Snes9x 2005", QT_TRANSLATE_NOOP("Snes9x2005State", "32-bit ARM"), 529132, 68624},
    {"Snes9x 2005 Plus", "x86-64", 564544, 68684},
    {"Snes9x 2005 Plus", "AArch64", 564544, 68684},
    {"Snes9x 2005 Plus", QT_TRANSLATE_NOOP("Snes9x2005State", "32-bit ARM"), 531668, 68624},
}};

constexpr auto SmallestBuild = std::min_element(Builds.begin(), Builds.end(), [](const Build& a, const Build& b) {
    return a.size < b.size;
})->size;
constexpr auto LargestBuild = std::max_element(Builds.begin(), Builds.end(), [](const Build& a, const Build& b) {
    return a.size < b.size;
})->size;
// Bytes with no signature are taken for such a state only near the sizes these
// cores have; others are another core's, and refused as such.
constexpr qint64 SizeMargin = 64 * 1024;

class Snes9x2005State final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(Snes9x2005State)

public:
    QString name() const override { return tr("Snes9x 2005 core state"); }
    unsigned foundIn() const override { return Place::RetroArchCompression | Place::RetroArchContainer; }
    Place holds() const override { return Place::WorkRam; }

    // Inside RetroArch's state the head is the core's whole state; it is tried
    // after every form with a signature.
    bool recognises(QByteArrayView head) const override
    {
        return head.size() >= SmallestBuild - SizeMargin && head.size() <= LargestBuild + SizeMargin;
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        // The processors whose builds have this size, and all those measured.
        QStringList matching, measured;
        const Build* found = nullptr;
        for (const Build& build : Builds) {
            const QString processor = tr(build.processor);
            if (!measured.contains(processor))
                measured << processor;
            if (build.size == size && !matching.contains(processor)) {
                matching << processor;
                found = &build;
            }
        }
        const QString either = QCoreApplication::translate("Emulators", "%1 or %2");
        if (bytes.size() != size || !found)
            return InsideProblem{tr("its %1 bytes are not the size of a Snes9x 2005 or 2005 Plus state built for a "
                                    "processor that the editor knows (%2), so where work RAM lies in it cannot be "
                                    "known")
                                     .arg(size)
                                     .arg(Listed(measured, either))};
        return InsideRun{found->workRamAt, WorkRamSize,
                         tr("%1, built for %2").arg(QLatin1StringView(found->core), Listed(matching, either))};
    }
};

} // namespace

const StateForm& Snes9x2005StateForm()
{
    static const Snes9x2005State form;
    return form;
}

} // namespace SaveStates
