// Evaluator's members, which read the table, which reads Evaluator: a cycle
// that only the class shows, not the file names.
#include "evaluator.h"

#include "table.h"

double Evaluator::Rule()
{
    return 0.0;
}
