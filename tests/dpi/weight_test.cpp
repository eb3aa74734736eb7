// On a scaled device the curve carries the ink of Qt's own stroke of the same
// polyline: as much in all, whatever the text and the slope, and along a
// straight line as much in every stretch a user can tell apart, so that the
// weight neither steps where the slope changes nor beats along a line.
#include <algorithm>  // std::max, std::min
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include "graph/curve.h"
#include "graph/miterpen.h"
#include "graph/samples.h"
#include "graph/pen.h"
#include "graph/plotframe.h"
#include "graph/strokeoutline.h"
#include "tests/dpi/curvealone.h"
#include "tests/keeponfailure.h"

namespace {

// The length of a stretch of a line, in device pixels along its main
// direction: about the width of a glyph of the labels at ratio 2.
constexpr int stretch = 64;

// How much of a device pixel the black curve covers, 0 to 1, on white.
double Ink(QRgb pixel)
{
    return (3 * 255 - qRed(pixel) - qGreen(pixel) - qBlue(pixel)) / (3 * 255.0);
}

// The ink of each whole stretch of device columns, or of device rows.
std::vector<double> InkByStretch(const QImage& image, bool rows)
{
    const int length = rows ? image.height() : image.width();
    std::vector<double> ink(std::size_t(length / stretch), 0.0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::size_t at = std::size_t((rows ? y : x) / stretch);
            if (at < ink.size())
                ink[at] += Ink(image.pixel(x, y));
        }
    return ink;
}

double TotalInk(const QImage& image)
{
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += Ink(image.pixel(x, y));
    return ink;
}

struct Pictures {
    QImage ours;
    QImage qt;
};

Pictures Draw(const QByteArray& text, double ratio)
{
    const QSize canvas(400, 300 + fieldHeight);
    return {CurveAlone(canvas, ratio,
                       [&](QPainter& painter, const PlotFrame& frame) {
                           DrawCurve(painter, frame, Samples(frame, text.constData()));
                       }),
            CurveAlone(canvas, ratio, [&](QPainter& painter, const PlotFrame& frame) {
                StrokeByQt(painter, frame, text.constData());
            })};
}

const std::vector<double> ratios = OutlineRatios();

// The ink of each device row.
std::vector<double> InkByRow(const QImage& image)
{
    std::vector<double> ink(std::size_t(image.height()), 0.0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink[std::size_t(y)] += Ink(image.pixel(x, y));
    return ink;
}

}  // namespace

class WeightTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void lines_data();
    void lines();
    void pens_data();
    void pens();
    void steepRows_data();
    void steepRows();
};

void WeightTest::texts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("ratio");
    // Poles, sharp bends, slopes of every kind, a flat line.
    const char* const texts[] = {"tan(x*x)", "sin x + cos(2*x)/2", "x^2/10", "x", "tan x", "1/x",
                                 "sin(10*x)", "x^3 - 2*x", "abs(sin(x*x))", "1"};
    for (const char* text : texts)
        for (const double ratio : ratios)
            QTest::newRow(qPrintable(QString("%1 at %2").arg(text).arg(ratio)))
                << QByteArray(text) << ratio;
}

void WeightTest::texts()
{
    QFETCH(QByteArray, text);
    QFETCH(double, ratio);
    const Pictures pictures = Draw(text, ratio);
    const KeepOnFailure keepOurs(pictures.ours, "_ours");
    const KeepOnFailure keepQt(pictures.qt, "_qt");
    const double weight = TotalInk(pictures.ours) / TotalInk(pictures.qt);
    if (std::getenv("WEIGHT_PRINT"))
        qInfo("weight %s %g: %.3f", text.constData(), ratio, weight);
    QVERIFY2(weight >= 0.95 && weight <= 1.05, qPrintable(QString("ink %1 of Qt's").arg(weight)));
}

void WeightTest::lines_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("ratio");
    for (int degrees = 5; degrees <= 85; degrees += 5)
        for (const double ratio : ratios)
            QTest::newRow(qPrintable(QString("%1 degrees at %2").arg(degrees).arg(ratio)))
                << degrees << ratio;
}

// Each stretch runs along the line's main direction, so that a steep line
// has as many as a gentle one. A stretch where the line has left the canvas
// holds too little ink to judge.
void WeightTest::lines()
{
    QFETCH(int, degrees);
    QFETCH(double, ratio);
    const QByteArray text = QByteArray::number(std::tan(degrees * M_PI / 180), 'g', 17) + "*x";
    const Pictures pictures = Draw(text, ratio);
    const KeepOnFailure keepOurs(pictures.ours, "_ours");
    const KeepOnFailure keepQt(pictures.qt, "_qt");
    const bool steep = degrees > 45;
    const std::vector<double> ours = InkByStretch(pictures.ours, steep);
    const std::vector<double> qt = InkByStretch(pictures.qt, steep);
    const double weight = TotalInk(pictures.ours) / TotalInk(pictures.qt);
    double worst = 1;
    int judged = 0;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < qt.size(); ++i) {
        if (qt[i] < stretch / 4)
            continue;
        ++judged;
        if (std::abs(ours[i] / qt[i] - 1) > std::abs(worst - 1)) {
            worst = ours[i] / qt[i];
            worstAt = i;
        }
    }
    if (std::getenv("WEIGHT_PRINT"))
        qInfo("weight %s %g: %.3f worst %.3f", text.constData(), ratio, weight, worst);
    QVERIFY(judged >= 3);
    QVERIFY2(weight >= 0.95 && weight <= 1.05, qPrintable(QString("ink %1 of Qt's").arg(weight)));
    QVERIFY2(std::abs(worst - 1) <= 0.10,
             qPrintable(QString("device stretch %1: ink %2 of Qt's").arg(worstAt).arg(worst)));
}

