// Pictures drawn at exact sizes, and what their pixels show.
#pragma once

#include <QImage>
#include <QRegion>

#include "tests/fieldheight.h"
#include "tests/keeponfailure.h"

// Paint's picture of text, for a canvas W wide whose plot area is n high, at
// a device pixel ratio.
QImage RenderPlot(int width, int plotHeight, const char* text, double ratio = 1);

// What a paint event asking for region leaves on the same canvas: the painter
// clipped to region, as a widget's is, and everything outside it untouched.
QImage RenderRegion(int width, int plotHeight, const char* text, const QRegion& region);

// The same picture drawn step by step as plainly as possible: every tick and
// label issued, labels laid out by Qt's own text outlines, no clipping.
QImage ReferencePlot(int width, int plotHeight, const char* text, double ratio = 1);

// The largest difference of one colour channel between two pictures of the
// same size.
int LargestDifference(const QImage& a, const QImage& b);

// The pixel at (x, y) of the plot area.
QRgb PlotPixel(const QImage& image, int x, int y);

bool IsNavy(QRgb pixel);
// White, navy, and the antialiased blends of the two: no trace of the curve.
bool IsFrameColour(QRgb pixel);
// Covered by a black stroke at least in part.
bool IsDark(QRgb pixel);

