// The numeric fields of a member as the member page edits them.
#pragma once

#include "party/editorstate.h"

#include <QString>

namespace SaveStates {

// The numbers a user edits on the member page, one per numeric box.
enum class MemberField {
    Level, Exp, HPL, HPR, APL, APR,
    Str, Vig, Wis, Agl, Mag, Luck, Atk, Def, Int, Act, Fate,
};

// The game's word for each field, as screen readers and the undo history name it.
// The two boxes of a pair share one label, so their words tell them apart. Marked
// for translation in the context "EditorLayout", where translators meet them
// beside the window's other names, and translated where they are shown.
struct FieldWordOf
{
    MemberField field;
    const char* word;
};
inline constexpr FieldWordOf FieldWords[] = {
    {MemberField::Exp, "Exp"},
    {MemberField::Level, "Level"},
    //: Screen readers' name of the left-hand one of the two HP boxes (HP is the game's word).
    {MemberField::HPL, QT_TRANSLATE_NOOP("EditorLayout", "HP, left box")},
    //: Screen readers' name of the right-hand one of the two HP boxes.
    {MemberField::HPR, QT_TRANSLATE_NOOP("EditorLayout", "HP, right box")},
    //: Screen readers' name of the left-hand one of the two AP boxes (AP is the game's word).
    {MemberField::APL, QT_TRANSLATE_NOOP("EditorLayout", "AP, left box")},
    //: Screen readers' name of the right-hand one of the two AP boxes.
    {MemberField::APR, QT_TRANSLATE_NOOP("EditorLayout", "AP, right box")},
    {MemberField::Str, "Str"},
    {MemberField::Agl, "Agl"},
    {MemberField::Vig, "Vig"},
    {MemberField::Wis, "Wis"},
    {MemberField::Mag, "Mag"},
    {MemberField::Luck, "Lck"},
    {MemberField::Atk, "Atk"},
    {MemberField::Def, "Def"},
    {MemberField::Int, "Int"},
    {MemberField::Fate, "Fte"},
    {MemberField::Act, "Act"},
};
inline constexpr char NameWord[] = "Name";
//: Screen readers' name of the box that holds the party's gold, beside Max Out Gold.
inline constexpr char GoldWord[] = QT_TRANSLATE_NOOP("EditorLayout", "Gold");

// The word of a numeric field, untranslated.
constexpr const char* FieldWord(MemberField field)
{
    for (const FieldWordOf& entry : FieldWords)
        if (entry.field == field)
            return entry.word;
    return "";
}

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
