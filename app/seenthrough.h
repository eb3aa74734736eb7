// What of the window under the expression field the field's own paint leaves
// to show.
#pragma once

#include <QRect>
#include <QRegion>

class ExpressionField;

// The pixels of box, in the field's coordinates, where the field's panel,
// which it paints first, leaves some of what lies under it to show: its
// frame's rounded corners, in most styles. Everything the field paints later
// lies over the panel, so the rest of box is covered whatever the text.
QRegion SeenThrough(const ExpressionField& field, const QRect& box);
