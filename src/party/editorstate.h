// The party as the editor holds it, and what it last saw of the file on disk.
#pragma once

#include "party/partymember.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace SaveStates {

// The most gold the game holds, which Max Out Gold puts in the state.
inline constexpr quint32 MaxGoldAmount = 999999;

// What a load or a save saw of the state file: its form, the size of the core's
// state within it and the party block as decoded. Before writing, a save compares
// them with the file as it is then, to notice that another program (the emulator,
// saving into the same slot) changed the party in the meantime.
struct DiskSnapshot
{
    QString form;     // what the file is, as a player reads it
    qint64 size = -1; // -1: nothing loaded
    QByteArray partyBlock;

    friend bool operator==(const DiskSnapshot&, const DiskSnapshot&) = default;
};

// What the editor holds between commands: the party as loaded (and edited since),
// each member's experience total, and the member shown on the page.
// Members are numbered 1 to 4; any other number throws std::out_of_range.
class EditorState
{
public:
    PartyMember& Party(int member) { return m_party.at(slot(member)); }
    const PartyMember& Party(int member) const { return m_party.at(slot(member)); }

    qint32& PartyExp(int member) { return m_partyExp.at(slot(member)); }
    qint32 PartyExp(int member) const { return m_partyExp.at(slot(member)); }

    // The member on the page, 1 to 4; 0 until a member has been shown.
    int CurrentMember = 0;

    // The file as the last successful load or save left it.
    DiskSnapshot OnDisk;

    // The gold the state holds, as edited; none where work RAM does not reach it.
    std::optional<quint32> Gold;
    // The gold as the last load or save left it in the file: a save writes the
    // gold only when the player changed it.
    std::optional<quint32> GoldOnDisk;
    bool goldEdited() const { return Gold != GoldOnDisk; }
    bool HoldsMaxGold() const { return Gold == MaxGoldAmount; }

    bool hasCurrentMember() const { return CurrentMember >= 1 && CurrentMember <= MemberCount; }

    friend bool operator==(const EditorState&, const EditorState&) = default;

private:
    // Out-of-range member numbers map to an index that at() rejects.
    static std::size_t slot(int member) { return member >= 1 ? std::size_t(member - 1) : std::size_t(-1); }

    std::array<PartyMember, MemberCount> m_party{};
    std::array<qint32, MemberCount> m_partyExp{};
};

} // namespace SaveStates
