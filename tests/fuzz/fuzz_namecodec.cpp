// Names between the game's character codes and the name box's text.
//
// Properties checked on every input:
// - DecodeName, ShownName and EncodeName never crash or read out of bounds, for
//   any bytes and any text.
// - Decoding gives one character per byte, and encoding one byte per character
//   (at least six, the rest zero padding).
// - For every name the box can hold (the input as typed Latin-1 text, at most four
//   characters of those IsNameCharacter lets through, as the box accepts them) the stored bytes decode and
//   encode back to the very same bytes: showing a name and storing it again
//   never changes it.
// - For any stored bytes, the round trip changes only the bytes the game and the
//   box do not share (space, slash, plain letters, 255), and those as documented.
#include "party/namecodec.h"
#include "tests/fuzz/require.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype NameBytes = 4;

// What a stored byte comes back as once decoded and encoded again.
quint8 afterRoundTrip(quint8 b)
{
    if (b == 32 || b == 255)
        return 0;
    if (b == 47)
        return 190;
    if (b >= 65 && b <= 90)
        return quint8(b + 128);
    if (b >= 97 && b <= 122)
        return quint8(b + 32);
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString decoded = SaveStates::DecodeName(bytes);
    require(decoded.size() == bytes.size());
    require(SaveStates::ShownName(bytes).size() <= decoded.size());
    const QByteArray again = SaveStates::EncodeName(decoded);
    require(again.size() == qMax(bytes.size(), qsizetype(6)));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        require(quint8(again[i]) == afterRoundTrip(quint8(bytes[i])));
    for (qsizetype i = bytes.size(); i < again.size(); ++i)
        require(again[i] == 0);

    // Any text, Latin-1 or not, still gives one byte per character.
    const QString anyText = QString::fromUtf8(bytes);
    require(SaveStates::EncodeName(anyText).size() == qMax(anyText.size(), qsizetype(6)));

    // The input as what a player typed into the box.
    QString typed;
    for (QChar c : QString::fromLatin1(bytes))
        if (SaveStates::IsNameCharacter(c) && typed.size() < NameBytes)
            typed += c;
    const QByteArray stored = SaveStates::EncodeName(typed).left(NameBytes);
    require(stored.size() == NameBytes);
    require(SaveStates::EncodeName(SaveStates::DecodeName(stored)).left(NameBytes) == stored);
    return 0;
}
