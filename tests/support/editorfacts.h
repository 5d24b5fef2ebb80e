#pragma once

#include "party/memberfields.h"
#include "tests/support/testcartridge.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>

// What the tests know about the editor from the file layout and from the player's
// view, written down once: never read out of the code they check.

// The window's title with nothing loaded, and after the file name once one is.
inline const QString WindowCaption = QStringLiteral("Quorvane I Save State Editor");

// The name box: the record's first four bytes.
inline constexpr char NameBox[] = "txtName";

// One numeric field of a party member: where the game keeps it in the member's
// 160-byte record, and the box of the member page that shows and edits it.
struct FieldLayout
{
    SaveStates::MemberField field;
    const char* box;            // the box's object name
    const char* accessibleName; // what a screen reader calls the box
    int offset;                 // of the field's first byte in the record
    int width;                  // in bytes, least significant first
    bool isSigned;              // two's complement
    qint32 maximum;             // the most the box takes; the least is 0
};
Q_DECLARE_METATYPE(FieldLayout)

// Every numeric field, in record order. Experience is one 24-bit total; HP, AP,
// Atk and Def are 16-bit signed numbers.
inline constexpr FieldLayout MemberFieldLayout[] = {
    {SaveStates::MemberField::Level, "txtLevel", "Level", 10, 1, false, 255},
    {SaveStates::MemberField::HPR, "txtHPR", "HP, right box", 12, 2, true, 999},
    {SaveStates::MemberField::HPL, "txtHPL", "HP, left box", 14, 2, true, 999},
    {SaveStates::MemberField::APR, "txtAPR", "AP, right box", 16, 2, true, 999},
    {SaveStates::MemberField::APL, "txtAPL", "AP, left box", 18, 2, true, 999},
    {SaveStates::MemberField::Exp, "txtExp", "Exp", 20, 3, false, 99999},
    {SaveStates::MemberField::Str, "txtStr", "Str", 23, 1, false, 255},
    {SaveStates::MemberField::Vig, "txtVig", "Vig", 24, 1, false, 255},
    {SaveStates::MemberField::Wis, "txtWis", "Wis", 25, 1, false, 255},
    {SaveStates::MemberField::Agl, "txtAgl", "Agl", 26, 1, false, 255},
    {SaveStates::MemberField::Mag, "txtMag", "Mag", 27, 1, false, 255},
    {SaveStates::MemberField::Luck, "txtLuck", "Lck", 28, 1, false, 255},
    {SaveStates::MemberField::Atk, "txtAtk", "Atk", 29, 2, true, 999},
    {SaveStates::MemberField::Def, "txtDef", "Def", 31, 2, true, 999},
    {SaveStates::MemberField::Int, "txtInt", "Int", 33, 1, false, 255},
    {SaveStates::MemberField::Act, "txtAct", "Act", 34, 1, false, 255},
    {SaveStates::MemberField::Fate, "txtFate", "Fte", 35, 1, false, 255},
};

// The row of a field.
inline const FieldLayout& layoutOf(SaveStates::MemberField field)
{
    for (const FieldLayout& layout : MemberFieldLayout)
        if (layout.field == field)
            return layout;
    Q_UNREACHABLE();
}

// value as the field's bytes in the file.
inline QByteArray fieldBytes(const FieldLayout& layout, qint64 value)
{
    QByteArray bytes;
    for (int i = 0; i < layout.width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// The number that the field's bytes hold in a record.
inline qint64 fieldNumber(const FieldLayout& layout, QByteArrayView record)
{
    qint64 value = 0;
    for (int i = layout.width - 1; i >= 0; --i)
        value = value * 256 + quint8(record[layout.offset + i]);
    const qint64 signBit = qint64(1) << (8 * layout.width - 1);
    if (layout.isSigned && value >= signBit)
        value -= 2 * signBit;
    return value;
}

// Puts value into the field of a member the way the file holds it: into the
// record's bytes, or for experience into the total kept beside the record.
inline void putField(SaveStates::EditorState& state, const FieldLayout& layout, int member, qint64 value)
{
    if (layout.field == SaveStates::MemberField::Exp) {
        state.PartyExp(member) = qint32(value);
        return;
    }
    QByteArray record = state.Party(member).toFileForm();
    record.replace(layout.offset, layout.width, fieldBytes(layout, value));
    state.Party(member) = SaveStates::PartyMember::fromFileForm(record);
}

// A value for the field of a member that no other field of any member holds, and
// that fits every box.
inline qint32 distinctValue(int fieldIndex, int member)
{
    return 11 + 13 * fieldIndex + member;
}

// The edits the tests against real emulators make through the editor's library: a
// byte, a level, the three-byte experience total and a signed 16-bit field, each of
// another member, with the gold maxed out on save.
struct SampleEdit
{
    int member;
    SaveStates::MemberField field;
    qint32 value;
};
inline constexpr SampleEdit SampleEdits[] = {
    {2, SaveStates::MemberField::Str, 201},
    {4, SaveStates::MemberField::Level, 77},
    {1, SaveStates::MemberField::Exp, 54321},
    {3, SaveStates::MemberField::Def, 999},
};

inline void makeSampleEdits(SaveStates::EditorState& state)
{
    for (const SampleEdit& edit : SampleEdits)
        SaveStates::StoreField(state, edit.member, edit.field, edit.value);
}

// The test cartridge's work RAM with the same edits and 999,999 gold, written down
// from the record layout.
inline QByteArray withSampleEdits(QByteArray workRam)
{
    for (const SampleEdit& edit : SampleEdits) {
        const FieldLayout& layout = layoutOf(edit.field);
        workRam.replace(Layout::MemberInWorkRam(edit.member) + layout.offset, layout.width,
                        fieldBytes(layout, edit.value));
    }
    workRam.replace(TestCartridge::GoldAddress, TestCartridge::GoldSize, QByteArray("\x3F\x42\x0F", 3));
    return workRam;
}
