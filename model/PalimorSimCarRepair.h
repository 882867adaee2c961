// The one pending repair of a car: accident damage, or a broken part.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/CarRepairTypes.h"

class PalimorDataCarPart;

class PalimorSimCarRepair {
 public:
  int Type = 0;  // CAR_REPAIR_TYPE
  float Cost = 0.0f;
  std::shared_ptr<PalimorDataCarPart> Part;   // null for accident damage
  std::optional<std::string> BrokenPartTerm;  // null for accident damage

  // Both leave every member empty.
  PalimorSimCarRepair();
  explicit PalimorSimCarRepair(bool initFromSaved);

  // "accident damage", or the broken term and the part's name; empty for any other type.
  std::string DescriptiveString() const;
};
