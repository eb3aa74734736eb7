// A move of the caret in a long text beside a blink of the caret, in turns,
// in the real window on Qt's platform of the run (offscreen unless set):
// both repaint part of the field, and so the plot under it. Run it with
// QT_SCALE_FACTOR=2 for a scaled screen; the window is 3456 device pixels
// wide either way.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QKeyEvent>

#include "app/plotwin.h"
#include "clock.h"

namespace {

// Sixteen groups of «x» in 999 parentheses: a column's evaluation outweighs
// everything else that a paint does for it.
std::string DeepGroups()
{
    const std::string group = std::string(999, '(') + "x" + std::string(999, ')');
    std::string text = group;
    for (int i = 1; i < 16; ++i)
        text += "+" + group;
    return text;
}

// Delivers what is pending, the repaints included.
void Deliver()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void Press(QWidget& field, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&field, &press);
    QCoreApplication::sendEvent(&field, &release);
}

// What a blink asks for: the caret's rectangle, a little wider.
void Blink(QLineEdit& field)
{
    field.update(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, -1, 2, 1));
}

struct Move {
    int key;
    Qt::KeyboardModifiers modifiers;
    // Pressed before each turn, so that every press moves the caret.
    int back;
};

const Move moves[] = {{Qt::Key_Home, {}, Qt::Key_End},
                      {Qt::Key_End, {}, Qt::Key_Home},
                      {Qt::Key_Left, {}, Qt::Key_Right},
                      {Qt::Key_Right, {}, Qt::Key_Left},
                      {Qt::Key_A, Qt::ControlModifier, Qt::Key_End},
                      {Qt::Key_Home, Qt::ShiftModifier, Qt::Key_End}};

void BM_CaretMove(benchmark::State& state)
{
    const Move& move = moves[state.range(0)];
    Plotwin window;
    const double ratio = window.devicePixelRatioF();
    window.resize(int(3456 / ratio), int(1000 / ratio));
    window.expression.setText(QString::fromStdString(DeepGroups()));
    window.show();
    Deliver();
    Clock::duration moved{}, blinked{};
    for (auto _ : state) {
        Press(window.expression, move.back, {});
        Deliver();
        const auto start = Clock::now();
        Press(window.expression, move.key, move.modifiers);
        Deliver();
        const auto between = Clock::now();
        Blink(window.expression);
        Deliver();
        const auto end = Clock::now();
        moved += between - start;
        blinked += end - between;
        state.SetIterationTime(Seconds(between - start));
    }
    const double turns = double(state.iterations());
    state.counters["ratio"] = ratio;
    state.counters["move_ms"] = 1e3 * Seconds(moved) / turns;
    state.counters["blink_ms"] = 1e3 * Seconds(blinked) / turns;
    state.counters["move/blink"] = Seconds(moved) / Seconds(blinked);
}

}  // namespace

// Home, End, Left, Right, Ctrl+A, Shift+Home.
BENCHMARK(BM_CaretMove)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond);
