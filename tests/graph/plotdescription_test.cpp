// The sentence a screen reader hears about the plot, on canvases whose
// ranges are easy to check by hand.
#include <gtest/gtest.h>

#include <QSize>

#include "graph/plotframe.h"
#include "graph/plotsampling.h"

namespace {

struct Case {
    const char* text;
    QSize canvas;
    const char* want;
};

// 641x500 under a 23-pixel field: 639 columns, 475 rows, 52 pixels a unit,
// so x runs from -6.14 to 6.13 and the plot shows y from -4.57 to 4.57.
// 1001x500: the same rows and unit, 999 columns, x from -9.61 to 9.59.
// 3000x40 under 23: 17 rows, one pixel a unit, x from -1499.5 to 1498.5.
const QSize ordinary(641, 500);
const QSize wide(1001, 500);
const QSize strip(3000, 40);
// 323x500: 321 columns, the same unit, x from -3.09 to 3.07.
const QSize narrow(323, 500);
// 32x115: 31 columns, 91 rows, 10 pixels a unit: x from -1.55 to 1.45 (a
// hair below, in binary), the right end no mirror of the left.
const QSize small(32, 115);

const Case cases[] = {
    {"sin x", ordinary, "Curve for x from -6.1 to 6.1, y from -1 to 1, without gaps."},
    {"x^2/4 - 2", ordinary, "Curve for x from -6.1 to 6.1, y from -2 to above the plot, without gaps."},
    {"sin(", ordinary, "No curve: the expression has no value for x from -6.1 to 6.1."},
    {"", ordinary, "No curve: the expression has no value for x from -6.1 to 6.1."},
    {"sqrt(-1)", ordinary, "No curve: the expression has no value for x from -6.1 to 6.1."},
    {"ln x", ordinary, "Curve for x from -6.1 to 6.1, y from below the plot to 1.8, with a gap."},
    {"sqrt(1 - x^2)", ordinary, "Curve for x from -6.1 to 6.1, y from 0.1 to 1, with 2 gaps."},
    {"1/x", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = 0 it leaves the plot at the bottom and comes back at the top."},
    {"tan x", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = -4.7, -1.6, 1.6 and 1 more place it leaves the plot at the top and comes back at the bottom."},
    // Steep, but no line across: one leaves at the top and comes back at the
    // top, the other leaves and does not come back.
    {"1/(x-1)^2", ordinary,
     "Curve for x from -6.1 to 6.1, y from 0 to above the plot, without gaps."},
    {"x^3", ordinary,
     "Curve for x from -6.1 to 6.1, y from below the plot to above the plot, without gaps."},
    {"1/sin x", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = -3.1 it leaves the plot at the top and comes back at the bottom; near x = 0 at the bottom and back at the top; near x = 3.1 at the top and back at the bottom."},
    {"1/sin(2*x)", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = -4.7 it leaves the plot at the top and comes back at the bottom; near x = -3.1 at the bottom and back at the top; near x = -1.6 at the top and back at the bottom; and so at 4 more places."},
    // Past the first three, all of one way, one of the rest goes the other.
    {"tan x + 1/(x-6)", wide,
     "Curve for x from -9.6 to 9.6, without gaps; near x = -7.8, -4.7 and -1.6 it leaves the plot at the top and comes back at the bottom; and so at 4 more places."},
    {"sqrt(x+3)/x", ordinary,
     "Curve for x from -6.1 to 6.1, with a gap; near x = 0 it leaves the plot at the bottom and comes back at the top."},
    {"5", ordinary, "No curve in view: for x from -6.1 to 6.1 the values lie above the plot."},
    {"-5", ordinary, "No curve in view: for x from -6.1 to 6.1 the values lie below the plot."},
    {"x/1000", strip, "Curve for x from -1500 to 1500, y from -1.5 to 1.5, without gaps."},
    {"x/100 - 10", strip, "Curve for x from -1500 to 1500, y from below the plot to 5, without gaps."},
    // Between the columns at 2.5 and 3.5: half a column is more than the
    // tenth the place is spoken to.
    {"100/(x-3.2)", strip,
     "Curve for x from -1500 to 1500, without gaps; near x = 3 it leaves the plot at the bottom and comes back at the top."},
    // Two places, run together as a reader hears them.
    {"tan x", narrow,
     "Curve for x from -3.1 to 3.1, without gaps; near x = -1.6 and 1.6 it leaves the plot at the top and comes back at the bottom."},
    {"x/10", small, "Curve for x from -1.6 to 1.4, y from -0.2 to 0.1, without gaps."},
    // The first spoken place goes one way, the next two and the two unspoken
    // ones the other: the count closes the last run only.
    {"-1/(x+5.5) - tan x", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = -5.5 it leaves the plot at the top and comes back at the bottom; near x = -4.7, -1.6 and 2 more places at the bottom and back at the top."},
    // One of the unspoken goes the way of the first spoken, not of the last.
    {"-1/(x+5.5) - tan x - 1/(x-5.5)", ordinary,
     "Curve for x from -6.1 to 6.1, without gaps; near x = -5.5 it leaves the plot at the top and comes back at the bottom; near x = -4.7 and -1.6 at the bottom and back at the top; and so at 3 more places."},
    {"sin x", QSize(80, 20), "The window is too small to show a plot."},
    {"sin x", QSize(1, 400), "The window is too small to show a plot."},
};

TEST(PlotDescription, Sentences)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlotSampling().Description(MakePlotFrame(c.canvas, 23), c.text).toStdString(), c.want);
    }
}

// The field's height alone changes, as it does with a new font: what was kept
// for the old plot is read again for the new one, as a fresh reading has it.
TEST(PlotDescription, RenewedForAnotherFieldHeight)
{
    PlotSampling kept;
    for (const int fieldHeight : {23, 123, 23}) {
        SCOPED_TRACE(fieldHeight);
        const PlotFrame frame = MakePlotFrame(ordinary, fieldHeight);
        PlotSampling fresh;
        EXPECT_EQ(kept.Values(frame, "x/2").size(), fresh.Values(frame, "x/2").size());
        EXPECT_EQ(kept.Description(frame, "x/2").toStdString(),
                  fresh.Description(frame, "x/2").toStdString());
        EXPECT_TRUE(kept.Values(frame, "x/2") == fresh.Values(frame, "x/2"));
    }
}

}  // namespace
