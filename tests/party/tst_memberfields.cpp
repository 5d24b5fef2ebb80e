/*
 * Checks the editing of party members' fields by comparing whole-party bytes, so an edit shows up
 * wherever it lands. Each test starts from a random party and builds the expected result as the
 * file form of every record plus every experience total. It compares that with what EditField,
 * EditName or EditAilments left behind. Edits act on the member named by CurrentMember. Each
 * field's offset, width, box name and maximum come from the MemberFieldLayout table.
 */
#include "party/memberfields.h"
#include "tests/support/editorfacts.h"
#include "tests/support/statefixture.h"

#include <QTest>

using namespace SaveStates;

namespace {

// A party of random records, so that a stray write shows up anywhere.
EditorState randomParty()
{
    EditorState state;
    const QByteArray block = randomBytes(11, PartyBlockSize);
    for (int member = 1; member <= MemberCount; ++member) {
        state.Party(member) = PartyMember::fromFileForm(QByteArrayView(block).sliced((member - 1) * RecordSize, RecordSize));
        // Totals are 1000 times the member number, so an experience edit landing on the wrong
        // member changes a total that is visible in the comparison.
        state.PartyExp(member) = 1000 * member;
    }
    return state;
}

// What a state holds, as the file lays it out: each member's record, then each
// member's experience total.
struct PartyBytes
{
    QList<QByteArray> records;
    QList<qint32> expTotals;
    // The defaulted equality compares both lists, so any record or total that differs fails the
    // QCOMPARE.
    friend bool operator==(const PartyBytes&, const PartyBytes&) = default;
};

PartyBytes partyBytes(const EditorState& state)
{
    PartyBytes bytes;
    for (int member = 1; member <= MemberCount; ++member) {
        // Records are compared in file form, byte for byte, not field by field.
        bytes.records << state.Party(member).toFileForm();
        bytes.expTotals << state.PartyExp(member);
    }
    return bytes;
}

} // namespace

class TestMemberFields : public QObject
{
    Q_OBJECT

private slots:
    // The columns are the field, the text typed, the text the box keeps after clamping, and the
    // number stored. Clamping looks at the value read: "1e3" stays in the Exp box because 1,000 is
    // within 99,999, but becomes "255" for Str. "&HFFFF" reads as -1, so it is clamped to "0" and
    // stores 0.
    void editField_data()
    {
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("stored");
        const auto row = [](const char* name, MemberField field, const QString& typed, const QString& kept, int stored) {
            QTest::newRow(name) << field << typed << kept << stored;
        };
        row("level above", MemberField::Level, QStringLiteral("300"), QStringLiteral("255"), 255);
        row("level negative", MemberField::Level, QStringLiteral("-5"), QStringLiteral("0"), 0);
        row("str trailing letters", MemberField::Str, QStringLiteral("12ab"), QStringLiteral("12ab"), 12);
        row("str exponent above", MemberField::Str, QStringLiteral("1e3"), QStringLiteral("255"), 255);
        row("exp exponent", MemberField::Exp, QStringLiteral("1e3"), QStringLiteral("1e3"), 1000);
        row("exp above", MemberField::Exp, QStringLiteral("100000"), QStringLiteral("99999"), 99999);
        row("exp hex minus one", MemberField::Exp, QStringLiteral("&HFFFF"), QStringLiteral("0"), 0);
        // Narrowing rounds half to even: 2.5 stores 2, 3.5 stores 4, and 254.5 stores 254.
        row("vig half to even", MemberField::Vig, QStringLiteral("2.5"), QStringLiteral("2.5"), 2);
        row("wis half to even up", MemberField::Wis, QStringLiteral("3.5"), QStringLiteral("3.5"), 4);
        row("luck 254.5", MemberField::Luck, QStringLiteral("254.5"), QStringLiteral("254.5"), 254);
        row("hpl above", MemberField::HPL, QStringLiteral("1000"), QStringLiteral("999"), 999);
        row("hpr at maximum", MemberField::HPR, QStringLiteral("999"), QStringLiteral("999"), 999);
        row("apl hex", MemberField::APL, QStringLiteral("&H10"), QStringLiteral("&H10"), 16);
        row("apr leading space", MemberField::APR, QStringLiteral(" 5"), QStringLiteral(" 5"), 5);
        row("atk empty", MemberField::Atk, QString(), QString(), 0);
        row("def spaces", MemberField::Def, QStringLiteral("  "), QStringLiteral("  "), 0);
        row("int", MemberField::Int, QStringLiteral("7"), QStringLiteral("7"), 7);
        row("act", MemberField::Act, QStringLiteral("255"), QStringLiteral("255"), 255);
        row("fate", MemberField::Fate, QStringLiteral("0"), QStringLiteral("0"), 0);
        row("agl", MemberField::Agl, QStringLiteral("100"), QStringLiteral("100"), 100);
        row("mag", MemberField::Mag, QStringLiteral("1"), QStringLiteral("1"), 1);
    }
    void editField()
    {
        QFETCH(MemberField, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, stored);

        // Member 3 is current, so every other member's record and total must come out untouched.
        EditorState state = randomParty();
        state.CurrentMember = 3;
        EditorState edited = state;
        putField(edited, layoutOf(field), 3, stored); // experience edits go to the total only
        const PartyBytes expected = partyBytes(edited);

        // EditField returns the text the box should keep, apart from the number it writes.
        QCOMPARE(EditField(state, field, typed), kept);
        QCOMPARE(partyBytes(state), expected); // no other field or member changed
    }

