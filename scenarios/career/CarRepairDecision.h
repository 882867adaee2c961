// The decision on a car's pending repair that the repair dialog and the accident share: the two
// choices, paying for the repair, and the outcome message that follows.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorScenario;
class PalimorScenarioChoice;
class PalimorSimCar;

class CarRepairDecision {
 public:
  CarRepairDecision() = delete;

  // What the log adds when the repair is put off; it follows a sentence, so it starts with a blank.
  static constexpr const char* kPutOff = " I decided not to repair it.";

  // "Repair it" and "I might fix it later".
  static void AddChoices(std::vector<PalimorScenarioChoice>& choices);
  // The chosen button puts the repair off ("later").
  static bool PutsOff(const PalimorScenario& scenario, int indexZI);
  // Pays `cost` for the car's pending repair: the repair is done, `line` ends with "I repaired the
  // ... on my Make Model." (after a line break when it holds text), and true. Without the money, the
  // cannot-afford message is inserted ahead of `scenario`'s chain, nothing else changes, and false.
  static bool PayForRepair(PalimorScenario& scenario, PalimorSimCar& car, float cost, std::string& line);
  // The outcome message ahead of `scenario`'s chain, then the screen refresh and `line`.
  static void Conclude(PalimorScenario& scenario, const std::shared_ptr<PalimorSimCar>& car, bool isFixed,
                       const std::string& line);
};
