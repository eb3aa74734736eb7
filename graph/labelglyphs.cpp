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
        width += GlyphOf(c).advance;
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
        const Glyph& glyph = GlyphOf(c);
        outline.addPath(glyph.outline.translated(x, baseline));
        x += glyph.advance;
    }
    return outline;
}

const LabelGlyphs::Glyph& LabelGlyphs::GlyphOf(char c)
{
    Glyph& glyph = glyphs[c == '-' ? 10 : c - '0'];
    if (!glyph.made) {
        const QString text(QChar::fromLatin1(c));
        glyph.outline.addText(0, 0, font, text);
        glyph.advance = metrics.horizontalAdvance(text);
        glyph.made = true;
    }
    return glyph;
}
