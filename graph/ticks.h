// Tick marks at whole units on both axes, each with its integer label.
#pragma once

#include "graph/plotframe.h"

class QPainter;

// A tick reaches this far to either side of its axis.
inline constexpr double tickReach = 5;
inline constexpr double tickLength = 2 * tickReach;
// Antialiasing may touch the pixels next to a tick.
inline constexpr double tickOverhang = 1;
// From the axis to a label's cell, before truncation to whole pixels.
inline constexpr double labelGap = 6;
// Ticks come at scales above this; below, their labels would crowd.
inline constexpr double crowdedScale = 20;

// Draws nothing unless a unit is wider than crowdedScale pixels.
void DrawTicks(QPainter& painter, const PlotFrame& frame);
