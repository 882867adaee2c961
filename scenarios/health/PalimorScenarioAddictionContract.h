// The notice that the hero has become addicted, chained by the offers of drink and drugs and by found
// drugs (the addiction is already the hero's). Its obituary sentence is told when the notice is made;
// the dismissal logs the addiction and changes nothing else. It applies only while the hero is still
// addicted.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimAddiction;

class PalimorScenarioAddictionContract : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioAddictionContract";

  explicit PalimorScenarioAddictionContract(std::shared_ptr<PalimorSimAddiction> theAddiction);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The drug's name and the news, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimAddiction> _addiction;
};
