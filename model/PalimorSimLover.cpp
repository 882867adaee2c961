// The lover: the empty partner the save file's reader starts from; remembered answers at 0.
#include "model/PalimorSimLover.h"

PalimorSimLover::PalimorSimLover() : PalimorSimPerson(PersonKind::Lover) {}
