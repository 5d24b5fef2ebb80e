// The game's character codes for names.
#include "party/namecodec.h"

namespace SaveStates {

namespace {

// EncodeName pads to this length, which is more than the four name bytes that EditName copies.
constexpr int MinEncodedLength = 6;

char16_t decodeByte(quint8 b)
{
    // Game capitals sit 128 above ASCII and game lowercase 32 above; encodeCharacter adds the same
    // offsets, so 'A' (0x41) and 0xC1 map to each other.
    if (b >= 0xC1 && b <= 0xDA)
        return char16_t(b - 128); // A..Z
    if (b >= 0x81 && b <= 0x9A)
        return char16_t(b - 32); // a..z
    if (b == 0xBE)
        return u'/';
    if (b == 0xFF)
        return 0;
    return b;
}

char encodeCharacter(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char(c + 128);
    if (c >= u'a' && c <= u'z')
        return char(c + 32);
    if (c == u'/')
        return char(0xBE);
    if (c == u' ')
        return 0;
    // A code above Latin-1 cannot fit in one byte, so '?' keeps the output at one byte per
    // character.
    if (c > 0xFF)
        return '?';
    return char(c);
}

} // namespace

QString DecodeName(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(QChar(decodeByte(quint8(b))));
    return text;
}

QString ShownName(QByteArrayView bytes)
{
    QString text = DecodeName(bytes);
    // Code 0 is the only stop; byte 255 has already decoded to 0.
    if (const qsizetype blank = text.indexOf(QChar(0)); blank >= 0)
        text.truncate(blank);
    return text;
}

bool IsNameCharacter(QChar c)
{
    // The bound of 0xFF, not 0x100, also rejects code 255, the game's other blank.
    return c.unicode() != 0 && c.unicode() < 0xFF;
}

QByteArray EncodeName(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(qMax(text.size(), qsizetype(MinEncodedLength)));
    for (QChar c : text)
        bytes.append(encodeCharacter(c.unicode()));
    if (bytes.size() < MinEncodedLength)
        bytes.append(MinEncodedLength - bytes.size(), '\0');
    return bytes;
}

} // namespace SaveStates
