#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Random bytes the size of a real state file, the same for the same seed.
QByteArray randomStateImage(quint32 seed, qsizetype size = 270 * 1024);

// Writes bytes to a file; false when that failed.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Puts bytes at a 1-based file position of an image.
void patch(QByteArray& image, qint64 position, const QByteArray& bytes);
