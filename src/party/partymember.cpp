// A party member's record, from its bytes and back.
#include "party/partymember.h"

#include <QtEndian>

#include <cstring>

namespace SaveStates {

namespace {

// Calls visit(offset, field) for every field of the record in file order. The one
// list of offsets that both directions of the conversion share.
template <typename Member, typename Visitor>
constexpr void visitFields(Member& m, Visitor&& visit)
{
    visit(0, m.Name);
    visit(4, m.Reserved1);
    visit(9, m.Ailments);
    visit(10, m.Level);
    visit(11, m.Reserved2);
    visit(12, m.HPR);
    visit(14, m.HPL);
    visit(16, m.APR);
    visit(18, m.APL);
    visit(20, m.ExpLow);
    visit(22, m.ExpHigh);
    visit(23, m.Str);
    visit(24, m.Vig);
    visit(25, m.Wis);
    visit(26, m.Agl);
    visit(27, m.Mag);
    visit(28, m.Luck);
    visit(29, m.Atk);
    visit(31, m.Def);
    visit(33, m.Int);
    visit(34, m.Act);
    visit(35, m.Fate);
    visit(36, m.Reserved3);
}

// True when the fields above tile the record exactly: no gap, no overlap, no byte
// past the end.
constexpr bool fieldsTileTheRecord()
{
    PartyMember m;
    int next = 0;
    bool tiled = true;
    visitFields(m, [&](int offset, const auto& field) {
        tiled = tiled && offset == next;
        next = offset + int(sizeof(field));
    });
    return tiled && next == RecordSize;
}
static_assert(fieldsTileTheRecord(), "PartyMember fields must cover the 160-byte record");

} // namespace

PartyMember PartyMember::fromFileForm(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == RecordSize);
    PartyMember m;
    if (bytes.size() != RecordSize)
        return m; // a caller's mistake; never read past the bytes given
    visitFields(m, [&](int offset, auto& field) {
        const char* from = bytes.data() + offset;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, qint16>)
            field = qFromLittleEndian<qint16>(from);
        else
            std::memcpy(&field, from, sizeof(field)); // single bytes and byte runs
    });
    return m;
}

QByteArray PartyMember::toFileForm() const
{
    QByteArray bytes(RecordSize, '\0');
    visitFields(*this, [&](int offset, const auto& field) {
        char* to = bytes.data() + offset;
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, qint16>)
            qToLittleEndian<qint16>(field, to);
        else
            std::memcpy(to, &field, sizeof(field));
    });
    return bytes;
}

} // namespace SaveStates
