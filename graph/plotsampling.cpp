/*
 * Caches one plot's column values and description; both accessors call Keep first, which evaluates
 * again only for a new canvas or text.
 */
#include "graph/plotsampling.h"

#include <algorithm>  // std::max

#include <QByteArray>

#include "graph/plotdescription.h"
#include "graph/plotframe.h"
#include "graph/samples.h"

const std::vector<double>& PlotSampling::Values(const PlotFrame& frame, const QString& text)
{
    Keep(frame, text);
    return values;
}

const QString& PlotSampling::Description(const PlotFrame& frame, const QString& text)
{
    Keep(frame, text);
    // PlotDescription never returns an empty string, so empty means not built yet.
    if (description.isEmpty())
        description = PlotDescription(frame, values);
    return description;
}

// The frame follows from its canvas, whose rectangle holds its size and the
// field's height above the plot.
void PlotSampling::Keep(const PlotFrame& frame, const QString& text)
{
    if (kept && frame.canvas == keptCanvas && keptText == text)
        return;
    const QByteArray utf8 = text.toUtf8();
    // samples points into utf8, which must outlive it.
    const Samples samples(frame, utf8.constData());
    // w is -1 for a canvas under 2 pixels wide, which the cast would turn into a huge size.
    values.resize(static_cast<std::size_t>(std::max(frame.w, 0)));
    for (int i = 0; i < frame.w; ++i)
        values[static_cast<std::size_t>(i)] = samples.At(i);
    keptCanvas = frame.canvas;
    keptText = text;
    kept = true;
    description.clear();
}
