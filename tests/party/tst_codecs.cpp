/*
 * Checks the codecs for experience totals and character names against bytes worked out by hand.
 * ReadExp joins a 16-bit low part and a high byte into one total. WriteExp puts a total into an
 * image as three bytes, least significant first, or refuses and leaves the image alone. DecodeName
 * turns each stored byte into one character, and ShownName stops at the first blank. EncodeName
 * gives six bytes, padded with zeros, in every row here.
 */
#include "party/expcodec.h"
#include "party/namecodec.h"
#include "tests/support/statefixture.h"

#include <QTest>

using namespace SaveStates;

namespace {

// Builds text from raw UTF-16 code units, so rows can hold zeros and codes above 127 by number.
QString codes(std::initializer_list<int> values)
{
    QString result;
    for (int v : values)
        result.append(QChar(char16_t(v)));
    return result;
}

} // namespace

class TestCodecs : public QObject
{
    Q_OBJECT

private slots:
    // Each total is the low part read unsigned, plus high times 65,536. For the row "12 34 56",
    // the low bytes give 0x3412, which is 13,330. High 0x56 adds 86 × 65,536 = 5,636,096, so the
    // total is 5,649,426.
    void readExp_data()
    {
        QTest::addColumn<QByteArray>("lowBytes");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("total");
        QTest::newRow("zero") << bytesOf({0x00, 0x00}) << 0 << 0;
        QTest::newRow("4660") << bytesOf({0x34, 0x12}) << 0 << 4660;
        QTest::newRow("low all ones") << bytesOf({0xFF, 0xFF}) << 0 << 65535;
        QTest::newRow("sign bit of low is not a sign") << bytesOf({0x00, 0x80}) << 0 << 32768;
        QTest::newRow("high 1") << bytesOf({0x00, 0x00}) << 1 << 65536;
        QTest::newRow("high 1, low all ones") << bytesOf({0xFF, 0xFF}) << 1 << 131071;
        QTest::newRow("12 34 56") << bytesOf({0x12, 0x34}) << 0x56 << 5649426;
        QTest::newRow("largest") << bytesOf({0xFF, 0xFF}) << 0xFF << 16777215;
    }
    void readExp()
    {
        QFETCH(QByteArray, lowBytes);
        QFETCH(int, high);
        QFETCH(int, total);
        // The low part is assembled little-endian into a signed 16-bit value, so 0x8000 arrives
        // negative and ReadExp must still count it as 32,768.
        const qint16 low = qint16(quint8(lowBytes[0]) | quint8(lowBytes[1]) << 8);
        QCOMPARE(ReadExp(low, quint8(high)), total);
    }

