// The crime: empty, for the save file's reader.
#include "model/PalimorSimCrime.h"

PalimorSimCrime::PalimorSimCrime() = default;
