// The game's character codes for names.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace SaveStates {

// The game stores names in its own character codes: letters and the slash sit at
// other byte values than in Latin-1, and both 0 and 255 are blanks that end a name.

// One character per byte: game letters and the slash become their Latin-1 letters,
// 255 becomes code 0, every other byte passes through as the Latin-1 character of
// the same code.
QString DecodeName(QByteArrayView bytes);

// The name as its box shows it: decoded, up to the first blank (code 0).
QString ShownName(QByteArrayView bytes);

// Whether the name box takes the character: one byte of Latin-1 that is not one of
// the game's blanks (code 0 and code 255, which would end the name where it
// stands), so that a typed name reads back as it was stored.
bool IsNameCharacter(QChar c);

// One byte per character, then zero bytes up to at least six: Latin-1 letters and the
// slash become game codes, a space becomes 0, other codes pass through. A character
// outside Latin-1 becomes '?' so that each character still gives exactly one byte.
QByteArray EncodeName(QStringView text);

} // namespace SaveStates
