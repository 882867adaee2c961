// The parent: the empty parent the save file's reader starts from; remembered answers at 0.
#include "model/PalimorSimParent.h"

PalimorSimParent::PalimorSimParent() : PalimorSimPerson(PersonKind::Parent) {}
