#pragma once

#include "evaluator.h"
