// The window on Qt's offscreen platform: its settings, the field's place, and
// which edits of the field repaint the whole window.
#include <algorithm>  // std::min, std::reverse
#include <cmath>  // std::ceil, std::floor
#include <initializer_list>
#include <memory>
#include <utility>  // std::pair

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include "app/plotwin.h"
#include "app/runapplication.h"
#include "app/windowdescription.h"
#include "graph/paint.h"
#include "graph/plotframe.h"
#include "graph/plotsampling.h"
#include "tests/app/pastefrommenu.h"
#include "tests/keeponfailure.h"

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

// A window's description sends its events to a plain function, so what it
// counts lives here.
int descriptionEvents = 0;

void CountDescriptionEvents(QAccessibleEvent* event)
{
    descriptionEvents += event->type() == QAccessible::DescriptionChanged;
}

// A screen reader listening to the window, as far as the window can tell,
// whose events are counted.
void Listen(QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* description = dynamic_cast<WindowDescription*>(child))
            description->ReadBy({[] { return true; }, CountDescriptionEvents});
    descriptionEvents = 0;
}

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

int TextHeight(const QLineEdit& field)
{
    const QFontMetrics metrics = field.fontMetrics();
    return metrics.ascent() + metrics.descent();
}

// The thickness of the frame that the style draws around the field.
int FrameWidth(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    return field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
}

// What the window shows on the screen, read back from its backing store.
QImage Shown(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// A window of its own whose field has a font of the given pixel size (0:
// the standard font), open at the given size.
std::unique_ptr<Plotwin> Opened(QSize size, int fontPixels)
{
    auto window = std::make_unique<Plotwin>();
    if (fontPixels) {
        QFont font = window->expression.font();
        font.setPixelSize(fontPixels);
        window->expression.setFont(font);
    }
    window->resize(size);
    window->show();
    if (QTest::qWaitForWindowExposed(window.get()))
        Deliver();
    return window;
}

// The roads a paste comes by.
enum class Road {
    // Ctrl+V.
    keys,
    // The context menu's Paste.
    menu,
    // Qt's own paste slot, which no event tells of beforehand: the history is
    // bounded after the edit.
    slot,
};

// Pastes what the clipboard holds into field by road.
void Paste(QLineEdit& field, Road road)
{
    switch (road) {
    case Road::keys:
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::menu:
        PasteFromMenu(field);
        break;
    case Road::slot:
        field.paste();
        break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Road)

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
    void opensAtTwoThirdsOfTheScreen();
    void refusesToShrinkBelowMinimum();
    void fieldAcrossTheTop_data();
    void fieldAcrossTheTop();
    void resizeRepaintsWholeWindow();
    void showsPaintsPictureAtEveryHeight_data();
    void showsPaintsPictureAtEveryHeight();
    void describesThePaintedFrame();
    void fieldRepaintsAsWholeOnes_data();
    void fieldRepaintsAsWholeOnes();
    void underTheFieldOnlyItsCornersArePainted_data();
    void underTheFieldOnlyItsCornersArePainted();
    void repaintsOnEdit_data();
    void repaintsOnEdit();
    void keepsLongPastesWhole_data();
    void keepsLongPastesWhole();
    void dropIsAnEdit_data();
    void dropIsAnEdit();
    void undoesPastEdits_data();
    void undoesPastEdits();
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
    QVERIFY(window->maximumSize().width() > 10000);
    QCOMPARE(window->findChildren<QWidget*>(), QList<QWidget*>{&window->expression});
    QVERIFY(window->windowIcon().isNull() || window->windowIcon().cacheKey()
                                                 == QApplication::windowIcon().cacheKey());
    const QLineEdit defaults;
    QCOMPARE(window->expression.maxLength(), 2147483647);
    QVERIFY(window->expression.dragEnabled());
    QVERIFY(window->expression.acceptDrops());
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

void PlotwinTest::opensAtTwoThirdsOfTheScreen()
{
    const QSize screen = window->screen()->availableSize();
    QCOMPARE(Plotwin().size(), QSize(qRound(screen.width() * 2 / 3.0),
                                     qRound(screen.height() * 2 / 3.0)));
}

// As a user dragging the window's corner finds it: the client area stops at
// 80 by 20 pixels, in each direction on its own.
void PlotwinTest::refusesToShrinkBelowMinimum()
{
    const struct {
        QSize asked, got;
    } cases[] = {
        {{10, 5}, {80, 20}}, {{0, 0}, {80, 20}}, {{79, 300}, {80, 300}},
        {{300, 19}, {300, 20}}, {{80, 20}, {80, 20}}, {{81, 21}, {81, 21}},
    };
    for (const auto& c : cases) {
        window->resize(c.asked);
        Deliver();
        QCOMPARE(window->size(), c.got);
    }
}

void PlotwinTest::fieldAcrossTheTop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("ordinary") << QSize(640, 480);
    QTest::newRow("wide") << QSize(1500, 300);
    QTest::newRow("lower than the field") << QSize(200, 20);
}

// Whatever the window's size, the field spans its width at the top, as high
// as its font's text plus 4 plus the style's frame above and below: a window
// lower than the field cuts it off. The plot begins at the text plus 4, the
// field's content height, which the other tests read.
void PlotwinTest::fieldAcrossTheTop()
{
    QFETCH(QSize, size);
    for (int pixels : {0, 9, 13, 31}) {
        const std::unique_ptr<Plotwin> shown = Opened(size, pixels);
        const ExpressionField& field = shown->expression;
        QCOMPARE(shown->size(), size);
        QCOMPARE(field.ContentHeight(), TextHeight(field) + 4);
        const int height = TextHeight(field) + 4 + 2 * FrameWidth(field);
        QCOMPARE(field.geometry(), QRect(0, 0, size.width(), height));
    }
}

void PlotwinTest::resizeRepaintsWholeWindow()
{
    window->resize(window->width() - 100, window->height() + 50);
    Deliver();
    QTRY_VERIFY(paints.count >= 1);
    QCOMPARE(window->expression.width(), window->width());
}

void PlotwinTest::showsPaintsPictureAtEveryHeight_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("listened");
    QTest::newRow("standard font") << 0 << false;
    QTest::newRow("9-pixel font") << 9 << false;
    QTest::newRow("31-pixel font") << 31 << false;
    QTest::newRow("standard font, a reader listening") << 0 << true;
}

