// What the house dialogs read of one house and of the hero's houses: the names a house goes by in
// texts, its rooms, and whether it is still the hero's.
#pragma once

#include <memory>
#include <string>

class PalimorSimHouse;

class HouseReadings {
 public:
  HouseReadings() = delete;

  // The title-cased name with its descriptor, "Cozy Bungalow", the header of the house dialogs.
  static std::string Title(const PalimorSimHouse& house);
  // The name with its descriptor in lower case, "cozy bungalow".
  static std::string NameWithDescriptor(const PalimorSimHouse& house);
  // The type's name alone, "bungalow".
  static std::string TypeName(const PalimorSimHouse& house);
  // Bedrooms and bathrooms, "3br/2ba".
  static std::string Specs(const PalimorSimHouse& house);
  // The mortgage's balance; 0 without one.
  static float MortgageBalance(const PalimorSimHouse& house);

  // The house is still one of the current life's houses.
  static bool StillOwned(const std::shared_ptr<PalimorSimHouse>& house);
};
