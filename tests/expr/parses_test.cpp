// Whether a text parses is a property of the text alone: where Parses says
// no, Evaluate is Null at every x. Where it says yes, a pole, a domain or the
// range can still leave some columns without a value, or all of them.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "expr/evaluate.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double abscissas[] = {-1e300, -2.5, -0.0, 0.0, 1.0, 1e100, inf};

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
    struct Case {
        std::string text;
        double withValue;
        double without;
    };
    const Case cases[] = {
        {"x", 1, inf},
        {"1/x", 1, 0},
        {"sqrt(x)", 1, -1},
        {"ln x", 1, 0},
        {"1e300*x*x", 1e-100, 1},
        {"asin x", 0.5, 2},
        {"x)", 1, inf},
        {"x/**/ /**/+1", 1, inf},
        {std::string(999, '(') + "x" + std::string(999, ')'), 1, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_TRUE(Parses(c.text.c_str()));
        EXPECT_FALSE(IsNull(Evaluate(c.text.c_str(), c.withValue)));
        EXPECT_TRUE(IsNull(Evaluate(c.text.c_str(), c.without)));
    }
}

TEST(Parses, TextsWithoutAValueAtAnyX)
{
    for (const char* text : {"0/0", "sqrt(-1)", "1e300*1e300", "ln(-1)"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Parses(text));
        for (const double x : abscissas)
            EXPECT_EQ(Evaluate(text, x), Null);
    }
}

}  // namespace