    void writeExp_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("0") << 0 << bytesOf({0x00, 0x00, 0x00});
        // 99,999 is 0x01869F, so it is written low byte first as 9F 86 01.
        QTest::newRow("99,999") << 99999 << bytesOf({0x9F, 0x86, 0x01});
        QTest::newRow("5,649,426") << 5649426 << bytesOf({0x12, 0x34, 0x56});
        QTest::newRow("largest") << 16777215 << bytesOf({0xFF, 0xFF, 0xFF});
    }
    void writeExp()
    {
        QFETCH(int, total);
        QFETCH(QByteArray, written);
        // Random bytes around the write expose any byte touched beyond the three of the total.
        const QByteArray before = randomBytes(5, 64);
        QByteArray image = before;
        QVERIFY(WriteExp(image, 11, total));
        QByteArray expected = before;
        patch(expected, 11, written);
        QCOMPARE(image, expected);
        // What is written reads back as the same total.
        const qint16 low = qint16(quint8(image[10]) | quint8(image[11]) << 8);
        QCOMPARE(ReadExp(low, quint8(image[12])), total);
    }

    // Each refusal must leave the image exactly as it was: a total outside 0 to 16,777,215,
    // position 0, or a position whose third byte falls past the end.
    void writeExpRefuses_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<qint64>("position");
        QTest::newRow("negative total") << -1 << qint64(1);
        QTest::newRow("total beyond 24 bits") << 16777216 << qint64(1);
        QTest::newRow("last byte past the end") << 5 << qint64(63);
        QTest::newRow("position 0") << 5 << qint64(0);
    }
    void writeExpRefuses()
    {
        QFETCH(int, total);
        QFETCH(qint64, position);
        const QByteArray before = randomBytes(6, 64);
        QByteArray image = before;
        QVERIFY(!WriteExp(image, position, total));
        QCOMPARE(image, before);
    }

    // Capitals are stored at their code plus 128 (193 to 218) and small letters at their code plus
    // 32 (129 to 154). '/' is stored as 190, and 255 decodes to a zero. Codes just outside those
    // runs, like 192, 219, 128 and 155, pass through unchanged, as do other bytes.
    void decodeName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("A b blank blank") << bytesOf({193, 130, 255, 255}) << codes({'A', 'b', 0, 0});
        QTest::newRow("Z z slash zero") << bytesOf({218, 154, 190, 0}) << codes({'Z', 'z', '/', 0});
        QTest::newRow("digits pass through") << bytesOf({48, 53, 57}) << QStringLiteral("059");
        QTest::newRow("200 is H") << bytesOf({200}) << QStringLiteral("H");
        QTest::newRow("edges of the letter runs")
            << bytesOf({192, 219, 128, 155, 189, 191}) << codes({192, 219, 128, 155, 189, 191});
        QTest::newRow("Latin-1 letters pass through") << bytesOf({65, 97, 233}) << codes({65, 97, 233});
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decodeName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(DecodeName(stored), text);
    }

    // The shown name ends at the first 0 or 255, so a blank first byte shows nothing. With no
    // blank, 194 143 130 190 decodes to "Bob/".
    void shownName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends at 255") << bytesOf({193, 130, 255, 255}) << QStringLiteral("Ab");
        QTest::newRow("ends at 0") << bytesOf({218, 0, 193, 193}) << QStringLiteral("Z");
        QTest::newRow("blank first") << bytesOf({0, 193, 193, 193}) << QString();
        QTest::newRow("255 first") << bytesOf({255, 193, 193, 193}) << QString();
        QTest::newRow("no blank") << bytesOf({194, 143, 130, 190}) << QStringLiteral("Bob/");
    }
    void shownName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QCOMPARE(ShownName(stored), shown);
    }

    // A space encodes as 0, the same as padding, and '/' encodes as 190. Code 193 stays 193 even
    // though that byte also decodes to 'A'. A character outside Latin-1 becomes a single '?'.
    void encodeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("Bob") << QStringLiteral("Bob") << bytesOf({194, 143, 130, 0, 0, 0});
        QTest::newRow("A space B") << QStringLiteral("A B") << bytesOf({193, 0, 194, 0, 0, 0});
        QTest::newRow("empty") << QString() << bytesOf({0, 0, 0, 0, 0, 0});
        QTest::newRow("slash and digits") << QStringLiteral("/09") << bytesOf({190, 48, 57, 0, 0, 0});
        QTest::newRow("five characters get one zero") << QStringLiteral("abcde") << bytesOf({129, 130, 131, 132, 133, 0});
        QTest::newRow("six characters get none") << QStringLiteral("ZZZZZZ") << bytesOf({218, 218, 218, 218, 218, 218});
        QTest::newRow("code 193 passes through") << codes({193, 190}) << bytesOf({193, 190, 0, 0, 0, 0});
        QTest::newRow("outside Latin-1 is one byte") << QStringLiteral("a\u20ACb") << bytesOf({129, '?', 130, 0, 0, 0});
    }
    void encodeName()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(EncodeName(text), encoded);
    }

    // Decoding then encoding gives every byte back except these few.
    void nameRoundTrip()
    {
        for (int b = 0; b < 256; ++b) {
            int expected = b;
            if (b == 32 || b == 255)
                expected = 0;
            else if (b == 47)
                expected = 190;
            else if (b >= 65 && b <= 90)
                expected = b + 128;
            else if (b >= 97 && b <= 122)
                expected = b + 32;
            // Each byte goes through as a one-byte name, and only the first byte of the encoding
            // is checked.
            const QByteArray back = EncodeName(DecodeName(bytesOf({b})));
            QVERIFY2(quint8(back[0]) == expected, qPrintable(QStringLiteral("byte %1").arg(b)));
        }
    }
};

QTEST_APPLESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
