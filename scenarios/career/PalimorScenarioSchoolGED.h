// The General Equivalency Diploma exam, opened from the education list of the occupation panel while
// high school is not completed. It costs a flat fee; a pass files a completed GED in the hero's
// school history, a fail only costs happiness, and it can be taken again at any time.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolGED : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolGED";

  PalimorScenarioSchoolGED();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The exam's offer and cost; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
