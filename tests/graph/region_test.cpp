// A paint of part of the window: every pixel it must get right equals the
// same pixel of a whole paint, whatever the region, the text and the device
// pixel ratio.
#include <random>

#include <QPainter>
#include <QRegion>
#include <QTest>

#include "graph/paint.h"
#include "graph/curvepen.h"
#include "graph/plotframe.h"
#include "render.h"
#include "tests/scaledcanvas.h"

namespace {

// A canvas of width by plotHeight + fieldHeight logical pixels at ratio,
// painted as a window is: an antialiased painter clipped to clip, asked for
// dirty, and every pixel outside clip left as it was.
QImage Render(int width, int plotHeight, double ratio, const char* text, const QRegion& clip,
              const QRegion& dirty)
{
    const QSize canvas(width, plotHeight + fieldHeight);
    QImage image = ScaledCanvas(canvas, ratio, Qt::red);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(clip);
    Paint(painter, MakePlotFrame(canvas, fieldHeight, dirty), text);
    return image;
}

// The first device pixel where the two pictures differ, as text; empty when
// there is none.
QString FirstDifference(const QImage& whole, const QImage& part)
{
    if (whole == part)
        return QString();
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (whole.pixel(x, y) != part.pixel(x, y))
                return QString("device pixel (%1, %2): %3 against %4 in the whole paint")
                    .arg(x)
                    .arg(y)
                    .arg(part.pixel(x, y), 0, 16)
                    .arg(whole.pixel(x, y), 0, 16);
    return QString();
}

// Up to four rectangles anywhere on the canvas, from a few pixels to most of
// it, some of them reaching past its edges.
QRegion RandomRegion(std::mt19937& random, QSize canvas)
{
    QRegion region;
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < count; ++i) {
        auto between = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const int w = between(1, random() % 3 == 0 ? canvas.width() : 40);
        const int h = between(1, random() % 3 == 0 ? canvas.height() : 40);
        region += QRect(between(-10, canvas.width()), between(-10, canvas.height()), w, h);
    }
    return region;
}

}  // namespace

class RegionTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsWholePaint_data();
    void sameAsWholePaint();
    void miterTipAboveItsRun_data();
    void miterTipAboveItsRun();
};

void RegionTest::sameAsWholePaint_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("regions");
    // Steep and gapped curves, poles under the caret, labels on both axes,
    // texts without a value.
    const char* const texts[] = {"sin x + cos(2*x)/2", "tan x", "1/x", "x", "sqrt(x)",
                                 "x^3 - 2*x", "1e199*x", "asin x", "ln abs x", "sin(20*x)*3",
                                 "", "sin x + cos(2*", "sinx + 1", "1/(x-0.01)", "tan(x*x)"};
    const QSize sizes[] = {{1000, 500}, {640, 300}, {301, 150}, {97, 401}, {454, 439}};
    int row = 0;
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const char* text : texts)
            for (const QSize size : sizes)
                QTest::newRow(qPrintable(QString("%1 %2x%3 at %4").arg(row++).arg(size.width())
                                             .arg(size.height()).arg(ratio)))
                    << QByteArray(text) << size.width() << size.height() << ratio
                    << (ratio == 1 ? 31 : 9);
}

// Random rectangles, the caret's blink, a small rectangle under the field
// near the middle, and what a field's frame leaves to show when the caret
// moves: its four rounded corners, the lower two over the plot's first rows.
// The whole paint is made under the same clip, since Qt's
// clipping alone can move a level of an antialiased fill; where the curve is
// Qt's plain line, as at ratio 1, it is also the unclipped whole paint,
// which shows any pixel the clip would hide.
void RegionTest::sameAsWholePaint()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(int, plotHeight);
    QFETCH(double, ratio);
    QFETCH(int, regions);
    const QRegion canvas(0, 0, width, plotHeight + fieldHeight);
    const QImage unclipped = Render(width, plotHeight, ratio, text.constData(), canvas, canvas);
    const KeepOnFailure keepUnclipped(unclipped, "_unclipped");
    std::mt19937 random(uint(qHash(text)) ^ uint(width * 7919 + plotHeight));
    const QRegion caret(width / 2 - 3, 4, 10, 15);
    const int fieldBottom = fieldHeight + 4;
    const QRegion corners = QRegion(0, 0, 3, 3) + QRegion(width - 3, 0, 3, 3)
        + QRegion(0, fieldBottom - 3, 3, 3) + QRegion(width - 3, fieldBottom - 3, 3, 3);
    for (int i = 0; i < regions; ++i) {
        const QRegion region = i == 0 ? caret
            : i == 1                  ? corners
                                      : RandomRegion(random, canvas.boundingRect().size());
        const QImage whole = Render(width, plotHeight, ratio, text.constData(), region, canvas);
        const QImage part = Render(width, plotHeight, ratio, text.constData(), region, region);
        const KeepOnFailure keepWhole(whole, QString("_whole%1").arg(i));
        const KeepOnFailure keepPart(part, QString("_part%1").arg(i));
        const QString difference = FirstDifference(whole, part);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (ratio == 1 && curvePen.DrawnAsPlainLine(QTransform()))
            for (const QRect& r : region.intersected(canvas))
                QCOMPARE(part.copy(r), unclipped.copy(r));
    }
}

void RegionTest::miterTipAboveItsRun_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QRect>("tip");
    QTest::addColumn<double>("ratio");
    // On a 1000x500 plot, with s = 55:
    // - a spike whose only peak is the vertex of column 500, at plot row
    //   29.5, so sharp that the miter's cut tip stands about 4 pixels above
    //   the highest vertex of the run;
    // - a spike at column 600 whose peak is at row 32.005 and whose sides
    //   fall 20 pixels a column: the flat end of its cut tip lies 4.02 pixels
    //   above the peak, a hundredth of a pixel into row 27, which a reach of
    //   4 pixels misses (the miter's length taken in half widths).
    const struct {
        const char* name;
        const char* text;
        QRect tip;  // in plot coordinates
    } spikes[] = {
        {"cut tip", "4 - abs(x - 0.5/55)*200", QRect(497, 25, 6, 2)},
        {"a hundredth of a pixel", "217.495/55 - 20*abs(x - 100.5/55)", QRect(597, 27, 7, 1)},
    };
    for (const auto& spike : spikes)
        for (const double ratio : {1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString("%1 at %2").arg(spike.name).arg(ratio)))
                << QByteArray(spike.text) << spike.tip << ratio;
}

// A region that meets only the tip of a miter, beyond the bounds of its run,
// must still get it.
void RegionTest::miterTipAboveItsRun()
{
    QFETCH(QByteArray, text);
    QFETCH(QRect, tip);
    QFETCH(double, ratio);
    const QRegion canvas(0, 0, 1000, 500 + fieldHeight);
    const QRegion region = tip.translated(0, fieldHeight);
    const QImage whole = Render(1000, 500, ratio, text.constData(), region, canvas);
    const QImage part = Render(1000, 500, ratio, text.constData(), region, region);
    const KeepOnFailure keepWhole(whole, "_whole");
    const KeepOnFailure keepPart(part, "_part");
    const QImage noCurve = Render(1000, 500, ratio, "", region, canvas);
    QVERIFY2(!FirstDifference(noCurve, whole).isEmpty(), "the tip does not reach the region");
    const QString difference = FirstDifference(whole, part);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(RegionTest)
#include "region_test.moc"
