#include "app/seenthrough.h"

#include <cmath>  // std::ceil, std::floor

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/expressionfield.h"

namespace {

// The field's panel where it meets box, on an image from the field's corner
// to the far corner of box, at the field's device pixel ratio: its device
// pixels lie where the field's own do.
QImage Panel(const ExpressionField& field, const QRect& box, qreal ratio)
{
    const QStyleOptionFrame option = field.PanelOption();
    const QSize reach(box.right() + 1, box.bottom() + 1);
    QImage panel((QSizeF(reach) * ratio).toSize() + QSize(1, 1),
                 QImage::Format_ARGB32_Premultiplied);
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    QPainter painter(&panel);
    painter.setClipRect(box);
    field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
    return panel;
}

}  // namespace

QRegion SeenThrough(const ExpressionField& field, const QRect& box)
{
    const QRect within = box & field.rect();
    if (within.isEmpty())
        return QRegion();
    const qreal ratio = field.devicePixelRatioF();
    const QImage panel = Panel(field, within, ratio);
    const QRect device = QRectF(QPointF(within.topLeft()) * ratio, QSizeF(within.size()) * ratio)
                             .toAlignedRect()
                             .intersected(panel.rect());
    QRegion seen;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        // A line of a 32-bit format is an array of QRgb.
        const auto* row = reinterpret_cast<const QRgb*>(panel.constScanLine(y));
        for (int x = device.left(); x <= device.right(); ++x) {
            if (qAlpha(row[x]) == 255)
                continue;
            int end = x + 1;
            while (end <= device.right() && qAlpha(row[end]) < 255)
                ++end;
            // Every layout pixel that the device pixels from x to end touch;
            // the edges are whole numbers.
            const QPoint from(int(std::floor(x / ratio)), int(std::floor(y / ratio)));
            const QPoint to(int(std::ceil(end / ratio)), int(std::ceil((y + 1) / ratio)));
            seen += QRect(from, to - QPoint(1, 1));
            x = end;
        }
    }
    return seen & within;
}
