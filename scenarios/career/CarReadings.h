// What the car dialogs read of one car and of the hero's cars: the names a car goes by in texts, a
// number of years, whether a car is still the hero's and whether it can be driven.
#pragma once

#include <memory>
#include <string>

class PalimorSimCar;

class CarReadings {
 public:
  CarReadings() = delete;

  // The model's make and model, "Make Model"; empty for a car read back without its model.
  static std::string MakeAndModel(const PalimorSimCar& car);
  // The model alone; empty without one.
  static std::string ModelName(const PalimorSimCar& car);
  // The colour name as the catalogue writes it, "Red".
  static std::string ColorName(const PalimorSimCar& car);
  // The colour in lower case, then make and model: "red Make Model".
  static std::string ColorMakeAndModel(const PalimorSimCar& car);
  // The body type's name; empty without a model.
  static std::string TypeName(const PalimorSimCar& car);
  // "1 Year", "0 Years", "2 Years".
  static std::string YearsText(int years);

  // The car is still one of the current life's cars.
  static bool StillOwned(const std::shared_ptr<PalimorSimCar>& car);
  // A car without a pending repair can be driven.
  static bool IsUsable(const PalimorSimCar& car);
  // The current life owns at least one car that can be driven.
  static bool OwnsUsableCar();
};
