// Notice of a cured disease, queued by the hero's year; its dismissal gives the attributes back and logs the
// cure. For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimDisease;

class PalimorScenarioDiseaseCure : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDiseaseCure";

  explicit PalimorScenarioDiseaseCure(std::shared_ptr<PalimorSimDisease> theDisease);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimDisease> _disease;

 private:
  // What closing the notice does, whether by its dismiss button or by "Continue".
  void ApplyOutcome();
};
