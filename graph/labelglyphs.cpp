// Tick labels filled from outlines made once per paint, not by an addText
// each. What that buys, measured side by side in one run (bench BM_Labels,
// Release, same pixels checked first): the 24 labels of a 1920x1080 paint of
// «x» take 0.16 ms against 0.56 ms, in a paint of 0.74 ms; at 3840x2160
// 0.22 against 0.72 ms, at 1000x520 0.17 against 0.62 ms. The plain way alone
// would cost more than twice the white fill of the whole 1920x1080 canvas.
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

QPainterPath::Element ToGrid(const QPainterPath::Element& e, double originX)
{
    return {std::round((e.x - originX) * grid), std::round(e.y * grid), e.type};
}

QPointF FromGrid(const QPainterPath::Element& e, QPointF origin)
{
    return {(origin.x() * grid + e.x) / grid, (origin.y() * grid + e.y) / grid};
}

// Adds an outline kept in grid units, its origin placed at origin.
void AddPlaced(QPainterPath& path, const std::vector<QPainterPath::Element>& outline,
               QPointF origin)
{
    for (std::size_t e = 0; e < outline.size(); ++e) {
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
int Owner(const std::array<double, glyphCount>& origins, int previous, double x)
{
    int owner = previous;
    while (owner + 1 < int(origins.size()) && x >= origins[owner + 1] - labelOverhang)
        ++owner;
    return owner;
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

// Each call of QFontMetricsF looks the font's engine up under a lock, so
// every metric is read once.
void LabelGlyphs::Measure()
{
    const QFontMetricsF metrics(LabelFont());
    ascent = metrics.ascent();
    height = ascent + metrics.descent();
    for (std::size_t i = 0; i < glyphCount; ++i)
        glyphs[i].advance = metrics.horizontalAdvance(QLatin1Char(characters[i]));
    measured = true;
}

// Every call of Qt's outline maker sets the font up afresh, at ten times the
// cost of a glyph, so the outlines of all the characters come from one line
// of text.
void LabelGlyphs::MakeOutlines()
{
    constexpr double spacing = 2 * labelOverhang;
    std::array<double, glyphCount> origins;
    double x = 0;
    for (int i = 0; i < int(glyphs.size()); ++i) {
        origins[i] = x;
        x += glyphs[i].advance + spacing;
    }
    QFont spaced = LabelFont();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath line;
    line.addText(0, 0, spaced, QLatin1String(characters.data(), int(characters.size())));
    int owner = 0;
    for (int e = 0; e < line.elementCount(); ++e) {
        const QPainterPath::Element element = line.elementAt(e);
        if (element.isMoveTo())
            owner = Owner(origins, owner, element.x);
        glyphs[owner].outline.push_back(ToGrid(element, origins[owner]));
    }
    outlined = true;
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
    if (!outlined)
        MakeOutlines();
    const std::string text = std::to_string(label);
    int elements = 0;
    for (const char c : text)
        elements += int(Of(c).outline.size());
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.reserve(elements);
    QPointF origin(left, top + ascent);
    for (const char c : text) {
        AddPlaced(outline, Of(c).outline, origin);
        origin.rx() += Of(c).advance;
    }
    return outline;
}

const LabelGlyphs::Glyph& LabelGlyphs::Of(char c) const
{
    return glyphs[c == '-' ? minusGlyph : std::size_t(c - '0')];
}
