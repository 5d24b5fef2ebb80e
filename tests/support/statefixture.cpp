#include "tests/support/statefixture.h"

#include <QFile>
#include <QRandomGenerator>

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

QByteArray randomStateImage(quint32 seed, qsizetype size)
{
    QRandomGenerator generator(seed);
    QByteArray image(size, '\0');
    for (char& byte : image)
        byte = char(generator.bounded(256));
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void patch(QByteArray& image, qint64 position, const QByteArray& bytes)
{
    image.replace(position - 1, bytes.size(), bytes);
}
