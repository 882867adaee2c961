// The birth of the hero's or the partner's baby, queued by the hero's year during a pregnancy.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioChildBirth : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildBirth";

  PalimorScenarioChildBirth();
  std::string ClassName() const override { return kClassName; }

  // Ends the pregnancy the birth is of: the hero's when the hero is pregnant, else the partner's.
  static void EndPregnancy();
  // The baby of the pregnancy's two parents, named with a first name of its gender from the hero's
  // birth country (the name the full dialog offers first) and added to the life's children. Ends
  // the pregnancy; makes no baby when the pregnancy's other parent is not known.
  static std::shared_ptr<PalimorSimChild> DeliverBaby();

  void ShowFromDerived() override;
  // While the hero or the partner is still pregnant: an earlier dialog of the chain may have
  // ended the partnership with the expecting partner.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
