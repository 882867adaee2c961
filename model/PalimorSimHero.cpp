// The hero: the empty hero the save file's reader starts from.
#include "model/PalimorSimHero.h"

// FIXME: register as the controller's current hero once the controller exists.
PalimorSimHero::PalimorSimHero() : PalimorSimPerson(PersonKind::Hero) {}
