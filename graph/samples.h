// The values of the expression at the plot's columns: what the curve draws
// and what the description tells, read the same way.
#pragma once

#include <vector>

#include "expr/evaluate.h"
#include "graph/plotframe.h"

class Samples {
public:
    // Evaluates text, NUL-terminated UTF-8, at a column each time the column
    // is asked for. A text that does not parse has no value at any column (no
    // rule of the grammar looks at a value to decide what to read), so it is
    // parsed once here instead of once a column (bench BM_Paint, typing).
    Samples(const PlotFrame& frame, const char* text)
        : plot(&frame), source(text), parses(Parses(text))
    {
    }

    // The values that an earlier reading of every column kept.
    explicit Samples(const std::vector<double>& values) : kept(values.data()) {}

    // Whether the text is known to have no value at any column, unread.
    bool Nowhere() const { return !kept && !parses; }

    // The value at column i, or Null.
    double At(int i) const
    {
        if (kept)
            return kept[i];
        return parses ? Evaluate(source, plot->Abscissa(i)) : Null;
    }

private:
    const PlotFrame* plot = nullptr;
    const char* source = nullptr;
    bool parses = false;
    const double* kept = nullptr;
};
