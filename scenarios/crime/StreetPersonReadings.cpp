// The stranger's kind and gender.
#include "scenarios/crime/StreetPersonReadings.h"

#include "data/PalimorDataStreetPerson.h"

// Reads one field of the drawn stranger at a time; the fallback text is static because the caller
// gets a reference, not a copy.
const std::string& StreetPersonReadings::Description(const std::shared_ptr<PalimorDataStreetPerson>& person) {
  static const std::string kNobody;
  return person ? person->DescriptionString : kNobody;
}

int StreetPersonReadings::Gender(const std::shared_ptr<PalimorDataStreetPerson>& person) {
  return person ? person->Gender : 0;
}
