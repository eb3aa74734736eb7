// What a screen reader says about the plot, which it cannot see.
#pragma once

#include <vector>

#include <QString>

struct PlotFrame;

// A short sentence on the plot of frame whose columns have these values,
// one a column as Samples reads them: whether they hold a value in view, and
// if they do, the range of x shown, its gaps, and either the range of the
// curve's y within the plot or, where the line from one column's vertex to
// the next crosses the whole plot, as it does across a pole, where the curve
// leaves the plot at one edge and comes back at the other. PlotSampling
// keeps it with the values it tells of.
QString PlotDescription(const PlotFrame& frame, const std::vector<double>& values);
