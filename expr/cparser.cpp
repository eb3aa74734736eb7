#include "cparser.h"

#include <algorithm>  // std::min
#include <limits>

#include "byteclass.h"

namespace {

using byteclass::IsDigit;

constexpr char markerDelimiter = 0x02;
constexpr char markerNumber = 0x03;

// The number after 0x03 in a line marker: white space and a sign may lead, the
// first non-digit ends it, no digits read as 0. A value beyond 32 bits is held
// at the nearest 32-bit limit.
std::int32_t MarkerNumber(const char* p)
{
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t n = 0;
    for (; IsDigit(*p); ++p)
        n = std::min(n * 10 + (*p - '0'), limit);
    return static_cast<std::int32_t>(negative ? -n : n);
}

}  // namespace

// A comment or a line marker right after a comment is not skipped: only a
// blank may follow a comment before the loop looks for one again.
void CParser::SkipBlanksAndComments()
{
    for (;;) {
        if (*cursor == markerDelimiter) {
            SkipLineMarker();
            continue;
        }
        if (cursor[0] == '/' && cursor[1] == '/')
            SkipLineComment();
        else if (cursor[0] == '/' && cursor[1] == '*')
            SkipBlockComment();
        const auto c = static_cast<unsigned char>(*cursor);
        if (c == 0 || c > 0x20)
            return;
        if (c == '\n') {
            NextLine();
            lineStart = cursor + 1;
        }
        ++cursor;
    }
}

// 0x02 name [0x03 line-number ...] 0x02: names the source and sets the line.
void CParser::SkipLineMarker()
{
    ++cursor;
    sourceName.clear();
    const char* nameStart = cursor;
    while (*cursor != '\0' && *cursor != markerDelimiter && *cursor != markerNumber)
        ++cursor;
    sourceName.assign(nameStart, cursor);
    if (*cursor == markerNumber) {
        ++cursor;
        line = MarkerNumber(cursor);
        while (*cursor != '\0' && *cursor != markerDelimiter)
            ++cursor;
    }
    if (*cursor == markerDelimiter)
        ++cursor;
}

void CParser::SkipLineComment()
{
    cursor += 2;
    while (*cursor != '\0' && *cursor != '\n')
        ++cursor;
}

// Line feeds inside count as lines, but the column keeps counting from the
// line the comment began on.
void CParser::SkipBlockComment()
{
    cursor += 2;
    for (; *cursor != '\0'; ++cursor) {
        if (cursor[0] == '*' && cursor[1] == '/') {
            cursor += 2;
            return;
        }
        if (*cursor == '\n')
            NextLine();
    }
}

// A line marker may set the line to the largest 32-bit number; the next line
// feed wraps it instead of overflowing.
void CParser::NextLine()
{
    line = static_cast<std::int32_t>(static_cast<std::uint32_t>(line) + 1u);
}

void CParser::FailMissing(char c) const
{
    const char message[] = {'m', 'i', 's', 's', 'i', 'n', 'g', ' ', '\'', c, '\'', '\0'};
    Fail(message);
}

std::string CParser::TakeId()
{
    if (!AtId())
        Fail("missing id");
    const char* start = cursor;
    const char* end = start + 1;
    while (byteclass::IsIdByte(*end))
        ++end;
    cursor = end;
    SkipBlanks();
    return std::string(start, end);
}

void CParser::Fail(const char* message) const
{
    // Past 32 bits a column wraps, as a 32-bit "%d" would print it.
    const auto column = static_cast<std::int32_t>(Column());
    throw Error(sourceName + "(" + std::to_string(line) + "," + std::to_string(column) + "): " + message);
}

// Tab stops fall on columns 5, 9, 13, ...; a line marker counts nothing, but
// the number after its 0x03 becomes the column. Kept in 64 bits so that a
// marker's huge column plus the bytes after it cannot overflow.
std::int64_t CParser::Column() const
{
    std::int64_t column = 1;
    bool inMarker = false;
    for (const char* p = lineStart; p < cursor; ++p) {
        if (*p == markerDelimiter)
            inMarker = !inMarker;
        else if (inMarker) {
            if (*p == markerNumber)
                column = MarkerNumber(p + 1);
        } else if (*p == '\t')
            column = ((column + 3) / 4) * 4 + 1;
        else
            ++column;
    }
    return column;
}
