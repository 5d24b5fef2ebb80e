/*
 * Builds and reads bsnes core states for the tests, using the layout constants from bsnesstates.h.
 * state fills a seeded random buffer of the exact size and writes the header fields and work RAM
 * over it. batteryRamOf first matches the signature and the version string. It then works back
 * from the state's total size to how much battery RAM sits before work RAM. workRamOf slices work
 * RAM at the position that follows.
 */
#include "tests/support/bsnesstates.h"

#include "tests/support/statefixture.h"

#include <QtEndian>

namespace BsnesStates {

QByteArray versionString(Version version)
{
    return version == Version::V115 ? QByteArrayLiteral("115") : QByteArrayLiteral("115.1");
}

// Measured with core-states measure-bsnes (tests/fixtures/bsnes115): 150,513 and 155,894
// bytes for v115, two more for 115.1, whose processor keeps two more bytes after
// work RAM.
qsizetype tailSize(Version version, bool fastPpu)
{
    const qsizetype v115 = fastPpu ? 150513 : 155894;
    return version == Version::V115 ? v115 : v115 + 2;
}

QByteArray state(QByteArrayView workRam, Version version, bool fastPpu, qsizetype batteryRam, quint32 seed)
{
    QByteArray bytes = randomBytes(seed, stateSize(version, fastPpu, batteryRam));
    bytes.replace(0, 4, Signature);
    // The size field is written after the random fill, so it holds the real total length.
    qToLittleEndian(quint32(bytes.size()), bytes.data() + SizeOffset);
    bytes.replace(VersionOffset, VersionSize, versionString(version).leftJustified(VersionSize, '\0'));
    bytes.replace(DescriptionOffset, DescriptionSize, QByteArray(DescriptionSize, '\0'));
    bytes[SynchronizeOffset] = 1; // what a front end gets
    bytes[FastPpuOffset] = char(fastPpu);
    bytes.replace(WorkRamBase + batteryRam, WorkRamSize, workRam.toByteArray());
    return bytes;
}

qsizetype batteryRamOf(QByteArrayView state)
{
    if (state.size() < WorkRamBase + WorkRamSize || !state.startsWith(Signature))
        return -1;
    const QByteArrayView field = state.sliced(VersionOffset, VersionSize);
    for (const Version version : {Version::V115, Version::V115_1}) {
        // The whole 16-byte field must match, NUL padding included, so "115" and "115.1" never
        // match each other.
        if (field != versionString(version).leftJustified(VersionSize, '\0'))
            continue;
        // A v115 fast-PPU state of 290421 bytes gives 290421 - (644 + 131072 + 150513) = 8192
        // bytes of battery RAM.
        const qsizetype batteryRam = state.size() - stateSize(version, state[FastPpuOffset] != 0, 0);
        return batteryRam >= 0 ? batteryRam : -1;
    }
    return -1;
}

QByteArray workRamOf(QByteArrayView state)
{
    const qsizetype batteryRam = batteryRamOf(state);
    if (batteryRam < 0)
        return {};
    return state.sliced(WorkRamBase + batteryRam, WorkRamSize).toByteArray();
}

} // namespace BsnesStates
