// An insult ("a couch potato"), whom it suits and whether it may be said in clean mode.
#pragma once

#include <string>

class PalimorDataInsult {
 public:
  std::string Insult;
  int Gender = 0;  // 0 male, 1 female, 2 both
  bool Clean = false;
};
