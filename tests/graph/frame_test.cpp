// The frame of the picture: canvas, axes, ticks and labels, pixel by pixel.
#include <cmath>  // std::abs, std::trunc

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include "graph/labelglyphs.h"
#include "graph/paint.h"
#include "graph/plotframe.h"
#include "render.h"

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void axes_data();
    void axes();
    void onlyWhiteWithoutPlotArea_data();
    void onlyWhiteWithoutPlotArea();
    void ticksFromScale21_data();
    void ticksFromScale21();
    void ticksOnCanvas();
    void tickBoundIsStrict();
    void labelOfOne();
    void sameAsPlainDrawing_data();
    void sameAsPlainDrawing();
    void outlinesAsAddText_data();
    void outlinesAsAddText();
    void linesAsInWholePaint_data();
    void linesAsInWholePaint();
};

void FrameTest::axes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<int>("column");  // of the vertical axis
    QTest::addColumn<int>("row");     // of the horizontal axis
    QTest::newRow("1000x500") << 1000 << 500 << 499 << 249;
    QTest::newRow("odd sizes") << 999 << 499 << 498 << 248;
    QTest::newRow("scale 0") << 300 << 9 << 149 << 3;
    QTest::newRow("plot 2 high") << 300 << 2 << 149 << 0;
    QTest::newRow("plot 1 high, axis under the field") << 300 << 1 << 149 << -1;
    QTest::newRow("narrow") << 3 << 40 << 0 << 19;
}

// The axes cover exactly one pixel row and one pixel column, from the plot's
// left edge to column w - 1 and from its top to row h - 1.
void FrameTest::axes()
{
    QFETCH(int, width);
    QFETCH(int, plotHeight);
    QFETCH(int, column);
    QFETCH(int, row);
    const QImage image = RenderPlot(width, plotHeight, "");
    const KeepOnFailure keep(image);
    const int w = 2 * (width / 2) - 1;
    const int h = 2 * (plotHeight / 2) - 1;
    for (int x = 0; x < w; ++x)
        QVERIFY2(IsNavy(PlotPixel(image, x, row)), qPrintable(QString::number(x)));
    for (int y = 0; y < h; ++y)
        QVERIFY2(IsNavy(PlotPixel(image, column, y)), qPrintable(QString::number(y)));
    if (w < width)
        QCOMPARE(PlotPixel(image, w, row) & 0xffffff, 0xffffffu);
    if (0 <= h && h < plotHeight)
        QCOMPARE(PlotPixel(image, column, h) & 0xffffff, 0xffffffu);
    for (int x = 0; x < width; ++x)
        for (int y = -fieldHeight; y < plotHeight; ++y)
            QVERIFY(IsFrameColour(PlotPixel(image, x, y)));
}

void FrameTest::onlyWhiteWithoutPlotArea_data()
{
    QTest::addColumn<int>("plotHeight");
    QTest::newRow("no plot area") << 0;
    QTest::newRow("window lower than the field") << -10;
}

void FrameTest::onlyWhiteWithoutPlotArea()
{
    QFETCH(int, plotHeight);
    const QImage image = RenderPlot(200, plotHeight, "1");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y) & 0xffffff, 0xffffffu);
}

void FrameTest::ticksFromScale21_data()
{
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("n 189, s 20") << 189 << false;
    QTest::newRow("n 190, s 21") << 190 << true;
}

// Below a scale of 21 nothing but the two axes is drawn.
void FrameTest::ticksFromScale21()
{
    QFETCH(int, plotHeight);
    QFETCH(bool, ticks);
    const QImage image = RenderPlot(1000, plotHeight, "");
    const KeepOnFailure keep(image);
    const int cy = (2 * (plotHeight / 2) - 1) / 2;
    QCOMPARE(IsNavy(PlotPixel(image, 499 + 3, cy - 21)), ticks);
    int offAxes = 0;
    for (int y = 0; y < plotHeight; ++y)
        for (int x = 0; x < 1000; ++x)
            if (x != 499 && y != cy && (PlotPixel(image, x, y) & 0xffffff) != 0xffffff)
                ++offAxes;
    QCOMPARE(offAxes > 0, ticks);
}