// Below the field, the window on the screen shows exactly Paint's picture,
// with the plot starting inside the field's frame, down to its last row,
// at every height from below the field's to one where ticks and labels show
// (and a few larger ones), with an odd and an even width; and so where a
// reader listens, and the window paints the values it keeps for the
// description.
void PlotwinTest::showsPaintsPictureAtEveryHeight()
{
    QFETCH(int, fontPixels);
    QFETCH(bool, listened);
    const std::unique_ptr<Plotwin> shown = Opened(QSize(301, 20), fontPixels);
    if (listened)
        Listen(*shown);
    const char* text = "sin x + cos(2*x)/2";
    QTest::keyClicks(&shown->expression, text);
    QList<QSize> sizes;
    for (int width : {301, 200})
        for (int height = 20; height <= 260; ++height)
            sizes << QSize(width, height);
    sizes << QSize(640, 480) << QSize(641, 481) << QSize(1000, 1001);
    for (const QSize& size : sizes) {
        shown->resize(size);
        Deliver();
        const QImage picture = Shown(*shown);
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::magenta);
        {
            QPainter painter(&expected);
            Paint(painter, MakePlotFrame(size, shown->expression.ContentHeight()), text);
        }
        const int below = std::min(shown->expression.height(), size.height());
        const QRect plot(0, below, size.width(), size.height() - below);
        const KeepOnFailure keep(picture,
                                 QStringLiteral("_%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.copy(plot), expected.copy(plot));
    }
}

// What a reader hears tells of the frame the window paints: at every window
// height from 100 to 1,200, in fonts of several sizes (so fields of several
// heights), the description is PlotDescription of the frame whose picture
// the window shows.
void PlotwinTest::describesThePaintedFrame()
{
    const QString text = QStringLiteral("sin x + cos(2*x)/2");
    for (const int fontPixels : {0, 9, 31}) {
        const std::unique_ptr<Plotwin> shown = Opened(QSize(101, 100), fontPixels);
        shown->expression.setText(text);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown.get());
        for (int height = 100; height <= 1200; ++height) {
            const QSize size(101, height);
            shown->resize(size);
            Deliver();
            const PlotFrame frame = MakePlotFrame(size, shown->expression.ContentHeight());
            QImage painted(size, QImage::Format_RGB32);
            {
                QPainter painter(&painted);
                Paint(painter, frame, text);
            }
            const int below = shown->expression.height();
            const QRect plot(0, below, size.width(), size.height() - below);
            QVERIFY2(Shown(*shown).copy(plot) == painted.copy(plot),
                     qPrintable(QString("%1 px, height %2").arg(fontPixels).arg(height)));
            QCOMPARE(reader->text(QAccessible::Description),
                     PlotSampling().Description(frame, text));
        }
    }
}

