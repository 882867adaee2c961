// The emigration record: empty until the emigration or deportation scenario fills it.
#include "model/PalimorSimEmigration.h"

PalimorSimEmigration::PalimorSimEmigration() = default;

PalimorSimEmigration::PalimorSimEmigration(bool /*initFromSaved*/) {}
