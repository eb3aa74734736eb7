// Tick labels as glyph outlines: the label font and its metrics.
#pragma once

#include <array>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

// The serif face at 15 pixels; Liberation Serif has the metrics the labels
// were laid out for.
QFont LabelFont();

// A paint issues dozens of labels made of eleven characters, so each glyph's
// outline is made once, on first use, and copied into every label after that.
// Lives for one paint.
class LabelGlyphs {
public:
    LabelGlyphs();

    // The sum of the advance widths of the label's characters.
    double Width(int label);
    // The font's ascent plus its descent.
    double Height() const;
    // The outline of the label with its first character cell's top-left
    // corner at (left, top).
    QPainterPath Outline(int label, double left, double top);

private:
    struct Glyph {
        QPainterPath outline;  // baseline at y = 0
        double advance = 0;
        bool made = false;
    };

    const Glyph& GlyphOf(char c);

    QFont font;
    QFontMetricsF metrics;
    std::array<Glyph, 11> glyphs;  // '0' to '9', then '-'
};
