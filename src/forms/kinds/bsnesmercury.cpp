// The state of the bsnes-mercury libretro core (Debian's Accuracy, Balanced and
// Performance profiles): "BST1", version 27 (u32 little-endian), a 64-character
// cartridge hash, a 512-byte description and the 16-byte profile name at 584;
// then the cartridge's battery RAM, the processors' state and work RAM. None of it
// is compressed or checksummed.
//
// The battery RAM's size is not stored. It follows from the state's length: the
// processors' state before work RAM has one size, and what follows work RAM one
// size per profile, whatever the cartridge (measured on the cores themselves).
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"

#include <QCoreApplication>
#include <QtEndian>

#include <array>

namespace SaveStates {

namespace {

constexpr char Signature[] = "BST1";
constexpr quint32 Version = 27;
constexpr qsizetype ProfileOffset = 584;
constexpr qsizetype ProfileSize = 16;
// Work RAM begins here after the battery RAM.
constexpr qint64 WorkRamOffset = 10915;

struct Profile
{
    const char* name;
    qint64 afterWorkRam;
};
constexpr std::array<Profile, 3> Profiles{{
    {"Accuracy", 147697},
    {"Balanced", 233861},
    {"Performance", 178954},
}};

// The most battery RAM the core takes.
constexpr qint64 LargestBatteryRam = 512 * 1024;

class BsnesMercuryState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(BsnesMercuryState)

public:
    QString name() const override { return tr("bsnes-mercury core state"); }
    unsigned foundIn() const override { return Place::File | Place::RetroArchCompression | Place::RetroArchContainer; }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView head) const override
    {
        return head.size() >= 8 && head.startsWith(Signature) && qFromLittleEndian<quint32>(head.data() + 4) == Version;
    }

    Inside unwrap(QByteArrayView bytes, qint64 size) const override
    {
        if (size < WorkRamOffset + WorkRamSize || bytes.size() < ProfileOffset + ProfileSize)
            return InsideProblem{tr("it is too short to hold the console's work RAM")};
        const QByteArrayView profileName = UpToNul(bytes.sliced(ProfileOffset, ProfileSize));
        for (const Profile& profile : Profiles) {
            if (profileName != profile.name)
                continue;
            const qint64 batteryRam = size - WorkRamOffset - WorkRamSize - profile.afterWorkRam;
            if (!PlausibleBatteryRam(batteryRam, LargestBatteryRam))
                return InsideProblem{tr("its length of %1 bytes does not fit a cartridge that the editor "
                                                    "knows for the %2 profile")
                                         .arg(size)
                                         .arg(QLatin1StringView(profile.name))};
            return InsideRun{WorkRamOffset + batteryRam, WorkRamSize,
                             tr("%1 profile").arg(QLatin1StringView(profile.name))};
        }
        return InsideProblem{tr("its profile is not Accuracy, Balanced or Performance")};
    }
};

} // namespace

const StateForm& BsnesMercuryStateForm()
{
    static const BsnesMercuryState form;
    return form;
}

} // namespace SaveStates
