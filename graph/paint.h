// The whole picture of the window below the field's top edge.
#pragma once

class PlotSampling;
class QPainter;
class QRegion;
class QSize;

// Draws the plot of text, NUL-terminated UTF-8, on a canvas of the given size
// in logical pixels, whose plot area begins fieldHeight pixels from the top.
// The painter's origin is the canvas's top-left corner.
void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text);

// The same picture where it meets dirty, in canvas coordinates: every pixel
// of dirty comes out as a whole paint makes it, while ticks, labels and curve
// columns that cannot reach dirty are skipped. Pixels outside dirty are left
// to the painter's clip, which a widget's paint event sets to that region.
// A caret's blink repaints at a small part of a whole paint's cost (bench
// BM_CaretBlink).
void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text,
           const QRegion& dirty);

// The same, with the curve's values read from sampling, which evaluates them
// only when the text or the canvas has changed since it last did.
void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text,
           const QRegion& dirty, PlotSampling& sampling);
