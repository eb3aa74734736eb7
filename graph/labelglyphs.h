// Tick labels as glyph outlines: the label font and its metrics.
#pragma once

#include <array>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

// The serif face at 15 pixels; Liberation Serif has the metrics the labels
// were laid out for.
QFont LabelFont();

// A paint issues dozens of labels made of eleven characters, and making a
// glyph's outline costs more than filling it, so each outline is made once,
// when a label on the canvas first needs it, and copied into every label after
// that. Lives for one paint.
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
    const QPainterPath& GlyphOutline(char c);

    QFont font;
    QFontMetricsF metrics;
    std::array<QPainterPath, 11> outlines;  // '0' to '9', then '-'; baseline at y = 0
};
