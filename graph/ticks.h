// Tick marks at whole units on both axes, each with its integer label.
#pragma once

#include "graph/plotframe.h"

class QPainter;

// Draws nothing unless a unit is wider than 20 pixels.
void DrawTicks(QPainter& painter, const PlotFrame& frame);
