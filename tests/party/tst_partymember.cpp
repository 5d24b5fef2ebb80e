/*
 * Checks that PartyMember converts between a record's bytes and its fields, and that EditorState
 * numbers the party's members. fromFileForm followed by toFileForm must give back every record
 * byte for byte. Each field reads little-endian from a fixed offset, and editing one field
 * rewrites only that field's bytes. Party and PartyExp accept members 1 to 4; any other number
 * throws std::out_of_range and leaves the state as it was.
 */
#include "party/editorstate.h"
#include "party/partymember.h"
#include "tests/support/statefixture.h"

#include <QTest>

#include <stdexcept>

using namespace SaveStates;

class TestPartyMember : public QObject
{
    Q_OBJECT

private slots:
    void recordRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Random records from several seeds, plus the all-zero and all-0xFF records, round-trip
        // the reserved bytes as well as the fields.
        for (quint32 seed : {1u, 2u, 3u, 77u, 4096u})
            QTest::addRow("random %u", seed) << randomBytes(seed, RecordSize);
        QTest::newRow("all zero") << QByteArray(RecordSize, '\0');
        QTest::newRow("all 0xFF") << QByteArray(RecordSize, '\xFF');
    }
    void recordRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(PartyMember::fromFileForm(bytes).toFileForm(), bytes);
    }

    void fieldsAtTheirOffsets()
    {
        // Each byte holds its own offset, so every field shows where it was read from.
        QByteArray bytes(RecordSize, '\0');
        for (int i = 0; i < RecordSize; ++i)
            bytes[i] = char(i);
        const PartyMember m = PartyMember::fromFileForm(bytes);

        QCOMPARE(m.Name, (std::array<quint8, 4>{0, 1, 2, 3}));
        QCOMPARE(m.Ailments, quint8(9));
        QCOMPARE(m.Level, quint8(10));
        QCOMPARE(m.HPR, qint16(0x0D0C)); // HPR comes before HPL
        QCOMPARE(m.HPL, qint16(0x0F0E));
        QCOMPARE(m.APR, qint16(0x1110));
        QCOMPARE(m.APL, qint16(0x1312));
        // ExpLow holds offsets 20 and 21 and ExpHigh holds offset 22, so a member's experience
        // spans these three bytes.
        QCOMPARE(m.ExpLow, qint16(0x1514));
        QCOMPARE(m.ExpHigh, quint8(22));
        QCOMPARE(m.Str, quint8(23));
        QCOMPARE(m.Luck, quint8(28));
        QCOMPARE(m.Atk, qint16(0x1E1D)); // odd offsets, low byte first
        QCOMPARE(m.Def, qint16(0x201F));
        QCOMPARE(m.Int, quint8(33));
        QCOMPARE(m.Fate, quint8(35));
        QCOMPARE(m.Reserved3.front(), quint8(36));
        // Reserved3 runs from offset 36 to 159, the record's last byte.
        QCOMPARE(m.Reserved3.back(), quint8(159));
    }

    void signedFieldsAreTwosComplement()
    {
        QByteArray bytes(RecordSize, '\0');
        // FF FF at offsets 12 and 13 reads as -1 in HPR, and FB FF at 31 and 32 reads as 0xFFFB,
        // which is -5, in Def.
        bytes[12] = '\xFF';
        bytes[13] = '\xFF';
        bytes[31] = '\xFB';
        bytes[32] = '\xFF';
        const PartyMember m = PartyMember::fromFileForm(bytes);
        QCOMPARE(m.HPR, qint16(-1));
        QCOMPARE(m.Def, qint16(-5));
    }

    void editedFieldWritesOnlyItsBytes()
    {
        const QByteArray before = randomBytes(9, RecordSize);
        PartyMember m = PartyMember::fromFileForm(before);
        m.Atk = 0x0201;
        QByteArray expected = before;
        // 0x0201 is written low byte first: 01 at offset 29 and 02 at 30, with every other byte
        // kept as read.
        expected[29] = '\x01';
        expected[30] = '\x02';
        QCOMPARE(m.toFileForm(), expected);
    }

    void memberNumbersOutsideOneToFourAreRejected_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }
    void memberNumbersOutsideOneToFourAreRejected()
    {
        QFETCH(int, member);
        EditorState state;
        // The const reference reaches Party's const overload, which must reject the same numbers.
        const EditorState& readOnly = state;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, state.Party(member));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, readOnly.Party(member));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, state.PartyExp(member));
        // Every rejected call must leave the state equal to a freshly built one.
        QCOMPARE(state, EditorState());
    }

    void membersAreNumberedFromOne()
    {
        EditorState state;
        state.Party(1).Level = 1;
        state.Party(4).Level = 4;
        state.PartyExp(4) = 44;
        QCOMPARE(state.Party(1).Level, quint8(1));
        QCOMPARE(state.Party(4).Level, quint8(4));
        // Member 2 was never set, so it keeps level 0, which shows that the writes to members 1
        // and 4 changed only their own records.
        QCOMPARE(state.Party(2).Level, quint8(0));
        QCOMPARE(state.PartyExp(4), 44);
    }
};

QTEST_APPLESS_MAIN(TestPartyMember)
#include "tst_partymember.moc"
