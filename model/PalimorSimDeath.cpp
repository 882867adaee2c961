// The death record: empty, for the save file's reader.
#include "model/PalimorSimDeath.h"

PalimorSimDeath::PalimorSimDeath() = default;
