// Tick labels as glyph outlines: the label font and its metrics.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QPainterPath>

// The faces with Times New Roman's metrics, the first installed taken: each
// lays the labels out the same, where another serif face may be a fifth wider.
// Liberation Serif has the metrics the labels were laid out for.
inline constexpr const char* labelFaces[] = {"Liberation Serif", "Tinos", "Times New Roman",
                                             "Nimbus Roman", "Times"};

inline constexpr int labelPixelSize = 15;

// The serif face at labelPixelSize pixels.
QFont LabelFont();

// Glyphs may overhang their cell, but never by a whole em.
inline constexpr double labelOverhang = labelPixelSize;

// A paint issues dozens of labels made of a few characters, and making a
// glyph's outline costs more than filling it, so each outline is made once,
// when the first label is drawn, for only the characters of the labels to
// come, and copied into every label. The font is measured only when a
// label's place is first asked for: a paint that shows no label never sets
// the font up. Lives for one paint.
class LabelGlyphs {
public:
    // The ten digits in order, then the minus sign.
    static constexpr std::string_view characters = "0123456789-";

    // The sum of the advance widths of the label's characters.
    double Width(int label);
    // The font's ascent plus its descent.
    double Height();
    // No label from -largest to largest is wider.
    double WidthBound(int largest);
    // The outline of the label with its first character cell's top-left
    // corner at (left, top).
    QPainterPath Outline(int label, double left, double top);
    // The labels drawn from now on lie from -largest to largest: the first
    // outlines made are those of their characters alone. A label outside
    // still gets its outline, at the cost of a second line of text.
    void Expect(int largest);

private:
    struct Glyph {
        // The glyph's elements in outlines, from first to before last.
        std::size_t first = 0;
        std::size_t last = 0;
        double advance = 0;
    };

    const Glyph& Of(char c) const;
    void Measure();
    void MakeOutlines(unsigned wanted);
    QPainterPath Built(const std::string& text, QPointF origin);

    QFont font;
    std::array<Glyph, characters.size()> glyphs;
    // Of every glyph, in grid units from its cell's left edge on the baseline.
    std::vector<QPainterPath::Element> outlines;
    double ascent = 0;
    double height = 0;
    bool measured = false;
    // Sets of glyphs, a bit each in the order of characters.
    unsigned outlined = 0;
    unsigned expected = (1u << characters.size()) - 1;
};
