// Reading the number a box's text starts with.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace SaveStates {

// Reads the number that a box's text starts with. Spaces, tabs and line feeds are
// ignored wherever they stand; then an optional sign and either a decimal number
// (digits, at most one '.', an optional exponent E or e) or &H hexadecimal or &O
// octal digits. Reading stops at the first character that cannot continue the
// number; text that does not start with one reads as 0. Hexadecimal and octal
// values that fit in 16 bits are taken as signed 16-bit (&HFFFF is -1), those that
// fit in 32 bits as signed 32-bit; longer ones keep their full unsigned value.
// Decimal text beyond the range of a double reads as plus or minus infinity, text
// too small for a double as 0.
double ReadNumber(QStringView text);

// The nearest integer, a value halfway between two going to the even one
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2). Saturates at the limits of qint32; NaN gives 0.
qint32 NarrowToInteger(double value);

// The text a numeric box must hold once its number is kept within 0..maximum: the
// maximum's digits when the number is above it, "0" when below zero, otherwise the
// text exactly as given.
QString ClampField(const QString& text, qint32 maximum);

} // namespace SaveStates
