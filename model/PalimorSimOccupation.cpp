// The occupation base: the constructor the four kinds start from.
#include "model/PalimorSimOccupation.h"

PalimorSimOccupation::PalimorSimOccupation(int kind) : m_kind(kind) {}
