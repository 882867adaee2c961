// The generic person: the empty person the save file's reader starts from.
#include "model/PalimorSimGenericPerson.h"

PalimorSimGenericPerson::PalimorSimGenericPerson() : PalimorSimPerson(PersonKind::GenericPerson) {}
