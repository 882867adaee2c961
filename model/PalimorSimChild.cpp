// The child: the empty child the save file's reader starts from; remembered answers at 0.
#include "model/PalimorSimChild.h"

PalimorSimChild::PalimorSimChild() : PalimorSimPerson(PersonKind::Child) {}
