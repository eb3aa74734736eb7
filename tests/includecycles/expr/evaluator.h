// A class whose members a file of another name defines.
#pragma once

struct Evaluator {
    double Rule();
};
