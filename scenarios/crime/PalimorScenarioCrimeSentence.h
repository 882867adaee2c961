// The trial and sentence: inserted by the arrest (for the open crimes alone) and by every outcome
// that convicts the hero on the spot. Its effects happen when it is shown: a hero outside prison
// loses school, service or job and starts a prison term for the new crime, the open crimes where it
// lives and the years that escaped terms left; a prisoner's term grows instead. It has no choices:
// the dismiss button closes it.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioCrimeSentence : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCrimeSentence";

  // theCrimeType: CRIME_TYPE, 0 for the open crimes alone.
  explicit PalimorScenarioCrimeSentence(int theCrimeType);
  std::string ClassName() const override { return kClassName; }

  // Refreshes the main screen.
  void DismissSelected() override;
  // False when there is nothing to judge: no new crime and no open crime where the hero lives, or
  // no new crime for a hero already in prison.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Convicts the hero, builds the text and writes the log line; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _crimeType = 0;  // CRIME_TYPE
  std::string _narrative;
};
