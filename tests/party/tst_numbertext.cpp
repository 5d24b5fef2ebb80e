/*
 * Checks how box text is read as a number, narrowed to a 32-bit integer and clamped to a field's
 * range. ReadNumber gives a double. NarrowToInteger rounds it half to even and saturates at the
 * qint32 limits. ClampField keeps the typed text when its value lies between 0 and the maximum,
 * and otherwise puts the bound itself in as decimal text. Each test drives one of these functions
 * through rows worked out by hand.
 */
#include "party/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace SaveStates;

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    // How a box's text reads, and what it stores once narrowed to an integer.
    void readAndNarrow_data()
    {
        // Spaces, tabs and line feeds are skipped even between digits. A carriage return, comma,
        // second point or second sign ends the number, and an exponent without digits is dropped.
        // &H and &O start hex and octal digits, and a text with nothing read gives 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stored");
        const auto row = [](const char* name, const QString& text, double value, int stored) {
            QTest::newRow(name) << text << value << stored;
        };
        row("plain", QStringLiteral("37"), 37, 37);
        row("leading zeros", QStringLiteral("007"), 7, 7);
        row("leading space", QStringLiteral(" 5"), 5, 5);
        row("space inside", QStringLiteral("1 2"), 12, 12);
        row("tab and line feed ignored", QStringLiteral("\t1\n2"), 12, 12);
        row("trailing letters", QStringLiteral("12ab"), 12, 12);
        row("comma stops", QStringLiteral("1,000"), 1, 1);
        row("exponent", QStringLiteral("1e3"), 1000, 1000);
        row("capital exponent with sign", QStringLiteral("25E-1"), 2.5, 2);
        row("exponent without digits", QStringLiteral("4e"), 4, 4);
        row("exponent sign without digits", QStringLiteral("4e+x"), 4, 4);
        row("second point stops", QStringLiteral("1.2.3"), 1.2, 1);
        row("point first", QStringLiteral(".75"), 0.75, 1);
        row("plus sign", QStringLiteral("+8"), 8, 8);
        row("minus", QStringLiteral("-5"), -5, -5);
        row("minus space", QStringLiteral("- 5"), -5, -5);
        row("hex", QStringLiteral("&H10"), 16, 16);
        row("hex lower case", QStringLiteral("&hff"), 255, 255);
        // Hex that fills 16 or 32 bits with the top bit set reads negative, so &HFFFF and
        // &HFFFFFFFF both give -1. &H7FFF, &H10000 and nine F digits, further below, stay
        // positive.
        row("hex 16-bit is signed", QStringLiteral("&HFFFF"), -1, -1);
        row("hex 7FFF", QStringLiteral("&H7FFF"), 32767, 32767);
        row("hex 32-bit is signed", QStringLiteral("&HFFFFFFFF"), -1, -1);
        row("hex beyond 16 bits", QStringLiteral("&H10000"), 65536, 65536);
        row("hex stops at non-digit", QStringLiteral("&H1G"), 1, 1);
        row("negative hex", QStringLiteral("-&H10"), -16, -16);
        row("octal", QStringLiteral("&O17"), 15, 15);
        row("octal stops at 8", QStringLiteral("&O18"), 1, 1);
        row("ampersand alone", QStringLiteral("&"), 0, 0);
        row("ampersand without prefix", QStringLiteral("&17"), 0, 0);
        row("lone minus", QStringLiteral("-"), 0, 0);
        row("lone point", QStringLiteral("."), 0, 0);
        row("empty", QString(), 0, 0);
        row("spaces only", QStringLiteral("   "), 0, 0);
        row("letters", QStringLiteral("abc"), 0, 0);
        row("two signs", QStringLiteral("--5"), 0, 0);
        row("carriage return stops", QStringLiteral("1\r2"), 1, 1);
        // Rounding goes half to even: 0.5 gives 0, 1.5 and 2.5 both give 2, 3.5 gives 4, and -2.5
        // gives -2. A value like .75 still rounds up to 1.
        row("half rounds to even 0.5", QStringLiteral("0.5"), 0.5, 0);
        row("half rounds to even 1.5", QStringLiteral("1.5"), 1.5, 2);
        row("half rounds to even 2.5", QStringLiteral("2.5"), 2.5, 2);
        row("half rounds to even 3.5", QStringLiteral("3.5"), 3.5, 4);
        row("half rounds to even 254.5", QStringLiteral("254.5"), 254.5, 254);
        row("below half rounds down", QStringLiteral("2.49"), 2.49, 2);
        row("above half rounds up", QStringLiteral("2.51"), 2.51, 3);
        row("negative half", QStringLiteral("-2.5"), -2.5, -2);
        // 1e-999 is below the smallest double and reads as 0, without a fault.
        row("tiny underflows to 0", QStringLiteral("1e-999"), 0, 0);
    }
    void readAndNarrow()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, stored);
        QCOMPARE(ReadNumber(text), value);
        QCOMPARE(NarrowToInteger(ReadNumber(text)), stored);
    }

    // Text no double or 32-bit number holds: it still reads, without a fault, as a
    // number beyond every box's maximum, so clamping puts the maximum in the box.
    void readsBeyondRange_data()
    {
        // Four hundred nines, 1e999 or a 300-digit hex number overflow to infinity. Nine F digits
        // give 68,719,476,735, which is finite but past every 32-bit limit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("1e999") << QStringLiteral("1e999") << infinity;
        QTest::newRow("-1e999") << QStringLiteral("-1e999") << -infinity;
        QTest::newRow("400 digits") << QString(400, u'9') << infinity;
        QTest::newRow("huge exponent") << QStringLiteral("1e99999999999999999999") << infinity;
        QTest::newRow("hex of 36 bits") << QStringLiteral("&HFFFFFFFFF") << 68719476735.0;
        QTest::newRow("hex of 300 digits") << QStringLiteral("&H") + QString(300, u'F') << infinity;
    }
    void readsBeyondRange()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ReadNumber(text), value);
        // Narrowing saturates: any value above the range gives qint32's maximum, and any value
        // below gives its minimum.
        const qint32 expected = value > 0 ? std::numeric_limits<qint32>::max() : std::numeric_limits<qint32>::min();
        QCOMPARE(NarrowToInteger(ReadNumber(text)), expected);
    }

    void narrowNotANumber()
    {
        // NaN has no nearest integer and narrows to 0.
        QCOMPARE(NarrowToInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    }

    void clampField_data()
    {
        // Clamping compares the value read, not the narrowed one. 255.4 narrows to 255 yet is
        // above 255, so the box gets "255". -0.4 narrows to 0 yet is below 0, so the box gets "0".
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("kept");
        const auto row = [](const char* name, const QString& text, int maximum, const QString& kept) {
            QTest::newRow(name) << text << maximum << kept;
        };
        row("above byte", QStringLiteral("300"), 255, QStringLiteral("255"));
        row("at maximum", QStringLiteral("255"), 255, QStringLiteral("255"));
        row("fraction above maximum", QStringLiteral("255.4"), 255, QStringLiteral("255"));
        row("exponent above byte", QStringLiteral("1e3"), 255, QStringLiteral("255"));
        row("exponent within exp", QStringLiteral("1e3"), 99999, QStringLiteral("1e3"));
        row("negative", QStringLiteral("-5"), 999, QStringLiteral("0"));
        row("negative fraction", QStringLiteral("-0.4"), 255, QStringLiteral("0"));
        // &HFFFF reads as -1, so it clamps to "0". &HFFF reads as 4,095, which is above 255, so a
        // hex number is clamped while it is still being typed.
        row("hex minus one", QStringLiteral("&HFFFF"), 99999, QStringLiteral("0"));
        row("hex typed so far", QStringLiteral("&HFFF"), 255, QStringLiteral("255"));
        row("exp above", QStringLiteral("100000"), 99999, QStringLiteral("99999"));
        row("exp half above", QStringLiteral("99999.5"), 99999, QStringLiteral("99999"));
        row("16-bit above", QStringLiteral("1000"), 999, QStringLiteral("999"));
        row("16-bit at maximum", QStringLiteral("999"), 999, QStringLiteral("999"));
        // Text within range is kept exactly as typed, with its zeros, letters, spaces or fraction.
        // "-0" reads as negative zero, which is not below 0, so it stays.
        row("leading zeros stay", QStringLiteral("007"), 255, QStringLiteral("007"));
        row("trailing letters stay", QStringLiteral("12ab"), 255, QStringLiteral("12ab"));
        row("fraction stays", QStringLiteral("2.5"), 255, QStringLiteral("2.5"));
        row("leading space stays", QStringLiteral(" 5"), 255, QStringLiteral(" 5"));
        row("spaces stay", QStringLiteral("   "), 255, QStringLiteral("   "));
        row("empty stays", QString(), 255, QString());
        row("minus zero stays", QStringLiteral("-0"), 255, QStringLiteral("-0"));
        // Infinity clamps like any other value beyond the bounds, to the maximum or to 0.
        row("beyond double", QStringLiteral("1e999"), 255, QStringLiteral("255"));
        row("beyond double negative", QStringLiteral("-1e999"), 255, QStringLiteral("0"));
    }
    void clampField()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(QString, kept);
        QCOMPARE(ClampField(text, maximum), kept);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
