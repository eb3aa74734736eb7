// Tick labels as glyph outlines: the label font and its metrics.
#pragma once

#include <array>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

// The serif face at 15 pixels; Liberation Serif has the metrics the labels
// were laid out for.
QFont LabelFont();

// Glyphs may overhang their cell, but never by a whole em.
inline constexpr double labelOverhang = 15;

// A paint issues dozens of labels made of eleven characters, and making a
// glyph's outline costs more than filling it, so each outline is made once,
// when the first label is drawn, and copied into every label. Lives for one
// paint.
class LabelGlyphs {
public:
    LabelGlyphs();

    // The sum of the advance widths of the label's characters.
    double Width(int label) const;
    // The font's ascent plus its descent.
    double Height() const;
    // The outline of the label with its first character cell's top-left
    // corner at (left, top).
    QPainterPath Outline(int label, double left, double top);

private:
    struct Glyph {
        // In grid units from the cell's left edge on the baseline.
        std::vector<QPainterPath::Element> outline;
        double advance = 0;
    };

    const Glyph& Of(char c) const;
    void MakeOutlines();

    QFontMetricsF metrics;
    std::array<Glyph, 11> glyphs;  // '0' to '9', then '-'
    bool outlined = false;
};
