// Polylines drawn as filled outlines, for painters on which a pixel of the
// layout spans more than one pixel of the device.
#pragma once

#include <vector>

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include "graph/miterpen.h"

class QPainter;

// Draws what pen would stroke along polylines, with the pen's width, flat
// ends and mitred joins, and the ink of Qt's own stroke. Every pixel depends
// only on the vertices near it.
class StrokeOutline {
public:
    // The painter's pen and brush are the outline's until it is done.
    StrokeOutline(QPainter& painter, const MiterPen& pen);

    // One unbroken polyline, no two points after each other equal.
    void Add(const QPointF* points, int count);

    // Draws what Add left for last: the long segments of every polyline.
    void Finish();

    // A segment longer than this, in pixels of the layout, is drawn on its
    // own, by Qt's line drawer, which lays a steep segment's rows for less
    // than a piece's rasteriser does; tall pieces cost the most, since that
    // rasteriser walks each tall edge again for every band of rows it renders
    // (bench BM_Ratio, tan_x_squared).
    static constexpr double longSegment = 4;

private:
    struct Segment;
    struct Bend;

    Segment Make(QPointF from, QPointF to) const;
    void Start(const Segment& b);
    Bend BendOf(const Segment& a, const Segment& b);
    void Join(const Segment& a, const Segment& b);
    void JoinInPiece(const Segment& a, const Segment& b, const Bend& bend);
    void EndPiece(const Segment& a, const Segment& b, const Bend& bend);
    void StartPiece(const Segment& a, const Segment& b, const Bend& bend);
    void AddWedge(const Segment& a, const Segment& b, const Bend& bend);
    void End(const Segment& a);
    void AddLine(const Segment& a, bool joinedAtEnd);
    double MiterLength(const Segment& a, const Segment& b) const;
    void AddTip(std::vector<QPointF>& outer, const Segment& a, const Segment& b, double t,
                QPointF outerA, QPointF outerB) const;
    void FillPiece();
    void FillWedges();

    QPainter& painter;
    QPen pen;
    double halfWidth;
    double miterReach;
    double smallestWedge;  // in pixels of the layout squared
    double seamOverlap;    // half a device pixel, in pixels of the layout
    // The piece being built, its two sides in the polyline's direction.
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    std::vector<QPointF> outline;
    // The wedges between two long segments, in the group of wedgeGroup.
    QPainterPath wedges;
    int wedgeGroup = 0;
    std::vector<QLineF> lines;
};
