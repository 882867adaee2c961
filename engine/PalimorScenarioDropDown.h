// One drop-down of a scenario dialog: the label above it, its entries and the entry it opens at.
#pragma once

#include <string>
#include <vector>

class PalimorScenarioDropDown {
public:
  std::string Title;
  std::vector<std::string> ContentsArray;
  int DefaultSelectedIndexZI = 0;  // the dialog opens at this entry when it exists, else at the first
};
