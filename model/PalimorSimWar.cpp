// The war: empty, for the save file's reader.
#include "model/PalimorSimWar.h"

PalimorSimWar::PalimorSimWar() = default;
