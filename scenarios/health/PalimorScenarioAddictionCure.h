// The notice that an addiction is cured, chained by the meeting, hypnosis and meditation that cured
// it (the addiction already left the hero). Its dismissal gives back the health and happiness the
// drug took each year, raises discipline, logs the cure and leaves an obituary sentence. It applies
// only while the hero is free of that addiction.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimAddiction;

class PalimorScenarioAddictionCure : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioAddictionCure";

  explicit PalimorScenarioAddictionCure(std::shared_ptr<PalimorSimAddiction> theAddiction);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The drug's name and the good news, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimAddiction> _addiction;
};
