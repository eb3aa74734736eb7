#include "graph/plotdescription.h"

#include <algorithm>
#include <cmath>  // std::abs, std::round
#include <cstddef>
#include <vector>

#include <QStringList>

#include "expr/evaluate.h"
#include "graph/plotframe.h"

namespace {

// Where the line from one column's vertex to the next crosses the whole
// plot: the curve leaves it at one edge and comes back at the other.
struct Jump {
    double x;     // halfway between the two columns
    bool upward;  // leaves at the bottom, comes back at the top
};

// What the columns of the plot show.
struct Sampled {
    bool any = false;  // a value at some column, in view or not
    double low = 0;    // the least and the greatest value
    double high = 0;
    int gaps = 0;      // runs of columns without a value
    std::vector<Jump> jumps;
};

// The plot shows y from -top to top.
Sampled Sample(const PlotFrame& frame, double top, const std::vector<double>& values)
{
    Sampled s;
    double prev = Null;
    for (int i = 0; i < frame.w; ++i) {
        const double y = values[static_cast<std::size_t>(i)];
        if (IsNull(y)) {
            s.gaps += i == 0 || !IsNull(prev);  // a gap starts here
            prev = y;
            continue;
        }
        if (!IsNull(prev) && std::min(prev, y) < -top && std::max(prev, y) > top)
            s.jumps.push_back({frame.Abscissa(i) - 0.5 / frame.s, prev < y});
        prev = y;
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

QString Places(std::size_t n)
{
    return n == 1 ? QStringLiteral("1 more place") : QStringLiteral("%1 more places").arg(n);
}

// "a", "a and b", "a, b and c".
QString Listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ")
        + items.back();
}

// The first run of places says it in full, the next ones in short.
QString Edges(bool upward, bool first)
{
    const QString from = upward ? QStringLiteral("bottom") : QStringLiteral("top");
    const QString to = upward ? QStringLiteral("top") : QStringLiteral("bottom");
    return (first ? QStringLiteral("it leaves the plot at the %1 and comes back at the %2")
                  : QStringLiteral("at the %1 and back at the %2"))
        .arg(from, to);
}

// "; near x = -1.6 and 1.6 it leaves the plot at the top and comes back at
// the bottom": the first three jumps, each run of one direction said once,
// then how many more there are, with the last run when they go its way.
QString Jumps(const std::vector<Jump>& jumps)
{
    const std::size_t shown = std::min<std::size_t>(jumps.size(), 3);
    const std::size_t more = jumps.size() - shown;
    const bool lastWay = jumps[shown - 1].upward;
    bool moreGoLastWay = true;
    for (std::size_t i = shown; i < jumps.size(); ++i)
        moreGoLastWay = moreGoLastWay && jumps[i].upward == lastWay;
    QString said;
    for (std::size_t run = 0; run < shown;) {
        const bool upward = jumps[run].upward;
        QStringList places;
        std::size_t i = run;
        for (; i < shown && jumps[i].upward == upward; ++i)
            places << Spoken(jumps[i].x);
        if (i == shown && more > 0 && moreGoLastWay)
            places << Places(more);
        said += QStringLiteral("; near x = %1 %2").arg(Listed(places), Edges(upward, run == 0));
        run = i;
    }
    if (more > 0 && !moreGoLastWay)
        said += QStringLiteral("; and so at %1").arg(Places(more));
    return said;
}

}  // namespace

QString PlotDescription(const PlotFrame& frame, const std::vector<double>& values)
{
    if (frame.w < 1 || frame.s <= 0)
        return QStringLiteral("The window is too small to show a plot.");
    const double top = frame.h * 0.5 / frame.s;
    const QString xs = QStringLiteral("x from %1 to %2")
                           .arg(Spoken(frame.Abscissa(0)), Spoken(frame.Abscissa(frame.w - 1)));
    const Sampled s = Sample(frame, top, values);
    if (!s.any)
        return QStringLiteral("No curve: the expression has no value for %1.").arg(xs);
    if (s.low > top || s.high < -top)
        return QStringLiteral("No curve in view: for %1 the values lie %2 the plot.")
            .arg(xs, s.low > top ? QStringLiteral("above") : QStringLiteral("below"));
    // Across a jump the curve reaches past both edges, so its range says nothing more.
    if (!s.jumps.empty())
        return QStringLiteral("Curve for %1, %2%3.").arg(xs, Gaps(s.gaps), Jumps(s.jumps));
    const QString low = s.low < -top ? QStringLiteral("below the plot") : Spoken(s.low);
    const QString high = s.high > top ? QStringLiteral("above the plot") : Spoken(s.high);
    return QStringLiteral("Curve for %1, y from %2 to %3, %4.").arg(xs, low, high, Gaps(s.gaps));
}
