// The curve: one vertex per column, gaps where there is no value, and every
// value Evaluate can give drawn where it lies, however far off the canvas.
#include <algorithm>  // std::max, std::min
#include <cmath>  // std::abs, std::floor

#include <QPainter>
#include <QTest>

#include "expr/evaluate.h"
#include "graph/clip.h"
#include "graph/curvepen.h"
#include "graph/paint.h"
#include "graph/plotframe.h"
#include "render.h"
#include "tests/scaledcanvas.h"

Q_DECLARE_METATYPE(QPointF)

namespace {

constexpr int width = 1000;
constexpr int plotHeight = 500;  // w = 999, h = 499, s = 55, centre (499.5, 249.5)

void ExpectInkAt(const QImage& image, QPointF p)
{
    QVERIFY2(IsDark(PlotPixel(image, int(std::floor(p.x())), int(std::floor(p.y())))),
             qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
}

// Where the polyline through the vertices of text crosses the centre line of
// a pixel row (steep segments) or column (the others) on the canvas, the pixel
// is dark: a thin antialiased line puts at least half its ink there. A steep
// segment's x is found from y, exact even when its ends lie 1e200 pixels away.
void ExpectInkAlongVertices(const QImage& image, const char* text)
{
    const int w = 999;
    const double s = 55;
    const int top = 1 - fieldHeight;
    const int bottom = plotHeight - 2;
    for (int i = 1; i < w; ++i) {
        const double y0 = Evaluate(text, (i - 1 - w * 0.5) / s);
        const double y1 = Evaluate(text, (i - w * 0.5) / s);
        if (IsNull(y0) || IsNull(y1))
            continue;
        const QPointF a(i - 1, 249.5 - y0 * s);
        const double rise = (249.5 - y1 * s) - a.y();
        if (std::abs(rise) <= 1) {
            const double y = a.y() + 0.5 * rise;
            if (y > top && y < bottom)
                ExpectInkAt(image, {a.x() + 0.5, y});
        } else {
            for (int row = top; row <= bottom; ++row) {
                const double y = row + 0.5;
                if (y > std::min(a.y(), a.y() + rise) && y < std::max(a.y(), a.y() + rise))
                    ExpectInkAt(image, {a.x() + (y - a.y()) / rise, y});
            }
        }
        if (QTest::currentTestFailed())
            return;
    }
}

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += !IsFrameColour(image.pixel(x, y));
    return dark;
}

}  // namespace

class CurveTest : public QObject {
    Q_OBJECT

private slots:
    void diagonalOfX();
    void constantIsOneRow();
    void sqrtStartsRightOfCentre();
    void noValueNoInk_data();
    void noValueNoInk();
    void paintsOnlyItsCanvas_data();
    void paintsOnlyItsCanvas();
    void sameAsPlainDrawing_data();
    void sameAsPlainDrawing();
    void followsVertices_data();
    void followsVertices();
    void hugeSlopeCrossesWholeCanvas_data();
    void hugeSlopeCrossesWholeCanvas();
    void clipSegment_data();
    void clipSegment();
};

// «x» has its vertices at (i, 749 - i): the diagonal pixels between them.
void CurveTest::diagonalOfX()
{
    const QImage image = RenderPlot(width, plotHeight, "x");
    const KeepOnFailure keep(image);
    for (int i = 250; i < 748; ++i)
        QVERIFY2(qGray(PlotPixel(image, i, 748 - i)) < 64, qPrintable(QString::number(i)));
}

// «1» lies at cy - s, row 194, from x = 0 to x = w - 1 = 998.
void CurveTest::constantIsOneRow()
{
    const QImage image = RenderPlot(width, plotHeight, "1");
    const KeepOnFailure keep(image);
    for (int x = 0; x < 998; ++x)
        QCOMPARE(PlotPixel(image, x, 194), qRgb(0, 0, 0));
    QVERIFY(IsFrameColour(PlotPixel(image, 998, 194)));
    for (int x = 0; x < width; ++x) {
        QVERIFY(IsFrameColour(PlotPixel(image, x, 193)));
        QVERIFY(IsFrameColour(PlotPixel(image, x, 195)));
    }
}

// The first value is at column (w + 1) / 2 = 500; the stroke's flat cap
// there reaches back to the centre, x = 499.5, and no further.
void CurveTest::sqrtStartsRightOfCentre()
{
    const QImage image = RenderPlot(width, plotHeight, "sqrt(x)");
    const KeepOnFailure keep(image);
    for (int y = -fieldHeight; y < plotHeight; ++y)
        for (int x = 0; x <= 498; ++x)
            QVERIFY(IsFrameColour(PlotPixel(image, x, y)));
    QVERIFY(IsDark(PlotPixel(image, 500, 243)));
}

