// The car: empty, for the save file's reader.
#include "model/PalimorSimCar.h"

PalimorSimCar::PalimorSimCar() = default;
