// Codes of car body types and car colours, stored in plain int members of car models and cars.
#pragma once

namespace CAR_TYPE {
enum : int {
  _HATCHBACK = 1,
  _COUPE = 2,
  _CONVERTIBLE = 3,
  _SEDAN = 4,
  _WAGON = 5,
  _SUV = 6,
  _MINIVAN = 7,
  _TRUCK = 8,
};
}  // namespace CAR_TYPE

namespace CAR_COLOR {
enum : int {
  _BEIGE = 1,
  _BLACK = 2,
  _BLUE = 3,
  _BROWN = 4,
  _BURGUNDY = 5,
  _CREAM = 6,
  _GOLD = 7,
  _GRAY = 8,
  _GREEN = 9,
  _MUSTARD = 10,
  _OLIVE = 11,
  _ORANGE = 12,
  _PINK = 13,
  _PURPLE = 14,
  _RED = 15,
  _SEAFOAM = 16,
  _SILVER = 17,
  _TAN = 18,
  _TURQUOISE = 19,
  _WHITE = 20,
  _YELLOW = 21,
};
}  // namespace CAR_COLOR
