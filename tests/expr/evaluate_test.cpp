// Grammar, binding, names and the mapping of every failure to Null.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>  // std::strcspn
#include <limits>
#include <string>

#include "errorof.h"
#include "expr/evaluate.h"
#include "expr/expressionevaluator.h"
#include "expr/nametable.h"
#include "repeat.h"

namespace {

using Reader = ExpressionEvaluator::Reader;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The text is a std::string rather than a const char* so that a row can hold what Repeat builds,
// as in LevelsComeBackWhenAFactorEnds.
struct Case {
    std::string text;
    double x;
    double want;
};

void ExpectAll(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->text + " at x = " + std::to_string(c->x));
        // EXPECT_EQ compares doubles exactly, with no tolerance, so a wanted value has to be
        // computed by the same double operations: 0.1 * 3, not 0.3. It also relies on Null being
        // equal to itself, which a NaN is not.
        EXPECT_EQ(Evaluate(c->text.c_str(), c->x), c->want);
    }
}

// N is deduced from the array, so a row can be added to a table without a count to keep in step.
template <std::size_t N>
void ExpectAll(const Case (&cases)[N])
{
    ExpectAll(cases, cases + N);
}

// Calls Sum directly, without Evaluate's mapping of failures to Null, so that the message can be
// seen. Text left over after the Sum is no error here either: "2x" gives "".
std::string SumError(const std::string& text)
{
    return ErrorOf<ExpressionEvaluator>(text, [](ExpressionEvaluator& e) { e.Sum(); });
}

TEST(Evaluate, GrammarAndBinding)
{
    // The rows that differ from common notation pin the binding. Powers group from the left, so
    // 2^3^2 is 8^2 = 64, not 512. A minus or a function name binds tighter than ^, so -2^2 is
    // (-2)^2 = 4, sin x^2 is (sin x)^2, and sqrt x^2 at -3 fails at the root before anything is
    // squared.
    const Case cases[] = {
        {"x", 1.5, 1.5},
        {"1+2*3", 0, 7},
        {"(1+2)*3", 0, 9},
        {"2^3^2", 0, 64},
        {"8/2/2", 0, 2},
        {"8-2-2", 0, 4},
        {"2*3^2", 0, 18},
        {"-2^2", 0, 4},
        {"-x^2", 3, 9},
        {"2^-1", 0, 0.5},
        {"--x", 3, 3},
        {"- x", 3, -3},
        {"1--1", 0, 2},
        {"+2", 0, 2},
        {"2*+3", 0, 6},
        {"((x))", 7, 7},
        {"x/2", 3, 1.5},
        {"sin x^2", 2, std::sin(2.0) * std::sin(2.0)},
        {"sin -x", 2, std::sin(-2.0)},
        {"sin cos x", 2, std::sin(std::cos(2.0))},
        {"abs -x", 2, 2},
        {"sqrt x^2", -3, Null},
        {"sqrt(x^2)", -3, 3},
        {"2 * /* times */ 3", 0, 6},
        {"2*/*c*/3", 0, 6},
        {"1 +\n 2 // the rest\n", 0, 3},
        {"1e300/1e299", 0, 1.0e300 / 1.0e299},
        {"0.1*3", 0, 0.1 * 3},
        {"2^0.5", 0, std::pow(2.0, 0.5)},
    };
    ExpectAll(cases);
}

TEST(Evaluate, FunctionArgumentsNeedNoParentheses)
{
    const double want = std::sin(0.7);
    for (const char* text : {"sin x", "sin(x)", "sin (x)", "sin     x", "sin\t/**/x"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Evaluate(text, 0.7), want);
    }
}

// Names within the grammar; each name's own value is in names_test.
TEST(Evaluate, Names)
{
    const double x = 0.3;
    // Both log and ln are the natural logarithm. In "2 e" the blank ends the number and e is left
    // over, while "2e" in FailuresAreNull is a number whose exponent has no digits.
    const Case cases[] = {
        {"abs -x", x, x},
        {"log 100", x, std::log(100.0)},
        {"ln x", x, Evaluate("log x", x)},
        {"2*e", x, 2 * 2.718281828459045},
        {"2 e", x, 2},
        {"x*pi", x, x * 3.141592653589793},
    };
    ExpectAll(cases);
}

