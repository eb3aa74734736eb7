// The plot's values at every column and its description, kept for one text
// and one canvas.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

struct PlotFrame;

// While the text and the canvas stay the same, the values are read once: a
// paint and the description that a screen reader asks for during it
// evaluate each column once between them, and the description asked for
// again evaluates nothing (bench BM_ReaderEdit, BM_ReaderCatchUp). The text
// kept is the one given, shared with it as Qt's strings are, so a text that
// has not changed is known as such without a copy, and read as UTF-8 only
// to be evaluated again.
class PlotSampling {
public:
    // The values at every column of the plot of text in frame.
    const std::vector<double>& Values(const PlotFrame& frame, const QString& text);

    // PlotDescription of the same plot.
    const QString& Description(const PlotFrame& frame, const QString& text);

private:
    void Keep(const PlotFrame& frame, const QString& text);

    QRectF keptCanvas;
    QString keptText;
    bool kept = false;
    std::vector<double> values;
    QString description;  // empty until asked for
};
