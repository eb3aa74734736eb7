// The plot's values at every column and its description, kept for one text
// and one canvas.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

// While the text and the canvas stay the same, the values are read once: a
// paint and the description that a screen reader asks for during it
// evaluate each column once between them, and the description asked for
// again evaluates nothing (bench BM_ReaderEdit, BM_ReaderCatchUp).
class PlotSampling {
public:
    // The values at every column of the plot of text (NUL-terminated UTF-8)
    // on a canvas whose plot area begins fieldHeight pixels from the top.
    const std::vector<double>& Values(QSize canvas, int fieldHeight, const char* text);

    // PlotDescription of the same plot.
    const QString& Description(QSize canvas, int fieldHeight, const char* text);

private:
    void Keep(QSize canvas, int fieldHeight, const char* text);

    QSize keptCanvas;
    int keptFieldHeight = 0;
    QByteArray keptText;
    bool kept = false;
    std::vector<double> values;
    QString description;  // empty until asked for
};
