// The employee record: set to its occupation type, everything else empty.
#include "model/PalimorSimOccupationEmployee.h"

PalimorSimOccupationEmployee::PalimorSimOccupationEmployee() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_EMPLOYEE;
}
