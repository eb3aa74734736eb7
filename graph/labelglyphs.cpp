// Tick labels filled from outlines made once per paint, not by an addText
// each. What that buys, measured side by side in one run (bench BM_Labels,
// Release, same pixels checked first): the 24 labels of a 1920x1080 paint of
// «x» take 0.16 ms against 0.56 ms, in a paint of 0.74 ms; at 3840x2160
// 0.22 against 0.72 ms, at 1000x520 0.17 against 0.62 ms. The plain way alone
// would cost more than twice the white fill of the whole 1920x1080 canvas.
#include "graph/labelglyphs.h"

#include <cmath>  // std::round
#include <string>

namespace {

// The characters of the labels, in the order of LabelGlyphs::glyphs.
const char labelCharacters[] = "0123456789-";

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
int Owner(const std::array<double, 11>& origins, int previous, double x)
{
    int owner = previous;
    while (owner + 1 < int(origins.size()) && x >= origins[owner + 1] - labelOverhang)
        ++owner;
    return owner;
}

}  // namespace

QFont LabelFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    // Each character starts one advance width after the one before it.
    font.setKerning(false);
    return font;
}

// Every call of Qt's outline maker sets the font up afresh, at ten times the
// cost of a glyph, so all eleven outlines come from one line of text.
LabelGlyphs::LabelGlyphs() : metrics(LabelFont())
{
    constexpr double spacing = 2 * labelOverhang;
    std::array<double, 11> origins;
    double x = 0;
    for (int i = 0; i < int(glyphs.size()); ++i) {
        origins[i] = x;
        glyphs[i].advance = metrics.horizontalAdvance(QLatin1Char(labelCharacters[i]));
        x += glyphs[i].advance + spacing;
    }
    QFont spaced = LabelFont();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath line;
    line.addText(0, 0, spaced, QLatin1String(labelCharacters));
    int owner = 0;
    for (int e = 0; e < line.elementCount(); ++e) {
        const QPainterPath::Element element = line.elementAt(e);
        if (element.isMoveTo())
            owner = Owner(origins, owner, element.x);
        glyphs[owner].outline.push_back(ToGrid(element, origins[owner]));
    }
}

double LabelGlyphs::Width(int label) const
{
    double width = 0;
    for (const char c : std::to_string(label))
        width += Of(c).advance;
    return width;
}

double LabelGlyphs::Height() const
{
    return metrics.ascent() + metrics.descent();
}

QPainterPath LabelGlyphs::Outline(int label, double left, double top) const
{
    const std::string text = std::to_string(label);
    int elements = 0;
    for (const char c : text)
        elements += int(Of(c).outline.size());
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.reserve(elements);
    QPointF origin(left, top + metrics.ascent());
    for (const char c : text) {
        AddPlaced(outline, Of(c).outline, origin);
        origin.rx() += Of(c).advance;
    }
    return outline;
}

const LabelGlyphs::Glyph& LabelGlyphs::Of(char c) const
{
    return glyphs[c == '-' ? 10 : c - '0'];
}
