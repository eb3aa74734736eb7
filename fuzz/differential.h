// Holds Evaluate and ExpressionEvaluator::Sum to the reference evaluator.
#pragma once

// Aborts, after saying what differs, unless the text gives the same bits at
// several x and, from Sum, the same error text and final tokenizer state.
void CompareWithReference(const char* text);
