// The gym's and the library's shared steps.
#include "scenarios/leisure/OutingSteps.h"

#include <memory>
#include <vector>

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"

// Looks up the hero's current residence for the two steps that gym and library visits share. One
// step picks the first non-null company of a type as the dialog title, with a plain word to fall
// back on; the other may chain a date behind the visit.
std::string OutingSteps::LocalCompanyName(int companyType, const std::string& plain) {
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  if (!place) return plain;
  for (const auto& company : place->GetCompanyArrayForCompanyType(companyType))
    if (company) return company->CompanyName;
  return plain;
}

void OutingSteps::MaybeMeetADate(PalimorScenario& outing, float attribute, bool metAtGym) {
  if (ScenarioKit::CurrentPartner()) return;
  // An attribute of 50 beats the draws 0 to 49, a chance of 50 in 200; an attribute of 0 or less
  // can't win.
  if (attribute <= static_cast<float>(PalimorReference::GetRandomNumber(0, 200))) return;
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  if (place && place->AreMoreLoverCandidatesAvailable())
    ScenarioKit::InsertAhead(outing, std::make_shared<PalimorScenarioLoveDate>(metAtGym));
}
