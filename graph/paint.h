// The whole picture of the window below the field's top edge.
#pragma once

class QPainter;
class QSize;

// Draws the plot of text, NUL-terminated UTF-8, on a canvas of the given size
// in logical pixels, whose plot area begins fieldHeight pixels from the top.
// The painter's origin is the canvas's top-left corner.
void Paint(QPainter& painter, QSize canvas, int fieldHeight, const char* text);
