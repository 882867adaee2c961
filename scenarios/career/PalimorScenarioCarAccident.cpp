// A car accident: its severity, the injuries, the damage and the repair paid or left for later.
#include "scenarios/career/PalimorScenarioCarAccident.h"

#include <algorithm>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CarRepairTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimHero.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/CarRepairDecision.h"

namespace {

// Stages a car accident from choosing the car to settling the repair. Showing the dialog runs
// RefreshScenario, which picks the car, draws a severity row, hurts the hero, writes the texts and
// puts a pending repair on the car. The answer then logs the stored account and pays for that
// repair or puts it off. The car, the cost and the account are kept in members between the two
// steps, so the refresh must come before the answer.
struct Severity {
  const char* kind;
  const char* damage;
  int injurySentences;
};

// Rows run from mildest to worst and are picked by index. SeverityBound returns at most 5, the
// number of rows, so the two must change together.
constexpr Severity kSeverities[] = {
    {"fender bender", "minor damages", 0},
    {"small accident", "some small damages", 0},
    {"accident", "damages", 1},
    {"bad accident", "major damages", 2},
    {"major accident", "serious damages", 3},
};

// The more accident-prone the car, the worse an accident may be.
int SeverityBound(float proneness) {
  // The bound is exclusive: a proneness of 60 gives 4, so rows 0 to 3 can be drawn and the worst
  // row cannot. Exactly 75 still falls in this lower band.
  if (proneness > 75) return 5;
  if (proneness > 50) return 4;
  if (proneness > 25) return 3;
  return 2;
}

// Health and happiness lose at least 3; the worse injuries mark the looks too.
void Injure(PalimorSimHero& hero, int injurySentences) {
  // One sentence gives max(3, 2) = 3, two give 4 and three give 6. The looks below are tied to
  // these exact values, so a new formula must keep 4 and 6 or change those tests too.
  const int harm = std::max(3, 2 * injurySentences);
  hero.ImpactHealth(-harm);
  hero.ImpactHappiness(-harm);
  if (harm == 4) hero.ImpactAppearance(-3);
  if (harm == 6) hero.ImpactAppearance(-5);
}

}  // namespace

PalimorScenarioCarAccident::PalimorScenarioCarAccident() {
  // The accident has to be answered; RefreshScenario allows dismissal when there is no car or
  // hero.
  HasDismissButton = false;
  ExteriorTitle = "Car";
  Title = "Car Accident";
}

std::shared_ptr<PalimorSimCar> PalimorScenarioCarAccident::GetMostAccidentProneCar() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return nullptr;
  std::shared_ptr<PalimorSimCar> best;
  float bestScore = 0.0f;
  for (const auto& car : life->CarArray) {
    if (!car || !CarReadings::IsUsable(*car)) continue;
    const float score = AccidentPronenessScore(*car);
    // The strict comparison keeps the first car on a tie, and starting from 0 leaves out cars that
    // score 0, such as those without a model.
    if (score > bestScore) {
      best = car;
      bestScore = score;
    }
  }
  return best;
}

float PalimorScenarioCarAccident::AccidentPronenessScore(const PalimorSimCar& car) {
  return car.Model ? car.Model->AccidentPronenessScore() : 0.0f;
}

bool PalimorScenarioCarAccident::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const std::shared_ptr<PalimorSimCar> car = GetMostAccidentProneCar();
  if (!car) return false;
  // A score of 50 beats the rolls 0 to 49: 50 in 200 without an addiction, 50 in 100 with one.
  const int roll = PalimorReference::GetRandomNumber(0, hero.AddictionArray.empty() ? 200 : 100);
  // The count test lets the accident through while it has been presented at most twice before.
  return AccidentPronenessScore(*car) > static_cast<float>(roll) && presented <= 2 &&
         !hero.CurrentlyInPrison();
}

bool PalimorScenarioCarAccident::ScenarioStillApplies() {
  return ScenarioKit::CurrentHero() && GetMostAccidentProneCar();
}

// Not repeatable without effect: another call draws a new severity, may injure the hero again, and
// looks for another car, since the first now has a pending repair.
void PalimorScenarioCarAccident::RefreshScenario() {
  _car = GetMostAccidentProneCar();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (!_car || !hero) {
    // No car to crash: nothing happens, and the dialog can only be closed.
    HasDismissButton = true;
    Body.clear();
    _narrative.clear();
    _cost = 0.0f;
    PalimorScenario::RefreshScenario();
    return;
  }
  HasDismissButton = false;
  const int seriousness = PalimorReference::GetRandomNumber(0, SeverityBound(AccidentPronenessScore(*_car)));
  const Severity& severity = kSeverities[seriousness];
  _injurySentences = severity.injurySentences;

  std::string body =
      "You got into " + PalimorReference::AddIndefiniteArticleToString(severity.kind) + " while driving.";
  std::string account =
      "I got into " + PalimorReference::AddIndefiniteArticleToString(severity.kind) + " while driving.";
  if (_injurySentences > 0) {
    // The injuries are drawn once and worded twice, so the dialog and the log tell of the same
    // wounds.
    const std::string injuries =
        PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(_injurySentences, hero->Gender);
    body = ScenarioKit::Fill("{0}\n\n{1}", {body, ScenarioKit::WithPronoun(injuries, "Your")});
    account = ScenarioKit::Fill("{0}\n{1}", {account, ScenarioKit::WithPronoun(injuries, "My")});
    Injure(*hero, _injurySentences);
  }
  const std::string makeAndModel = CarReadings::MakeAndModel(*_car);
  Body = body + "\n\nYour " + makeAndModel + " sustained " + severity.damage + ".";
  _narrative = account + "\nMy " + makeAndModel + " sustained " + severity.damage + ".";

  // The row index starts at 0 and the repair seriousness at 1, so a fender bender is priced as 1
  // and a major accident as 5.
  _cost = _car->RepairCostForAccidentSeriousness(seriousness + 1);
  TableDictionary.Set("Repair", ScenarioKit::MoneyText(_cost));
  CarRepairDecision::AddChoices(ChoiceArray);

  // Priced before it is pending, as a pending repair lowers the car's value.
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = CAR_REPAIR_TYPE::_ACCIDENT;
  repair->Cost = _cost;
  _car->ActiveRepair = repair;
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarAccident::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_car) return;
  // The account of the accident is an entry of its own, whatever the answer.
  ScenarioKit::RefreshAndLog(_narrative);
  // Without a pending repair there is nothing to pay or put off, but the account has been logged
  // by now.
  if (!_car->ActiveRepair) return;

  std::string line;
  bool isFixed = false;
  if (CarRepairDecision::PutsOff(*this, indexZI)) {
    hero->ImpactDiscipline(-2);
    line = CarRepairDecision::kPutOff;
  } else if (CarRepairDecision::PayForRepair(*this, *_car, _cost, line)) {
    hero->ImpactDiscipline(2);
    isFixed = true;
  } else {
    // Neither put off nor paid: the repair stays pending, discipline is unchanged and Conclude is
    // not reached.
    ScenarioKit::RefreshAndLog("");
    return;
  }
  CarRepairDecision::Conclude(*this, _car, isFixed, line);
}

void PalimorScenarioCarAccident::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarAccident::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
