// The world: at peace.
#include "model/PalimorSimWorld.h"

PalimorSimWorld::PalimorSimWorld() = default;
