// Paying or putting off a car's pending repair.
#include "scenarios/career/CarRepairDecision.h"

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/PalimorScenarioCarRepairOutcome.h"

// Takes a pending repair from question to outcome. The dialog offers the two choices, asks PutsOff
// which one was taken, pays through PayForRepair if the repair is wanted, and ends with Conclude.
// The car's ActiveRepair is the shared state, and the log text grows in the caller's string.
void CarRepairDecision::AddChoices(std::vector<PalimorScenarioChoice>& choices) {
  choices.emplace_back("Repair it", false, true);
  choices.emplace_back("I might fix it later", false, true);
}

bool CarRepairDecision::PutsOff(const PalimorScenario& scenario, int indexZI) {
  // The test depends on the wording of the second choice, so a new title for it must keep "later".
  return ScenarioKit::ChoiceKey(scenario, indexZI).find("later") != std::string::npos;
}

bool CarRepairDecision::PayForRepair(PalimorScenario& scenario, PalimorSimCar& car, float cost,
                                     std::string& line) {
  // This false comes before any charge and without a message, so false does not always mean a lack
  // of money.
  if (!car.ActiveRepair) return false;
  if (!ScenarioKit::ChargeOrChainCannotAfford(scenario, cost,
                                              "to repair your " + CarReadings::ModelName(car)))
    return false;
  if (!line.empty()) line += "\n";
  // The description is read from the repair, so this must come before the pointer is cleared.
  line += "I repaired the " + car.ActiveRepair->DescriptiveString() + " on my " +
          CarReadings::MakeAndModel(car) + ".";
  car.ActiveRepair = nullptr;
  return true;
}

void CarRepairDecision::Conclude(PalimorScenario& scenario, const std::shared_ptr<PalimorSimCar>& car,
                                 bool isFixed, const std::string& line) {
  ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioCarRepairOutcome>(car, isFixed));
  ScenarioKit::RefreshAndLog(line);
}
