#include "graph/axes.h"

#include <QPainter>

#include "graph/pen.h"

void DrawAxes(QPainter& painter, const PlotFrame& frame)
{
    const QColor colour(axisColour);
    painter.fillRect(HorizontalStroke(0, frame.cy, frame.w), colour);
    painter.fillRect(VerticalStroke(frame.cx, 0, frame.h), colour);
}
