// A paint of part of the window: every pixel it must get right equals the
// same pixel of a whole paint, whatever the region and the text.
#include <random>

#include <QRegion>
#include <QTest>

#include "render.h"

namespace {

// The first pixel of region where the two pictures differ, as text; empty
// when there is none.
QString FirstDifference(const QImage& whole, const QImage& part, const QRegion& region)
{
    for (const QRect& r : region.intersected(whole.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (whole.pixel(x, y) != part.pixel(x, y))
                    return QString("(%1, %2): %3 against %4 in the whole paint")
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
};

void RegionTest::sameAsWholePaint_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("plotHeight");
    // Steep and gapped curves, labels on both axes, texts without a value.
    const char* const texts[] = {"sin x + cos(2*x)/2", "tan x", "1/x", "x", "sqrt(x)",
                                 "x^3 - 2*x", "1e199*x", "asin x", "ln abs x", "sin(20*x)*3",
                                 "", "sin x + cos(2*", "sinx + 1"};
    const QSize sizes[] = {{1000, 500}, {640, 300}, {301, 150}, {97, 401}};
    int row = 0;
    for (const char* text : texts)
        for (const QSize size : sizes)
            QTest::newRow(qPrintable(QString("%1 %2x%3").arg(row++).arg(size.width())
                                         .arg(size.height())))
                << QByteArray(text) << size.width() << size.height();
}

// Thirty regions a text: random rectangles and the caret's blink, a small
// rectangle under the field.
void RegionTest::sameAsWholePaint()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(int, plotHeight);
    const QImage whole = RenderPlot(width, plotHeight, text.constData());
    const KeepOnFailure keepWhole(whole, "_whole");
    std::mt19937 random(qHash(text) ^ uint(width * 7919 + plotHeight));
    for (int i = 0; i < 30; ++i) {
        const QRegion region = i == 0 ? QRegion(width / 2 - 3, 4, 10, 15)
                                      : RandomRegion(random, whole.size());
        const QImage part = RenderRegion(width, plotHeight, text.constData(), region);
        const KeepOnFailure keepPart(part, QString("_part%1").arg(i));
        const QString difference = FirstDifference(whole, part, region);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_MAIN(RegionTest)
#include "region_test.moc"
