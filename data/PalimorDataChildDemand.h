// What a child of an age asks money for: the amount, and what a boy or a girl wants it for (each a
// phrase that follows "to" in the child's request).
#pragma once

#include <string>
#include <vector>

class PalimorDataChildDemand {
 public:
  int Age = 0;
  int Amount = 0;  // dollars, before the life's cost factor
  std::vector<std::string> BoyDemandArray;
  std::vector<std::string> GirlDemandArray;
};
