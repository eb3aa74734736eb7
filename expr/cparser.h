// The tokenizer of the expression language: numbers, names and single
// characters, read in place from a NUL-terminated text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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
    void ExpectChar(char c);
    bool AtId() const;
    std::string TakeId();
    double TakeNumber();
    [[noreturn]] void Fail(const char* message) const;

    const char* cursor = nullptr;
    const char* lineStart = nullptr;
    std::int32_t line = 0;
    std::string sourceName;

private:
    void SkipBlanksAndComments();
    void SkipLineMarker();
    void SkipLineComment();
    void SkipBlockComment();
    void NextLine();
    double TakeFraction(double v);
    std::uint32_t TakeExponentDigits();
    double TakeExponent(double v);
    std::int64_t Column() const;
};

// The grammar calls these at every token; the common case, a plain byte with
// no blank after it, stays inline.

inline void CParser::SkipBlanks()
{
    const auto c = static_cast<unsigned char>(*cursor);
    if (c > 0x20 && !(c == '/' && (cursor[1] == '/' || cursor[1] == '*')))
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

inline bool CParser::AtId() const
{
    const char c = *cursor;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