void PlotwinTest::fieldRepaintsAsWholeOnes_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QByteArray>("text");
    // Steep enough to ink every pixel under the field that can show.
    for (const int fontPixels : {0, 31})
        for (const char* text : {"", "sin(300*x)*9"})
            QTest::newRow(qPrintable(QString("%1 px, «%2»").arg(fontPixels).arg(text)))
                << fontPixels << QByteArray(text);
    // The same curve, from a text of a million characters: blanks after it.
    QTest::newRow("0 px, «sin(300*x)*9» and blanks to 1,000,000")
        << 0 << "sin(300*x)*9" + QByteArray(1'000'000 - 12, ' ');
}

// What the caret's moves and blinks ask for, parts of the field, comes out
// with the field over it as in a whole paint of the window, wherever the
// field's frame leaves the plot under it to show. Red marks what the window
// did not paint. The whole paint is made under the same clip: on a scaled
// screen Qt's clipping alone moves an antialiased edge by a level, as the
// plot's own partial paints find.
void PlotwinTest::fieldRepaintsAsWholeOnes()
{
    QFETCH(int, fontPixels);
    QFETCH(QByteArray, text);
    const std::unique_ptr<Plotwin> shown = Opened(QSize(401, 317), fontPixels);
    shown->expression.setText(QString::fromLatin1(text));
    Deliver();
    // At the window's ratio, which QT_SCALE_FACTOR sets: what the window
    // paints when asked for region, drawn under clip.
    const auto render = [&](const QRegion& region, const QRegion& clip) {
        const qreal ratio = shown->devicePixelRatioF();
        QImage image(shown->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::red);
        QPainter painter(&image);
        painter.setClipRegion(clip);
        // Qt puts the region's corner at the offset given.
        shown->render(&painter, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        return image;
    };
    const QRect field = shown->expression.geometry();
    // The whole field, as a caret move in a long text asks; its two ends,
    // where the caret blinks after Home and End; a caret in the middle; the
    // field's last row.
    const QRegion regions[] = {field, QRect(0, 0, 5, field.height()),
                               QRect(field.width() - 7, 1, 7, field.height() - 1),
                               QRect(field.width() / 2, 3, 4, field.height() - 6),
                               QRect(0, field.bottom(), field.width(), 1)};
    for (const QRegion& region : regions) {
        const QImage whole = render(shown->rect(), region);
        const QImage part = render(region, region);
        const KeepOnFailure keepWhole(whole, "_whole");
        const KeepOnFailure keepPart(part, "_part");
        const qreal ratio = whole.devicePixelRatio();
        for (const QRect& r : region) {
            // The device pixels wholly inside r: at a fractional ratio Qt's
            // clip decides those on its edge.
            const QRectF edges(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
            const QRect device(QPoint(int(std::ceil(edges.left())), int(std::ceil(edges.top()))),
                               QPoint(int(std::floor(edges.right())) - 1,
                                      int(std::floor(edges.bottom())) - 1));
            QCOMPARE(part.copy(device), whole.copy(device));
        }
    }
}

void PlotwinTest::underTheFieldOnlyItsCornersArePainted_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("standard font") << 0;
    QTest::newRow("31-pixel font") << 31;
}

// A caret's move in a long text asks for the whole field; under it the
// window paints, and so evaluates for, only what the field's panel leaves to
// show, its rounded corners and at a fractional ratio the outer rows of its
// frame, never the strip inside the frame (bench BM_CaretMove). The window's
// own paint, without the field over it: red is what it left.
void PlotwinTest::underTheFieldOnlyItsCornersArePainted()
{
    QFETCH(int, fontPixels);
    const std::unique_ptr<Plotwin> shown = Opened(QSize(401, 317), fontPixels);
    shown->expression.setText(QStringLiteral("sin(300*x)*9"));
    Deliver();
    const QRect field = shown->expression.geometry();
    const qreal ratio = shown->devicePixelRatioF();
    QImage image(shown->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    shown->render(&image, QPoint(), QRegion(field), {});
    const KeepOnFailure keep(image, "_painted");
    // The frame, and the layout pixels that its device pixels touch.
    const int frame = FrameWidth(shown->expression) + 1;
    const QRectF inside = QRectF(field.adjusted(frame, frame, -frame, -frame));
    const QRectF device(inside.topLeft() * ratio, inside.size() * ratio);
    int painted = 0;
    for (int y = 0; y < int(field.height() * ratio); ++y)
        for (int x = 0; x < int(field.width() * ratio); ++x) {
            if (image.pixel(x, y) == QColor(Qt::red).rgb())
                continue;
            ++painted;
            QVERIFY2(!device.contains(QRectF(x, y, 1, 1)),
                     qPrintable(QString("device pixel (%1, %2) painted").arg(x).arg(y)));
        }
    QVERIFY(painted > 0);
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

// With a reader listening, the paint that follows edits tells it once that
// the description changed, and no other paint does: not the field's own
// repaints of its caret and selection, which paint part of the window too.
void PlotwinTest::repaintsOnEdit()
{
    QFETCH(QTestEventList, before);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, edit);
    QFETCH(int, repaints);
    Listen(*window);
    before.simulate(&window->expression);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    Deliver();
    const QString textBefore = window->expression.text();
    paints.count = 0;
    descriptionEvents = 0;
    edit.simulate(&window->expression);
    Deliver();
    QCOMPARE(paints.count, repaints);
    QCOMPARE(descriptionEvents, repaints);
    QCOMPARE(window->expression.text() != textBefore, repaints == 1);
    if (!clipboard.isEmpty())
        QCOMPARE(window->expression.text(), clipboard);
}

void PlotwinTest::keepsLongPastesWhole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("plotted");
    // Longer than Qt's default maximum of 32,767 by the «+1» at the end.
    QTest::newRow("40,003") << "x" + QString(40'000, ' ') + "+1" << QByteArray("x+1");
    QTest::newRow("1,000,000") << "x" + QString(999'997, ' ') + "+1" << QByteArray("x+1");
    QTest::newRow("10,000,000 without a value") << "(" + QString(9'999'999, ' ')
                                                << QByteArray("(");
}

// A paste is kept whole, to its last character, and plotted as its short
// equal is: one repaint, as for any edit.
void PlotwinTest::keepsLongPastesWhole()
{
    QFETCH(QString, pasted);
    QFETCH(QByteArray, plotted);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(&window->expression, Qt::Key_V, Qt::ControlModifier);
    Deliver();
    QCOMPARE(paints.count, 1);
    QCOMPARE(window->expression.text().size(), pasted.size());
    QVERIFY(window->expression.text() == pasted);
    QImage expected(window->size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        Paint(painter, MakePlotFrame(window->size(), window->expression.ContentHeight()),
              QString::fromLatin1(plotted));
    }
    const QRect plot(0, window->expression.height(), window->width(),
                     window->height() - window->expression.height());
    const QImage picture = Shown(*window);
    const KeepOnFailure keep(picture);
    QCOMPARE(picture.copy(plot), expected.copy(plot));
}

void PlotwinTest::dropIsAnEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dropped");
    // Where it is dropped: at the field's left end or its right.
    QTest::addColumn<bool>("atRight");
    QTest::addColumn<QString>("after");
    QTest::newRow("into an empty field") << QString() << "sin x" << false << "sin x";
    QTest::newRow("at the front") << "x" << "2*" << false << "2*x";
    QTest::newRow("at the end") << "sin x" << "+1" << true << "sin x+1";
    const QString longText = "x" + QString(40'000, ' ') + "+1";
    QTest::newRow("40,003 at the end") << "sin x" << longText << true << "sin x" + longText;
}

// Text dropped in from another program is taken where it falls, with one
// repaint, and undone as any edit is.
void PlotwinTest::dropIsAnEdit()
{
    QFETCH(QString, before);
    QFETCH(QString, dropped);
    QFETCH(bool, atRight);
    QFETCH(QString, after);
    QLineEdit& field = window->expression;
    field.setText(before);
    Deliver();
    paints.count = 0;
    QMimeData data;
    data.setText(dropped);
    const QPoint at(atRight ? field.width() - 3 : 3, field.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&field, &drop);
    Deliver();
    QCOMPARE(field.text(), after);
    QCOMPARE(paints.count, 1);
    field.undo();
    QCOMPARE(field.text(), before);
}

void PlotwinTest::undoesPastEdits_data()
{
    QTest::addColumn<QStringList>("pastes");
    // Each over the whole text, not after it.
    QTest::addColumn<bool>("overAll");
    QTest::addColumn<Road>("road");
    // The texts that undo after undo gives back, down to where it can go
    // no further.
    QTest::addColumn<QStringList>("undone");
    // Longer than the budget of past edits beyond twice the text.
    const QString c = QString(70'000, 'c'), d = QString(70'000, 'd');
    const std::pair<Road, const char*> roads[] = {
        {Road::keys, ""}, {Road::menu, ", from the menu"}, {Road::slot, ", by Qt's slot"}};
    for (const auto& [road, how] : roads) {
        QTest::addRow("short ones, all the way back%s", how)
            << QStringList{"x", "+1", "*2"} << false << road << QStringList{"x+1", "x", ""};
        QTest::addRow("long ones after each other%s", how)
            << QStringList{c, d, "+1"} << false << road << QStringList{c + d, c, ""};
        QTest::addRow("a long one over a short one%s", how)
            << QStringList{"x", c} << true << road << QStringList{"x", ""};
        QTest::addRow("a long one over a long one%s", how)
            << QStringList{c, d} << true << road << QStringList{c};
        QTest::addRow("a short one over those%s", how)
            << QStringList{c, d, "+1"} << true << road << QStringList{d};
    }
}

// Pastes one after another, each one repaint and one step to undo, as far
// back as the history's budget lets it keep them; the last is always there
// to undo and redo. The text after every paste, undo and redo is the one
// the steps make.
void PlotwinTest::undoesPastEdits()
{
    QFETCH(QStringList, pastes);
    QFETCH(bool, overAll);
    QFETCH(Road, road);
    QFETCH(QStringList, undone);
    QLineEdit& field = window->expression;
    for (const QString& text : pastes) {
        const QString expected = overAll ? text : field.text() + text;
        QGuiApplication::clipboard()->setText(text);
        if (overAll)
            field.selectAll();
        paints.count = 0;
        Paste(field, road);
        Deliver();
        // Starting the history afresh is no edit of its own.
        QCOMPARE(paints.count, 1);
        QCOMPARE(field.text().size(), expected.size());
        QVERIFY(field.text() == expected);
    }
    // What redo gives back, from the last text undone to the last paste.
    QStringList redone = undone;
    redone.removeLast();
    std::reverse(redone.begin(), redone.end());
    redone << field.text();
    for (const QString& text : undone) {
        QVERIFY(field.isUndoAvailable());
        field.undo();
        Deliver();
        QCOMPARE(field.text().size(), text.size());
        QVERIFY(field.text() == text);
    }
    QVERIFY(!field.isUndoAvailable());
    for (const QString& text : redone) {
        QVERIFY(field.isRedoAvailable());
        field.redo();
        QCOMPARE(field.text().size(), text.size());
        QVERIFY(field.text() == text);
    }
    QVERIFY(!field.isRedoAvailable());
}

// A text ten million characters long, nested far deeper than the evaluator
// goes, is painted as a picture without a curve, and the window still closes.
void PlotwinTest::closesWhateverTheText()
{
    window->expression.setText(QString("(").repeated(10'000'000));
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
