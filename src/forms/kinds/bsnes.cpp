// The state of RetroArch's bsnes core, v115 (state version "115", and "115.1" from
// later sources), and of its widescreen fork bsnes-hd beta ("114.2"): "BST1", the state's whole size (u32 little-endian), the version as
// 16 NUL-padded characters, a 512-byte description, a synchronize flag and a
// fast-PPU flag, 20 bytes of the random generator; then the cartridge's battery
// RAM, 86 bytes of the processor, and work RAM. Nothing is compressed or
// checksummed, and the cartridge is not named.
//
// The battery RAM's size is not stored. It follows from the state's size: what
// comes after work RAM has one size for each version and fast-PPU setting,
// whatever the cartridge (measured on the cores themselves). The core refuses a
// state whose size field, version or fast-PPU flag differ from its own, so those
// are checked here too rather than trusted.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QtEndian>

#include <array>

namespace SaveStates {

namespace {

constexpr char Signature[] = "BST1";
constexpr qsizetype SizeOffset = 4;
constexpr qsizetype VersionOffset = 8;
constexpr qsizetype VersionSize = 16;
constexpr qsizetype SynchronizeOffset = 536;
constexpr qsizetype FastPpuOffset = 537;
// Work RAM begins here after the battery RAM.
constexpr qint64 WorkRamOffset = 644;

struct Version
{
    const char* name;
    qint64 afterWorkRamFastPpu;
    qint64 afterWorkRamAccuratePpu;
};
// 115.1 keeps two more bytes of the processor after work RAM. bsnes-hd beta (10.3)
// writes v115's layout as "114.2".
constexpr std::array<Version, 3> Versions{{
    {"115", 150513, 155894},
    {"115.1", 150515, 155896},
    {"114.2", 150513, 155894},
}};

// The version's text, up to its first NUL, as the core compares it.
const Version* versionOf(QByteArrayView head)
{
    if (head.size() < VersionOffset + VersionSize)
        return nullptr;
    const QByteArrayView text = UpToNul(head.sliced(VersionOffset, VersionSize));
    for (const Version& version : Versions)
        if (text == version.name)
            return &version;
    return nullptr;
}

// The most battery RAM the core takes.
constexpr qint64 LargestBatteryRam = 256 * 1024;

class BsnesState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(BsnesState)

public:
    QString name() const override { return tr("bsnes core state"); }
    unsigned foundIn() const override { return Place::File | Place::RetroArchCompression | Place::RetroArchContainer; }
    Place holds() const override { return Place::WorkRam; }

    // bsnes-mercury's states begin with "BST1" too, but a format number follows.
    bool recognises(QByteArrayView head) const override { return head.startsWith(Signature) && versionOf(head); }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        const Version* version = versionOf(bytes);
        if (!version)
            return InsideProblem{tr("its header is cut short")};
        const quint32 recorded = qFromLittleEndian<quint32>(bytes.data() + SizeOffset);
        if (recorded != size)
            return InsideProblem{tr("it is %2 bytes long where its header gives %1, so it is cut short or "
                                                "damaged")
                                     .arg(recorded)
                                     .arg(size)};
        if (bytes.size() < WorkRamOffset || size < WorkRamOffset + WorkRamSize)
            return InsideProblem{tr("it is too short to hold the console's work RAM")};
        // RetroArch always has the core synchronize before it saves; a state saved
        // without holds more after work RAM, which would be taken for battery RAM.
        const char synchronize = bytes[SynchronizeOffset];
        const char fastPpu = bytes[FastPpuOffset];
        if (synchronize != 1 || (fastPpu != 0 && fastPpu != 1))
            return InsideProblem{tr("its header is damaged")};
        const qint64 afterWorkRam = fastPpu ? version->afterWorkRamFastPpu : version->afterWorkRamAccuratePpu;
        const qint64 batteryRam = size - WorkRamOffset - WorkRamSize - afterWorkRam;
        if (!PlausibleBatteryRam(batteryRam, LargestBatteryRam))
            return InsideProblem{(fastPpu ? tr("its length of %1 bytes does not fit a cartridge that the "
                                                           "editor knows for bsnes v%2 with the fast PPU")
                                          : tr("its length of %1 bytes does not fit a cartridge that the "
                                                           "editor knows for bsnes v%2 with the accurate PPU"))
                                     .arg(size)
                                     .arg(QLatin1StringView(version->name))};
        return InsideRun{WorkRamOffset + batteryRam, WorkRamSize,
                         tr("v%1").arg(QLatin1StringView(version->name))};
    }
};

} // namespace

const StateForm& BsnesStateForm()
{
    static const BsnesState form;
    return form;
}

} // namespace SaveStates
