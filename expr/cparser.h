// The tokenizer of the expression language: numbers, names and single
// characters, read in place from a NUL-terminated text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "byteclass.h"
#include "likely.h"
#include "packedname.h"

class CParser {
public:
    // The one exception of the expression language. what() is the whole
    // composed text: source name, "(line,column): ", message.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The text must stay alive and unchanged while the tokenizer reads it.
    void SetText(const char* text);
    void SkipBlanks();
    bool TakeChar(char c);
    // TakeChar of either byte: the one taken, or '\0' when neither stands there.
    char TakeEither(char a, char b);
    void ExpectChar(char c);
    bool AtId() const;
    std::string TakeId();
    // TakeId for a lookup among short names, without a string: what lookup
    // gives for the identifier as PackName packs it. Looked up before the
    // blanks after it are skipped, so that one value, not the name, outlives
    // the skip: Sum's loop keeps a register less (BM_Formula).
    template <class Lookup>
    auto TakeName(Lookup lookup);
    double TakeNumber();
    [[noreturn]] void Fail(const char* message) const;

    const char* cursor = nullptr;
    const char* lineStart = nullptr;
    std::int32_t line = 0;
    std::string sourceName;

private:
    // Up to this many digits, the digit rule v = ((v * 10) + b) - 48 in
    // doubles is exact at every step: v stays below 10^15 < 2^53. So the
    // integer of that many digits has the same bits.
    static constexpr int exactDigits = 15;

    [[noreturn]] void FailMissing(char c) const;
    void SkipBlanksAndComments();
    void SkipLineMarker();
    void SkipLineComment();
    void SkipBlockComment();
    void NextLine();
    double TakeNumberInFull();
    double TakeDigits();
    double TakeFraction(double v);
    std::uint32_t TakeExponentDigits();
    double TakeExponent(double v);
    std::int64_t Column() const;
};

// Inline: every Evaluate sets a text, and a short one would feel the call
// (BM_Formula/x).
inline void CParser::SetText(const char* text)
{
    cursor = text;
    lineStart = text;
    line = 1;
    sourceName.clear();
    SkipBlanks();
}

// The grammar calls these at every token, so the common cases stay inline,
// one space or none after a token, with no call (BM_Formula). A byte read
// through `cursor` could alias it, so SkipBlanks and TakeNumber step a local
// pointer.

inline void CParser::SkipBlanks()
{
    const char* p = cursor;
    if (EXPR_LIKELY(byteclass::Is(*p, byteclass::noBlank)))
        return;
    if (*p == ' ')
        ++p;
    cursor = p;
    if (EXPR_LIKELY(byteclass::Is(*p, byteclass::noBlank)) || (*p == '/' && p[1] != '/' && p[1] != '*'))
        return;
    SkipBlanksAndComments();
}

inline bool CParser::TakeChar(char c)
{
    if (*cursor != c)
        return false;
    ++cursor;
    SkipBlanks();
    return true;
}

inline char CParser::TakeEither(char a, char b)
{
    const char c = *cursor;
    if (c != a && c != b)
        return '\0';
    ++cursor;
    SkipBlanks();
    return c;
}

inline void CParser::ExpectChar(char c)
{
    if (!TakeChar(c))
        FailMissing(c);
}

inline bool CParser::AtId() const
{
    return byteclass::IsIdStart(*cursor);
}

template <class Lookup>
inline auto CParser::TakeName(Lookup lookup)
{
    if (!AtId())
        Fail("missing id");
    const PackedName name = PackName(cursor);
    const auto found = lookup(name.id);
    cursor = name.end;
    SkipBlanks();
    return found;
}

// A number of a few digits and nothing else is the integer of its digits,
// without the full reader's double steps (BM_Formula/numbers); anything
// else goes to the full reader from the same byte. Past 19 digits the
// integer wraps, unused.
inline double CParser::TakeNumber()
{
    const char* p = cursor;
    std::uint64_t exact = 0;
    for (; byteclass::IsDigit(*p); ++p)
        exact = exact * 10 + static_cast<unsigned>(*p - '0');
    if (p == cursor || p - cursor > exactDigits || byteclass::Is(*p, byteclass::numberPart))
        return TakeNumberInFull();
    cursor = p;
    SkipBlanks();
    return static_cast<double>(exact);
}
