#pragma once

#include "tests/support/zsneslayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QString>

// State files of the emulators players use, built by the tests from the emulators'
// documented layouts (and the sizes measured on their real cores), with zlib
// itself for compression: never with the editor's own code. And the same layouts
// read back, to check what a save wrote.
namespace EmulatorStates {

inline constexpr qsizetype WorkRamSize = 128 * 1024;
using Layout::GoldInWorkRam;
using Layout::PartyInWorkRam;
using Layout::ZsnesWorkRam;

// Random work RAM, the same for the same seed.
QByteArray workRam(quint32 seed);

// A ZSNES state holding work RAM, of a real state's size.
QByteArray zsnesState(QByteArrayView workRam, quint32 seed);

// bsnes-mercury's core state. Work RAM lies at 10915 + the battery RAM's size;
// after it comes a tail whose size depends on the profile only.
enum class Profile { Accuracy, Balanced, Performance };
QString profileName(Profile profile);
qsizetype tailSize(Profile profile);
inline constexpr qsizetype BsnesWorkRamAt = 10915;
QByteArray bsnesMercuryState(QByteArrayView workRam, Profile profile, qsizetype batteryRam, quint32 seed);

// A Snes9x snapshot of a version (11, 12, 14, ...): blocks as that version writes
// them, work RAM in "RAM". Versions before 12 begin with the ROM's file name.
// With a long block, one block is over 999,999 bytes ("--" and a big-endian u32).
QByteArray snes9xSnapshot(QByteArrayView workRam, int version, quint32 seed, bool longBlock = false);

// One block of a RetroArch container.
struct Block
{
    QByteArray id; // four characters
    QByteArray data;
    friend bool operator==(const Block&, const Block&) = default;
};
// "RASTATE", version 1, the blocks (each padded with zeros to 8 bytes), "END ".
QByteArray retroArchContainer(const QList<Block>& blocks);
// The blocks of a container, "END " left out; an empty list when it is not one.
QList<Block> blocksOf(QByteArrayView container);

// RetroArch's compressed stream with chunks of chunkSize bytes: version 1 deflates
// each chunk, version 2 makes it one Zstandard frame; both at a level that is not
// the editor's (zlib 9, Zstandard 9 unless told), so that a chunk compressed again
// shows.
struct Rzip
{
    enum class Codec : char { Deflate = 1, Zstandard = 2 }; // the version byte
    bool ok = false;
    Codec codec = Codec::Deflate;
    quint32 chunkSize = 0;
    QByteArray bytes;
    // Of version 2: whether each frame says how much it holds, and whether one
    // carries a checksum (RetroArch's frames do not).
    bool everyFrameRecordsItsSize = true;
    bool anyFrameHasAChecksum = false;
};
QByteArray retroArchCompressed(QByteArrayView bytes, quint32 chunkSize = 128 * 1024, int level = 9,
                               Rzip::Codec codec = Rzip::Codec::Deflate);
// The bytes of either version, each chunk checked to be one whole stream or frame.
Rzip fromRetroArchCompressed(QByteArrayView file);
// One Zstandard frame of bytes (at least 256 of them), made by the library and,
// for frames RetroArch does not write, changed in its header: without the content
// size, naming a dictionary (any id but 0), or asking for a window of 2^windowLog
// bytes (any but 0).
QByteArray zstdFrame(QByteArrayView bytes, int level, bool recordsSize = true, quint8 dictionaryId = 0,
                     int windowLog = 0);

// A gzip stream as Snes9x writes it (with the file's name and a time in its header),
// or with an empty name zlib's bare header (no name, no time, system 3), and read back.
QByteArray gzipped(QByteArrayView bytes, const QByteArray& name = "Game.000", int level = 9);
QByteArray gunzipped(QByteArrayView file); // null when it is not one whole gzip stream
// One zlib stream (RFC 1950) of bytes at a level.
QByteArray zlibCompressed(QByteArrayView bytes, int level);

// The party block and gold within work RAM.
QByteArray partyOf(QByteArrayView workRam);

} // namespace EmulatorStates

Q_DECLARE_METATYPE(EmulatorStates::Profile)
