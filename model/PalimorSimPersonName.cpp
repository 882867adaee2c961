// Person names.
#include "model/PalimorSimPersonName.h"

#include "data/CsvLines.h"

// Names are trimmed only when built from parts; the text forms are composed from the public fields
// on each call, so later edits show at once, untrimmed.
PalimorSimPersonName::PalimorSimPersonName(bool /*initFromSaved*/) {}

PalimorSimPersonName::PalimorSimPersonName(const std::string& first, const std::string& last,
                                           bool reversesNames)
    : FirstName(kestrum::CsvLines::Trim(first)),
      LastName(kestrum::CsvLines::Trim(last)),
      ReversesNames(reversesNames) {}

std::string PalimorSimPersonName::FullName() const {
  // The blank stays even when one part is empty.
  return ReversesNames ? LastName + " " + FirstName : FirstName + " " + LastName;
}

std::string PalimorSimPersonName::FirstNamePossessive() const {
  // The ending ignores the last letter: "James" gives "James's".
  return FirstName + "'s";
}

std::string PalimorSimPersonName::Description() const {
  return FullName();
}
