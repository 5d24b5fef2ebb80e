// A party member's record as the game stores it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace SaveStates {

// Where the game keeps the party and its gold in the console's work RAM.
inline constexpr int MemberCount = 4;
inline constexpr int RecordSize = 160;
inline constexpr int PartyBlockSize = MemberCount * RecordSize;
inline constexpr qint64 PartyInWorkRam = 0x1040;
inline constexpr qint64 GoldInWorkRam = 0x5020;
inline constexpr int GoldSize = 3;
inline constexpr int ExpOffset = 20; // ExpLow within a record

// One party member as the game stores it. Every byte of the 160-byte record has a
// field here, so a record that was not edited goes back to the file unchanged.
struct PartyMember
{
    std::array<quint8, 4> Name{};
    std::array<quint8, 5> Reserved1{};
    quint8 Ailments = 0;
    quint8 Level = 0;
    std::array<quint8, 1> Reserved2{};
    qint16 HPR = 0;
    qint16 HPL = 0;
    qint16 APR = 0;
    qint16 APL = 0;
    qint16 ExpLow = 0;
    quint8 ExpHigh = 0;
    quint8 Str = 0;
    quint8 Vig = 0;
    quint8 Wis = 0;
    quint8 Agl = 0;
    quint8 Mag = 0;
    quint8 Luck = 0;
    qint16 Atk = 0;
    qint16 Def = 0;
    quint8 Int = 0;
    quint8 Act = 0;
    quint8 Fate = 0;
    std::array<quint8, 124> Reserved3{};

    // Reads a record from exactly RecordSize bytes of file form.
    static PartyMember fromFileForm(QByteArrayView bytes);
    // The record's RecordSize bytes of file form: packed, little-endian.
    QByteArray toFileForm() const;

    friend bool operator==(const PartyMember&, const PartyMember&) = default;
};

} // namespace SaveStates
