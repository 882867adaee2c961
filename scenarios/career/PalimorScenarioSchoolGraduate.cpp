// The graduation card and the next steps it offers.
#include "scenarios/career/PalimorScenarioSchoolGraduate.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "shell/GameManager.h"

PalimorScenarioSchoolGraduate::PalimorScenarioSchoolGraduate(
    std::shared_ptr<PalimorSimOccupationStudent> theStudent)
    : _student(std::move(theStudent)) {
  ExteriorTitle = "School";
  Title = "Graduated";
}

bool PalimorScenarioSchoolGraduate::ScenarioStillApplies() {
  return _student != nullptr;
}

void PalimorScenarioSchoolGraduate::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolGraduate::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolGraduate::RefreshScenario() {
  const std::string graduated = _student ? ScenarioKit::WithPronoun(_student->SchoolCompletedString(), "You") : "";
  const int type = _student ? _student->SchoolType : SCHOOL_TYPE::_NONE;
  ChoiceArray.clear();
  // The next steps are asked only at the end of the year's chain, for a school really finished.
  if (NextScenario() || !_student || _student->SchoolStatus != SCHOOL_STATUS::_COMPLETED) {
    Body = graduated;
    HasDismissButton = true;
  } else {
    Body = graduated + "\n\nWhat will you do now?";
    HasDismissButton = false;
    ChoiceArray.emplace_back("Look for a job", false, false);
    ChoiceArray.emplace_back("Take some time off", false, true);
    if (type == SCHOOL_TYPE::_COMMUNITY_COLLEGE) ChoiceArray.emplace_back("Seek higher education", false, false);
    if (type == SCHOOL_TYPE::_HIGH) ChoiceArray.emplace_back("Go to university", false, true);
  }
  PalimorScenario::RefreshScenario();

  // Building the card is the graduation, so its effects come with each showing.
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) {
    hero->ImpactHappiness(2);
    hero->ImpactIntelligence(type == SCHOOL_TYPE::_HIGH ? 1 : 2);
  }
}

void PalimorScenarioSchoolGraduate::ChoiceSelectedAtIndex(int indexZI) {
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  GameManager* game = GameManager::Inst;
  if (key.find("job") != std::string::npos) {
    if (game) {
      game->PopulateJobsList();
      game->ShowJobsList();
    }
  } else if (key.find("education") != std::string::npos) {
    if (game) game->ShowHigherEducationList();
  } else if (key.find("university") != std::string::npos) {
    // Not a pushed dialog, so the player may still dismiss it.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioSchoolUniversity>());
  }
  ScenarioKit::RefreshAndLog("");
}
