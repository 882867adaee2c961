// The deportation of a hero who lives in a country illegally: queued when such a hero's prison term
// ends, inserted by a won appeal and by a caught illegal emigration. Either answer (cooperate or
// resist) moves discipline and sends the hero back to the newest legal residence; a partner leaves,
// and open crimes there lead to a new arrest.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimPlace;

class PalimorScenarioDeportation : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDeportation";

  PalimorScenarioDeportation();
  std::string ClassName() const override { return kClassName; }

  // False when there is no legal residence to return to, or the hero lives there already.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Picks the destination and builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimPlace> _deportingToPlace;  // set each time the dialog is built
};
