// Window layouts measured in twips, turned into pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// The window layouts are measured in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dpi. These give device-independent pixels; Qt scales them on high-dpi screens.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}

constexpr QPoint point(int left, int top)
{
    return {toPixels(left), toPixels(top)};
}

constexpr QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {point(left, top), size(width, height)};
}

} // namespace Twips
