/*
 * Draws a plot in two ways and offers pixel checks on the results. One way goes through Paint with
 * a frame from MakePlotFrame; the other draws axes, ticks, labels and curve with plain Qt calls,
 * skipping nothing that falls off the canvas, so it can serve as the yardstick. Both start from
 * the same red canvas, with the plot area beginding at row fieldHeight.
 */
#include "render.h"

#include <algorithm>  // std::max
#include <cmath>  // std::trunc
#include <cstdlib>  // std::abs

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "expr/evaluate.h"
#include "graph/labelglyphs.h"
#include "graph/paint.h"
#include "graph/curvepen.h"
#include "graph/plotframe.h"
#include "tests/scaledcanvas.h"

namespace {

QImage Blank(int width, int plotHeight, double ratio = 1)
{
    // Red is neither white nor a navy blend, so a pixel that a paint leaves out shows up in the
    // checks.
    return ScaledCanvas(QSize(width, plotHeight + fieldHeight), ratio, Qt::red);
}

void Stroke(QPainter& painter, QPointF from, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    painter.strokePath(path, FramePen());
}

// The label font at the size the picture promises, whatever LabelFont says.
QFont ReferenceFont()
{
    QFont font = LabelFont();
    font.setPixelSize(15);
    return font;
}

void Label(QPainter& painter, double x, double y, int j)
{
    const QFont font = ReferenceFont();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // addText wants the baseline, while y is the top of the label's cell, hence the ascent.
    path.addText(x, y + QFontMetricsF(font).ascent(), font, QString::number(j));
    painter.fillPath(path, QColor(axisColour));
}

void ReferenceTicks(QPainter& painter, int w, double s, double cx, double cy)
{
    const QFontMetricsF metrics(ReferenceFont());
    // The bound is strict: w = 99 and s = 99 give 2, so only k = 1 is drawn.
    for (int k = 1; 2 * w / s > k; ++k) {
        for (const int j : {-k, k}) {
            const double tw = metrics.horizontalAdvance(QString::number(j));
            const double th = metrics.ascent() + metrics.descent();
            const double d = j * s;
            const double x = cx + d;
            Stroke(painter, {x, cy - 5}, {x, cy + 5});
            // trunc rounds towards zero, so left of the canvas -3.7 becomes -3, where floor would
            // give -4.
            Label(painter, std::trunc(x - tw * 0.5), std::trunc(cy + 6), j);
            const double y = cy - d;
            Stroke(painter, {cx - 5, y}, {cx + 5, y});
            Label(painter, std::trunc(cx + 6), std::trunc(y - th * 0.5), j);
        }
    }
}

void ReferenceCurve(QPainter& painter, int w, int h, double s, const char* text)
{
    QPainterPath path;
    double previous = Null;
    for (int i = 0; i < w; ++i) {
        const double y = Evaluate(text, (i - w * 0.5) / s);
        if (!IsNull(y)) {
            const double py = h * 0.5 - y * s;
            // A null value breaks the line: the next value starts a new subpath instead of being
            // joined across the gap.
            if (IsNull(previous))
                path.moveTo(i, py);
            else
                path.lineTo(i, py);
        }
        previous = y;
    }
    painter.strokePath(path, curvePen.ToQPen());
}

}  // namespace

QImage RenderPlot(int width, int plotHeight, const char* text, double ratio)
{
    QImage image = Blank(width, plotHeight, ratio);
    QPainter painter(&image);
    // The frame takes the logical size; image.size() would be too large at a ratio above 1.
    Paint(painter, MakePlotFrame(QSize(width, plotHeight + fieldHeight), fieldHeight), text);
    return image;
}

QImage RenderRegion(int width, int plotHeight, const char* text, const QRegion& region)
{
    QImage image = Blank(width, plotHeight);
    QPainter painter(&image);
    painter.setClipRegion(region);
    Paint(painter, MakePlotFrame(image.size(), fieldHeight, region), text);
    return image;
}

QImage ReferencePlot(int width, int plotHeight, const char* text, double ratio)
{
    QImage image = Blank(width, plotHeight, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), Qt::white);
    painter.translate(0, fieldHeight);
    if (plotHeight < 1)
        return image;
    const int w = 2 * (width / 2) - 1;
    const int h = 2 * (plotHeight / 2) - 1;
    // Integer division, so the scale is whole: plotHeight 500 gives h = 499 and s = 55, and a
    // height of 189 gives 20, too small for ticks.
    const double s = h / 9;
    const double cx = w * 0.5;
    const double cy = h * 0.5;
    Stroke(painter, {0, cy}, {double(w), cy});
    Stroke(painter, {cx, 0}, {cx, double(h)});
    if (s > 20)
        ReferenceTicks(painter, w, s, cx, cy);
    ReferenceCurve(painter, w, h, s, text);
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    // Alpha is ignored, and b must be at least as large as a.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QRgb PlotPixel(const QImage& image, int x, int y)
{
    // A y down to -fieldHeight is valid and reads the rows above the plot.
    return image.pixel(x, y + fieldHeight);
}

bool IsNavy(QRgb pixel)
{
    return (pixel & 0xffffff) == 0x000080;
}

bool IsFrameColour(QRgb pixel)
{
    // A blend of navy into white by a cover a leaves red = green =
    // 255 (1 - a) and blue = 255 - 127 a.
    const int r = qRed(pixel);
    // Half cover, r = 127, gives 255 - 63 = 192; the tolerance of 2 below absorbs rounding.
    const int expectedBlue = 255 - (255 - r) * 127 / 255;
    return r == qGreen(pixel) && std::abs(qBlue(pixel) - expectedBlue) <= 2;
}

bool IsDark(QRgb pixel)
{
    // Only pure navy is excluded: a half-covered axis pixel (127, 127, 192) has grey 137 and
    // counts as dark.
    return qGray(pixel) < 200 && !IsNavy(pixel);
}
