#pragma once

#include "tests/support/zsneslayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// A Super Famicom cartridge that the tests build themselves, so that real emulators
// run something whose work RAM we know: its code puts a party block and the gold
// where the game keeps them, then spins forever without touching work RAM again, so
// a state restored later keeps exactly what it holds.
namespace TestCartridge {

// Where the cartridge's code puts things, as offsets into work RAM (bank $7E).
inline constexpr int WorkRamSize = 128 * 1024;
inline constexpr int PartyAddress = int(Layout::PartyInWorkRam);
inline constexpr int PartySize = int(Layout::PartyBytes);
inline constexpr int GoldAddress = int(Layout::GoldInWorkRam);
inline constexpr int GoldSize = int(Layout::GoldBytes);

// A 128 KiB LoROM image, its header at 0x7FC0 with a correct checksum, holding
// batteryRamKiB of battery-backed RAM (0 for none, else a power of two from 2 to
// 128). Its code copies party (PartySize bytes) to $7E:1040 and gold (GoldSize
// bytes) to $7E:5020. Empty when an argument does not fit.
QByteArray build(int batteryRamKiB, QByteArrayView party, QByteArrayView gold);

// A party block that reads well in a hex dump: four members named Aria, Bron, Cel
// and Dax with levels, hit points and experience, the other bytes of each record
// a pattern of member and offset. Another variant gives other numbers and other
// pattern bytes everywhere, so that tests can tell two parties apart byte by byte.
QByteArray sampleParty(int variant = 0);
// The gold as the game stores it, three bytes little-endian: 123456 for variant 0,
// 1111 more for each further variant.
QByteArray sampleGold(int variant = 0);

} // namespace TestCartridge
