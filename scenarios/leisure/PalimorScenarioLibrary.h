// A free visit to the local library, opened from the activities panel (from 12). The first visit of
// a year of age gains happiness (and smarts after a long break); any visit may lead to a date.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLibrary : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLibrary";

  PalimorScenarioLibrary();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The library's name and the invitation, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
