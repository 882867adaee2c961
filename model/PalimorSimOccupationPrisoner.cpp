// The prisoner record: set to its occupation type with an empty crime list, everything else empty.
#include "model/PalimorSimOccupationPrisoner.h"

PalimorSimOccupationPrisoner::PalimorSimOccupationPrisoner() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_PRISONER;
}