// Identifiers that are not names: other capitals, names run together or
// longer than the table's, and any other name. One that the table has come
// to hold is no case here.
TEST(Evaluate, UnknownNames)
{
    // At x = 1 a reader that took just the x of "x2" or "xx" would answer 1, and one that found
    // sqrt inside "aasqrt 4" would answer 2, so Null shows that the whole identifier was looked
    // up.
    for (const char* text : {"Sin x", "PI", "E", "X", "sinx", "x2", "$", "_", "y", "xx", "lg x",
                             "log10 x", "exp x", "sin2", "xsqrt 4", "aasqrt 4", "bbbsqrt 4",
                             "xxxxx", "aaaasqrt 4", "sqrtsqrt 4"}) {
        // Cuts the text at its first blank, leaving the identifier: "lg x" gives "lg". A text
        // without a blank is kept whole.
        const std::string name(text, std::strcspn(text, " "));
        if (nametable::Find<Reader>(PackName(name.c_str()).id) != nullptr)
            continue;
        SCOPED_TRACE(text);
        EXPECT_EQ(Evaluate(text, 1), Null);
    }
}

// Text after the first complete Sum is ignored.
TEST(Evaluate, LeftoverText)
{
    // With x = 5 an implied product would show: "2x" would be 10 instead of 2, and "sin 2x" would
    // be sin 10.
    const Case cases[] = {
        {"2x", 5, 2},
        {"x y", 5, 5},
        {"x)", 5, 5},
        {"x 5", 5, 5},
        {"sin 2x", 5, std::sin(2.0)},
        {"x//2", 5, 5},
        {"1 .5", 0, 1},
        {"2 e", 0, 2},
        {"x/*a*/ /*b*/", 5, 5},
        {"1,5", 0, 1},
        {"0x1F", 0, 0},
        {"3 \xc3\xa9", 0, 3},
    };
    ExpectAll(cases);
}

TEST(Evaluate, FailuresAreNull)
{
    // A plus sign belongs to a number, so "+x" fails although "+2" is read; a minus may stand
    // before any factor. Overflow, as in 1e300*1e300, and results that are not real numbers end in
    // Null just as syntax errors do.
    const Case cases[] = {
        {"", 1, Null},
        {" \t\n ", 1, Null},
        {"// only", 1, Null},
        {"(x", 1, Null},
        {"sin", 1, Null},
        {"x+", 1, Null},
        {"x*", 1, Null},
        {"x^", 1, Null},
        {")", 1, Null},
        {"+x", 1, Null},
        {"2e", 1, Null},
        {"x/*a*//*b*/", 1, Null},
        {"1/0", 1, Null},
        {"-1/0", 1, Null},
        {"0/0", 1, Null},
        {"1/x", 0, Null},
        {"sqrt(-1)", 1, Null},
        {"ln 0", 1, Null},
        {"asin 2", 1, Null},
        {"(-8)^(1/3)", 1, Null},
        {"1e300*1e300", 1, Null},
        {"1e309", 1, Null},
        {"\xe2\x88\x9a" "x", 1, Null},
    };
    ExpectAll(cases);
}

// [-1e200, 1e200): the bounds are exact, and only the final value is checked.
TEST(Evaluate, Range)
{
    // Operands may pass the bound if the result comes back inside: 9e200 / 10 is 9e199 and is
    // kept, while 1e150 squared is finite but too large. The nextafter rows test the doubles right
    // next to the bounds.
    const Case cases[] = {
        {"x", -1e200, -1e200},
        {"x", 1e200, Null},
        {"x", std::nextafter(1e200, 0.0), std::nextafter(1e200, 0.0)},
        {"x", std::nextafter(-1e200, -inf), Null},
        {"-x", 1e200, -1e200},
        {"x", inf, Null},
        {"x", -inf, Null},
        {"x", nan, Null},
        {"x", Null, Null},
        {"x/10", 9e200, 9e200 / 10},
        {"x*x", 1e150, Null},
        {"x/10", 1e201 * 1.0000001, Null},
    };
    ExpectAll(cases);
}

