// The student record: set to its occupation type, everything else empty.
#include "model/PalimorSimOccupationStudent.h"

PalimorSimOccupationStudent::PalimorSimOccupationStudent() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_STUDENT;
}
