/*
 * Captures what a QPainter draws as a list of elements and draws that list again on another
 * painter. The recorder is both the paint device and its engine: QPainter reports state changes
 * first, which are kept, and each later shape is stored with a copy of that state, so an element
 * can be replayed without the ones before it.
 */
#include "recorder.h"

#include <QPainter>

Recorder::Recorder(QSize canvas) : QPaintEngine(AllFeatures), size(canvas) {}

QPaintEngine* Recorder::paintEngine() const
{
    return const_cast<Recorder*>(this);
}

int Recorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmWidthMM:
        // Millimetres at 96 dots per inch: 960 pixels are 10 inches, or 254 mm, so 1920 give 508.
        // Multiplying first keeps the integer division from losing more than the last fraction.
        return size.width() * 254 / 960;
    case PdmHeightMM:
        return size.height() * 254 / 960;
    default:
        return 96;  // the dots per inch, and as many colours as asked
    }
}

// Only the flagged parts are valid to take; the rest keep their values from earlier calls.
void Recorder::updateState(const QPaintEngineState& changed)
{
    if (changed.state() & DirtyTransform)
        transform = changed.transform();
    if (changed.state() & DirtyHints)
        hints = changed.renderHints();
    if (changed.state() & DirtyBrush)
        brush = changed.brush();
    if (changed.state() & DirtyPen)
        pen = changed.pen();
}

Element Recorder::Current(Element::Kind kind) const
{
    Element e{kind, transform, hints, brush, pen, {}, {}, {}};
    return e;
}

void Recorder::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        elements.push_back(Current(Element::Kind::rect));
        elements.back().rect = rects[i];
    }
}

void Recorder::drawPath(const QPainterPath& path)
{
    elements.push_back(Current(Element::Kind::path));
    elements.back().path = path;
}

void Recorder::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (mode != PolylineMode)
        return;
    elements.push_back(Current(Element::Kind::polyline));
    // Copies the points, since the engine is only lent the array for the call.
    elements.back().polyline = QPolygonF(QList<QPointF>(points, points + count));
}

void Replay(QPainter& painter, const std::vector<Element>& elements)
{
    for (const Element& e : elements) {
        painter.setRenderHints(e.hints, true);
        // setRenderHints leaves unnamed hints alone, so those the previous element turned on must
        // be cleared.
        painter.setRenderHints(~e.hints, false);
        // Replaces the painter's transform, not adding to it.
        painter.setTransform(e.transform);
        switch (e.kind) {
        case Element::Kind::rect:
            painter.fillRect(e.rect, e.brush);
            break;
        case Element::Kind::path:
            painter.fillPath(e.path, e.brush);
            break;
        case Element::Kind::polyline:
            painter.setPen(e.pen);
            painter.drawPolyline(e.polyline);
            break;
        }
    }
}
