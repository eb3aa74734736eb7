// What a paint draws, caught as elements that can be drawn again later on
// any painter: the floor under a paint's cost.
#pragma once

#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSize>
#include <QTransform>

class QPainter;

// One call of a paint, with the painter's state at that moment.
struct Element {
    enum class Kind { rect, path, polyline } kind;
    QTransform transform;
    QPainter::RenderHints hints;
    QBrush brush;
    QPen pen;
    QRectF rect;
    QPainterPath path;
    QPolygonF polyline;
};

// A device of the given size whose painter keeps every rectangle, path and
// polyline drawn on it, and draws nothing.
class Recorder : public QPaintDevice, private QPaintEngine {
public:
    explicit Recorder(QSize canvas);

    const std::vector<Element>& Elements() const { return elements; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }

    Element Current(Element::Kind kind) const;

    QSize size;
    QTransform transform;
    QPainter::RenderHints hints;
    QBrush brush;
    QPen pen;
    std::vector<Element> elements;
};

// Draws the elements in order, each with its painter state.
void Replay(QPainter& painter, const std::vector<Element>& elements);
