#pragma once

#include <QtGlobal>

// Where the game keeps the party and the gold in the console's work RAM, and
// where a ZSNES state file keeps that work RAM. Every place here counts from 0,
// as work RAM addresses and byte offsets do.
namespace Layout {

inline constexpr qsizetype PartyInWorkRam = 0x1040; // four records of 160 bytes
inline constexpr qsizetype RecordBytes = 160;
inline constexpr qsizetype PartyBytes = 4 * RecordBytes;
inline constexpr qsizetype GoldInWorkRam = 0x5020; // three bytes, little-endian
inline constexpr qsizetype GoldBytes = 3;

// A ZSNES state file holds work RAM from this byte offset on.
inline constexpr qsizetype ZsnesWorkRam = 0xC13;
inline constexpr qsizetype ZsnesPartyAt = ZsnesWorkRam + PartyInWorkRam;
inline constexpr qsizetype ZsnesGoldAt = ZsnesWorkRam + GoldInWorkRam;
static_assert(ZsnesPartyAt == 7251 && ZsnesGoldAt == 23603);

// Where a member's record begins, member counted 1 to 4 as the player does.
constexpr qsizetype MemberInWorkRam(int member)
{
    return PartyInWorkRam + RecordBytes * (member - 1);
}
constexpr qsizetype ZsnesMemberAt(int member)
{
    return ZsnesWorkRam + MemberInWorkRam(member);
}

} // namespace Layout

// The same places in a ZSNES state as positions counting from 1, as players and
// hex editors quote them (position P is byte offset P - 1): what patch() takes
// and what a failed comparison names.
inline constexpr qint64 PartyBlockPosition = Layout::ZsnesPartyAt + 1;                    // 7252
inline constexpr qint64 PartyBlockEnd = Layout::ZsnesPartyAt + Layout::PartyBytes;        // 7891
inline constexpr qint64 GoldPosition = Layout::ZsnesGoldAt + 1;                           // 23604
inline constexpr qint64 GoldEnd = Layout::ZsnesGoldAt + Layout::GoldBytes;                // 23606
static_assert(PartyBlockPosition == 7252 && PartyBlockEnd == 7891 && GoldPosition == 23604 && GoldEnd == 23606);

// The position of a member's first byte, member counted 1 to 4.
constexpr qint64 MemberPosition(int member)
{
    return qint64(Layout::ZsnesMemberAt(member)) + 1;
}
