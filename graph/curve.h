// The graph of the expression: one vertex per pixel column, gaps where the
// expression has no value.
#pragma once

#include "graph/plotframe.h"

class QPainter;
class Samples;

// Reads samples only at the columns that can reach the frame's dirty region.
void DrawCurve(QPainter& painter, const PlotFrame& frame, const Samples& samples);
