// The program's one window: the expression field across the top, the plot
// of its text below.
#pragma once

#include <QWidget>

#include "app/expressionfield.h"
#include "graph/plotsampling.h"

class WindowDescription;
struct PlotFrame;

class Plotwin : public QWidget {
public:
    Plotwin();

    // The expression in x as typed; every change of its text repaints the
    // whole window.
    ExpressionField expression;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a paint of dirty draws in, and what the description tells of:
    // the window's size, with the plot beginning at the field's content
    // height.
    PlotFrame Frame(const QRegion& dirty) const;

    // What a screen reader is told of the plot, made from the values the
    // paint draws while one listens.
    PlotSampling sampling;
    WindowDescription* description;  // a child of the window
};
