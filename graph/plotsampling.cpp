#include "graph/plotsampling.h"

#include <algorithm>  // std::max

#include <QRegion>

#include "graph/plotdescription.h"
#include "graph/plotframe.h"
#include "graph/samples.h"

const std::vector<double>& PlotSampling::Values(QSize canvas, int fieldHeight, const char* text)
{
    Keep(canvas, fieldHeight, text);
    return values;
}

const QString& PlotSampling::Description(QSize canvas, int fieldHeight, const char* text)
{
    Keep(canvas, fieldHeight, text);
    if (description.isEmpty())
        description = PlotDescription(MakePlotFrame(canvas, fieldHeight, QRegion()), values);
    return description;
}

void PlotSampling::Keep(QSize canvas, int fieldHeight, const char* text)
{
    if (kept && canvas == keptCanvas && fieldHeight == keptFieldHeight && keptText == text)
        return;
    const PlotFrame frame = MakePlotFrame(canvas, fieldHeight, QRegion());
    const Samples samples(frame, text);
    values.resize(static_cast<std::size_t>(std::max(frame.w, 0)));
    for (int i = 0; i < frame.w; ++i)
        values[static_cast<std::size_t>(i)] = samples.At(i);
    keptCanvas = canvas;
    keptFieldHeight = fieldHeight;
    keptText = text;
    kept = true;
    description.clear();
}
