// The curve alone on white at a device pixel ratio, drawn by the program or
// stroked by Qt, for comparing the two pictures.
#pragma once

#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "graph/plotframe.h"
#include "tests/fieldheight.h"
#include "tests/scaledcanvas.h"

// The curve alone on white, on a canvas of the given logical size at ratio.
template <typename Draw>
QImage CurveAlone(QSize canvas, double ratio, Draw draw)
{
    QImage image = ScaledCanvas(canvas, ratio, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    draw(painter, MakePlotFrame(canvas, fieldHeight, QRect(QPoint(0, 0), canvas)));
    return image;
}

class QPainterPath;

// The polyline through the vertices of text, one subpath to a run.
QPainterPath CurvePath(const PlotFrame& frame, const char* text);

// Qt's own stroke of the polyline through the vertices of text, with the
// curve's pen.
void StrokeByQt(QPainter& painter, const PlotFrame& frame, const char* text);

// The device pixel ratios of the tests at which the curve is not Qt's
// thin-line stroke but StrokeOutline's, and so is judged by its ink against
// Qt's stroke rather than compared with it pixel for pixel.
std::vector<double> OutlineRatios();

// The first device pixel inked in one picture with no pixel as dark in the
// other within one device pixel of it, or covered whole by Qt's and less
// than half by ours, as text; empty when there is none.
QString InkApart(const QImage& ours, const QImage& qt);
