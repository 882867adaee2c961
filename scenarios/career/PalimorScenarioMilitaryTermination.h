// A dishonourable discharge, queued by the hero's year; any answer ends the service.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationMilitary;

class PalimorScenarioMilitaryTermination : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMilitaryTermination";

  PalimorScenarioMilitaryTermination(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary,
                                     int theReason);
  explicit PalimorScenarioMilitaryTermination(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While the hero still holds this service: an earlier sentence in the chain may have ended it.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationMilitary> _military;
  int _reason = 0;
  std::string _reasonString;  // the "Reason" row
};
