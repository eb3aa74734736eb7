// What a screen reader that listens costs the real window, on Qt's platform
// of the run (offscreen unless set), beside the same window unheard:
// - BM_ReaderEdit: an edit and its repaint, during which the reader reads
//   the description, as Qt's bridge does when it is told of the change,
//   against the same edit in a window nobody reads, in turns;
// - BM_ReaderCatchUp: a reader that fell behind asks for the description 64
//   times, after the edit's paint, against the paint itself.
#include <benchmark/benchmark.h>

#include <string>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "app/plotwin.h"
#include "app/windowdescription.h"
#include "clock.h"

namespace {

void Deliver()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void Press(QWidget& field, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, {}, key == Qt::Key_Backspace ? QString() : "1");
    QKeyEvent release(QEvent::KeyRelease, key, {});
    QCoreApplication::sendEvent(&field, &press);
    QCoreApplication::sendEvent(&field, &release);
}

QString Read(QWidget& window)
{
    return QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description);
}

// A reader that reads the description whenever it is told it changed.
void ReadOnChange(QAccessibleEvent* event)
{
    benchmark::DoNotOptimize(
        QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Description));
}

void Listen(QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* description = dynamic_cast<WindowDescription*>(child))
            description->ReadBy({[] { return true; }, ReadOnChange});
}

void Open(Plotwin& window, QSize size, const std::string& text)
{
    window.resize(size);
    window.expression.setText(QString::fromStdString(text));
    window.expression.end(false);
    window.show();
    Deliver();
}

// Types a digit at the end of the text, or takes it back.
void Edit(Plotwin& window, bool undo)
{
    Press(window.expression, undo ? Qt::Key_Backspace : Qt::Key_1);
    Deliver();
}

void BM_ReaderEdit(benchmark::State& state, const char* text)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    Plotwin heard, unheard;
    Open(heard, size, text);
    Open(unheard, size, text);
    Listen(heard);
    Clock::duration withReader{}, without{};
    bool undo = false;
    for (auto _ : state) {
        // Each window goes first in every other turn.
        Plotwin& first = undo ? heard : unheard;
        Plotwin& second = undo ? unheard : heard;
        const auto start = Clock::now();
        Edit(first, undo);
        const auto between = Clock::now();
        Edit(second, undo);
        const auto end = Clock::now();
        (undo ? withReader : without) += between - start;
        (undo ? without : withReader) += end - between;
        state.SetIterationTime(Seconds(undo ? between - start : end - between));
        undo = !undo;
    }
    state.counters["reader/none"] = Seconds(withReader) / Seconds(without);
    state.counters["none_ms"] = MillisecondsEach(Seconds(without), state.iterations());
}

// A decimal number as long as the field takes.
std::string LongNumber()
{
    return "1." + std::string(32765, '1');
}

void BM_ReaderCatchUp(benchmark::State& state)
{
    Plotwin window;
    Open(window, QSize(3840, 2160), LongNumber());
    Listen(window);
    Clock::duration reads{}, edits{};
    bool undo = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        Edit(window, undo);
        const auto between = Clock::now();
        for (int i = 0; i < 64; ++i)
            benchmark::DoNotOptimize(Read(window));
        const auto end = Clock::now();
        undo = !undo;
        edits += between - start;
        reads += end - between;
        state.SetIterationTime(Seconds(end - between));
    }
    state.counters["reads_ms"] = MillisecondsEach(Seconds(reads), state.iterations());
    state.counters["edit_ms"] = MillisecondsEach(Seconds(edits), state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1152, 648})->Args({3840, 2160})->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReaderEdit, sin_cos, "sin x + cos(2*x)/2")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ReaderEdit, tan_x_squared, "tan(x*x)")->Apply(Sizes);
BENCHMARK(BM_ReaderCatchUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
