// Notice of a newly caught disease, queued by the hero's year; its dismissal costs the disease's attributes
// and logs the diagnosis. For now a stand-in: a plain dialog with one "Continue" choice; the full scenario
// replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimDisease;

class PalimorScenarioDiseaseContract : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDiseaseContract";

  explicit PalimorScenarioDiseaseContract(std::shared_ptr<PalimorSimDisease> theDisease);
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

  // The title and picture both disease notices (caught and cured) take from the disease's type:
  // "Ailment", "Illness" or "Disease" by its seriousness. Nothing for a disease without a type.
  static void SetDiseaseLook(PalimorScenario& scenario, const PalimorSimDisease* disease);

 private:
  // What closing the notice does, whether by its dismiss button or by "Continue".
  void ApplyOutcome();
};
