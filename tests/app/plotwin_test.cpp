// The window on Qt's offscreen platform: its settings, the field's place, and
// which edits of the field repaint the whole window.
#include <initializer_list>
#include <memory>
#include <utility>  // std::pair

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include "app/plotwin.h"
#include "app/runapplication.h"
#include "graph/paint.h"

namespace {

// Counts the paints that cover the whole window; the field's own repaints,
// such as its caret blinking, cover only the field.
class FullPaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion whole(static_cast<QWidget*>(watched)->rect());
            count += whole.subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty();
        }
        return false;
    }
};

// Delivers what is pending, repaints included: Qt posts a repaint request as
// an event, so this waits for nothing.
void Deliver()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QTestEventList Typed(const char* text)
{
    QTestEventList events;
    events.addKeyClicks(QString::fromLatin1(text));
    return events;
}

QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
{
    QTestEventList events;
    for (const auto& [key, modifiers] : keys)
        events.addKeyClick(key, modifiers);
    return events;
}

int ContentHeight(const QLineEdit& field)
{
    const QFontMetrics metrics = field.fontMetrics();
    return metrics.ascent() + metrics.descent() + 4;
}

int FrameWidth(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    return field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
}

}  // namespace

class PlotwinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Plotwin> window;
    FullPaintCounter paints;

private slots:
    void init();
    void cleanup();
    void opensEmptyWithFocusInField();
    void windowSettings();
    void namedForScreenReaders();
    void fieldAcrossTheTop_data();
    void fieldAcrossTheTop();
    void resizeRepaintsWholeWindow();
    void showsThePictureBelowTheField();
    void repaintsOnEdit_data();
    void repaintsOnEdit();
    void closesWhateverTheText();
    void runApplicationReturnsWhenClosed();
};

void PlotwinTest::init()
{
    window = std::make_unique<Plotwin>();
    window->installEventFilter(&paints);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Deliver();
    paints.count = 0;
}

void PlotwinTest::cleanup()
{
    window.reset();
}

void PlotwinTest::opensEmptyWithFocusInField()
{
    QVERIFY(window->expression.text().isEmpty());
    QCOMPARE(window->focusWidget(), &window->expression);
    QTRY_VERIFY(window->expression.hasFocus());
}

void PlotwinTest::windowSettings()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Graph of a function"));
    QVERIFY(window->isWindow());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    QCOMPARE(window->minimumSize(), QSize(80, 20));
    QVERIFY(window->maximumSize().width() > 10000);
    QCOMPARE(window->findChildren<QWidget*>(), QList<QWidget*>{&window->expression});
    QVERIFY(window->windowIcon().isNull() || window->windowIcon().cacheKey()
                                                 == QApplication::windowIcon().cacheKey());
    const QLineEdit defaults;
    QCOMPARE(window->expression.maxLength(), defaults.maxLength());
    QVERIFY(window->expression.validator() == nullptr);
    QVERIFY(window->expression.inputMask().isEmpty());
    QCOMPARE(window->expression.font(), defaults.font());
    QVERIFY(window->expression.hasFrame());
}

// What a screen reader finds: a top-level window by its title, described by
// what its plot shows, and in it one editable text with a name.
void PlotwinTest::namedForScreenReaders()
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(shown);
    QCOMPARE(shown->role(), QAccessible::Window);
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Graph of a function"));
    QCOMPARE(shown->childCount(), 1);
    QAccessibleInterface* field = shown->child(0);
    QCOMPARE(field->object(), &window->expression);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Expression in x"));
    QCOMPARE(field->text(QAccessible::Description), QString());

    QVERIFY(shown->text(QAccessible::Description).startsWith(QStringLiteral("No curve:")));
    QTest::keyClicks(&window->expression, "sin x");
    QVERIFY(shown->text(QAccessible::Description).startsWith(QStringLiteral("Curve for x")));
    QVERIFY(shown->text(QAccessible::Description).contains(QStringLiteral("y from -1 to 1")));
}

void PlotwinTest::fieldAcrossTheTop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("ordinary") << QSize(640, 480);
    QTest::newRow("wide") << QSize(1500, 300);
    QTest::newRow("lower than the field") << QSize(200, 20);
}

