// The dishonourable discharge and the way the hero leaves.
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/career/DismissalAnswer.h"
#include "scenarios/career/MilitaryReading.h"

namespace {

// The one reason the code singles out; it decides both the "Reason" row and the wording of the log
// line.
constexpr int kFailedDrugTest = 2;

}  // namespace

// The members are set before the body runs, which matters because the setup reads _military for
// the branch, rank and years.
PalimorScenarioMilitaryTermination::PalimorScenarioMilitaryTermination(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary, int theReason)
    : _military(std::move(theMilitary)), _reason(theReason) {
  SetupScenarioWithReasonString(theReason == kFailedDrugTest ? "Failed Drug Test" : "Performance");
}

PalimorScenarioMilitaryTermination::PalimorScenarioMilitaryTermination(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary)
    : _military(std::move(theMilitary)) {
  // _reason keeps its default of 0, so the log line will not speak of a drug test.
  SetupScenarioWithReasonString("Absent Without Leave");
}

// Called from the constructors and not from Show, which fixes the rank and years at the moment of
// dismissal. A null service gives an empty rank.
void PalimorScenarioMilitaryTermination::SetupScenarioWithReasonString(const std::string& reasonString) {
  HasDismissButton = false;
  ExteriorTitle = "Military";
  Title = "Dishonorable Discharge";
  Body = "You have been dishonorably discharged from the " + MilitaryReading::BranchName(_military) + ".";
  TableDictionary.Clear();
  TableDictionary.Set("Reason", reasonString);
  TableDictionary.Set("Rank", _military ? _military->RankString : std::string());
  TableDictionary.Set("Years Served", std::to_string(MilitaryReading::TotalYearsServed(_military)));
  // The two answers may appear in either order, so the handler must go by the key of the choice
  // and not by its position.
  RandomizeChoices = true;
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Insult my commanding officer", false, true);
  ChoiceArray.emplace_back("Wish my commanding officer well", false, true);
  PalimorScenario::RefreshScenario();
}

// Asks about this very service, not just any: a hero who has since joined again is not discharged
// from the new one.
bool PalimorScenarioMilitaryTermination::ScenarioStillApplies() {
  return ScenarioKit::HeroStillHolds(_military);
}

void PalimorScenarioMilitaryTermination::ChoiceSelectedAtIndex(int indexZI) {
  // A service that ended earlier in the chain (a sentence discharges too) is not ended twice.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !ScenarioKit::HeroStillHolds(_military)) return;
  // Built while the service is still held. Only a failed drug test is named; poor performance and
  // absence read the same in the log.
  std::string line = "I was dishonorably discharged from the " + MilitaryReading::BranchName(_military) +
                     (_reason == kFailedDrugTest ? " after failing a drug test" : "") + ".";
  // The answer shapes the texts only. An insult adds a card and a sentence, thanks add a sentence
  // alone.
  const DismissalAnswer::Given answer = DismissalAnswer::Give(*hero, ScenarioKit::ChoiceKey(*this, indexZI));
  if (answer.kind == DismissalAnswer::Kind::Insult) {
    line += " I called my commanding officer " + answer.insult + " on my way out.";
    ScenarioKit::InsertResultWithQuip(
        *this, {"Stay classy", "Later, meat head"},
        "You called your commanding officer " + answer.insult + " on your way out!");
  } else if (answer.kind == DismissalAnswer::Kind::Thanks) {
    line += " I thanked my commanding officer for the opportunity to serve.";
  }
  // Stands outside the branches, so the discharge follows whatever the answer was.
  hero->LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioMilitaryTermination::ShowFromDerived() {
  Show();
}

void PalimorScenarioMilitaryTermination::Show() {
  // Calls the base refresh directly and leaves the rows alone; rebuilding them here would replace
  // the recorded rank and years with later ones.
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