// W = 1000, n = 500: s = 55, ticks of -9 to 9 on the canvas along the
// horizontal axis and of -4 to 4 along the vertical one, each 10 pixels long.
void FrameTest::ticksOnCanvas()
{
    const QImage image = RenderPlot(1000, 500, "");
    const KeepOnFailure keep(image);
    for (int j = -9; j <= 9; ++j) {
        if (j == 0)
            continue;
        for (int y = 245; y <= 253; ++y)
            QVERIFY2(IsNavy(PlotPixel(image, 499 + 55 * j, y)), qPrintable(QString::number(j)));
        QVERIFY(!IsNavy(PlotPixel(image, 499 + 55 * j, 243)));
        QVERIFY(!IsNavy(PlotPixel(image, 499 + 55 * j, 255)));
    }
    for (int j = -4; j <= 4; ++j) {
        if (j == 0)
            continue;
        for (int x = 495; x <= 503; ++x)
            QVERIFY2(IsNavy(PlotPixel(image, x, 249 - 55 * j)), qPrintable(QString::number(j)));
        QVERIFY(!IsNavy(PlotPixel(image, 493, 249 - 55 * j)));
    }
}

// A plot 99 wide and 899 high has s = 99 and 2 w / s = 2 exactly: only the
// ticks of -1 and 1, although the vertical axis has room for more.
void FrameTest::tickBoundIsStrict()
{
    const QImage image = RenderPlot(100, 900, "");
    const KeepOnFailure keep(image);
    QVERIFY(IsNavy(PlotPixel(image, 49 + 3, 449 - 99)));
    QVERIFY(IsNavy(PlotPixel(image, 49 + 3, 449 + 99)));
    for (const int j : {-4, -3, -2, 2, 3, 4}) {
        for (int x = 0; x < 100; ++x)
            if (x != 49)
                QVERIFY2(PlotPixel(image, x, 449 - 99 * j) == qRgb(255, 255, 255),
                         qPrintable(QString::number(j)));
    }
}

// The label of 1 on the horizontal axis: its cell's top at y = 255, centred
// on x = 554.5; the ink lies where the font puts the glyph inside its cell.
void FrameTest::labelOfOne()
{
    const QImage image = RenderPlot(1000, 500, "");
    const KeepOnFailure keep(image);
    const QFontMetricsF metrics(LabelFont());
    const QRectF glyph = metrics.tightBoundingRect(QStringLiteral("1"));
    const double left = std::trunc(554.5 - metrics.horizontalAdvance(QStringLiteral("1")) / 2);
    QRect ink;
    for (int y = 255; y < 249 + 55 - 10; ++y)
        for (int x = 540; x < 570; ++x)
            if ((PlotPixel(image, x, y) & 0xffffff) != 0xffffff)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    const double baseline = 255 + metrics.ascent();
    QVERIFY(std::abs(ink.top() - (baseline + glyph.top())) <= 1);
    QVERIFY(std::abs(ink.bottom() + 1 - (baseline + glyph.bottom())) <= 1);
    QVERIFY(std::abs(ink.left() - (left + glyph.left())) <= 1);
    QVERIFY(std::abs(ink.right() + 1 - (left + glyph.right())) <= 1);
}

void FrameTest::sameAsPlainDrawing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<double>("ratio");
    QTest::newRow("1920x1080 window") << 1920 << 1080 - fieldHeight << 1.0;
    QTest::newRow("narrow and tall") << 100 << 900 << 1.0;
    QTest::newRow("1000x500, label of -9 cut at the left edge") << 1000 << 500 << 1.0;
    QTest::newRow("scale 21") << 333 << 190 << 1.0;
    QTest::newRow("wide and low") << 3000 << 250 << 1.0;
    QTest::newRow("plot 1 by 1") << 1 << 1 << 1.0;
    QTest::newRow("plot 2 by 3") << 2 << 3 << 1.0;
    QTest::newRow("plot 300 by 1") << 300 << 1 << 1.0;
    QTest::newRow("1314x321") << 1314 << 321 << 1.0;
    for (const double ratio : {1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString("1000x500 at %1").arg(ratio))) << 1000 << 500 << ratio;
}

