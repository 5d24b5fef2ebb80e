#pragma once

#include "state/memberfields.h"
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
    Process::MemberField field;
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
    {Process::MemberField::Level, "txtLevel", "Level", 10, 1, false, 255},
    {Process::MemberField::HPR, "txtHPR", "HP right", 12, 2, true, 999},
    {Process::MemberField::HPL, "txtHPL", "HP left", 14, 2, true, 999},
    {Process::MemberField::APR, "txtAPR", "AP right", 16, 2, true, 999},
    {Process::MemberField::APL, "txtAPL", "AP left", 18, 2, true, 999},
    {Process::MemberField::Exp, "txtExp", "Exp", 20, 3, false, 99999},
    {Process::MemberField::Str, "txtStr", "Str", 23, 1, false, 255},
    {Process::MemberField::Vig, "txtVig", "Vig", 24, 1, false, 255},
    {Process::MemberField::Wis, "txtWis", "Wis", 25, 1, false, 255},
    {Process::MemberField::Agl, "txtAgl", "Agl", 26, 1, false, 255},
    {Process::MemberField::Mag, "txtMag", "Mag", 27, 1, false, 255},
    {Process::MemberField::Luck, "txtLuck", "Lck", 28, 1, false, 255},
    {Process::MemberField::Atk, "txtAtk", "Atk", 29, 2, true, 999},
    {Process::MemberField::Def, "txtDef", "Def", 31, 2, true, 999},
    {Process::MemberField::Int, "txtInt", "Int", 33, 1, false, 255},
    {Process::MemberField::Act, "txtAct", "Act", 34, 1, false, 255},
    {Process::MemberField::Fate, "txtFate", "Fte", 35, 1, false, 255},
};

// The row of a field.
inline const FieldLayout& layoutOf(Process::MemberField field)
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
inline void putField(Process::EditorState& state, const FieldLayout& layout, int member, qint64 value)
{
    if (layout.field == Process::MemberField::Exp) {
        state.PartyExp(member) = qint32(value);
        return;
    }
    QByteArray record = state.Party(member).toFileForm();
    record.replace(layout.offset, layout.width, fieldBytes(layout, value));
    state.Party(member) = Process::PartyMember::fromFileForm(record);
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
    Process::MemberField field;
    qint32 value;
};
inline constexpr SampleEdit SampleEdits[] = {
    {2, Process::MemberField::Str, 201},
    {4, Process::MemberField::Level, 77},
    {1, Process::MemberField::Exp, 54321},
    {3, Process::MemberField::Def, 999},
};

inline void makeSampleEdits(Process::EditorState& state)
{
    for (const SampleEdit& edit : SampleEdits)
        Process::StoreField(state, edit.member, edit.field, edit.value);
}

// The test cartridge's work RAM with the same edits and 999,999 gold, written down
// from the record layout.
inline QByteArray withSampleEdits(QByteArray workRam)
{
    for (const SampleEdit& edit : SampleEdits) {
        const FieldLayout& layout = layoutOf(edit.field);
        workRam.replace(TestCartridge::PartyAddress + 160 * (edit.member - 1) + layout.offset, layout.width,
                        fieldBytes(layout, edit.value));
    }
    workRam.replace(TestCartridge::GoldAddress, TestCartridge::GoldSize, QByteArray("\x3F\x42\x0F", 3));
    return workRam;
}
