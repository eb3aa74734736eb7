// What LabelGlyphs buys: the labels of one paint filled from its prepared
// outlines beside the same labels made by a plain addText each, in turns
// inside one benchmark, with a whole paint of «x» timed in the same turns.
// Both ways must give the same pixels, or the benchmark reports an error.
#include <benchmark/benchmark.h>

#include <cmath>  // std::trunc
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "clock.h"
#include "graph/labelglyphs.h"
#include "graph/paint.h"
#include "graph/plotframe.h"

namespace {

constexpr int fieldHeight = 23;

struct Place {
    int label;
    double left;
    double top;
};

// The labels of a paint that reach the canvas, where the ticks put them.
std::vector<Place> Places(const PlotFrame& frame)
{
    const LabelGlyphs glyphs;
    std::vector<Place> places;
    const auto add = [&](int label, double left, double top) {
        const QRectF cell(left, top, glyphs.Width(label), glyphs.Height());
        const double o = labelOverhang;
        if (frame.canvas.intersects(cell.adjusted(-o, -o, o, o)))
            places.push_back({label, left, top});
    };
    for (int k = 1; 2 * frame.w / frame.s > k; ++k)
        for (const int j : {-k, k}) {
            const double x = frame.cx + j * frame.s;
            const double y = frame.cy - j * frame.s;
            add(j, std::trunc(x - glyphs.Width(j) * 0.5), std::trunc(frame.cy + 6));
            add(j, std::trunc(frame.cx + 6), std::trunc(y - glyphs.Height() * 0.5));
        }
    return places;
}

void GlyphLabels(QPainter& painter, const std::vector<Place>& places)
{
    const LabelGlyphs glyphs;
    for (const Place& p : places)
        painter.fillPath(glyphs.Outline(p.label, p.left, p.top), QColor(axisColour));
}

void PlainLabels(QPainter& painter, const std::vector<Place>& places)
{
    const QFont font = LabelFont();
    const double ascent = QFontMetricsF(font).ascent();
    for (const Place& p : places) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addText(p.left, p.top + ascent, font, QString::number(p.label));
        painter.fillPath(path, QColor(axisColour));
    }
}

using Labels = void (*)(QPainter&, const std::vector<Place>&);

Clock::duration Timed(QImage& canvas, Labels labels, const std::vector<Place>& places)
{
    canvas.fill(Qt::white);
    const auto start = Clock::now();
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, fieldHeight);
    labels(painter, places);
    painter.end();
    return Clock::now() - start;
}

Clock::duration TimedPaint(QImage& canvas)
{
    const auto start = Clock::now();
    QPainter painter(&canvas);
    Paint(painter, canvas.size(), fieldHeight, "x");
    painter.end();
    return Clock::now() - start;
}

void BM_Labels(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const std::vector<Place> places = Places(MakePlotFrame(size, fieldHeight));
    QImage glyphs(size, QImage::Format_RGB32);
    QImage plain(size, QImage::Format_RGB32);
    Timed(glyphs, GlyphLabels, places);
    Timed(plain, PlainLabels, places);
    if (glyphs != plain) {
        state.SkipWithError("prepared outlines and addText give different pixels");
        return;
    }
    Clock::duration withGlyphs{}, withAddText{}, paint{};
    for (auto _ : state) {
        withGlyphs += Timed(glyphs, GlyphLabels, places);
        withAddText += Timed(plain, PlainLabels, places);
        paint += TimedPaint(glyphs);
    }
    const double paints = double(state.iterations());
    state.counters["labels"] = double(places.size());
    state.counters["glyphs_ms"] = 1e3 * Seconds(withGlyphs) / paints;
    state.counters["addText_ms"] = 1e3 * Seconds(withAddText) / paints;
    state.counters["paint_ms"] = 1e3 * Seconds(paint) / paints;
}

}  // namespace

BENCHMARK(BM_Labels)->Args({1000, 520})->Args({1920, 1080})->Args({3840, 2160});
