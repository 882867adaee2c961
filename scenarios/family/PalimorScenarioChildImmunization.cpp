// A two-year-old's immunisation: immunising or refusing.
#include "scenarios/family/PalimorScenarioChildImmunization.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"

namespace {

constexpr int kAgeToImmunize = 2;

}  // namespace

PalimorScenarioChildImmunization::PalimorScenarioChildImmunization() {
  _child = GetChildToImmunize();
  HasDismissButton = false;
  if (_child) ExteriorTitle = ScenarioKit::ChildCaption(*_child);
  Title = "Immunization";
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildImmunization::GetChildToImmunize(
    std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return nullptr;
  std::shared_ptr<PalimorSimChild> found;
  for (const auto& child : life->ChildArray)
    if (ScenarioKit::ChildStillLivesWithHero(child) && child->Age == kAgeToImmunize) found = child;
  return found;
}

bool PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const int presented = life->PresentedCountForScenario(kClassName);
  return GetChildToImmunize(life) && presented == 0;
}

bool PalimorScenarioChildImmunization::ScenarioStillApplies() {
  return ScenarioKit::ChildStillLivesWithHero(_child);
}

void PalimorScenarioChildImmunization::RefreshScenario() {
  ChoiceArray.clear();
  if (_child) {
    const PalimorSimChild& child = *_child;
    Body = "It's time to immunize your " + child.RelationshipStatusString() + ", " +
           ScenarioKit::FirstName(child) + ".\n\nWhat will you do?";
    ChoiceArray.emplace_back(ScenarioKit::Fill("Immunize {0}", {ScenarioKit::HimOrHer(child.Gender)}), false,
                             true);
    ChoiceArray.emplace_back("I'm against immunization", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildImmunization::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_child) return;
  std::string line;
  // "immunization" does not hold "immunize".
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("immunize") != std::string::npos) {
    hero->ImpactKarma(1);
    hero->ImpactDiscipline(1);
    line = "I chose to immunize my " + _child->RelationshipStatusString() + ", " +
           ScenarioKit::FirstName(*_child) + ".";
  } else {
    hero->ImpactKarma(-2);
    hero->ImpactDiscipline(-2);
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} was a {1} of principles and strong beliefs.",
        {ScenarioKit::HeOrShe(hero->Gender), ScenarioKit::ManOrWoman(hero->Gender)});
    line = "I said no to immunization.";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioChildImmunization::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildImmunization::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
