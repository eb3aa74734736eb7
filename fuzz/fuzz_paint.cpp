// Arbitrary bytes as a canvas, a device pixel ratio, a clip and a text: the
// paint of the clip alone must give every device pixel that a whole paint
// gives under the same clip, as a partial repaint of the window must.
//
// Input: width and height of the canvas (two bytes each, up to 320), the
// ratio (one byte, 1 to 3), the number of the clip's rectangles (one byte, 1 to 4), four
// bytes for each rectangle, then the text, decoded from UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>

#include "graph/paint.h"
#include "graph/plotframe.h"
#include "tests/fieldheight.h"

namespace {

constexpr int largest = 320;

// The input read from the front, a byte at a time; 0 once it is used up.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : at(data), end(data + size) {}
    int Byte() { return at < end ? *at++ : 0; }
    int Word()
    {
        const int low = Byte();
        return low | Byte() << 8;
    }
    std::string Rest() const { return std::string(at, end); }

private:
    const std::uint8_t* at;
    const std::uint8_t* end;
};

struct Case {
    QSize canvas;
    double ratio = 1;
    QRegion clip;
    std::string text;
};

Case Read(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    Case c;
    c.canvas = QSize(1 + input.Word() % largest, 1 + input.Word() % largest);
    // In steps of 1/64, which hold 1.25, 1.5, 2 and 3 exactly.
    c.ratio = 1 + input.Byte() % 129 / 64.0;
    const int rectangles = 1 + input.Byte() % 4;
    for (int i = 0; i < rectangles; ++i) {
        // Anywhere on the canvas, some reaching past its edges.
        const int x = input.Byte() % (c.canvas.width() + 20) - 10;
        const int y = input.Byte() % (c.canvas.height() + 20) - 10;
        const int w = 1 + input.Byte() % c.canvas.width();
        const int h = 1 + input.Byte() % c.canvas.height();
        c.clip += QRect(x, y, w, h);
    }
    // A NUL inside the text simply ends it early.
    c.text = input.Rest();
    return c;
}

// The canvas at the ratio, red where the paint leaves it, painted as a
// window is: clipped to clip and asked for dirty.
QImage Render(const Case& c, const QRegion& dirty)
{
    QImage image(qRound(c.canvas.width() * c.ratio), qRound(c.canvas.height() * c.ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(c.clip);
    Paint(painter, MakePlotFrame(c.canvas, fieldHeight, dirty), QString::fromUtf8(c.text.c_str()));
    return image;
}

void Report(const Case& c, const QImage& whole, const QImage& part)
{
    std::fprintf(stderr, "the clipped paint differs: canvas %dx%d at ratio %.17g, text \"%s\", clip",
                 c.canvas.width(), c.canvas.height(), c.ratio, c.text.c_str());
    for (const QRect& r : c.clip)
        std::fprintf(stderr, " (%d,%d %dx%d)", r.x(), r.y(), r.width(), r.height());
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (whole.pixel(x, y) != part.pixel(x, y)) {
                std::fprintf(stderr, "; first at device pixel (%d, %d): %08x against %08x\n", x,
                             y, part.pixel(x, y), whole.pixel(x, y));
                return;
            }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt draws text only once an application has its fonts; offscreen needs
    // no display. It lives as long as the process.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Case c = Read(data, size);
    const QImage whole = Render(c, QRegion(QRect(QPoint(0, 0), c.canvas)));
    const QImage part = Render(c, c.clip);
    if (whole != part) {
        Report(c, whole, part);
        std::abort();
    }
    return 0;
}
