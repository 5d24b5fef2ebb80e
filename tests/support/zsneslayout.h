#pragma once

#include <QtGlobal>

// Where a ZSNES state file keeps the party and the gold, from its layout: the
// console's work RAM begins at byte offset 0xC13, and the game keeps the party
// block (four records of 160 bytes) at $1040 of work RAM and its three bytes of
// gold at $5020. Positions count from 1 (position P is byte offset P - 1), as
// players and hex editors quote them.
inline constexpr qint64 ZsnesWorkRamOffset = 0xC13;
inline constexpr qint64 PartyBlockPosition = ZsnesWorkRamOffset + 0x1040 + 1; // 7252
inline constexpr qint64 PartyBlockEnd = PartyBlockPosition + 4 * 160 - 1;      // 7891
inline constexpr qint64 GoldPosition = ZsnesWorkRamOffset + 0x5020 + 1;       // 23604
inline constexpr qint64 GoldEnd = GoldPosition + 3 - 1;                       // 23606
static_assert(PartyBlockPosition == 7252 && PartyBlockEnd == 7891 && GoldPosition == 23604 && GoldEnd == 23606);

// The position of a member's first byte, member counted 1 to 4.
constexpr qint64 MemberPosition(int member)
{
    return PartyBlockPosition + qint64(160) * (member - 1);
}