TEST(Evaluate, NegativeZeroPassesThrough)
{
    // signbit is needed because -0.0 == 0.0, so ExpectAll could not tell the two apart.
    EXPECT_TRUE(std::signbit(Evaluate("x", -0.0)));
    EXPECT_TRUE(std::signbit(Evaluate("-0", 1)));
}

TEST(Evaluate, NoStatePassesBetweenCalls)
{
    const char* text = "sin x + cos(2*x)/2";
    double alone[50];
    for (int i = 0; i < 50; ++i)
        alone[i] = Evaluate(text, i * 0.25 - 6);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 50; ++i) {
            // A failing call goes before each good one, since an error leaves the reader in the
            // middle of its work; anything it left behind would change the value compared next.
            EXPECT_EQ(Evaluate("Sin x", i), Null);
            EXPECT_EQ(Evaluate(text, i * 0.25 - 6), alone[i]);
        }
}

// The evaluator's own error: after the name and the blanks that follow it.
TEST(Evaluate, ErrorTexts)
{
    // Positions are (line,column), both counted from 1, and name the place where reading stopped:
    // after the two characters of "(1" that is column 3. A tab moves from column 1 to column 5.
    EXPECT_EQ(SumError("(1"), "(1,3): missing ')'");
    EXPECT_EQ(SumError("\t*"), "(1,5): missing number");
    EXPECT_EQ(SumError("Sin  x"), "(1,6): Unrecongnized identifier");
    EXPECT_EQ(SumError("1 +\nsinx"), "(2,5): Unrecongnized identifier");
    EXPECT_EQ(SumError("x^"), "(1,3): missing number");
    EXPECT_EQ(SumError("sin(x"), "(1,6): missing ')'");
    EXPECT_EQ(SumError("2x"), "");
    // The thousandth parenthesis is still consumed; the error comes where the next Factor would
    // start, at column 1001.
    EXPECT_EQ(SumError(std::string(1000, '(') + "x"), "(1,1001): nesting is too deep");
    EXPECT_EQ(SumError(std::string(1000, '-') + "x"), "(1,1001): nesting is too deep");
}

// Nesting is bounded; past the bound the answer is Null, never a crash.
TEST(Evaluate, DeepNesting)
{
    // Apart from the first, the texts with parentheses leave them open and would be Null at any
    // depth. What they test is that reading stops at the bound before the recursion exhausts the
    // stack.
    constexpr int deep = 1000000;
    EXPECT_EQ(Evaluate((Repeat("(", deep) + "x" + Repeat(")", deep)).c_str(), 1), Null);
    EXPECT_EQ(Evaluate((Repeat("-", deep) + "x").c_str(), 1), Null);
    EXPECT_EQ(Evaluate((Repeat("sin ", deep) + "x").c_str(), 1), Null);
    EXPECT_EQ(Evaluate((Repeat("abs(", deep) + "x").c_str(), 1), Null);
    EXPECT_EQ(Evaluate((Repeat("2^(", deep) + "x").c_str(), 1), Null);
}

// The bound counts every Factor, the innermost one too.
TEST(Evaluate, NestingBound)
{
    // 999 wrappings and the x inside make 1000 Factors, the most that is accepted; 1000 wrappings
    // make 1001. The two depths give the minus signs both parities, and sin 0 stays exactly 0
    // however often it is applied.
    for (int depth : {998, 999}) {
        const std::string parentheses = Repeat("(", depth) + "x" + Repeat(")", depth);
        EXPECT_EQ(Evaluate(parentheses.c_str(), 3), 3) << depth;
        EXPECT_EQ(Evaluate((Repeat("-", depth) + "x").c_str(), 3), depth % 2 ? -3 : 3) << depth;
        EXPECT_EQ(Evaluate((Repeat("sin ", depth) + "0").c_str(), 3), 0) << depth;
    }
    EXPECT_EQ(Evaluate((Repeat("(", 1000) + "x" + Repeat(")", 1000)).c_str(), 3), Null);
    EXPECT_EQ(Evaluate((Repeat("-", 1000) + "x").c_str(), 3), Null);
    EXPECT_EQ(Evaluate((Repeat("sin ", 1000) + "0").c_str(), 3), Null);
}

