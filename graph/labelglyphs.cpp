// Tick labels filled from outlines made once per paint, not by an addText
// each. What that buys is in bench BM_Labels, which checks the pixels first
// and times both ways side by side with the whole paint and the white fill
// of the canvas.
#include "graph/labelglyphs.h"

#include <algorithm>  // std::max
#include <cmath>  // std::round
#include <string>

#include <QFontMetricsF>

namespace {

constexpr std::size_t glyphCount = LabelGlyphs::characters.size();
static_assert(LabelGlyphs::characters.substr(0, 10) == "0123456789",
              "a digit's glyph is found at the digit's value");
constexpr std::size_t minusGlyph = LabelGlyphs::characters.find('-');

// Qt makes each point of a glyph outline in one rounding from the glyph's
// place, a multiple of 1/64 pixel, and the point's place in the glyph, a
// multiple of 1/384 pixel (thirds of 128ths, from quadratic curves).
// Points kept in these units and placed the same way have the very bits of
// Qt's outline of the label at its place; moving a finished outline would
// round twice and now and then tip an edge pixel.
constexpr double grid = 384;

// The scaled coordinates lie within a hair of whole numbers.
QPainterPath::Element ToGrid(const QPainterPath::Element& e, double originX)
{
    return {std::round((e.x - originX) * grid), std::round(e.y * grid), e.type};
}

QPointF FromGrid(const QPainterPath::Element& e, QPointF origin)
{
    return {(origin.x() * grid + e.x) / grid, (origin.y() * grid + e.y) / grid};
}

// Adds an outline kept in grid units, its origin placed at origin.
void AddPlaced(QPainterPath& path, const QPainterPath::Element* outline, std::size_t size,
               QPointF origin)
{
    for (std::size_t e = 0; e < size; ++e) {
        const QPainterPath::Element& element = outline[e];
        if (element.isMoveTo())
            path.moveTo(FromGrid(element, origin));
        else if (element.isLineTo())
            path.lineTo(FromGrid(element, origin));
        else {
            path.cubicTo(FromGrid(element, origin), FromGrid(outline[e + 1], origin),
                         FromGrid(outline[e + 2], origin));
            e += 2;
        }
    }
}

// The contours come in the order of the line's glyphs, and the letter spacing
// of two overhangs keeps the glyphs apart, so where a contour starts tells
// whose it is.
std::size_t Owner(const std::array<double, glyphCount>& origins, std::size_t count,
                  std::size_t previous, double x)
{
    std::size_t owner = previous;
    while (owner + 1 < count && x >= origins[owner + 1] - labelOverhang)
        ++owner;
    return owner;
}

// Where a label's character stands in LabelGlyphs::characters.
std::size_t GlyphIndex(char c)
{
    return c == '-' ? minusGlyph : std::size_t(c - '0');
}

unsigned Bit(std::size_t glyph)
{
    return 1u << glyph;
}

unsigned GlyphsOf(const std::string& text)
{
    unsigned glyphs = 0;
    for (const char c : text)
        glyphs |= Bit(GlyphIndex(c));
    return glyphs;
}

}  // namespace

QFont LabelFont()
{
    QStringList families;
    for (const char* face : labelFaces)
        families.append(QLatin1String(face));
    QFont font(families);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(labelPixelSize);
    // Each character starts one advance width after the one before it.
    font.setKerning(false);
    return font;
}

void LabelGlyphs::Measure()
{
    font = LabelFont();
    const QFontMetricsF metrics(font);
    ascent = metrics.ascent();
    height = ascent + metrics.descent();
    for (std::size_t i = 0; i < glyphCount; ++i)
        glyphs[i].advance = metrics.horizontalAdvance(QLatin1Char(characters[i]));
    measured = true;
}

// Every call of Qt's outline maker sets the font's hinter up afresh, which
// costs more than the glyph it outlines, so the outlines of all the
// characters wanted come from one line of text: bench BM_Labels under
// callgrind counts what that saves against one raw font's outline a glyph.
void LabelGlyphs::MakeOutlines(unsigned wanted)
{
    constexpr double spacing = 2 * labelOverhang;
    std::array<std::size_t, glyphCount> members;
    std::array<double, glyphCount> origins;
    std::array<char, glyphCount> text;
    std::size_t count = 0;
    double x = 0;
    for (std::size_t i = 0; i < glyphCount; ++i)
        if (wanted & Bit(i)) {
            members[count] = i;
            origins[count] = x;
            text[count++] = characters[i];
            x += glyphs[i].advance + spacing;
        }
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath line;
    // count is at most glyphCount, a handful.
    line.addText(0, 0, spaced, QLatin1String(text.data(), qsizetype(count)));
    const int elements = line.elementCount();
    outlines.reserve(outlines.size() + std::size_t(elements));
    std::size_t owner = 0;
    for (int e = 0; e < elements; ++e) {
        const QPainterPath::Element element = line.elementAt(e);
        if (element.isMoveTo()) {
            owner = Owner(origins, count, owner, element.x);
            Glyph& started = glyphs[members[owner]];
            if (started.first == started.last)
                started.first = outlines.size();
        }
        outlines.push_back(ToGrid(element, origins[owner]));
        glyphs[members[owner]].last = outlines.size();
    }
    outlined |= wanted;
}

void LabelGlyphs::Expect(int largest)
{
    expected = Bit(minusGlyph);
    for (int digit = 0; digit <= 9; ++digit)
        if (largest >= 10 || (digit >= 1 && digit <= largest))
            expected |= Bit(std::size_t(digit));
}

double LabelGlyphs::Width(int label)
{
    if (!measured)
        Measure();
    double width = 0;
    for (const char c : std::to_string(label))
        width += Of(c).advance;
    return width;
}

double LabelGlyphs::Height()
{
    if (!measured)
        Measure();
    return height;
}

double LabelGlyphs::WidthBound(int largest)
{
    if (!measured)
        Measure();
    double widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widestDigit = std::max(widestDigit, Of(digit).advance);
    return Of('-').advance + double(std::to_string(largest).size()) * widestDigit;
}

QPainterPath LabelGlyphs::Outline(int label, double left, double top)
{
    if (!measured)
        Measure();
    return Built(std::to_string(label), QPointF(left, top + ascent));
}

QPainterPath LabelGlyphs::Built(const std::string& text, QPointF origin)
{
    const unsigned missing = GlyphsOf(text) & ~outlined;
    if (missing)
        MakeOutlines((missing | expected) & ~outlined);
    std::size_t elements = 0;
    for (const char c : text)
        elements += Of(c).last - Of(c).first;
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.reserve(int(elements));
    for (const char c : text) {
        const Glyph& glyph = Of(c);
        AddPlaced(outline, outlines.data() + glyph.first, glyph.last - glyph.first, origin);
        origin.rx() += glyph.advance;
    }
    return outline;
}

const LabelGlyphs::Glyph& LabelGlyphs::Of(char c) const
{
    return glyphs[GlyphIndex(c)];
}
