// The screen refresh of the hero panel.
#include "engine/PalimorLifeInterface.h"

// FIXME: compute and push the hero panel here once the hero, occupation and finance bodies exist;
// until then a refresh changes nothing on screen.
void PalimorLifeInterface::RefreshUI() {}
