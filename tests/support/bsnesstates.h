#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The state of RetroArch's bsnes core (v115, and 115.1 on later sources), as the
// core's source lays it out and as measured on the built cores: "BST1", the
// state's whole size (u32 little-endian), a 16-byte version string, a 512-byte
// description, a synchronize and a fast-PPU flag, the random generator, then the
// cartridge's battery RAM, the processor's registers and work RAM. What follows
// work RAM has one size per version and fast-PPU setting, whatever the cartridge.
// Built here without the editor's code, for the tests to build and read states.
namespace BsnesStates {

inline constexpr char Signature[] = "BST1";
inline constexpr qsizetype SizeOffset = 4;
inline constexpr qsizetype VersionOffset = 8;
inline constexpr qsizetype VersionSize = 16;
inline constexpr qsizetype DescriptionOffset = 24;
inline constexpr qsizetype DescriptionSize = 512;
inline constexpr qsizetype SynchronizeOffset = 536;
inline constexpr qsizetype FastPpuOffset = 537;
inline constexpr qsizetype RandomOffset = 538; // the random generator's state
inline constexpr qsizetype RandomSize = 20;
inline constexpr qsizetype BatteryRamOffset = 558;
// Work RAM begins here after the battery RAM.
inline constexpr qsizetype WorkRamBase = 644;
inline constexpr qsizetype WorkRamSize = 128 * 1024;

// The state versions the core writes: v115 and the sources after it.
enum class Version { V115, V115_1 };
QByteArray versionString(Version version); // "115", "115.1"

// What follows work RAM, measured on the cores.
qsizetype tailSize(Version version, bool fastPpu);
inline qsizetype stateSize(Version version, bool fastPpu, qsizetype batteryRam)
{
    return WorkRamBase + batteryRam + WorkRamSize + tailSize(version, fastPpu);
}

// A core state holding workRam, random bytes elsewhere (the same for the same
// seed), its header as the core writes it.
QByteArray state(QByteArrayView workRam, Version version, bool fastPpu, qsizetype batteryRam, quint32 seed);

// The battery RAM of a core state, from its size, its version string and its
// fast-PPU flag; -1 when that is no state of these cores.
qsizetype batteryRamOf(QByteArrayView state);
// Work RAM of a core state; empty when batteryRamOf finds none.
QByteArray workRamOf(QByteArrayView state);

} // namespace BsnesStates

Q_DECLARE_METATYPE(BsnesStates::Version)
