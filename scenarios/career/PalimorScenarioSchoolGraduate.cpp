// The graduation card for a finished school, queued by the hero's year.
#include "scenarios/career/PalimorScenarioSchoolGraduate.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioSchoolGraduate::PalimorScenarioSchoolGraduate(
    std::shared_ptr<PalimorSimOccupationStudent> theStudent)
    : _student(std::move(theStudent)) {
  ExteriorTitle = "School";
}

void PalimorScenarioSchoolGraduate::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Graduated", "You have finished school.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolGraduate::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolGraduate::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
