// The doctor: empty, for the save file's reader.
#include "model/PalimorSimDoctor.h"

PalimorSimDoctor::PalimorSimDoctor() = default;
