// The evaluator's rules, Sum to Factor, with every alternative of a Factor
// and the helpers that read them. A name is looked up in the name table,
// whose entries read their argument through the Reader, by Argument below.
#include "expressionevaluator.h"

#include <cfloat>  // FLT_EVAL_METHOD
#include <cmath>   // std::pow

#include "nametable.h"

// Every value must have the same bits on every platform and in the reference.
static_assert(FLT_EVAL_METHOD == 0, "each operation must round to double, with no wider intermediates");

// Sum's loop holds Product, Power and Factor, which GCC does not take in by
// itself: a leaf operand then costs no call, a name one (BM_Formula).
// GRAMMAR_CALL keeps a call where taking it in costs more: see FactorCall.
#if defined(__GNUC__)
#define GRAMMAR_LEVEL __attribute__((always_inline)) inline
#define GRAMMAR_CALL __attribute__((noinline))
#elif defined(_MSC_VER)
#define GRAMMAR_LEVEL __forceinline
#define GRAMMAR_CALL __declspec(noinline)
#else
#define GRAMMAR_LEVEL inline
#define GRAMMAR_CALL
#endif

// Sum = Product { ("+" | "-") Product }
double ExpressionEvaluator::Sum()
{
    double v = Product();
    while (const char op = TakeEither('+', '-')) {
        const double w = Product();
        v = op == '+' ? v + w : v - w;
    }
    return v;
}

// Product = Power { ("*" | "/") Power }
GRAMMAR_LEVEL double ExpressionEvaluator::Product()
{
    double v = Power();
    while (const char op = TakeEither('*', '/')) {
        const double w = Power();
        v = op == '*' ? v * w : v / w;
    }
    return v;
}

// Power = Factor { "^" Factor }, left to right: 2^3^2 is 64. Most operands
// have no "^" after them, and the hint lays that way out straight (BM_Formula).
GRAMMAR_LEVEL double ExpressionEvaluator::Power()
{
    double v = Factor();
    while (EXPR_UNLIKELY(TakeChar('^')))
        v = std::pow(v, Factor());
    return v;
}

// Factor = "-" Factor | function Factor | constant | "(" Sum ")" | number
// Each alternative starts with its own byte, so the commonest come first: the
// leaves x and a lone digit, then a name of nametable.h. A function reads its
// argument as "-" does, through Argument.
GRAMMAR_LEVEL double ExpressionEvaluator::Factor()
{
    double v;
    if (TakeLeaf(v))
        return v;
    if (AtId()) {
        const nametable::Callable<Reader> call = TakeName(nametable::Find<Reader>);
        // The misspelling is the system's own text: leave it as it stands.
        if (call == nullptr)
            Fail("Unrecongnized identifier");
        return call(Reader(this));
    }
    if (TakeChar('(')) {
        v = Deeper([this] { return Sum(); });
        ExpectChar(')');
        return v;
    }
    if (TakeChar('-'))
        return Negation();
    return TakeNumber();
}

// A leaf, read where it stands: an x that no other identifier byte follows,
// or a digit that no other byte of a number follows, which give what the name
// and the number would; taken with the blanks after it.
inline bool ExpressionEvaluator::TakeLeaf(double& v)
{
    const char c = *cursor;
    if (c == 'x' && !byteclass::IsIdByte(cursor[1]))
        v = x;
    else if (byteclass::IsDigit(c) && !byteclass::Is(cursor[1], byteclass::numberPart))
        v = c - '0';
    else
        return false;
    ++cursor;
    SkipBlanks();
    return true;
}

// "-" Factor: a call of its own, so that FactorCall, which holds this
// alternative too, keeps no register for Argument's count (BM_Formula).
GRAMMAR_CALL double ExpressionEvaluator::Negation()
{
    return -Argument();
}

// The Factor after a unary "-" or a function name, one level deeper. The
// entries take it in here, and call it from any other unit.
double ExpressionEvaluator::Argument()
{
    return Deeper([this] { return FactorCall(); });
}

// Factor as a call, where a Factor nests another: Sum's loop takes Factor in,
// and an inline function cannot take in itself. Kept out of Argument, so that
// an entry holds no frame of a Factor's around it (BM_Formula).
GRAMMAR_CALL double ExpressionEvaluator::FactorCall()
{
    return Factor();
}

// What read gives, read one level deeper: after a "(", a unary "-" or a
// function name, right where the inner Factor starts, so that a failure has
// that Factor's position.
template <class Read>
double ExpressionEvaluator::Deeper(Read read)
{
    if (--levelsLeft == 0)
        Fail("nesting is too deep");
    const double v = read();
    ++levelsLeft;
    return v;
}
