#include "graph/paint.h"

#include <QPainter>

#include "graph/curve.h"
#include "graph/plotframe.h"
#include "graph/ticks.h"

void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
    painter.translate(0, fieldHeight);
    if (canvas.height() - fieldHeight >= 1) {
        const PlotFrame frame = MakePlotFrame(canvas, fieldHeight);
        DrawAxes(painter, frame);
        DrawTicks(painter, frame);
        DrawCurve(painter, frame, text);
    }
    painter.restore();
}
