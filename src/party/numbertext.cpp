// Reading the number a box's text starts with.
#include "party/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace SaveStates {

namespace {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // 99 is above every radix and above 9, so each loop that tests d < radix or d <= 9 stops at a
    // character that is not a digit.
    return 99;
}

// Walks the significant characters of a text, skipping the ignored ones.
class Cursor
{
public:
    explicit Cursor(QStringView text)
    {
        // Ignored characters are dropped once, here, so "1 2" reads as 12 and the parsers never
        // see them.
        m_chars.reserve(text.size());
        for (QChar c : text)
            if (!isIgnored(c))
                m_chars.append(c);
    }
    QChar peek(qsizetype ahead = 0) const
    {
        // Past the end, peek gives a null QChar, which no test matches, so every loop ends there.
        return m_pos + ahead < m_chars.size() ? m_chars.at(m_pos + ahead) : QChar();
    }
    void advance(qsizetype count = 1) { m_pos += count; }

private:
    QString m_chars;
    qsizetype m_pos = 0;
};

// Digits after &H or &O.
double readRadixDigits(Cursor& in, int radix)
{
    constexpr quint64 Max32 = 0xFFFFFFFFu;
    quint64 exact = 0;  // while it fits in 32 bits
    double big = 0;     // the whole value, for text longer than that
    bool anyDigit = false;
    for (int d = digitValue(in.peek()); d < radix; d = digitValue(in.peek())) {
        anyDigit = true;
        // exact stops growing once it passes 32 bits, so it cannot overflow; the checks below then
        // fall through to big.
        if (exact <= Max32)
            exact = exact * radix + d;
        big = big * radix + d;
        in.advance();
    }
    if (!anyDigit)
        return 0;
    // &HFFFF gives exact 65535 and reads as -1; &H10000 reads as 65536; &HFFFFFFFF reads as -1
    // through qint32.
    if (exact <= 0xFFFF)
        return qint16(quint16(exact));
    if (exact <= Max32)
        return qint32(quint32(exact));
    return big;
}

// Digits, a point and an exponent, as far as they form a number.
double readDecimal(Cursor& in)
{
    std::string literal;
    int wholeDigits = 0;     // significant digits before the point
    // These two counts, with the exponent, give the decimal magnitude used when from_chars reports
    // a value out of range.
    int leadingFraction = 0; // zeros after the point before the first nonzero digit
    bool nonzeroSeen = false;
    bool anyDigit = false;
    bool afterPoint = false;
    for (;;) {
        const QChar c = in.peek();
        if (c.isDigit() && c.unicode() < 128) {
            anyDigit = true;
            if (c != u'0')
                nonzeroSeen = true;
            if (!afterPoint && nonzeroSeen)
                ++wholeDigits;
            else if (afterPoint && !nonzeroSeen)
                ++leadingFraction;
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        // The literal holds only ASCII digits and at most one point, a form that from_chars
        // parses.
        literal += char(c.unicode());
        in.advance();
    }
    if (!anyDigit)
        return 0;

    long exponent = 0;
    const QChar e = in.peek();
    if (e == u'e' || e == u'E') {
        qsizetype ahead = 1;
        const QChar sign = in.peek(1);
        if (sign == u'+' || sign == u'-')
            ahead = 2;
        // An 'e' with no digit after it (and after any sign) is not part of the number: "5e" reads
        // as 5.
        if (digitValue(in.peek(ahead)) <= 9) {
            literal += 'e';
            if (sign == u'-')
                literal += '-';
            in.advance(ahead);
            while (digitValue(in.peek()) <= 9) {
                literal += char(in.peek().unicode());
                // The cap keeps the exponent from overflowing long; 100000 is already far beyond
                // the range of a double.
                exponent = qMin(exponent * 10 + digitValue(in.peek()), 100000L);
                in.advance();
            }
            if (sign == u'-')
                exponent = -exponent;
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal magnitude tells which.
        const long magnitude = exponent + (wholeDigits > 0 ? wholeDigits : -leadingFraction);
        return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return error == std::errc() ? value : 0.0;
}

} // namespace

double ReadNumber(QStringView text)
{
    Cursor in(text);
    double sign = 1;
    if (in.peek() == u'+' || in.peek() == u'-') {
        sign = in.peek() == u'-' ? -1 : 1;
        in.advance();
    }
    if (in.peek() == u'&') {
        const QChar prefix = in.peek(1).toUpper();
        const int radix = prefix == u'H' ? 16 : prefix == u'O' ? 8 : 0;
        // An '&' followed by anything other than H or O reads as 0.
        if (radix == 0)
            return 0;
        in.advance(2);
        return sign * readRadixDigits(in, radix);
    }
    return sign * readDecimal(in);
}

qint32 NarrowToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    // Ties go up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3, odd)
    // becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        nearest = below + 1;
    constexpr double Low = std::numeric_limits<qint32>::min();
    constexpr double High = std::numeric_limits<qint32>::max();
    // qBound turns plus and minus infinity into the qint32 limits.
    return qint32(qBound(Low, nearest, High));
}

QString ClampField(const QString& text, qint32 maximum)
{
    QString kept = text;
    // The number is read the way EditField reads it, so "&HFFFF" reads as -1 and becomes "0",
    // while "1e2" under a maximum of 255 stays as typed.
    if (ReadNumber(kept) > double(maximum))
        kept = QString::number(maximum);
    if (ReadNumber(kept) < 0)
        kept = QStringLiteral("0");
    return kept;
}

} // namespace SaveStates
