// Holds Evaluate and ExpressionEvaluator::Sum to the reference evaluator.
#pragma once

#include <string>

// What differs, or "" when the text gives the same bits at several x and,
// from Sum, the same error text and final tokenizer state; when every value
// is Null or in [-1e200, 1e200); and when Sum fails at every x or at none, as
// Parses says.
std::string DifferenceFromReference(const char* text);

// The same at x alone, for texts too long to try at every abscissa.
std::string DifferenceFromReference(const char* text, double x);
