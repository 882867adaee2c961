// The driving test on the player's initiative: the licence held, or the fee and the test.
#include "scenarios/career/PalimorScenarioPullDrivingTest.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/career/DrivingTestOutcome.h"

namespace {

// The fee of every attempt after the first, before the life's cost factor.
constexpr float kRetestFee = 50.0f;

// Each failed attempt lowers the bar by two; from the eleventh attempt on nobody fails.
bool Passes(const PalimorLife& life, const PalimorSimHero& hero) {
  const float bar = 20.0f - 2.0f * static_cast<float>(life.DrivingTestAttempts);
  return bar < (hero.Att_intelligence + hero.Att_discipline) / 2.0f;
}

}  // namespace

PalimorScenarioPullDrivingTest::PalimorScenarioPullDrivingTest() {
  HasDismissButton = true;
  ExteriorTitle = "Driver";
  Title = "Driving License";
}

void PalimorScenarioPullDrivingTest::RefreshScenario() {
  TableDictionary.Clear();
  ChoiceArray.clear();
  _cost = 0.0f;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero && life->DrivingLicense) {
    Body = "You already have your driving license!";
    TableDictionary.Set("Years Licensed", std::to_string(life->Hero->Age - life->AgeWhenLicensed));
  } else {
    Body = "Take your driving test today!";
    if (life && life->DrivingTestAttempts != 0) {
      _cost = life->DeterministicCostAdjustmentPercent * kRetestFee;
      TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
      TableDictionary.Set("Failed Attempts", std::to_string(life->DrivingTestAttempts));
    }
    ChoiceArray.emplace_back("Take the test", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPullDrivingTest::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || life->DrivingLicense) return;
  // Even the free first test needs a balance that is not below zero.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _cost, "to take the driving test")) {
    ScenarioKit::RefreshAndLog("");
    return;
  }
  DrivingTestOutcome::Record(*this, Passes(*life, *life->Hero));
}

void PalimorScenarioPullDrivingTest::ShowFromDerived() {
  Show();
}

void PalimorScenarioPullDrivingTest::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
