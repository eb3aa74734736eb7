// The program's one window: the expression field across the top, the plot
// of its text below.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "graph/plotsampling.h"

class WindowDescription;

class Plotwin : public QWidget {
public:
    Plotwin();

    // The expression in x as typed; every change of its text repaints the
    // whole window.
    QLineEdit expression;

    // The field's height inside its frame: where the plot begins.
    int FieldContentHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The field's outer height, frame included.
    int FieldStandardHeight() const;

    // What a screen reader is told of the plot, made from the values the
    // paint draws while one listens.
    PlotSampling sampling;
    WindowDescription* description;  // a child of the window
};
