// The graph of the expression: one vertex per pixel column, gaps where the
// expression has no value.
#pragma once

#include "graph/plotframe.h"

class QPainter;

// text is NUL-terminated UTF-8, evaluated once for every column.
void DrawCurve(QPainter& painter, const PlotFrame& frame, const char* text);