    // Every field reads its own bytes, for every member, and has its own range.
    void fieldsReadTheirBytes_data()
    {
        QTest::addColumn<FieldLayout>("layout");
        QTest::addColumn<int>("member");
        // One row for each field at each member position, named by its box and the member number.
        for (const FieldLayout& layout : MemberFieldLayout)
            for (int member = 1; member <= MemberCount; ++member)
                QTest::addRow("%s, P.%d", layout.box, member) << layout << member;
    }
    void fieldsReadTheirBytes()
    {
        QFETCH(FieldLayout, layout);
        QFETCH(int, member);
        EditorState state = randomParty();
        QByteArray record = state.Party(member).toFileForm();
        // Every field of the record gets a value chosen by field index and member, so a field
        // reading the wrong offset or width would disagree with fieldNumber over its own bytes.
        for (int i = 0; i < int(std::size(MemberFieldLayout)); ++i) {
            const FieldLayout& each = MemberFieldLayout[i];
            record.replace(each.offset, each.width, fieldBytes(each, distinctValue(i, member)));
        }
        state.Party(member) = PartyMember::fromFileForm(record);
        // Experience is the total beside the record, not the record's bytes.
        const qint64 expected = layout.field == MemberField::Exp ? state.PartyExp(member) : fieldNumber(layout, record);
        QCOMPARE(FieldValue(state, member, layout.field), expected);
        // The maximum must match this field's row in the layout table.
        QCOMPARE(FieldMaximum(layout.field), layout.maximum);
    }

    // The text is the stored number exactly, even past the box's maximum: 1200 for HPL, and 150000
    // for Exp. Def reads back signed, so -5 shows as "-5".
    void fieldText_data()
    {
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << MemberField::Level << 0 << QStringLiteral("0");
        QTest::newRow("negative 16-bit") << MemberField::Def << -5 << QStringLiteral("-5");
        QTest::newRow("HP above the box") << MemberField::HPL << 1200 << QStringLiteral("1200");
        QTest::newRow("experience above the box") << MemberField::Exp << 150000 << QStringLiteral("150000");
        QTest::newRow("byte") << MemberField::Str << 255 << QStringLiteral("255");
    }
    void fieldText()
    {
        QFETCH(MemberField, field);
        QFETCH(int, value);
        QFETCH(QString, text);
        EditorState state = randomParty();
        putField(state, layoutOf(field), 1, value);
        QCOMPARE(FieldText(state, 1, field), text);
    }

    void editName_data()
    {
        // A name keeps four bytes: longer text is cut to four, and shorter text is padded with 0.
        // The letter codes are the same as EncodeName's.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("ab") << QStringLiteral("ab") << bytesOf({129, 130, 0, 0});
        QTest::newRow("abcd") << QStringLiteral("abcd") << bytesOf({129, 130, 131, 132});
        QTest::newRow("longer keeps four") << QStringLiteral("abcdef") << bytesOf({129, 130, 131, 132});
        QTest::newRow("empty") << QString() << bytesOf({0, 0, 0, 0});
        QTest::newRow("A space B") << QStringLiteral("A B") << bytesOf({193, 0, 194, 0});
    }
    void editName()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        EditorState state = randomParty();
        state.CurrentMember = 2;
        EditorState expected = state;
        // Only the four name bytes of member 2 change in the expected state; every other field and
        // member stays as the random party had it.
        std::copy_n(stored.cbegin(), 4, expected.Party(2).Name.begin());
        EditName(state, text);
        QCOMPARE(state, expected);
    }

    // For member 4, true leaves 0 although 5 was there, and false then leaves 32.
    void editAilments()
    {
        EditorState state = randomParty();
        state.CurrentMember = 4;
        state.Party(4).Ailments = 5;
        EditorState expected = state;
        EditAilments(state, true);
        expected.Party(4).Ailments = 0;
        QCOMPARE(state, expected);
        EditAilments(state, false);
        expected.Party(4).Ailments = 32;
        QCOMPARE(state, expected);
    }

    // randomParty does not set CurrentMember, so EditField throws std::out_of_range and must leave
    // the state as it was.
    void editWithoutCurrentMemberIsRefused()
    {
        EditorState state = randomParty();
        const EditorState before = state;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, EditField(state, MemberField::Str, QStringLiteral("5")));
        QCOMPARE(state, before);
    }
};

QTEST_APPLESS_MAIN(TestMemberFields)
#include "tst_memberfields.moc"
