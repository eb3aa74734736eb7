// An image for a canvas of a given size in logical pixels at a device pixel
// ratio, as a scaled screen's backing store is.
#pragma once

#include <QImage>

inline QImage ScaledCanvas(QSize canvas, double ratio, Qt::GlobalColor colour)
{
    QImage image(qRound(canvas.width() * ratio), qRound(canvas.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(colour);
    return image;
}
