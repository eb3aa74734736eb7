// The lexical rules: blanks, comments, line markers, numbers, identifiers and
// the texts of the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "errorof.h"
#include "expr/cparser.h"

namespace {

// These tests hand short texts to CParser and compare what it leaves behind: the cursor, the line,
// the source name, the value read or the text of the error. SetText comes first in each of them
// and already skips leading blanks and comments, so a Take call starts on the first byte that
// counts. Most cases sit in tables that give the expected unread rest, from which the cursor's
// place is worked out. Error cases go through ErrorOf, which makes its own parser, so a test that
// also looks at the cursor after a failure keeps a parser of its own.
std::string Nines(int count)
{
    return std::string(static_cast<std::size_t>(count), '9');
}

// Where SetText leaves the cursor, and the line it has counted.
TEST(CParser, SetTextSkipsBlanksAndComments)
{
    struct Case {
        std::string text;
        std::string rest;
        int line;
    };
    const Case cases[] = {
        {"", "", 1},
        {" \t\r\n ", "", 2},
        {std::string("\x01\x1f\x20", 3) + "x", "x", 1},
        {"\x7f", "\x7f", 1},
        {"\xa0x", "\xa0x", 1},
        {"// only a comment", "", 1},
        {"// one\n// two\nx", "x", 3},
        {"/* a */x", "x", 1},
        {"/*\n\n*/x", "x", 3},
        {"/*/x", "", 1},
        {"/* a **/x", "x", 1},
        {"/* unterminated", "", 1},
        {"/*a*//*b*/", "/*b*/", 1},
        {"/*a*/ /*b*/", "", 1},
        {"//a\n/*b*/ \n x", "x", 3},
        {"/a", "/a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CParser parser;
        parser.SetText(c.text.c_str());
        EXPECT_EQ(parser.cursor, c.text.c_str() + c.text.size() - c.rest.size());
        EXPECT_EQ(parser.line, c.line);
        EXPECT_EQ(parser.sourceName, "");
    }
}

TEST(CParser, LineFeedsMoveLineStartOutsideCommentsOnly)
{
    const char text[] = "\n /*\n*/\n  x";
    CParser parser;
    parser.SetText(text);
    EXPECT_EQ(parser.line, 4);
    EXPECT_EQ(parser.lineStart, text + 8);
    EXPECT_EQ(*parser.cursor, 'x');
}

TEST(CParser, LineMarkersNameTheSourceAndSetTheLine)
{
    struct Case {
        std::string text;
        std::string sourceName;
        std::int32_t line;
        std::string rest;
    };
    // The literals are split because a hex escape takes in all hex digits that follow: "\x02a"
    // would be one byte, not 0x02 and then a. The number after 0x03 may have blanks and a sign
    // before it and junk after it, is 0 when empty, and stops at the limits of 32 bits when too
    // large. A later marker replaces the name, even by an empty one. A line feed inside the name
    // is not counted, but one after the marker is, which turns 5 into 6.
    const Case cases[] = {
        {"\x02" "calc.txt" "\x02" "x", "calc.txt", 1, "x"},
        {"\x02" "calc.txt" "\x03" "12" "\x02" "x", "calc.txt", 12, "x"},
        {"\x02" "a" "\x03" " \t-4 junk" "\x02" " x", "a", -4, "x"},
        {"\x02" "a" "\x03" "+7" "\x02" "x", "a", 7, "x"},
        {"\x02" "a" "\x03" "\x02" "x", "a", 0, "x"},
        {"\x02" "a" "\x03" "3\x03" "9" "\x02" "x", "a", 3, "x"},
        {"\x02" "a" "\x03" "99999999999" "\x02", "a", 2147483647, ""},
        {"\x02" "a" "\x03" "-99999999999" "\x02", "a", -2147483647 - 1, ""},
        {"\x02" "a" "\x02" "\x02" "b" "\x02" "x", "b", 1, "x"},
        {"\x02" "a" "\x02" " " "\x02" "\x02" "x", "", 1, "x"},
        {"\x02" "a\nb" "\x02" "x", "a\nb", 1, "x"},
        {"\x02" "unterminated", "unterminated", 1, ""},
        {"\x02" "a" "\x03" "5", "a", 5, ""},
        {"\x02" "a" "\x03" "5" "\x02" "\n" "x", "a", 6, "x"},
        // After a comment 0x02 is a plain blank: no marker is read.
        {"/**/" "\x02" "a" "\x02" "x", "", 1, "a\x02x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CParser parser;
        parser.SetText(c.text.c_str());
        EXPECT_EQ(parser.sourceName, c.sourceName);
        EXPECT_EQ(parser.line, c.line);
        EXPECT_EQ(parser.cursor, c.text.c_str() + c.text.size() - c.rest.size());
    }
}

TEST(CParser, LineNumberWrapsInsteadOfOverflowing)
{
    CParser parser;
    parser.SetText("\x02" "a" "\x03" "2147483647" "\x02" "\n" "x");
    EXPECT_EQ(parser.line, -2147483647 - 1);
}

TEST(CParser, TakeCharConsumesOnlyItsByteAndTheBlanksAfter)
{
    // The parenthesis is at index 0 and the minus at index 8. A TakeChar that fails must leave the
    // cursor where it was, since callers try one character after another at the same place.
    const char text[] = "( /*c*/ -*";
    CParser parser;
    parser.SetText(text);
    EXPECT_FALSE(parser.TakeChar('-'));
    EXPECT_EQ(parser.cursor, text);
    EXPECT_TRUE(parser.TakeChar('('));
    EXPECT_EQ(parser.cursor, text + 8);
    EXPECT_TRUE(parser.TakeChar('-'));
    EXPECT_TRUE(parser.TakeChar('*'));
    EXPECT_EQ(*parser.cursor, '\0');
    // At the end of the text no byte from 1 to 255 may match. The values above 127 also cover
    // platforms where char is signed.
    for (int c = 1; c < 256; ++c)
        EXPECT_FALSE(parser.TakeChar(static_cast<char>(c)));
}

// A '/' that opens a comment right after another comment is still a '/'.
TEST(CParser, TakeCharSeesTheSlashOfASecondComment)
{
    CParser parser;
    // TakeId skips the first comment and stops at the second one's slash. Once TakeChar has taken
    // that slash, the next byte is a star with no slash before it, so no comment opens there and
    // the star can be taken too.
    parser.SetText("x/*a*//*b*/");
    EXPECT_EQ(parser.TakeId(), "x");
    EXPECT_TRUE(parser.TakeChar('/'));
    EXPECT_TRUE(parser.TakeChar('*'));
}

TEST(CParser, Identifiers)
{
    struct Case {
        std::string text;
        std::string id;
        std::string rest;
    };
    const Case cases[] = {
        {"sin(x)", "sin", "(x)"},
        {"x1$_y+", "x1$_y", "+"},
        {"_", "_", ""},
        {"$", "$", ""},
        {"Sin", "Sin", ""},
        {"ZZ9 z", "ZZ9", "z"},
        {"x//2", "x", ""},
        {"x /*1*/ + 2", "x", "+ 2"},
        {"sin\xc3\xa9", "sin", "\xc3\xa9"},
        {std::string(100000, 'a') + "(", std::string(100000, 'a'), "("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        CParser parser;
        parser.SetText(c.text.c_str());
        ASSERT_TRUE(parser.AtId());
        EXPECT_EQ(parser.TakeId(), c.id);
        EXPECT_EQ(parser.cursor, c.text.c_str() + c.text.size() - c.rest.size());
    }
}

TEST(CParser, NoIdentifierStart)
{
    // '@', '[', '`' and '{' are the ASCII neighbours of A, Z, a and z, so a range check that is
    // off by one shows here.
    for (const char* text : {"", "1x", "(", ".", "\x80", "\xff", "@", "`", "{", "[", "~"}) {
        SCOPED_TRACE(text);
        CParser parser;
        parser.SetText(text);
        EXPECT_FALSE(parser.AtId());
        EXPECT_EQ(parser.cursor, text);
    }
}

// Exact bits: the digit loop and the power of ten, not a correctly rounded
// conversion.
TEST(CParser, Numbers)
{
    struct Case {
        std::string text;
        double value;
        std::string rest;
    };
    // Blanks may follow the point, the e and the exponent's sign, but may not come before the
    // point or the e: "1. e3" is 1000, while "1.5 e3" is 1.5 with "e3" left. The values pin the
    // order of the arithmetic: 0.3 comes out as 3 * 0.1, which is 0.30000000000000004.
    // 9007199254740945 would fit a double exactly, yet the digit loop gives 1 less. 1000e-310 is 0
    // although 1e-307 can be represented.
    const Case cases[] = {
        {"5", 5, ""},
        {"5.", 5, ""},
        {".5", 0.5, ""},
        {".", 0, ""},
        {"007", 7, ""},
        {"1. 5", 1.5, ""},
        {"1 .5", 1, ".5"},
        {"1.5 e3", 1.5, "e3"},
        {"1. e3", 1000, ""},
        {"1e3", 1000, ""},
        {"1E3", 1000, ""},
        {"1e+3", 1000, ""},
        {"1e+ 3", 1000, ""},
        {"1e /**/ - /**/ 3 x", 0.001, "x"},
        {"1e-3", 0.001, ""},
        {"2.5e2", 250, ""},
        {"0x1F", 0, "x1F"},
        {"1,5", 1, ",5"},
        {"+5", 5, ""},
        {"+ 5", 5, ""},
        {"- /*c*/ 5", -5, ""},
        {"2x", 2, "x"},
        {"3 // comment", 3, ""},
        {"/*a*//*b*/5", 5, ""},
        {"0.3", 0.30000000000000004, ""},
        {"0.1", 0.1, ""},
        {"0.01", 0.01, ""},
        {"0.123", 0.12300000000000001, ""},
        {"3.14159", 3.1415900000000003, ""},
        {"3e-1", 0.30000000000000004, ""},
        {"123.456e-5", 0.0012345600000000002, ""},
        {"0.7e1", 7.000000000000001, ""},
        {"1e0", 1, ""},
        {"2e05", 200000, ""},
        {"5e-0", 5, ""},
        {"900719925474094", 900719925474094, ""},
        {"9007199254740945", 9007199254740944, ""},
        {"90071992547409451", 90071992547409440, ""},
        {"1e308", 1.0000000000000006e308, ""},
        {"1e33", 1.0000000000000001e33, ""},
        {"1e-33", 9.999999999999999e-34, ""},
        {"1000e-310", 0, ""},
        {"1e-2147483648", 0, ""},
        {"0e308", 0, ""},
        {Nines(308), 9.999999999999998e307, ""},
        {"0." + std::string(400, '0') + "1", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        CParser parser;
        parser.SetText(c.text.c_str());
        EXPECT_EQ(parser.TakeNumber(), c.value);
        EXPECT_EQ(parser.cursor, c.text.c_str() + c.text.size() - c.rest.size());
    }
}

TEST(CParser, NegativeZero)
{
    CParser parser;
    parser.SetText("-0");
    const double zero = parser.TakeNumber();
    // This comparison holds for both zeros, so the sign bit has to be tested by itself. A sign
    // applied as 0 - value would give plain zero.
    EXPECT_EQ(zero, 0.0);
    EXPECT_TRUE(std::signbit(zero));
}

// The exact error text beside each bad input.
TEST(CParser, NumberErrors)
{
    struct Case {
        std::string text;
        std::string error;
    };
    // The column is where reading stopped, after any blanks skipped on the way. The exponent is
    // judged apart from the digits, so 0e400 and 0.001e310 fail although their values would fit.
    // The digits are judged before the exponent: 1 with 400 zeros and e-400 fails although it
    // equals 1. Reading stops at the digit that takes the exponent past 32 bits: 1e99999999999
    // fails at column 13, after "1e" and ten nines, with the last nine unread.
    const Case cases[] = {
        {"", "(1,1): missing number"},
        {"   ", "(1,4): missing number"},
        {"+x", "(1,2): missing number"},
        {"+ -1", "(1,3): missing number"},
        {"\x80", "(1,1): missing number"},
        {"2e", "(1,3): missing number"},
        {"2e+", "(1,4): missing number"},
        {"2e- x", "(1,5): missing number"},
        {"1.5E", "(1,5): missing number"},
        {"1e309", "(1,6): number is too big"},
        {"0.001e310", "(1,10): number is too big"},
        {"0e400", "(1,6): number is too big"},
        {"1e2147483647", "(1,13): number is too big"},
        {"1e2147483648 ", "(1,14): number is too big"},
        {"1e-2147483649", "(1,14): number is too big"},
        {"1e99999999999", "(1,13): number is too big"},
        {Nines(309), "(1,310): number is too big"},
        {"1" + std::string(400, '0') + "e-400", "(1,407): number is too big"},
        {"\t*", "(1,5): missing number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(ErrorOf(c.text, [](CParser& p) { p.TakeNumber(); }), c.error);
    }
}

TEST(CParser, ExpectChar)
{
    EXPECT_EQ(ErrorOf(") x", [](CParser& p) { p.ExpectChar(')'); }), "");
    EXPECT_EQ(ErrorOf("", [](CParser& p) { p.ExpectChar(')'); }), "(1,1): missing ')'");
    EXPECT_EQ(ErrorOf("  ]", [](CParser& p) { p.ExpectChar(')'); }), "(1,3): missing ')'");
    EXPECT_EQ(ErrorOf("(1", [](CParser& p) { p.ExpectChar(']'); }), "(1,1): missing ']'");
    // The column follows what was read before: "(" and "1" take two bytes, so the missing
    // parenthesis is reported at column 3, the end of the text.
    EXPECT_EQ(ErrorOf("(1",
                      [](CParser& p) {
                          p.TakeChar('(');
                          p.TakeNumber();
                          p.ExpectChar(')');
                      }),
              "(1,3): missing ')'");

    const char text[] = "x";
    CParser parser;
    parser.SetText(text);
    // ErrorOf keeps its parser to itself, so this one shows that the failed call leaves the cursor
    // on the x.
    EXPECT_THROW(parser.ExpectChar(')'), CParser::Error);
    EXPECT_EQ(parser.cursor, text);
}

TEST(CParser, MissingId)
{
    EXPECT_EQ(ErrorOf("5", [](CParser& p) { p.TakeId(); }), "(1,1): missing id");
}

// Columns count bytes from the line's start: tabs jump to 5, 9, 13, ...; a line
// marker counts nothing but the number after its 0x03 becomes the column.
TEST(CParser, ErrorPositions)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"ab\t\t", "(1,9): here"},
        {"abc\t", "(1,5): here"},
        {"abcd\t", "(1,9): here"},
        {"a\nb\n  ", "(3,3): here"},
        {"ab/*\n*/ ", "(2,9): here"},
        {"// c\n\t ", "(2,6): here"},
        {"\x02" "calc" "\x02" "ab", "calc(1,3): here"},
        {"\x02" "calc" "\x03" "40" "\x02" "ab", "calc(40,42): here"},
        {"\x02" "calc" "\x03" "40 " "\x02" "\n" "ab", "calc(41,3): here"},
        {"\x02" "m" "\x03" "2147483647" "\x02" "ab", "m(2147483647,-2147483647): here"},
        {"\x02" "m" "\x03" "2147483647" "\x02" "\n" "\x02" "\x03" "-2147483648" "\x02" "ab",
         "(-2147483648,-2147483646): here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text,
                          [](CParser& p) {
                              // Reading identifiers until none is left brings the cursor to the
                              // end of these texts, so the position reported is the one after the
                              // last byte.
                              while (p.AtId())
                                  p.TakeId();
                              p.Fail("here");
                          }),
                  c.error);
    }
}

// A second text owes nothing to the first: its errors name no source and
// count lines and columns from its own start.
TEST(CParser, SetTextStartsAfresh)
{
    const char first[] = "\x02" "calc" "\x03" "40" "\x02" "\n\n  x";
    const char second[] = " *";
    CParser parser;
    parser.SetText(first);
    parser.SetText(second);
    EXPECT_EQ(parser.lineStart, second);
    try {
        parser.TakeNumber();
        // FAIL ends the test when TakeNumber returns without throwing, which would otherwise pass
        // unseen.
        FAIL();
    } catch (const CParser::Error& error) {
        EXPECT_STREQ(error.what(), "(1,2): missing number");
    }
}

}  // namespace
