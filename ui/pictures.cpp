/*
 * Loads pictures from the ":/pictures/" Qt resource prefix and returns them as pixmaps or icons,
 * masking pure green as transparent in numbered image-list pictures.
 */
#include "ui/pictures.h"

#include <QBitmap>
#include <QColor>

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
    // Indices are 1-based, so 0 or anything past ImageListCount yields a null pixmap.
    if (index < 1 || index > ImageListCount)
        return {};
    QPixmap picture = resource(QStringLiteral("image%1.xpm").arg(index));
    // MaskInColor makes every pixel matching the mask colour transparent.
    picture.setMask(picture.createMaskFromColor(MaskColour, Qt::MaskInColor));
    return picture;
}

QIcon EditorIcon()
{
    return QIcon(resource(QStringLiteral("app.xpm")));
}

QIcon AboutIcon()
{
    QIcon icon;
    // Both sizes go into one icon so Qt can pick the closer one when drawing.
    icon.addPixmap(resource(QStringLiteral("about32.xpm")));
    icon.addPixmap(resource(QStringLiteral("about16.xpm")));
    return icon;
}

} // namespace Pictures