// Text height + 4 inside a frame of the style's width; a window lower than
// that cuts the field off.
void PlotwinTest::fieldAcrossTheTop()
{
    QFETCH(QSize, size);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    const QLineEdit& field = window->expression;
    QCOMPARE(field.geometry(),
             QRect(0, 0, size.width(), ContentHeight(field) + 2 * FrameWidth(field)));
}

void PlotwinTest::resizeRepaintsWholeWindow()
{
    window->resize(window->width() - 100, window->height() + 50);
    Deliver();
    QTRY_VERIFY(paints.count >= 1);
    QCOMPARE(window->expression.width(), window->width());
}

// Below the field the window shows exactly Paint's picture of the text, with
// the plot starting at the field's content height.
void PlotwinTest::showsThePictureBelowTheField()
{
    window->resize(700, 500);
    QTRY_COMPARE(window->size(), QSize(700, 500));
    QTest::keyClicks(&window->expression, "sin x + cos(2*x)/2");
    Deliver();
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(window->size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        Paint(painter, expected.size(), ContentHeight(window->expression),
              "sin x + cos(2*x)/2");
    }
    const int below = window->expression.height();
    QCOMPARE(shown.copy(0, below, 700, 500 - below), expected.copy(0, below, 700, 500 - below));
}

void PlotwinTest::repaintsOnEdit_data()
{
    QTest::addColumn<QTestEventList>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<int>("repaints");

    const QTestEventList none;
    const QTestEventList sinx = Typed("sin x");
    const auto ctrl = Qt::ControlModifier;
    const QString longText = QString("sin x + ").repeated(500) + "x";
    QTest::newRow("typing x") << none << QString() << Typed("x") << 1;
    QTest::newRow("typing sin x at once") << none << QString() << sinx << 1;
    QTest::newRow("caret and selection")
        << sinx << QString()
        << Keys({{Qt::Key_Left, {}}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Home, {}},
                 {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_A, ctrl}})
        << 0;
    QTest::newRow("copy") << sinx << QString() << Keys({{Qt::Key_A, ctrl}, {Qt::Key_C, ctrl}})
                          << 0;
    QTest::newRow("backspace at the start")
        << sinx << QString() << Keys({{Qt::Key_Home, {}}, {Qt::Key_Backspace, {}}}) << 0;
    QTest::newRow("delete at the end") << sinx << QString() << Keys({{Qt::Key_Delete, {}}})
                                       << 0;
    QTest::newRow("backspace") << sinx << QString() << Keys({{Qt::Key_Backspace, {}}}) << 1;
    QTest::newRow("cut") << sinx << QString() << Keys({{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}})
                         << 1;
    QTest::newRow("paste of a long text") << none << longText << Keys({{Qt::Key_V, ctrl}}) << 1;
    QTest::newRow("undo") << sinx << QString() << Keys({{Qt::Key_Z, ctrl}}) << 1;
}

void PlotwinTest::repaintsOnEdit()
{
    QFETCH(QTestEventList, before);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, edit);
    QFETCH(int, repaints);
    before.simulate(&window->expression);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    Deliver();
    const QString textBefore = window->expression.text();
    paints.count = 0;
    edit.simulate(&window->expression);
    Deliver();
    QCOMPARE(paints.count, repaints);
    QCOMPARE(window->expression.text() != textBefore, repaints == 1);
    if (!clipboard.isEmpty())
        QCOMPARE(window->expression.text(), clipboard);
}

// The longest text the field takes, nested far deeper than the evaluator
// goes, is painted as a picture without a curve, and the window still closes.
void PlotwinTest::closesWhateverTheText()
{
    window->expression.setText(QString("(").repeated(window->expression.maxLength()));
    Deliver();
    QCOMPARE(paints.count, 1);
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

// The run ends when its window closes, and the window goes with it.
void PlotwinTest::runApplicationReturnsWhenClosed()
{
    window.reset();
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (dynamic_cast<Plotwin*>(widget))
                widget->close();
    });
    RunApplication();
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!dynamic_cast<Plotwin*>(widget));
}

QTEST_MAIN(PlotwinTest)
#include "plotwin_test.moc"
