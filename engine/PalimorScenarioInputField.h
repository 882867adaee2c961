// One text input of a scenario dialog: the label above it, the text it starts with, and the texts the
// owning scenario draws that starting text from.
#pragma once

#include <string>
#include <vector>

class PalimorScenarioInputField {
public:
  std::string Title;
  std::string Placeholder;  // shown while the input is empty
  std::string StartingContents;
  std::vector<std::string> RandomContentsArray;
};
