// The hero comes across a container full of drugs; drawn by the year's random draw, once a life.
// Turning it in raises discipline and karma but may still end in an arrest; selling it brings its
// street value or a sentence for trafficking; leaving it alone raises both; consuming it all may be a
// fatal overdose, else costs the attributes and may leave an addiction.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDrug;

class PalimorScenarioEthicsFindDrugs : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsFindDrugs";

  PalimorScenarioEthicsFindDrugs();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison, or when the catalogue holds no
  // illegal drug to find.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the container, its value and the drug anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;  // the first sentence of the log line
  std::string _containerString;
  std::shared_ptr<PalimorDataDrug> _drug;
  float _value = 0;  // the street value
};
