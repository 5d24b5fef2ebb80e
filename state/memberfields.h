// The numeric fields of a member as the member page edits them.
#pragma once

#include "state/editorstate.h"

#include <QString>

namespace SaveStates {

// The numbers a user edits on the member page, one per numeric box.
enum class MemberField {
    Level, Exp, HPL, HPR, APL, APR,
    Str, Vig, Wis, Agl, Mag, Luck, Atk, Def, Int, Act, Fate,
};

// The largest value the page accepts for the field; the smallest is 0.
qint32 FieldMaximum(MemberField field);

// The field of the given member, Exp being the member's experience total.
qint32 FieldValue(const EditorState& state, int member, MemberField field);

// Stores value into the field; the caller keeps it within 0..FieldMaximum(field).
void StoreField(EditorState& state, int member, MemberField field, qint32 value);

// How a field shows in its box: plain decimal, "-" before a negative value.
QString FieldText(const EditorState& state, int member, MemberField field);

// A user's new text for a field of the current member: keeps its number within
// 0..FieldMaximum, stores that number (rounded half to even) and returns the text
// the box must now hold, which is the text unchanged whenever it was in range.
QString EditField(EditorState& state, MemberField field, const QString& text);

// A user's new text for the party's gold, kept within 0..MaxGoldAmount as a field
// is; returns the text the box must now hold. A state without gold keeps none.
QString EditGold(EditorState& state, const QString& text);

// A user's new name text for the current member: its first four encoded bytes.
void EditName(EditorState& state, const QString& text);

// The "No Ailments" box of the current member: 0 when checked, 32 otherwise.
void EditAilments(EditorState& state, bool noAilments);

} // namespace SaveStates
