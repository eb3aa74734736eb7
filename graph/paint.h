// The whole picture of the window below the field's top edge.
#pragma once

class PlotSampling;
class QPainter;
class QString;
struct PlotFrame;

// Draws the plot of text in frame, where the frame's dirty region meets the
// canvas: every pixel of it comes out as a paint of the whole canvas makes
// it, while ticks, labels and curve columns that cannot reach it are
// skipped. Pixels outside it are left to the painter's clip, which a widget's
// paint event sets to that region. The painter's origin is the canvas's
// top-left corner. A caret's blink repaints at a small part of a whole
// paint's cost (bench BM_CaretBlink). The text is read as UTF-8 once, and
// only when the curve is drawn.
void Paint(QPainter& painter, const PlotFrame& frame, const QString& text);

// The same, with the curve's values read from sampling, which reads and
// evaluates the text only when it or the frame's canvas has changed since it
// last did.
void Paint(QPainter& painter, const PlotFrame& frame, const QString& text, PlotSampling& sampling);
