// Whether a text parses is a property of the text alone: where Parses says
// no, Evaluate is Null at every x, and where it says yes, a value-dependent
// failure (a pole, a domain, the range) still leaves other columns a value.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "expr/evaluate.h"

namespace {

const double abscissas[] = {-1e300, -2.5, -0.0, 0.0, 1.0, 1e100,
                            std::numeric_limits<double>::infinity()};

TEST(Parses, TextsWithoutAnyValue)
{
    const std::string texts[] = {"",          "   ",      "// x",    "sin x + cos(2*", "sinx + 1",
                                 "x+",        "(x",       "+x",      "2e",              "1e309",
                                 "Sin x",     "$",        "sin",     "x/**//**/+1",
                                 std::string(1001, '(') + "x" + std::string(1001, ')')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(Parses(text.c_str()));
        for (const double x : abscissas)
            EXPECT_EQ(Evaluate(text.c_str(), x), Null);
    }
}

TEST(Parses, TextsWhoseValueDependsOnX)
{
    const std::string texts[] = {"x",     "1/x",  "sqrt(x)", "ln x",     "1e300*x*x", "asin x",
                                 "2x",    "x)",   "0/0",     "sqrt(-1)", "x/**/ /**/+1",
                                 std::string(999, '(') + "x" + std::string(999, ')')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_TRUE(Parses(text.c_str()));
    }
}

}  // namespace
