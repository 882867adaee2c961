// The car repair: what the pending repair is called in texts.
#include "model/PalimorSimCarRepair.h"

#include "data/PalimorDataCarPart.h"

PalimorSimCarRepair::PalimorSimCarRepair() = default;

PalimorSimCarRepair::PalimorSimCarRepair(bool /*initFromSaved*/) {}

std::string PalimorSimCarRepair::DescriptiveString() const {
  switch (Type) {
    case CAR_REPAIR_TYPE::_ACCIDENT:
      return "accident damage";
    case CAR_REPAIR_TYPE::_PART:
      return BrokenPartTerm.value_or("") + " " + (Part ? Part->Name : std::string());
    default:
      return "";
  }
}
