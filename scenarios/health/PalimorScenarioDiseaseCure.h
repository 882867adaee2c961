// The notice that a disease has gone: queued by the hero's year, or chained by the doctor, the
// alternative healer or the witch doctor that cured it (the disease already left the hero). A grave
// disease adds its obituary sentence when the notice is made; the dismissal gives back the health,
// happiness and looks the disease took and logs the cure. It applies only while the hero is free of
// that disease.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimDisease;

class PalimorScenarioDiseaseCure : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDiseaseCure";

  explicit PalimorScenarioDiseaseCure(std::shared_ptr<PalimorSimDisease> theDisease);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The disease's name and the good news, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimDisease> _disease;
};
