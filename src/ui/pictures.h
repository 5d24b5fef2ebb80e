// The program's own pictures.
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, kept as resources.
namespace Pictures {

inline constexpr int ImageListCount = 4;

// Image index (1 to 4) of the image list: 16 x 16, pure green shown as transparent.
QPixmap ImageListPicture(int index);

QIcon EditorIcon();
QIcon AboutIcon();

} // namespace Pictures
