// Cars of a known model for the car and driving tests, a driver of known attributes, and the log's
// entries without its blank lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CarTypes.h"
#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "model/CarRepairTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimHero.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test::fixtures {

// A "Testa Roadster": a sedan of middling reliability (accident proneness 40), 20000 new.
inline std::shared_ptr<PalimorDataCarModel> CarModel(int carType = CAR_TYPE::_SEDAN, int reliability = 4,
                                                     float cost = 20000) {
  auto model = std::make_shared<PalimorDataCarModel>();
  model->Make = "Testa";
  model->Model = "Roadster";
  model->CarType = carType;
  model->ReliabilityScore = reliability;
  model->DepreciationScore = 3;
  model->LongevityScore = 2;
  model->Cost = cost;
  return model;
}

// A red car of that model; new and in perfect condition it is worth the model's cost.
inline std::shared_ptr<PalimorSimCar> MakeCar(std::shared_ptr<PalimorDataCarModel> model = CarModel(),
                                              int age = 0, float condition = 100) {
  auto car = std::make_shared<PalimorSimCar>();
  car->Model = std::move(model);
  car->Age = age;
  car->Condition = condition;
  car->Color = CAR_COLOR::_RED;
  return car;
}

inline std::shared_ptr<PalimorSimCar> OwnCar(PalimorLife& life,
                                             std::shared_ptr<PalimorSimCar> car = MakeCar()) {
  life.CarArray.push_back(car);
  return car;
}

inline std::shared_ptr<PalimorSimCarRepair> PendingRepair(PalimorSimCar& car, int type, float cost) {
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = type;
  repair->Cost = cost;
  car.ActiveRepair = repair;
  return repair;
}

// A life of a hero of 30 with health, happiness and looks at 80, discipline and karma at 50.
inline PalimorLife& NewDriver(TestGame& game, int gender) {
  PalimorLife& life = game.NewLife(30, gender, 0);
  Settle(life);
  life.DeterministicCostAdjustmentPercent = 1;
  PalimorSimHero& hero = game.Hero();
  hero.Att_health = hero.Att_happiness = hero.Att_appearance = 80;
  hero.Att_discipline = hero.Att_karma = 50;
  return life;
}

// The log's entries in order, without the blank lines between categories.
inline std::vector<std::string> LoggedEntries(TestGame& game) {
  std::vector<std::string> entries;
  for (const std::string& line : game.LogHistory())
    if (!line.empty()) entries.push_back(line);
  return entries;
}

}  // namespace kestrum::test::fixtures
