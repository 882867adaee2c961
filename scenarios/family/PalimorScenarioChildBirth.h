// The birth of the hero's or the partner's baby, queued by the hero's year during a pregnancy.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioChildBirth : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildBirth";

  PalimorScenarioChildBirth();
  std::string ClassName() const override { return kClassName; }

  // Ends the pregnancy the birth is of: the hero's when the hero is pregnant, else the partner's.
  // FIXME: the child itself comes from PalimorLife::GenerateChildWithParents(parents), which has no
  // body yet, so no child is made and none joins the life's ChildArray.
  static void EndPregnancy();

  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
