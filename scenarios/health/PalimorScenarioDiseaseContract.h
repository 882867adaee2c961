// The notice that the hero has caught a disease: queued by the hero's year, or chained by the scenario
// that passed it on. Its dismissal costs the disease's health, happiness and looks (nothing for a
// single-year disease), costs a partner's goodwill for a sexually transmitted one, and logs the
// diagnosis. It applies only while the hero still has that disease.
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
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The disease's name and diagnosis, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimDisease> _disease;
};
