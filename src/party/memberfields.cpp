// The numeric fields of a member as the member page edits them.
#include "party/memberfields.h"

#include "party/namecodec.h"
#include "party/numbertext.h"
#include "party/overloaded.h"

#include <algorithm>

#include <variant>

namespace SaveStates {

namespace {

// Exp has no member pointer in the record, so this marker sends the visitors below to
// EditorState::PartyExp instead.
struct ExpTotal {}; // experience lives beside the record, in PartyExp

using Slot = std::variant<quint8 PartyMember::*, qint16 PartyMember::*, ExpTotal>;

// One field's page limit and where its value lives; info() is the one table that FieldMaximum,
// FieldValue and StoreField all read.
struct FieldInfo
{
    qint32 maximum;
    Slot slot;
};

FieldInfo info(MemberField field)
{
    switch (field) {
    case MemberField::Level: return {255, &PartyMember::Level};
    // The page limit of 99999 is far below MaxExpTotal, so any total typed on the page fits the
    // record's three bytes when a save runs WriteExp.
    case MemberField::Exp: return {99999, ExpTotal{}};
    case MemberField::HPL: return {999, &PartyMember::HPL};
    case MemberField::HPR: return {999, &PartyMember::HPR};
    case MemberField::APL: return {999, &PartyMember::APL};
    case MemberField::APR: return {999, &PartyMember::APR};
    case MemberField::Str: return {255, &PartyMember::Str};
    case MemberField::Vig: return {255, &PartyMember::Vig};
    case MemberField::Wis: return {255, &PartyMember::Wis};
    case MemberField::Agl: return {255, &PartyMember::Agl};
    case MemberField::Mag: return {255, &PartyMember::Mag};
    case MemberField::Luck: return {255, &PartyMember::Luck};
    case MemberField::Atk: return {999, &PartyMember::Atk};
    case MemberField::Def: return {999, &PartyMember::Def};
    case MemberField::Int: return {255, &PartyMember::Int};
    case MemberField::Act: return {255, &PartyMember::Act};
    case MemberField::Fate: return {255, &PartyMember::Fate};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

qint32 FieldMaximum(MemberField field)
{
    return info(field).maximum;
}

qint32 FieldValue(const EditorState& state, int member, MemberField field)
{
    const PartyMember& record = state.Party(member);
    // The generic lambda serves both member-pointer types; quint8 and qint16 both widen to qint32
    // without loss, so a qint16 field holding a negative value reads back negative.
    return std::visit(Overloaded{
                          [&](ExpTotal) { return state.PartyExp(member); },
                          [&](auto slot) { return qint32(record.*slot); },
                      },
                      info(field).slot);
}

void StoreField(EditorState& state, int member, MemberField field, qint32 value)
{
    PartyMember& record = state.Party(member);
    std::visit(Overloaded{
                   [&](ExpTotal) { state.PartyExp(member) = value; },
                   [&](auto slot) { record.*slot = std::remove_reference_t<decltype(record.*slot)>(value); },
               },
               info(field).slot);
}

QString FieldText(const EditorState& state, int member, MemberField field)
{
    return QString::number(FieldValue(state, member, field));
}

QString EditField(EditorState& state, MemberField field, const QString& text)
{
    // Clamp first, then read the kept text: "1200" for HPL becomes "999" and stores 999, "-3"
    // becomes "0", and "12.5" stays as typed and stores 12 (half to even).
    const QString kept = ClampField(text, FieldMaximum(field));
    // The member is CurrentMember; while it is still 0, Party() throws std::out_of_range before
    // anything is stored.
    StoreField(state, state.CurrentMember, field, NarrowToInteger(ReadNumber(kept)));
    return kept;
}

QString EditGold(EditorState& state, const QString& text)
{
    const QString kept = ClampField(text, qint32(MaxGoldAmount));
    // Without gold in the state, the text is still clamped and returned for the box, but nothing
    // is stored.
    if (state.Gold)
        state.Gold = quint32(NarrowToInteger(ReadNumber(kept)));
    return kept;
}

void EditName(EditorState& state, const QString& text)
{
    std::array<quint8, 4>& name = state.Party(state.CurrentMember).Name;
    // The name field is four bytes while the encoding is at least six, so copy_n never reads past
    // the encoded bytes; characters after the fourth are dropped.
    const QByteArray bytes = EncodeName(text); // never shorter than the field
    std::copy_n(bytes.cbegin(), name.size(), name.begin());
}

void EditAilments(EditorState& state, bool noAilments)
{
    constexpr quint8 AilmentsCleared = 0;
    constexpr quint8 AilmentsSet = 32;
    // Unchecking writes exactly 32 and replaces whatever ailment byte the member held before.
    state.Party(state.CurrentMember).Ailments = noAilments ? AilmentsCleared : AilmentsSet;
}

} // namespace SaveStates