void WeightTest::pens_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("miterLimit");
    QTest::addColumn<double>("ratio");
    // Long segments with a bend at almost every vertex; spikes whose miters
    // the limit cuts.
    for (const char* text : {"sin(20*x)*3", "abs(sin(3*x))*3"})
        for (const double width : {2.0, 3.0})
            for (const double miterLimit : {1.5, 4.0})
                for (const double ratio : ratios)
                    QTest::newRow(qPrintable(QString("%1, width %2, miter limit %3, at %4")
                                                 .arg(text).arg(width).arg(miterLimit).arg(ratio)))
                        << QByteArray(text) << width << miterLimit << ratio;
}

// The outline takes its width and its miters from the pen it is given: it
// has the ink of Qt's stroke with the same pen, and lies where it does.
void WeightTest::pens()
{
    QFETCH(QByteArray, text);
    QFETCH(double, width);
    QFETCH(double, miterLimit);
    QFETCH(double, ratio);
    const MiterPen pen{curveColour, width, miterLimit};
    const QSize canvas(400, 300 + fieldHeight);
    const QImage ours = CurveAlone(canvas, ratio, [&](QPainter& painter, const PlotFrame& frame) {
        StrokeOutline outline(painter, pen);
        for (const QPolygonF& run : CurvePath(frame, text.constData()).toSubpathPolygons())
            outline.Add(run.constData(), int(run.size()));
        outline.Finish();
    });
    const QImage qt = CurveAlone(canvas, ratio, [&](QPainter& painter, const PlotFrame& frame) {
        painter.strokePath(CurvePath(frame, text.constData()), pen.ToQPen());
    });
    const KeepOnFailure keepOurs(ours, "_ours");
    const KeepOnFailure keepQt(qt, "_qt");
    const double weight = TotalInk(ours) / TotalInk(qt);
    if (std::getenv("WEIGHT_PRINT"))
        qInfo("weight pen %g %g %g: %.3f", width, miterLimit, ratio, weight);
    QVERIFY2(weight >= 0.95 && weight <= 1.05, qPrintable(QString("ink %1 of Qt's").arg(weight)));
    const QString apart = InkApart(ours, qt);
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
}

void WeightTest::steepRows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("ratio");
    for (const char* text : {"x^3", "x^5/20"})
        for (const double ratio : ratios)
            QTest::newRow(qPrintable(QString("%1 at %2").arg(text).arg(ratio)))
                << QByteArray(text) << ratio;
}

// Where a steep curve passes from a piece to a long segment drawn on its own,
// the device rows through the vertex they share hold the ink of Qt's stroke:
// each row of a steep curve holds about a pen's width, and a seam between
// the two would show as a light line across the curve.
void WeightTest::steepRows()
{
    QFETCH(QByteArray, text);
    QFETCH(double, ratio);
    const Pictures pictures = Draw(text, ratio);
    const KeepOnFailure keepOurs(pictures.ours, "_ours");
    const KeepOnFailure keepQt(pictures.qt, "_qt");
    const std::vector<double> ours = InkByRow(pictures.ours);
    const std::vector<double> qt = InkByRow(pictures.qt);
    const QSize canvas(pictures.ours.deviceIndependentSize().toSize());
    const PlotFrame frame = MakePlotFrame(canvas, fieldHeight, QRect(QPoint(0, 0), canvas));
    double lightest = 1;
    int handOvers = 0, lightestAt = 0;
    for (const QPolygonF& run : CurvePath(frame, text.constData()).toSubpathPolygons())
        for (int i = 1; i + 1 < run.size(); ++i) {
            const QLineF before(run[i - 1], run[i]), after(run[i], run[i + 1]);
            if (before.length() > StrokeOutline::longSegment
                || after.length() <= StrokeOutline::longSegment)
                continue;
            ++handOvers;
            const int centre = int((run[i].y() + fieldHeight) * ratio);
            const int last = std::min(centre + 1, int(qt.size()) - 1);
            for (int y = std::max(centre - 1, 0); y <= last; ++y) {
                const double ink = ours[std::size_t(y)] / qt[std::size_t(y)];
                if (ink < lightest) {
                    lightest = ink;
                    lightestAt = y;
                }
            }
        }
    if (std::getenv("WEIGHT_PRINT"))
        qInfo("hand-overs %s %g: %d, lightest row %.3f at %d", text.constData(), ratio, handOvers,
              lightest, lightestAt);
    QVERIFY(handOvers > 0);
    QVERIFY2(lightest >= 0.95,
             qPrintable(QString("device row %1: ink %2 of Qt's").arg(lightestAt).arg(lightest)));
}

QTEST_MAIN(WeightTest)
#include "weight_test.moc"
