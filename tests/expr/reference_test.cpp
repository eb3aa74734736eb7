// The reference evaluator against Evaluate and Sum, bit for bit, on the texts
// where a change to the evaluator is most likely to slip: the fuzz corpus,
// every name of the table at the nesting bound and side by side, every byte
// where a Factor starts and every byte after a number's digits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "expr/expressionevaluator.h"
#include "expr/nametable.h"
#include "reference/differential.h"
#include "repeat.h"

namespace {

using Reader = ExpressionEvaluator::Reader;

void ExpectSameAsReference(const std::string& text)
{
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(DifferenceFromReference(text.c_str()), "");
}

// At one abscissa: what these texts try is the count of levels, not the bits
// of special values.
void ExpectSameAsReferenceAtOneX(const std::string& text)
{
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(DifferenceFromReference(text.c_str(), 0.3), "");
}

TEST(Reference, FuzzCorpus)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        ExpectSameAsReference(std::string(std::istreambuf_iterator<char>(in), {}));
        ++files;
    }
    EXPECT_GT(files, 0);
}

// A name that the reference lacks fails here, whether it is a function or a
// constant: alone, with an argument, at the bound and side by side.
TEST(Reference, EveryName)
{
    for (const nametable::Name<Reader>& entry : nametable::names<Reader>) {
        const std::string name = entry.text;
        ExpectSameAsReference(name);
        ExpectSameAsReference(name + " x");
        ExpectSameAsReference(name + "(x)");
        for (const int levels : {999, 1000})
            ExpectSameAsReferenceAtOneX(Repeat(name + " ", levels) + "x");
        for (const int levels : {499, 500})
            ExpectSameAsReferenceAtOneX(Repeat(name + "(", levels) + "x" + Repeat(")", levels));
        ExpectSameAsReferenceAtOneX(Repeat(name + " x+", 1000) + "0");
        ExpectSameAsReferenceAtOneX(Repeat(name + "(x)-", 1000) + "0");
    }
}

// A grammar that takes one more byte where a Factor starts, or one fewer,
// as a «+» before any Factor would: every byte there, at the start of the
// text, after each operator, a sign, a parenthesis and a function name,
// before what a Factor may go on with.
TEST(Reference, EveryByteWhereAFactorStarts)
{
    for (const std::string before : {"", "2+", "2-", "2*", "2/", "2^", "-", "(", "sin "})
        for (const std::string after : {"", "x", "2", "(x)", " x"})
            for (int byte = 1; byte < 256; ++byte)
                ExpectSameAsReference(before + static_cast<char>(byte) + after);
}

// The short path for plain integers hands over to the full reader at every
// byte that carries a number on, on either side of the digits it gathers.
TEST(Reference, EveryByteAfterTheDigits)
{
    for (const std::string digits : {"12", "123456789012345", "1234567890123456"})
        for (int byte = 1; byte < 256; ++byte)
            ExpectSameAsReference(digits + static_cast<char>(byte) + "5");
}

}  // namespace