// Every function name is a level, read alone or with its parenthesis, which
// is a level of its own.
TEST(Evaluate, NestingBoundOfEveryFunction)
{
    // Walks the table itself, so a function added to it is tested without a change here.
    for (const nametable::Name<Reader>& entry : nametable::names<Reader>) {
        const std::string name = entry.text;
        if (Parses(name.c_str()))
            continue;  // a constant: it reads no argument
        SCOPED_TRACE(name);
        // Parses is asked instead of Evaluate because a value would mislead: repeated logarithms
        // soon leave their domain and give Null at a depth that is allowed.
        EXPECT_TRUE(Parses((Repeat(name + " ", 999) + "x").c_str()));
        EXPECT_FALSE(Parses((Repeat(name + " ", 1000) + "x").c_str()));
        // A name with its parenthesis costs two levels: 499 * 2 + 1 = 999 fits, 500 * 2 + 1 = 1001
        // does not.
        EXPECT_TRUE(Parses((Repeat(name + "(", 499) + "x" + Repeat(")", 499)).c_str()));
        EXPECT_FALSE(Parses((Repeat(name + "(", 500) + "x" + Repeat(")", 500)).c_str()));
    }
}

// A Factor gives back its levels when it ends: a thousand of them side by
// side are as far from the bound as one.
TEST(Evaluate, LevelsComeBackWhenAFactorEnds)
{
    // If levels were kept, "(x)+" at two a term would reach the bound after about 500 terms. The
    // sums are of whole numbers, so they are exact.
    const Case cases[] = {
        {Repeat("sin x+", 1000) + "0", 0, 0},
        {Repeat("(x)+", 1000) + "0", 1, 1000},
        {Repeat("-x+", 1000) + "0", 1, -1000},
        {Repeat("abs(x)+", 1000) + "0", -1, 1000},
        {Repeat("x^-x*", 1000) + "1", 1, 1},
        {Repeat("abs -(x)+", 1000) + "0", 2, 2000},
    };
    ExpectAll(cases);
}

TEST(Evaluate, NestingThatPeopleWrite)
{
    constexpr int depth = 200;
    EXPECT_EQ(Evaluate((Repeat("(", depth) + "x" + Repeat(")", depth)).c_str(), 3), 3);
    // 200 pairs are 400 minus signs, an even number, so x keeps its sign.
    EXPECT_EQ(Evaluate((Repeat("--", depth) + "x").c_str(), 3), 3);
    EXPECT_EQ(Evaluate((Repeat("abs ", depth) + "-x").c_str(), 3), 3);
    EXPECT_EQ(Evaluate((Repeat("-(", depth) + "x" + Repeat(")", depth)).c_str(), 3), 3);
}

// A megabyte of text, in every shape that a single loop reads.
TEST(Evaluate, LongTexts)
{
    constexpr int mega = 1 << 20;
    EXPECT_EQ(Evaluate((Repeat("x+", mega / 2) + "0").c_str(), 1), mega / 2);
    EXPECT_EQ(Evaluate(("x" + Repeat("*1", mega / 2)).c_str(), 3), 3);
    EXPECT_EQ(Evaluate((Repeat(" ", mega) + "x").c_str(), 2), 2);
    EXPECT_EQ(Evaluate(("/*" + Repeat("\n", mega) + "*/x").c_str(), 2), 2);
    // Parentheses inside a comment open no level, so a million of them do not reach the nesting
    // bound.
    EXPECT_EQ(Evaluate(("x//" + Repeat("(", mega)).c_str(), 2), 2);
    EXPECT_EQ(Evaluate(Repeat("a", mega).c_str(), 2), Null);
    // Too many digits overflow and give Null, whereas the tiny fraction on the next line
    // underflows to 0, which is a valid answer.
    EXPECT_EQ(Evaluate(Repeat("1", mega).c_str(), 2), Null);
    EXPECT_EQ(Evaluate(("0." + Repeat("0", mega) + "1").c_str(), 2), 0);
    EXPECT_EQ(Evaluate((Repeat("\t", mega) + "*").c_str(), 2), Null);
}

}  // namespace
