// A 28-day rehab programme, normal or luxury, opened from the activities panel for a hero over 17;
// open to an addicted hero once per year of age. An employer is asked for leave first and grants only
// a first request from a hero in good standing; a refusal may cost the job. The paid programme may
// cure several addictions at once (no cure notices: its results tell them); a stay in the military
// may end the service.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioRehabCenter : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRehabCenter";

  PalimorScenarioRehabCenter();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The hero's addictions, and while a place is open this year the two programmes and their
  // prices; then the base refresh.
  void RefreshScenario();
  void Show();

  float _costRehab = 0;
  float _costLuxuryRehab = 0;
};
