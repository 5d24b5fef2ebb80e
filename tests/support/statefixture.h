#pragma once

#include "state/memberfields.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <initializer_list>

// Lets tables of test cases name the field they are about.
Q_DECLARE_METATYPE(Process::MemberField)

// The bytes of a list of values 0 to 255, as a test writes them down.
QByteArray bytesOf(std::initializer_list<int> values);

// Random bytes the size of a real state file, the same for the same seed.
QByteArray randomStateImage(quint32 seed, qsizetype size = 270 * 1024);

// Writes bytes to a file; false when that failed.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Puts bytes at a 1-based file position of an image.
void patch(QByteArray& image, qint64 position, const QByteArray& bytes);
