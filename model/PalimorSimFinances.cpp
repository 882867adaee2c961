// The finances: a balance of 0.
#include "model/PalimorSimFinances.h"

PalimorSimFinances::PalimorSimFinances() = default;
