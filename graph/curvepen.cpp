#include "graph/curvepen.h"

#include <algorithm>  // std::max
#include <cmath>  // std::ceil

const double inkReach = std::ceil(curvePen.MiterReach()) + 1;

// Across, the ink of a segment and of its joins reaches less than one and a
// half widths of the pen beyond its vertices: half a width where its band
// ends, and a miter's tip, whose two segments both run one column to the
// right, lies no further across than that unless it is long enough to be
// cut off; a tip that long needs two segments near the vertical, pointing
// almost opposite ways, and its cut ends lie less than one width further
// across. Antialiasing adds at most a pixel. region_test compares partial
// paints with whole ones at every ratio.
const int columnReach = int(std::ceil(1.5 * curvePen.width + 1));

// The painter drops segments with coordinates near 1e200 without a trace, so
// each is cut to the canvas first, far enough out that the ink of its cut
// ends, inkReach beyond them, stays off the canvas. Where a cut falls can
// move the last bits of the edges that cross the canvas, so the margin keeps
// to the 16 pixels that every picture is cut at, until the pen's ink reaches
// further.
const double clipMargin = std::max(16.0, inkReach);
