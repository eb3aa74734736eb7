#include "graph/paint.h"

#include <QPainter>
#include <QRegion>

#include "graph/axes.h"
#include "graph/curve.h"
#include "graph/plotframe.h"
#include "graph/ticks.h"

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text)
{
    Paint(painter, canvas, fieldHeight, text, QRegion(QRect(QPoint(0, 0), canvas)));
}

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text,
           const QRegion& dirty)
{
    painter.save();
    // Whole pixels either way; under a clip of several rectangles Qt's
    // antialiased fill would leave the canvas's last row a level short of white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    if (canvas.height() - fieldHeight >= 1) {
        const PlotFrame frame = MakePlotFrame(canvas, fieldHeight, dirty);
        DrawAxes(painter, frame);
        DrawTicks(painter, frame);
        DrawCurve(painter, frame, text);
    }
    painter.restore();
}
