// The generic person: the empty person the save file's reader starts from, and the random person the
// life's generator completes.
#include "model/PalimorSimGenericPerson.h"

PalimorSimGenericPerson::PalimorSimGenericPerson() : PalimorSimPerson(PersonKind::GenericPerson) {}

PalimorSimGenericPerson::PalimorSimGenericPerson(bool initFromSaved, bool initWithNewRandomHero)
    : PalimorSimPerson(PersonKind::GenericPerson, initFromSaved, initWithNewRandomHero) {}
