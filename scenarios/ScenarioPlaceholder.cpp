// The plain stand-in dialog, and the few model readings several stand-ins share.
#include "scenarios/ScenarioPlaceholder.h"

#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"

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
  if (caption.rfind(kAdopted, 0) == 0) caption.erase(0, kAdopted.size());
  return PalimorReference::CapitalizeString(caption);
}
