// Holds Evaluate and ExpressionEvaluator::Sum to the reference evaluator.
#pragma once

// Aborts, after saying what differs, unless the text gives the same bits at
// several x and, from Sum, the same error text and final tokenizer state;
// unless every value is Null or in [-1e200, 1e200); and unless Sum fails at
// every x or at none, as Parses says.
void CompareWithReference(const char* text);
