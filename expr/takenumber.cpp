// Decimal literals, formed digit by digit in double arithmetic rather than by a
// library conversion, so that every platform gives the same bits.
#include "cparser.h"

#include <cmath>  // std::isfinite

#include "byteclass.h"

namespace {

using byteclass::IsDigit;

// 10 to the k by square-and-multiply; 10^309 and beyond is infinite.
double PowerOfTen(std::uint32_t k)
{
    double p = 1.0;
    double q = 10.0;
    for (;;) {
        if (k % 2 == 1)
            p = p * q;
        k = k / 2;
        if (k == 0)
            return p;
        q = q * q;
    }
}

}  // namespace

// v = ((v * 10) + b) - 48 for each digit byte b, in doubles.
inline double CParser::TakeDigits()
{
    const char* p = cursor;
    double v = 0.0;
    for (; IsDigit(*p); ++p) {
        const double shifted = v * 10.0;
        const double added = shifted + static_cast<unsigned char>(*p);
        v = added - 48.0;
    }
    cursor = p;
    return v;
}

double CParser::TakeNumberInFull()
{
    const bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+')
        ++cursor;
    SkipBlanks();
    if (!IsDigit(*cursor) && *cursor != byteclass::decimalPoint)
        Fail("missing number");
    double v = TakeDigits();
    if (*cursor == byteclass::decimalPoint)
        v = TakeFraction(v);
    if (byteclass::IsExponentMark(*cursor))
        v = TakeExponent(v);
    SkipBlanks();
    const double r = (negative ? -1.0 : 1.0) * v;
    if (!std::isfinite(r))
        Fail("number is too big");
    return r;
}

double CParser::TakeFraction(double v)
{
    ++cursor;
    SkipBlanks();
    const char* p = cursor;
    double scale = 1.0;
    for (; IsDigit(*p); ++p) {
        scale = scale / 10.0;
        const double digit = *p - '0';
        const double term = digit * scale;
        v = v + term;
    }
    cursor = p;
    return v;
}

double CParser::TakeExponent(double v)
{
    ++cursor;
    SkipBlanks();
    const bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+')
        ++cursor;
    SkipBlanks();
    const std::uint32_t n = TakeExponentDigits();
    SkipBlanks();
    if (n > (negative ? 2147483648u : 2147483647u))
        Fail("number is too big");
    const double p = PowerOfTen(n);
    return negative ? (1.0 / p) * v : p * v;
}

// Gathered modulo 2^32; a digit that makes the value smaller is an overflow.
std::uint32_t CParser::TakeExponentDigits()
{
    if (!IsDigit(*cursor))
        Fail("missing number");
    std::uint32_t n = 0;
    for (; IsDigit(*cursor); ++cursor) {
        const std::uint32_t next = n * 10u + static_cast<std::uint32_t>(*cursor - '0');
        if (next < n)
            Fail("number is too big");
        n = next;
    }
    return n;
}
