// The car repair: empty, for the save file's reader.
#include "model/PalimorSimCarRepair.h"

PalimorSimCarRepair::PalimorSimCarRepair() = default;
