// The curve's own pen, and how far from its vertices its ink can reach: what
// the curve's cuts and partial paints, and their tests, derive from the pen.
#pragma once

#include "graph/miterpen.h"
#include "graph/pen.h"

inline constexpr MiterPen curvePen{curveColour, 1, 4};

// How far a run's ink reaches beyond its vertices: the tip of a miter, and a
// pixel of antialiasing.
extern const double inkReach;

// The vertices more than columnReach columns from a pixel column change no
// pixel of it.
extern const int columnReach;

// How far outside the canvas the curve's segments are cut.
extern const double clipMargin;
