// The car dialogs' shared readings of a car and of the hero's cars.
#include "scenarios/career/CarReadings.h"

#include <algorithm>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "platform/text/LetterCase.h"

// Turns a car into the words the dialogs print, and tells whether the current life still has it or
// can use one. Make, model and body type come from the linked model, while the colour comes from
// the car's own value through PalimorDataHub and so needs no model. Questions of ownership look up
// the life at each call.
std::string CarReadings::MakeAndModel(const PalimorSimCar& car) {
  return car.Model ? car.Model->Make + " " + car.Model->Model : std::string();
}

std::string CarReadings::ModelName(const PalimorSimCar& car) {
  return car.Model ? car.Model->Model : std::string();
}

std::string CarReadings::ColorName(const PalimorSimCar& car) {
  return PalimorDataHub::GetStringForCarColor(car.Color);
}

std::string CarReadings::ColorMakeAndModel(const PalimorSimCar& car) {
  // Only the colour is lowered; make and model keep their capitals.
  return kestrum::AsciiLower(ColorName(car)) + " " + MakeAndModel(car);
}

std::string CarReadings::TypeName(const PalimorSimCar& car) {
  return car.Model ? PalimorDataHub::GetStringForCarType(car.Model->CarType) : std::string();
}

std::string CarReadings::YearsText(int years) {
  return ScenarioKit::Fill("{0} Year{1}", {std::to_string(years), years == 1 ? "" : "s"});
}

bool CarReadings::StillOwned(const std::shared_ptr<PalimorSimCar>& car) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Cars match by object identity, so the caller must hold the same shared car that the life
  // holds.
  return life && car && std::find(life->CarArray.begin(), life->CarArray.end(), car) != life->CarArray.end();
}

bool CarReadings::IsUsable(const PalimorSimCar& car) {
  // The repair pointer itself is the state: CarRepairDecision::PayForRepair sets it to null, and
  // from then on the car counts as usable.
  return !car.ActiveRepair;
}

bool CarReadings::OwnsUsableCar() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // A life without cars gives false, and null entries are skipped before they are read.
  return life && std::any_of(life->CarArray.begin(), life->CarArray.end(),
                             [](const auto& car) { return car && IsUsable(*car); });
}