// Skipping what lies off the canvas, filling ticks as rectangles and placing
// prepared glyph outlines change no pixel, not by one level of one channel,
// at ratio 1 and on scaled screens, where the axes stay antialiased.
void FrameTest::sameAsPlainDrawing()
{
    QFETCH(int, width);
    QFETCH(int, plotHeight);
    QFETCH(double, ratio);
    const QImage image = RenderPlot(width, plotHeight, "", ratio);
    const QImage reference = ReferencePlot(width, plotHeight, "", ratio);
    const KeepOnFailure keep(image);
    const KeepOnFailure keepReference(reference, "_plain");
    QCOMPARE(LargestDifference(image, reference), 0);
}

void FrameTest::outlinesAsAddText_data()
{
    QTest::addColumn<int>("expected");
    QTest::newRow("every glyph at once") << 0;
    QTest::newRow("the digits to 3 first, the rest when asked for") << 3;
}

// Each label's outline has the very elements of Qt's addText of it, drawn
// for the first time and again at other places, as on the other axis:
// placement that rounds twice passes the pixel comparisons as long as no
// edge pixel tips.
void FrameTest::outlinesAsAddText()
{
    QFETCH(int, expected);
    const QFont font = LabelFont();
    const double ascent = QFontMetricsF(font).ascent();
    LabelGlyphs glyphs;
    if (expected)
        glyphs.Expect(expected);
    const QPointF places[] = {{0, 0}, {505, 238}, {-3, 1071}, {3313, -17}, {-1919, 2147}};
    for (const int label : {1, -1, -3, 7, 10, -47, 908, -3456})
        for (const QPointF place : places) {
            QPainterPath plain;
            plain.addText(place.x(), place.y() + ascent, font, QString::number(label));
            const QPainterPath ours = glyphs.Outline(label, place.x(), place.y());
            const QString where = QStringLiteral("label %1 at (%2, %3)")
                                      .arg(label)
                                      .arg(place.x())
                                      .arg(place.y());
            QCOMPARE(ours.fillRule(), Qt::WindingFill);
            QVERIFY2(ours.elementCount() == plain.elementCount(), qPrintable(where));
            for (int e = 0; e < plain.elementCount(); ++e) {
                const QPainterPath::Element a = ours.elementAt(e);
                const QPainterPath::Element b = plain.elementAt(e);
                QVERIFY2(a.type == b.type && a.x == b.x && a.y == b.y,
                         qPrintable(where + QStringLiteral(", element %1").arg(e)));
            }
        }
}

void FrameTest::linesAsInWholePaint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("plotHeight");
    QTest::newRow("1000x500") << 1000 << 500;
    QTest::newRow("scale 21, labels of three digits") << 4400 << 190;
    QTest::newRow("narrow and tall") << 100 << 900;
    QTest::newRow("1314x321") << 1314 << 321;
}

// A paint of a single row or column meets the ticks and labels at their very
// edges, where telling which of them can reach it is closest: every row and
// every column of the canvas, painted alone, is as the whole paint has it.
void FrameTest::linesAsInWholePaint()
{
    QFETCH(int, width);
    QFETCH(int, plotHeight);
    const QImage whole = RenderPlot(width, plotHeight, "");
    const KeepOnFailure keep(whole);
    QImage part(whole.size(), whole.format());
    part.fill(Qt::red);
    QPainter painter(&part);
    const auto paintAlone = [&](const QRect& line) {
        painter.setClipRect(line);
        Paint(painter, MakePlotFrame(part.size(), fieldHeight, QRegion(line)), "");
        return part.copy(line) == whole.copy(line);
    };
    for (int y = 0; y < whole.height(); ++y)
        QVERIFY2(paintAlone(QRect(0, y, width, 1)), qPrintable(QString("row %1").arg(y)));
    for (int x = 0; x < width; ++x)
        QVERIFY2(paintAlone(QRect(x, 0, 1, whole.height())),
                 qPrintable(QString("column %1").arg(x)));
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
