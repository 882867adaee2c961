// The military record: set to its occupation type, everything else empty.
#include "model/PalimorSimOccupationMilitary.h"

PalimorSimOccupationMilitary::PalimorSimOccupationMilitary() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_MILITARY;
}
