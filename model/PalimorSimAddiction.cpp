// The addiction: empty, for the save file's reader.
#include "model/PalimorSimAddiction.h"

PalimorSimAddiction::PalimorSimAddiction() = default;
