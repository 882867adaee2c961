// The past: every history list empty, for a new life and the save file's reader.
#include "model/PalimorSimPast.h"

// FIXME: register as the controller's current past once the controller exists.
PalimorSimPast::PalimorSimPast() = default;