void CurveTest::noValueNoInk_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<int>("imagePlotHeight");
    QTest::newRow("empty") << QByteArray() << width << plotHeight;
    QTest::newRow("1/0") << QByteArray("1/0") << width << plotHeight;
    QTest::newRow("syntax error") << QByteArray("sin(") << width << plotHeight;
    QTest::newRow("unknown name") << QByteArray("y") << width << plotHeight;
    QTest::newRow("outside the domain") << QByteArray("ln(-1-x*x)") << width << plotHeight;
    QTest::newRow("not ASCII") << QByteArray("\xc2\xb2") << width << plotHeight;
    QTest::newRow("one value between gaps") << QByteArray("sqrt(-abs(x-0.5/55))+1")
                                            << width << plotHeight;
    QTest::newRow("W = 1") << QByteArray("1") << 1 << plotHeight;
    QTest::newRow("s = 0, x infinite") << QByteArray("x") << width << 9;
}

void CurveTest::noValueNoInk()
{
    QFETCH(QByteArray, text);
    QFETCH(int, imageWidth);
    QFETCH(int, imagePlotHeight);
    const QImage image = RenderPlot(imageWidth, imagePlotHeight, text.constData());
    const KeepOnFailure keep(image);
    QCOMPARE(DarkPixels(image), 0);
}

void CurveTest::paintsOnlyItsCanvas_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("ratio");
    // Sizes whose edges fall on device pixels at every ratio. Beyond a canvas
    // 0 wide the vertical axis's band would begin, wider than a pixel; «2*x»
    // leaves the canvas at its bottom edge and is cut further out.
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::newRow(qPrintable(QString("0 wide, 1, at %1").arg(ratio)))
            << QSize(0, fieldHeight + 40) << QByteArray("1") << ratio;
        QTest::newRow(qPrintable(QString("40x60, 2*x, at %1").arg(ratio)))
            << QSize(40, 60) << QByteArray("2*x") << ratio;
    }
}

// Paint draws on a larger image here, since a picture 0 wide has no pixel to
// look at: every pixel of the image off the canvas stays as it was.
void CurveTest::paintsOnlyItsCanvas()
{
    QFETCH(QSize, canvas);
    QFETCH(QByteArray, text);
    QFETCH(double, ratio);
    QImage image = ScaledCanvas(canvas + QSize(8, 12), ratio, Qt::red);
    {
        QPainter painter(&image);
        Paint(painter, MakePlotFrame(canvas, fieldHeight), QString::fromUtf8(text));
    }
    const KeepOnFailure keep(image);
    const QRect onCanvas(QPoint(0, 0), canvas * ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!onCanvas.contains(x, y))
                QVERIFY2(image.pixel(x, y) == qRgb(255, 0, 0),
                         qPrintable(QString("device pixel (%1, %2)").arg(x).arg(y)));
}

void CurveTest::sameAsPlainDrawing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<int>("imagePlotHeight");
    QTest::newRow("sin x + cos(2*x)/2") << QByteArray("sin x + cos(2*x)/2") << width << plotHeight;
    QTest::newRow("x") << QByteArray("x") << width << plotHeight;
    QTest::newRow("tan x") << QByteArray("tan x") << width << plotHeight;
    QTest::newRow("1/(x-1)") << QByteArray("1/(x-1)") << width << plotHeight;
    QTest::newRow("gaps") << QByteArray("sqrt(sin(3*x))") << width << plotHeight;
    QTest::newRow("s = 0, constant") << QByteArray("1") << width << 9;
    QTest::newRow("1920x1080, x^3") << QByteArray("x^3") << 1920 << 1057;
    QTest::newRow("1e10*x, steep") << QByteArray("1e10*x") << width << plotHeight;
    // No value at x = 0, which is no column's abscissa: a shortcut that
    // tried the text at 0 alone would lose the whole curve.
    QTest::newRow("1/x") << QByteArray("1/x") << width << plotHeight;
    QTest::newRow("ln x") << QByteArray("ln x") << width << plotHeight;
}

// Cutting segments to the canvas changes no pixel wherever Qt draws the uncut
// segment right. It does not once the ends lie 1e201 pixels away: the plain
// drawing of «1e199*x» lacks the whole vertical line at x = 499.5, so such
// values have tests of their own (hugeSlopeCrossesWholeCanvas,
// followsVertices) and no row here. A pen wider than a pixel is drawn by
// StrokeOutline, whose pixels are not Qt's.
void CurveTest::sameAsPlainDrawing()
{
    // QSKIP's one-argument form trips clang's pedantic variadic-macro warning.
    if (!curvePen.DrawnAsPlainLine(QTransform())) {
        QTest::qSkip("the curve is StrokeOutline's: weight_test and dpi_test judge its ink",
                     __FILE__, __LINE__);
        return;
    }
    QFETCH(QByteArray, text);
    QFETCH(int, imageWidth);
    QFETCH(int, imagePlotHeight);
    const QImage image = RenderPlot(imageWidth, imagePlotHeight, text.constData());
    const QImage reference = ReferencePlot(imageWidth, imagePlotHeight, text.constData());
    const KeepOnFailure keep(image);
    const KeepOnFailure keepReference(reference, "_plain");
    QCOMPARE(LargestDifference(image, reference), 0);
}

