// A person with nothing of its own: escorts, the third person of a threesome, and the other random
// people the life's person generator makes.
#pragma once

#include "model/PalimorSimPerson.h"

class PalimorSimGenericPerson : public PalimorSimPerson {
 public:
  PalimorSimGenericPerson();
  // As the person constructor of the same shape; the life's generator fills in the rest.
  PalimorSimGenericPerson(bool initFromSaved, bool initWithNewRandomHero);
};
