// What a screen reader says about the plot, which it cannot see.
#pragma once

#include <QString>

class QSize;

// A short sentence on the plot that Paint draws of text (NUL-terminated
// UTF-8) on this canvas: whether the text has a value anywhere in view, and
// if it has, the range of x shown, its gaps, and either the range of the
// curve's y within the plot or, where the line from one column's vertex to
// the next crosses the whole plot, as it does across a pole, where the curve
// leaves the plot at one edge and comes back at the other. Evaluates the
// text once per column, as a paint does, so it is for an assistive
// technology that asks, never for a paint.
QString PlotDescription(QSize canvas, int fieldHeight, const char* text);
