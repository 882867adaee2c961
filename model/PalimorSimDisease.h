// One disease a person suffers from.
#pragma once

#include <memory>
#include <optional>
#include <string>

class PalimorDataDiseaseType;

class PalimorSimDisease {
 public:
  int YearsSuffered = 0;
  std::shared_ptr<PalimorDataDiseaseType> DiseaseType;
  std::optional<std::string> BodyPart;  // null for types that impact no body part

  // Both leave every member empty; a new disease comes from the hero's ContractDiseaseType.
  PalimorSimDisease();
  explicit PalimorSimDisease(bool initFromSaved);

  // The type's name with its article, and " of the " and the body part for types that impact one.
  std::string Description() const;
};
