// The house: empty, for the save file's reader.
#include "model/PalimorSimHouse.h"

PalimorSimHouse::PalimorSimHouse() = default;
