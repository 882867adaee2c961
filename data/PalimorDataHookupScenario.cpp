// The hook-up story for a partner.
#include "data/PalimorDataHookupScenario.h"

#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimPersonName.h"

// Tells a hook-up story for one partner by filling the template's name and pronouns, then either
// joins it to the text so far or lets it open a sentence.
std::string PalimorDataHookupScenario::GetScenarioStringForLoverNameAndGenderAppendedToString(
    const std::shared_ptr<PalimorSimPersonName>& name, int gender, const std::string& s) const {
  const bool male = gender == 0;
  TemplateFiller filler(Scenario, {"<name>", "<gender>", "<his/her>", "<him/her>", "<himself/herself>",
                                   "<he/she>", "<his/hers>"});
  filler.Set("<name>", name ? name->FullName() : "");
  filler.Set("<gender>", male ? "male" : "female");
  filler.Set("<his/her>", male ? "his" : "her");
  filler.Set("<him/her>", male ? "him" : "her");
  filler.Set("<himself/herself>", male ? "himself" : "herself");
  filler.Set("<he/she>", male ? "he" : "she");
  filler.Set("<his/hers>", male ? "his" : "hers");
  const std::string story = filler.Result();
  // Only a story standing alone starts a sentence. After `s` its case is kept and no space is put
  // between them, so `s` must bring its own.
  if (s.empty()) return PalimorReference::CapitalizeFirstLetterOfSentenceString(story);
  return s + story;
}