void CurveTest::followsVertices_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("x") << QByteArray("x");
    QTest::newRow("x^60") << QByteArray("x^60");
    QTest::newRow("-x^60") << QByteArray("-x^60");
    QTest::newRow("tan x, steep across the poles") << QByteArray("tan x");
    QTest::newRow("1/(x-1), steep across the pole") << QByteArray("1/(x-1)");
    QTest::newRow("near the limits") << QByteArray("1e199*(x-1)^3");
}

void CurveTest::followsVertices()
{
    QFETCH(QByteArray, text);
    const QImage image = RenderPlot(width, plotHeight, text.constData());
    const KeepOnFailure keep(image);
    ExpectInkAlongVertices(image, text.constData());
}

void CurveTest::hugeSlopeCrossesWholeCanvas_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("1e199*x") << QByteArray("1e199*x");
    QTest::newRow("-1e199*x") << QByteArray("-1e199*x");
    QTest::newRow("1e10*x") << QByteArray("1e10*x");
}

// Between columns 499 and 500 the curve runs from one end of the value range
// to the other: a vertical black line at x = 499.5, over the axis, from the
// top of the canvas to its bottom.
void CurveTest::hugeSlopeCrossesWholeCanvas()
{
    QFETCH(QByteArray, text);
    const QImage image = RenderPlot(width, plotHeight, text.constData());
    const KeepOnFailure keep(image);
    for (int y = -fieldHeight; y < plotHeight; ++y)
        QVERIFY2(qGray(PlotPixel(image, 499, y)) <= 2, qPrintable(QString::number(y)));
}

void CurveTest::clipSegment_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QPointF>("clippedA");
    QTest::addColumn<QPointF>("clippedB");
    // The box is (0, -10) to (100, 50).
    QTest::newRow("inside") << QPointF(1, 2) << QPointF(3, 4) << true << QPointF(1, 2)
                            << QPointF(3, 4);
    QTest::newRow("above") << QPointF(1, -20) << QPointF(3, -11) << false << QPointF()
                           << QPointF();
    QTest::newRow("left of it") << QPointF(-5, 0) << QPointF(-1, 10) << false << QPointF()
                                << QPointF();
    QTest::newRow("from inside to far below") << QPointF(10, 0) << QPointF(11, 5.5e201) << true
                                              << QPointF(10, 0) << QPointF(10, 50);
    QTest::newRow("from far above to far below")
        << QPointF(10, -5e201) << QPointF(11, 5e201) << true << QPointF(10.5, -10)
        << QPointF(10.5, 50);
    QTest::newRow("through two corners") << QPointF(-10, -20) << QPointF(110, 100) << true
                                         << QPointF(0, -10) << QPointF(60, 50);
    QTest::newRow("along the top edge") << QPointF(-5, -10) << QPointF(105, -10) << true
                                        << QPointF(0, -10) << QPointF(100, -10);
    QTest::newRow("along the bottom edge") << QPointF(-5, 50) << QPointF(105, 50) << true
                                           << QPointF(0, 50) << QPointF(100, 50);
    QTest::newRow("along the right edge") << QPointF(100, -20) << QPointF(100, 60) << true
                                          << QPointF(100, -10) << QPointF(100, 50);
    QTest::newRow("out through the bottom") << QPointF(10, 0) << QPointF(30, 100) << true
                                            << QPointF(10, 0) << QPointF(20, 50);
    QTest::newRow("in through the right") << QPointF(150, 20) << QPointF(50, 40) << true
                                          << QPointF(100, 30) << QPointF(50, 40);
    QTest::newRow("below it") << QPointF(1, 51) << QPointF(3, 60) << false << QPointF()
                              << QPointF();
    QTest::newRow("right of it") << QPointF(101, 0) << QPointF(105, 10) << false << QPointF()
                                 << QPointF();
    QTest::newRow("past a corner") << QPointF(90, -30) << QPointF(130, 10) << false
                                   << QPointF() << QPointF();
}

void CurveTest::clipSegment()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, kept);
    QCOMPARE(ClipSegment(a, b, QRectF(0, -10, 100, 60)), kept);
    if (!kept)
        return;
    QFETCH(QPointF, clippedA);
    QFETCH(QPointF, clippedB);
    QCOMPARE(a, clippedA);
    QCOMPARE(b, clippedB);
}

QTEST_MAIN(CurveTest)
#include "curve_test.moc"
