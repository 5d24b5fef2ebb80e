#pragma once

#include "tests/support/retroarchprocess.h"
#include "tests/support/testcartridge.h"

#include <QString>
#include <QtGlobal>

// What the tests know about the state of Debian's bsnes-mercury cores (version
// 094, state format 27), as measured on the cores themselves.
namespace BsnesMercury {

inline constexpr char Signature[] = "BST1";
inline constexpr quint32 FormatVersion = 27;
inline constexpr qsizetype ProfileNameOffset = 584;
inline constexpr qsizetype ProfileNameSize = 16;
// The cartridge's battery RAM follows the profile name, as many bytes as it has
// (none without). Work RAM follows a fixed-size part after it: it starts at
// WorkRamBase + battery RAM bytes.
inline constexpr qsizetype BatteryRamOffset = ProfileNameOffset + ProfileNameSize;
inline constexpr qsizetype WorkRamBase = 10915;

// What follows work RAM, in bytes: the same whatever the battery RAM, different
// for each profile; -1 for a profile not known.
inline qsizetype tailSize(const QString& profile)
{
    if (profile == QLatin1StringView("Accuracy"))
        return 147697;
    if (profile == QLatin1StringView("Balanced"))
        return 233861;
    if (profile == QLatin1StringView("Performance"))
        return 178954;
    return -1;
}

inline qsizetype stateSize(const QString& profile, qsizetype batteryRamBytes)
{
    return WorkRamBase + batteryRamBytes + 128 * 1024 + tailSize(profile);
}

// The core that Debian's libretro-bsnes-mercury-<profile> package installs.
inline QString corePath(const QString& profile)
{
    return QStringLiteral(LIBRETRO_CORE_FOLDER "/bsnes_mercury_%1_libretro.so").arg(profile.toLower());
}

// RetroArch running the sample party's test cartridge, with batteryRamKiB of
// battery RAM, on the core of that profile, its states compressed or not.
inline RetroArchProcess::Options retroArchOptions(const QString& profile, int batteryRamKiB, bool compressed)
{
    RetroArchProcess::Options options;
    options.corePath = corePath(profile);
    options.cartridge = TestCartridge::build(batteryRamKiB, TestCartridge::sampleParty(), TestCartridge::sampleGold());
    options.compressStates = compressed;
    return options;
}

} // namespace BsnesMercury
