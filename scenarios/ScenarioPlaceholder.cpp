// The plain stand-in dialog, and the few model readings several stand-ins share.
#include "scenarios/ScenarioPlaceholder.h"

#include <algorithm>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PersonTypes.h"

// Fills a scenario with a text and one button, and answers short questions about a hero, a child
// or the current life. The questions about the life fetch it from ScenarioKit at each call and
// keep nothing, so an answer holds only for the moment it is asked. Filling clears the old choices
// first, so a repeated call does not pile up buttons.
void ScenarioPlaceholder::Fill(PalimorScenario& scenario, const std::string& title, const std::string& body) {
  scenario.Title = title;
  scenario.Body = body;
  scenario.ChoiceArray.clear();
  scenario.ChoiceArray.emplace_back(kContinue, false, true);
}

int ScenarioPlaceholder::CurrentSchoolType(const PalimorSimHero& hero) {
  const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation);
  return student ? student->SchoolType : 0;
}

std::string ScenarioPlaceholder::ChildCaption(const PalimorSimChild& child) {
  static const std::string kAdopted = "adopted ";
  std::string caption = child.RelationshipStatusString();
  // A search from the end limited to position 0 is a test for a prefix: "adopted son" becomes
  // "son" and then "Son", while the word further inside the text would stay.
  if (caption.rfind(kAdopted, 0) == 0) caption.erase(0, kAdopted.size());
  return PalimorReference::CapitalizeString(caption);
}

bool ScenarioPlaceholder::SomeoneIsPregnant() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  // The partner is optional, and a life without one depends on the hero alone.
  return life->Hero->Pregnant != PREGNANT::_NO || (life->Lover && life->Lover->Pregnant != PREGNANT::_NO);
}

bool ScenarioPlaceholder::StillOwned(const std::shared_ptr<PalimorSimCar>& car) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The search compares pointers, so another car object with the same model and colour does not
  // count as this one.
  return life && car && std::find(life->CarArray.begin(), life->CarArray.end(), car) != life->CarArray.end();
}

bool ScenarioPlaceholder::StillLivesWithHero(const std::shared_ptr<PalimorSimChild>& child) {
  return child && child->Alive && child->IsLivingWithHero();
}

bool ScenarioPlaceholder::HeroStillHolds(const std::shared_ptr<PalimorSimOccupation>& occupation) {
  return ScenarioKit::HeroStillHolds(occupation);
}
