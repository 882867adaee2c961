// The screen of the hero's current school, opened by the occupation button while in school.
#include "scenarios/career/PalimorScenarioProfileSchool.h"

#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimOccupationStudent.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileSchool::PalimorScenarioProfileSchool(
    std::shared_ptr<PalimorSimOccupationStudent> theStudent)
    : _student(std::move(theStudent)) {
  ExteriorTitle = "School";
  HasDismissButton = true;
  if (!_student) return;
  Title = PalimorReference::CapitalizeString(_student->SchoolTypeString());
  CustomEmojiIndex = PalimorEmojiHub::EmojiForSchoolType(_student->SchoolType);
}

bool PalimorScenarioProfileSchool::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_student);
}

void PalimorScenarioProfileSchool::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "School" : Title, "Your studies go on.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileSchool::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileSchool::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
