// At device pixel ratio 2 the picture must be the 1x picture at twice the
// pixels: the layout stays in logical pixels, every stroke one logical pixel.
// At any ratio the curve's ink lies where Qt's own stroke would put it.
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "graph/curve.h"
#include "graph/samples.h"
#include "graph/paint.h"
#include "graph/pen.h"
#include "graph/plotframe.h"
#include "tests/dpi/curvealone.h"
#include "tests/keeponfailure.h"

namespace {

QImage Render(QSize canvas, const char* text, int ratio)
{
    QImage image(canvas * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    Paint(painter, MakePlotFrame(canvas, fieldHeight), text);
    return image;
}

// How much of a pixel the curve's black covers, 0 to 1; navy counts as none.
double Ink(QRgb pixel)
{
    return qBlue(pixel) == qRed(pixel) ? (255 - qRed(pixel)) / 255.0 : 0.0;
}

// The 1x pixel (x, y) against the mean of the four device pixels over it.
int BlockDifference(const QImage& one, const QImage& two, int x, int y)
{
    int worst = 0;
    const QRgb want = one.pixel(x, y);
    for (int shift : {16, 8, 0}) {
        const auto channel = [shift](QRgb pixel) { return int(pixel >> shift) & 0xff; };
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                sum += channel(two.pixel(2 * x + dx, 2 * y + dy));
        worst = std::max(worst, std::abs(sum / 4 - channel(want)));
    }
    return worst;
}

struct Column {
    double ink = 0;     // covered area, in logical pixels
    double centre = 0;  // ink-weighted mean y, in logical pixels
};

// The curve's ink in the device columns [x, x + ratio) of an image.
Column CurveInColumn(const QImage& image, int x, int ratio)
{
    Column column;
    double moment = 0;
    for (int dx = 0; dx < ratio; ++dx)
        for (int y = 0; y < image.height(); ++y) {
            const double ink = Ink(image.pixel(x + dx, y));
            column.ink += ink;
            moment += ink * (y + 0.5);
        }
    if (column.ink > 0)
        column.centre = moment / column.ink / ratio;
    column.ink /= ratio * ratio;
    return column;
}

}  // namespace

class DpiTest : public QObject {
    Q_OBJECT

private slots:
    void axesAndTicks_data();
    void axesAndTicks();
    void curveOfX_data();
    void curveOfX();
    void curveNearQtStroke_data();
    void curveNearQtStroke();
};

void DpiTest::axesAndTicks_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("1000x500 plot") << QSize(1000, 500 + fieldHeight);
    QTest::newRow("odd sizes, no ticks") << QSize(641, 189 + fieldHeight);
    QTest::newRow("narrow and tall") << QSize(100, 900 + fieldHeight);
}

// Both axes and every tick cover whole logical pixels, so each 1x pixel of
// the bands around the axes equals the mean of its four device pixels.
void DpiTest::axesAndTicks()
{
    QFETCH(QSize, canvas);
    const QImage one = Render(canvas, "", 1);
    const QImage two = Render(canvas, "", 2);
    const KeepOnFailure keepOne(one, "_1x");
    const KeepOnFailure keepTwo(two, "_2x");
    const int cx = (2 * (canvas.width() / 2) - 1) / 2;
    const int cy = (2 * ((canvas.height() - fieldHeight) / 2) - 1) / 2 + fieldHeight;
    int worst = 0;
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = cy - 5; y <= cy + 5; ++y)
            worst = std::max(worst, BlockDifference(one, two, x, y));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = cx - 5; x <= cx + 5; ++x)
            worst = std::max(worst, BlockDifference(one, two, x, y));
    QCOMPARE_LE(worst, 2);
}

void DpiTest::curveOfX_data()
{
    axesAndTicks_data();
}

// Column by column the curve lies at the same height in logical pixels at
// both ratios, and its ink covers what a band one logical pixel wide covers
// at 45 degrees: from 1 (Qt's thin-line stroker, used at 1x, inks one pixel
// per column) to sqrt 2 (the exact area). A stroke one device pixel wide
// would cover half of that, a layout in device pixels would move the centre.
void DpiTest::curveOfX()
{
    QFETCH(QSize, canvas);
    const QImage one = Render(canvas, "x", 1);
    const QImage two = Render(canvas, "x", 2);
    const KeepOnFailure keepOne(one, "_1x");
    const KeepOnFailure keepTwo(two, "_2x");
    const int cx = canvas.width() / 2;
    int compared = 0;
    for (int x = 0; x < canvas.width() - 1; ++x) {
        const Column at1 = CurveInColumn(one, x, 1);
        if (std::abs(x - cx) <= 6 || at1.centre < 3 || at1.centre > canvas.height() - 3)
            continue;
        const Column at2 = CurveInColumn(two, 2 * x, 2);
        QVERIFY2(std::abs(at2.centre - at1.centre) < 0.25,
                 qPrintable(QString("column %1: centre %2 at 1x, %3 at 2x")
                                .arg(x).arg(at1.centre).arg(at2.centre)));
        for (double ink : {at1.ink, at2.ink})
            QVERIFY2(ink > 0.9 && ink < 1.5,
                     qPrintable(QString("column %1: ink %2 at 1x, %3 at 2x")
                                    .arg(x).arg(at1.ink).arg(at2.ink)));
        ++compared;
    }
    QVERIFY(compared > canvas.width() / 4);
}

void DpiTest::curveNearQtStroke_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("ratio");
    // Smooth curves, poles, and bends so sharp that the miter is cut off:
    // «sin(20*x)*3» and «tan(x*x)» turn at almost every vertex. The spike of
    // «1e20*(x-0.5/33)^2» at column 260 is a reversal: both its neighbours
    // lie so far above the canvas that what is left of its two sides runs
    // straight down column 260 and straight back up. The valley at column
    // 360 lies 2 pixels above the canvas, and the tip of its miter reaches
    // into it.
    const char* const texts[] = {"tan(x*x)", "tan x", "1/x", "sin x + cos(2*x)/2", "x^2/10",
                                 "x", "abs x", "sin(20*x)*3", "sqrt(sin(3*x))",
                                 "1e20*(x-0.5/33)^2", "174.5/33 + 200*abs(x - 100.5/33)"};
    for (const char* text : texts)
        for (const double ratio : OutlineRatios())
            QTest::newRow(qPrintable(QString("%1 at %2").arg(text).arg(ratio)))
                << QByteArray(text) << ratio;
}

// Where the curve is not Qt's stroke, as on a scaled device, its ink lies within
// one device pixel of the stroke's, both ways: no notch at a bend, no miter
// tip lost, no ink where the stroke has none, faint or dark. The canvas
// reaches the poles of «tan(x*x)» beyond x = 7.
void DpiTest::curveNearQtStroke()
{
    QFETCH(QByteArray, text);
    QFETCH(double, ratio);
    const QSize canvas(520, 300 + fieldHeight);
    const QImage ours = CurveAlone(canvas, ratio, [&](QPainter& painter, const PlotFrame& frame) {
        DrawCurve(painter, frame, Samples(frame, text.constData()));
    });
    const QImage qt = CurveAlone(canvas, ratio, [&](QPainter& painter, const PlotFrame& frame) {
        StrokeByQt(painter, frame, text.constData());
    });
    const KeepOnFailure keepOurs(ours, "_ours");
    const KeepOnFailure keepQt(qt, "_qt");
    const QString apart = InkApart(ours, qt);
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
}

QTEST_MAIN(DpiTest)
#include "dpi_test.moc"
