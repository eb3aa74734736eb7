// The two navy axes crossing at the centre of the plot area.
#pragma once

#include "graph/plotframe.h"

class QPainter;

void DrawAxes(QPainter& painter, const PlotFrame& frame);
