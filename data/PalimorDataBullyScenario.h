// What a school bully does to the hero.
#pragma once

#include <string>

class PalimorDataBullyScenario {
 public:
  std::string Scenario;
  int Gender = 0;  // GENDER of the hero it suits; 2 either
};
