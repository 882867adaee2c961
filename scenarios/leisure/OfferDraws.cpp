// The name test of the drug and food offers.
#include "scenarios/leisure/OfferDraws.h"

#include <algorithm>

#include "engine/TextTrim.h"
#include "platform/text/LetterCase.h"

bool OfferDraws::ListHoldsName(const std::vector<std::string>& list, const std::string& name) {
  const std::string wanted = kestrum::AsciiLower(TrimWhiteSpace(name));
  return std::any_of(list.begin(), list.end(), [&wanted](const std::string& entry) {
    return kestrum::AsciiLower(TrimWhiteSpace(entry)) == wanted;
  });
}
