// The emigration record: empty, for the emigration scenarios to fill.
#include "model/PalimorSimEmigration.h"

PalimorSimEmigration::PalimorSimEmigration() = default;
