// A long text in the real window beside the same text in a bare QLineEdit
// window of the same size and maximum length, in turns inside one
// benchmark: what the window adds to what Qt's own field costs. Its
// ours/bare ratios are the figures to read.
#include <benchmark/benchmark.h>

#include <malloc.h>  // mallinfo2: the bytes in use

#include <initializer_list>
#include <limits>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/plotwin.h"
#include "clock.h"

namespace {

// «(» and blanks has no value, so it is parsed once a paint; «x», blanks and
// «+1» is parsed at every column. A different first and last blank make a
// different text from end to end, all of it for the undo history to hold:
// `variant` replaces them with one of the letters from «a».
QString LongText(int length, bool value, int variant = -1)
{
    QString text = value ? "x" + QString(length - 3, ' ') + "+1" : "(" + QString(length - 1, ' ');
    if (variant >= 0)
        text[1] = text[text.size() - (value ? 3 : 1)] = QChar('a' + variant);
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

void Press(QWidget& field, int key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? " " : QString());
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&field, &press);
    QCoreApplication::sendEvent(&field, &release);
}

// A window of nothing but Qt's field, placed and sized as the real window's.
struct Bare {
    QWidget window;
    QLineEdit field{&window};

    explicit Bare(const Plotwin& like)
    {
        field.setMaxLength(std::numeric_limits<int>::max());
        window.resize(like.size());
        field.setGeometry(like.expression.geometry());
    }
};

const QSize windowSize(1728, 972);

struct Step {
    const char* name;
    // Pressed before each turn, so that every turn changes the same thing.
    int back;
    void (*act)(QLineEdit&);
};

const Step steps[] = {
    {"Left", Qt::Key_End, [](QLineEdit& field) { Press(field, Qt::Key_Left); }},
    {"End", Qt::Key_Home, [](QLineEdit& field) { Press(field, Qt::Key_End); }},
    {"Shift+Left", Qt::Key_End,
     [](QLineEdit& field) { Press(field, Qt::Key_Left, Qt::ShiftModifier); }},
    // What a blink asks for: the caret's rectangle, a little wider.
    {"blink", Qt::Key_End,
     [](QLineEdit& field) {
         field.update(
             field.inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, -1, 2, 1));
     }},
    // With the caret among the blanks: the text keeps its value, or its lack
    // of one.
    {"blank typed", Qt::Key_Backspace, [](QLineEdit& field) { Press(field, Qt::Key_Space); }},
};

Clock::duration Timed(QLineEdit& field, const Step& step)
{
    Press(field, step.back);
    Deliver();
    const auto start = Clock::now();
    step.act(field);
    Deliver();
    return Clock::now() - start;
}

// Arguments: the text's length, the step, whether the text has a value.
void BM_LongText(benchmark::State& state)
{
    const Step& step = steps[state.range(1)];
    const QString text = LongText(int(state.range(0)), state.range(2) != 0);
    Plotwin ours;
    ours.resize(windowSize);
    Bare bare(ours);
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{&ours.expression, &bare.field}) {
        field->setText(text);
        field->setCursorPosition(2);
        field->window()->show();
    }
    Deliver();
    Clock::duration oursTotal{}, bareTotal{};
    for (auto _ : state) {
        bareTotal += Timed(bare.field, step);
        const Clock::duration took = Timed(ours.expression, step);
        oursTotal += took;
        state.SetIterationTime(Seconds(took));
    }
    state.SetLabel(step.name);
    state.counters["ours/bare"] = Seconds(oursTotal) / Seconds(bareTotal);
    state.counters["bare_ms"] = MillisecondsEach(Seconds(bareTotal), state.iterations());
}

void LongTexts(benchmark::internal::Benchmark* b)
{
    for (int length : {100'000, 1'000'000})
        for (int step = 0; step < int(std::size(steps)); ++step)
            for (int value : {0, 1})
                b->Args({length, step, value});
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// Large blocks are mapped on their own, outside the heap's count.
// A paste over the whole text of another text as long, in turns with its
// return. In the real window the second paste and those after it take the
// undo history beyond its budget and start it afresh.
void BM_LongPaste(benchmark::State& state)
{
    const int length = int(state.range(0));
    const QString texts[] = {LongText(length, false, 0), LongText(length, false, 1)};
    Plotwin ours;
    ours.resize(windowSize);
    Bare bare(ours);
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{&ours.expression, &bare.field}) {
        field->setText(texts[1]);
        field->window()->show();
    }
    Deliver();
    const auto paste = [](QLineEdit& field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        const auto start = Clock::now();
        field.selectAll();
        Press(field, Qt::Key_V, Qt::ControlModifier);
        Deliver();
        return Clock::now() - start;
    };
    Clock::duration oursTotal{}, bareTotal{};
    int turn = 0;
    for (auto _ : state) {
        const QString& text = texts[turn++ % 2];
        bareTotal += paste(bare.field, text);
        const Clock::duration took = paste(ours.expression, text);
        oursTotal += took;
        state.SetIterationTime(Seconds(took));
    }
    state.counters["ours/bare"] = Seconds(oursTotal) / Seconds(bareTotal);
    state.counters["bare_ms"] = MillisecondsEach(Seconds(bareTotal), state.iterations());
}

double BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The bytes a paste over the whole text adds.
double Pasted(QLineEdit& field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const double before = BytesInUse();
    field.selectAll();
    Press(field, Qt::Key_V, Qt::ControlModifier);
    Deliver();
    return BytesInUse() - before;
}

// What pastes of different texts leave, one after another, in the real
// window and in a bare one, each on its own.
void BM_PasteMemory(benchmark::State& state)
{
    const int length = int(state.range(0));
    const int pastes = int(state.range(1));
    const auto inWindow = [&](QLineEdit& field) {
        field.window()->show();
        Pasted(field, "x");
        const double first = Pasted(field, LongText(length, false, 0));
        double all = first;
        for (int i = 1; i < pastes; ++i)
            all += Pasted(field, LongText(length, false, i));
        return std::pair{first, all};
    };
    std::pair<double, double> ours, bare;
    for (auto _ : state) {
        {
            Plotwin window;
            window.resize(windowSize);
            Bare beside(window);
            bare = inWindow(beside.field);
        }
        Plotwin window;
        window.resize(windowSize);
        ours = inWindow(window.expression);
    }
    state.counters["first_MB"] = ours.first / 1e6;
    state.counters["first/bare"] = ours.first / bare.first;
    state.counters["all_MB"] = ours.second / 1e6;
    state.counters["all/first"] = ours.second / ours.first;
    state.counters["bare_all/first"] = bare.second / bare.first;
}

}  // namespace

// Step 0 Left, 1 End, 2 Shift+Left, 3 a blink, 4 a blank typed.
BENCHMARK(BM_LongText)->Apply(LongTexts);
BENCHMARK(BM_LongPaste)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(BM_PasteMemory)
    ->Args({100'000, 1})
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
