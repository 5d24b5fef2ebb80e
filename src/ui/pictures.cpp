// The program's own pictures, made from its resources.
#include "ui/pictures.h"

#include <QBitmap>
#include <QColor>
#include <QDir>

namespace Pictures {

namespace {

// The image list's mask colour.
const QColor MaskColour(0, 255, 0);

QPixmap resource(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

} // namespace

QPixmap ImageListPicture(int index)
{
    if (index < 1 || index > ImageListCount)
        return {};
    QPixmap picture = resource(QStringLiteral("image%1.xpm").arg(index));
    picture.setMask(picture.createMaskFromColor(MaskColour, Qt::MaskInColor));
    return picture;
}

QIcon EditorIcon()
{
    // The window icon's sizes, rendered at build time from the program's drawing.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/pictures/editor"));
    for (const QString& name : sizes.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(sizes.filePath(name));
    return icon;
}

QIcon AboutIcon()
{
    QIcon icon;
    icon.addPixmap(resource(QStringLiteral("about32.xpm")));
    icon.addPixmap(resource(QStringLiteral("about16.xpm")));
    return icon;
}

} // namespace Pictures
