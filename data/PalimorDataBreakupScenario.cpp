// The break-up text for the partner's gender.
#include "data/PalimorDataBreakupScenario.h"

#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"

// Fills the pronoun placeholders of Scenario and only then has the text capitalised, because a
// scenario may open with a placeholder, whose "he" must become "He".
std::string PalimorDataBreakupScenario::GetScenarioStringForGender(int gender) const {
  const bool male = gender == 0;
  TemplateFiller filler(Scenario, {"<he/she>", "<his/her>", "<him/her>"});
  filler.Set("<he/she>", male ? "he" : "she");
  filler.Set("<his/her>", male ? "his" : "her");
  filler.Set("<him/her>", male ? "him" : "her");
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(filler.Result());
}
