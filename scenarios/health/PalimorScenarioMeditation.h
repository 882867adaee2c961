// Free meditation, opened from the activities panel for a hero over 11. Each session counts as an
// attempt to treat an addiction and may cure one, whose cure notice follows the session's message;
// the first session in a year of age lifts happiness and health a little, and one after a long pause
// shows the hero one of their attributes.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioMeditation : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMeditation";

  PalimorScenarioMeditation();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The invitation, then the base refresh.
  void RefreshScenario();
  void Show();
};
