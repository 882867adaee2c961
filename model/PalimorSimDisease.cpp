// The disease: empty, for the save file's reader.
#include "model/PalimorSimDisease.h"

PalimorSimDisease::PalimorSimDisease() = default;
