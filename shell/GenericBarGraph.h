// A labelled percentage bar of a scenario dialog. With InverseColor the colour is judged on 100 minus
// the value, so a high value shows red; the length always follows the value itself.
#pragma once

#include <string>
#include <utility>

class GenericBarGraph {
public:
  int Percentage = 0;
  std::string Label;
  bool InverseColor = false;

  GenericBarGraph() = default;
  GenericBarGraph(std::string label, int percentage) : Percentage(percentage), Label(std::move(label)) {}
  GenericBarGraph(std::string label, int percentage, bool inverseColor)
      : Percentage(percentage), Label(std::move(label)), InverseColor(inverseColor) {}
};
