#include "graph/labelglyphs.h"

#include <string>

QFont LabelFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    // Each character starts one advance width after the one before it.
    font.setKerning(false);
    return font;
}

LabelGlyphs::LabelGlyphs() : font(LabelFont()), metrics(font) {}

double LabelGlyphs::Width(int label)
{
    double width = 0;
    for (const char c : std::to_string(label))
        width += metrics.horizontalAdvance(QChar::fromLatin1(c));
    return width;
}

double LabelGlyphs::Height() const
{
    return metrics.ascent() + metrics.descent();
}

QPainterPath LabelGlyphs::Outline(int label, double left, double top)
{
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    const double baseline = top + metrics.ascent();
    double x = left;
    for (const char c : std::to_string(label)) {
        outline.addPath(GlyphOutline(c).translated(x, baseline));
        x += metrics.horizontalAdvance(QChar::fromLatin1(c));
    }
    return outline;
}

// Every label glyph has an outline, so an empty path has not been made yet.
const QPainterPath& LabelGlyphs::GlyphOutline(char c)
{
    QPainterPath& outline = outlines[c == '-' ? 10 : c - '0'];
    if (outline.isEmpty())
        outline.addText(0, 0, font, QString(QChar::fromLatin1(c)));
    return outline;
}
