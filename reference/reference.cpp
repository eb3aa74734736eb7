/*
 * Parses an expression by recursive descent and computes its value while reading, with no tree in
 * between. RunSum puts a Parser on the text and calls Sum, which descends through Product and
 * Power to Factor; Factor reads a number, a name or a bracket and recurses for what is nested. All
 * share one cursor, which stands past blanks, comments and line markers whenever one of these four
 * starts. Fail throws from any depth, and RunSum turns that into an Outcome. Results are compared
 * bit for bit, so the order of the floating-point steps matters.
 */
#include "reference.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace reference {
namespace {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool IsIdByte(unsigned char c)
{
    return IsIdStart(c) || IsDigit(c);
}

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number after a 0x03 in a line marker, held at the 32-bit limits.
std::int32_t MarkerNumber(const unsigned char* s, std::size_t i)
{
    while (IsSpace(s[i]))
        i++;
    bool negative = false;
    if (s[i] == '-') {
        negative = true;
        i++;
    } else if (s[i] == '+')
        i++;
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t n = 0;
    while (IsDigit(s[i])) {
        n = n * 10 + (s[i] - '0');
        // Held after every digit, n never exceeds 2147483648, so the next n * 10 + 9 fits in 64
        // bits however many digits follow.
        if (n > limit)
            n = limit;
        i++;
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}

class Parser {
public:
    Parser(const char* text, double at);
    double Sum(int level);
    Outcome State() const;

private:
    using Entry = double (*)(Parser& parser, int level);
    static const std::unordered_map<std::string, Entry>& Names();

    // The text ends in a zero byte. Callers look at At(1) only once At(0) is known not to be that
    // byte, so no read goes past it.
    unsigned char At(std::size_t ahead) const { return s[cursor + ahead]; }
    void SkipBlanks();
    void SkipMarker();
    void SkipBlockComment();
    void CountLine();
    bool TakeChar(unsigned char c);
    void ExpectChar(unsigned char c);
    std::string TakeId();
    bool TakeSign();
    double TakeNumber();
    double TakeFraction(double v);
    double TakeExponent(double v);
    std::int64_t Column() const;
    [[noreturn]] void Fail(const std::string& message) const;

    double Product(int level);
    double Power(int level);
    double Factor(int level);

    const unsigned char* s;
    double x;
    std::size_t cursor = 0;
    std::size_t lineStart = 0;
    std::int32_t line = 1;
    std::string sourceName;
};

// Keeps the pointer, not a copy: the text must outlive the parser. As unsigned char, bytes from
// 0x80 up compare above 0x20 and are not taken for blanks.
Parser::Parser(const char* text, double at) : s(reinterpret_cast<const unsigned char*>(text)), x(at)
{
    SkipBlanks();
}

Outcome Parser::State() const
{
    Outcome o;
    o.cursor = cursor;
    o.lineStart = lineStart;
    o.line = line;
    o.sourceName = sourceName;
    return o;
}

void Parser::SkipBlanks()
{
    const bool commentStart = At(0) == '/' && (At(1) == '/' || At(1) == '*');
    if (At(0) > 0x20 && !commentStart)
        return;
    for (;;) {
        if (At(0) == 0x02) {
            SkipMarker();
            continue;
        }
        if (At(0) == '/' && At(1) == '/') {
            cursor += 2;
            while (At(0) != 0 && At(0) != '\n')
                cursor++;
        } else if (At(0) == '/' && At(1) == '*') {
            cursor += 2;
            SkipBlockComment();
        }
        if (At(0) == 0 || At(0) > 0x20)
            return;
        // A // comment stops on its newline rather than past it, so that the line is counted here,
        // once.
        if (At(0) == '\n') {
            CountLine();
            lineStart = cursor + 1;
        }
        cursor++;
    }
}

void Parser::SkipMarker()
{
    cursor++;
    sourceName = "";
    while (At(0) != 0 && At(0) != 0x02 && At(0) != 0x03) {
        sourceName += static_cast<char>(At(0));
        cursor++;
    }
    if (At(0) == 0x03) {
        cursor++;
        line = MarkerNumber(s, cursor);
        while (At(0) != 0 && At(0) != 0x02)
            cursor++;
    }
    if (At(0) == 0x02)
        cursor++;
}

void Parser::SkipBlockComment()
{
    while (At(0) != 0) {
        if (At(0) == '*' && At(1) == '/') {
            cursor += 2;
            return;
        }
        // Only the line moves on; lineStart stays, so Column goes on counting across the comment.
        if (At(0) == '\n')
            CountLine();
        cursor++;
    }
}

void Parser::CountLine()
{
    // Wraps by hand, because overflow of a signed integer is undefined.
    if (line == INT32_MAX)
        line = INT32_MIN;
    else
        line++;
}

bool Parser::TakeChar(unsigned char c)
{
    if (At(0) != c)
        return false;
    cursor++;
    SkipBlanks();
    return true;
}

void Parser::ExpectChar(unsigned char c)
{
    if (!TakeChar(c))
        Fail(std::string("missing '") + static_cast<char>(c) + "'");
}

std::string Parser::TakeId()
{
    if (!IsIdStart(At(0)))
        Fail("missing id");
    std::string id;
    while (IsIdByte(At(0))) {
        id += static_cast<char>(At(0));
        cursor++;
    }
    SkipBlanks();
    return id;
}

// An optional '-' or '+', consumed; true for '-'.
bool Parser::TakeSign()
{
    if (At(0) == '-') {
        cursor++;
        return true;
    }
    if (At(0) == '+')
        cursor++;
    return false;
}

double Parser::TakeNumber()
{
    const bool negative = TakeSign();
    SkipBlanks();
    // Digits may be absent on either side of the point: .5 and 5. are both numbers.
    if (!IsDigit(At(0)) && At(0) != '.')
        Fail("missing number");
    double v = 0;
    while (IsDigit(At(0))) {
        // Three separately rounded steps, with the byte's code added before 48 is taken off: for
        // 12, 0 + 49 - 48 = 1, then 10 + 50 - 48 = 12. Merging them could change the last bit of a
        // long number.
        v = v * 10;
        v = v + At(0);
        v = v - 48;
        cursor++;
    }
    if (At(0) == '.')
        v = TakeFraction(v);
    if (At(0) == 'e' || At(0) == 'E')
        v = TakeExponent(v);
    SkipBlanks();
    const double r = (negative ? -1.0 : 1.0) * v;
    // Catches 1e999, whose power of ten is infinite, and 0e999, where zero times infinity is NaN.
    // 1e-999 passes, as 0.
    if (std::isinf(r) || std::isnan(r))
        Fail("number is too big");
    return r;
}

double Parser::TakeFraction(double v)
{
    cursor++;
    SkipBlanks();
    double scale = 1;
    while (IsDigit(At(0))) {
        scale = scale / 10;
        const double digit = At(0) - 48;
        v = v + digit * scale;
        cursor++;
    }
    return v;
}

double Parser::TakeExponent(double v)
{
    cursor++;
    SkipBlanks();
    const bool negative = TakeSign();
    SkipBlanks();
    if (!IsDigit(At(0)))
        Fail("missing number");
    std::uint32_t n = 0;
    while (IsDigit(At(0))) {
        const std::uint32_t next = n * 10u + static_cast<std::uint32_t>(At(0) - '0');
        if (next < n)
            Fail("number is too big");
        n = next;
        cursor++;
    }
    // Skipped before the range check, since Fail reports the place where the cursor stands.
    SkipBlanks();
    if (n > (negative ? 2147483648u : 2147483647u))
        Fail("number is too big");
    // Raises 10 to n by squaring, one bit of n a round: for n = 5, p takes 10, skips 100 and takes
    // 10000, which makes 1e5. For n = 0, p stays 1.
    double p = 1;
    double q = 10;
    for (std::uint32_t k = n;;) {
        if (k % 2 == 1)
            p = p * q;
        k = k / 2;
        if (k == 0)
            break;
        q = q * q;
    }
    return negative ? (1 / p) * v : p * v;
}

// Recounts from lineStart, starting at 1. A tab goes to the next of columns 5, 9, 13 and so on:
// from 4, (7 / 4) * 4 + 1 = 5. A marker's bytes have no width, but its number, which SkipMarker
// took as the line, also sets the column.
std::int64_t Parser::Column() const
{
    std::int64_t column = 1;
    bool inMarker = false;
    for (std::size_t i = lineStart; i < cursor; i++) {
        if (s[i] == 0x02)
            inMarker = !inMarker;
        else if (inMarker && s[i] == 0x03)
            column = MarkerNumber(s, i + 1);
        else if (inMarker)
            continue;
        else if (s[i] == '\t')
            column = ((column + 3) / 4) * 4 + 1;
        else
            column++;
    }
    return column;
}

// Composes the place and the message: for "(1+2" the text is "(1,5): missing ')'", with nothing
// before the bracket while sourceName is empty.
void Parser::Fail(const std::string& message) const
{
    const auto column = static_cast<std::int32_t>(static_cast<std::uint32_t>(Column()));
    throw Error(sourceName + "(" + std::to_string(line) + "," + std::to_string(column) +
                "): " + message);
}

// Groups from the left, so 8-3-2 is 3. It stops without failing at the first byte that continues
// nothing: "1 2" gives 1 and leaves the cursor at 2.
double Parser::Sum(int level)
{
    double v = Product(level);
    for (;;) {
        if (TakeChar('+'))
            v = v + Product(level);
        else if (TakeChar('-'))
            v = v - Product(level);
        else
            return v;
    }
}

double Parser::Product(int level)
{
    double v = Power(level);
    for (;;) {
        if (TakeChar('*'))
            v = v * Power(level);
        else if (TakeChar('/'))
            v = v / Power(level);
        else
            return v;
    }
}

// Also groups from the left: 2^3^2 is 8^2 = 64. Factor takes a leading minus first, so -2^2 is 4.
double Parser::Power(int level)
{
    double v = Factor(level);
    while (TakeChar('^'))
        v = std::pow(v, Factor(level));
    return v;
}

// level: how many Factors run, this one included; the outermost is at 1.
double Parser::Factor(int level)
{
    // Each minus, bracket and function adds one level, which bounds the recursion on the stack.
    if (level > 1000)
        Fail("nesting is too deep");
    if (TakeChar('-'))
        return -Factor(level + 1);
    if (IsIdStart(At(0))) {
        const std::string name = TakeId();
        const auto found = Names().find(name);
        // TakeId has already passed the name, so the error's column lies after it. SumDifference
        // compares the message as a whole, so its wording must match the other evaluator's.
        if (found == Names().end())
            Fail("Unrecongnized identifier");
        return found->second(*this, level);
    }
    if (TakeChar('(')) {
        const double v = Sum(level + 1);
        ExpectChar(')');
        return v;
    }
    return TakeNumber();
}

// A function takes one Factor, with or without brackets: sin x^2 is (sin x)^2. Outside its domain
// it yields NaN or an infinity rather than an Error.
const std::unordered_map<std::string, Parser::Entry>& Parser::Names()
{
    static const std::unordered_map<std::string, Entry> names = {
        {"x", [](Parser& p, int) { return p.x; }},
        {"e", [](Parser&, int) { return 2.718281828459045; }},
        {"pi", [](Parser&, int) { return 3.141592653589793; }},
        {"ln", [](Parser& p, int level) { return std::log(p.Factor(level + 1)); }},
        {"abs", [](Parser& p, int level) { return std::fabs(p.Factor(level + 1)); }},
        {"sqrt", [](Parser& p, int level) { return std::sqrt(p.Factor(level + 1)); }},
        {"log", [](Parser& p, int level) { return std::log(p.Factor(level + 1)); }},
        {"log2", [](Parser& p, int level) { return std::log2(p.Factor(level + 1)); }},
        {"sin", [](Parser& p, int level) { return std::sin(p.Factor(level + 1)); }},
        {"cos", [](Parser& p, int level) { return std::cos(p.Factor(level + 1)); }},
        {"tan", [](Parser& p, int level) { return std::tan(p.Factor(level + 1)); }},
        {"asin", [](Parser& p, int level) { return std::asin(p.Factor(level + 1)); }},
        {"acos", [](Parser& p, int level) { return std::acos(p.Factor(level + 1)); }},
        {"atan", [](Parser& p, int level) { return std::atan(p.Factor(level + 1)); }},
    };
    return names;
}

}  // namespace

Outcome RunSum(const char* text, double x)
{
    Parser parser(text, x);
    Outcome outcome;
    try {
        const double value = parser.Sum(1);
        outcome = parser.State();
        outcome.value = value;
    } catch (const Error& error) {
        // The parser lives outside the try block, so its state at the point of failure can still
        // be read here.
        outcome = parser.State();
        outcome.failed = true;
        outcome.error = error.what();
    }
    return outcome;
}

double Evaluate(const char* text, double x)
{
    const Outcome outcome = RunSum(text, x);
    // The negated test also turns away NaN, for which both comparisons are false. 1e200 itself is
    // out.
    if (outcome.failed || !(outcome.value >= -1e200 && outcome.value < 1e200))
        return -1.0e308;
    return outcome.value;
}

}  // namespace reference
