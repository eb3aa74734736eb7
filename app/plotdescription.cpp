#include "app/plotdescription.h"

#include <algorithm>
#include <cmath>  // std::abs, std::round

#include <QRegion>
#include <QSize>

#include "expr/evaluate.h"
#include "graph/plotframe.h"

namespace {

// What the columns of the plot show.
struct Sampled {
    bool any = false;  // a value at some column, in view or not
    double low = 0;    // the least and the greatest value
    double high = 0;
    int gaps = 0;      // runs of columns without a value
};

Sampled Sample(const PlotFrame& frame, const char* text)
{
    Sampled s;
    if (!Parses(text))
        return s;
    bool inGap = false;
    for (int i = 0; i < frame.w; ++i) {
        const double y = Evaluate(text, frame.Abscissa(i));
        if (IsNull(y)) {
            s.gaps += !inGap;
            inGap = true;
            continue;
        }
        inGap = false;
        s.low = s.any ? std::min(s.low, y) : y;
        s.high = s.any ? std::max(s.high, y) : y;
        s.any = true;
    }
    return s;
}

// As a person reads a number off a plot: to a tenth below 10, to whole
// numbers below 100, to two figures above.
QString Spoken(double v)
{
    double step = 0.1;
    while (std::abs(v) >= 100 * step && step < 1e300)
        step *= 10;
    const double rounded = std::round(v / step) * step;
    const QString digits = QString::number(rounded == 0 ? 0.0 : rounded, 'f', step < 1 ? 1 : 0);
    return digits.endsWith(QLatin1String(".0")) ? digits.chopped(2) : digits;
}

QString Gaps(int gaps)
{
    if (gaps == 0)
        return QStringLiteral("without gaps");
    if (gaps == 1)
        return QStringLiteral("with a gap");
    return QStringLiteral("with %1 gaps").arg(gaps);
}

}  // namespace

QString PlotDescription(QSize canvas, int fieldHeight, const char* text)
{
    const PlotFrame frame = MakePlotFrame(canvas, fieldHeight, QRegion());
    if (frame.w < 1 || frame.s <= 0)
        return QStringLiteral("The window is too small to show a plot.");
    const double left = frame.Abscissa(0);
    const double right = frame.Abscissa(frame.w - 1);
    const double bottom = -frame.h * 0.5 / frame.s;
    const double top = frame.h * 0.5 / frame.s;
    const QString xs = QStringLiteral("x from %1 to %2").arg(Spoken(left), Spoken(right));
    const Sampled s = Sample(frame, text);
    if (!s.any)
        return QStringLiteral("No curve: the expression has no value for %1.").arg(xs);
    if (s.low > top || s.high < bottom)
        return QStringLiteral("No curve in view: for %1 the values lie %2 the plot.")
            .arg(xs, s.low > top ? QStringLiteral("above") : QStringLiteral("below"));
    const QString low = s.low < bottom ? QStringLiteral("below the plot") : Spoken(s.low);
    const QString high = s.high > top ? QStringLiteral("above the plot") : Spoken(s.high);
    return QStringLiteral("Curve for %1, y from %2 to %3, %4.").arg(xs, low, high, Gaps(s.gaps));
}
