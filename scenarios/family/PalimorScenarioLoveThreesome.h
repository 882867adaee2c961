// Setting up a threesome with the partner, opened from the activities panel; once per hero year (a
// second request that year, or one without a partner, is a "No luck" message). A partner who refuses
// is hurt by the request, and the hero may argue; closing the refusal may start the partner's own
// argument. A partner who agrees brings a third person: the threesome's enjoyment is rolled for both
// by the hero's sexuality and moves happiness, the relationship and the partner's craziness; a
// partner who enjoyed it very much may leave with the third person (a spouse's divorce is settled
// next), and one who stays may become pregnant.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimGenericPerson;

class PalimorScenarioLoveThreesome : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoveThreesome";

  PalimorScenarioLoveThreesome();
  std::string ClassName() const override { return kClassName; }

  // False once the hero has no partner.
  bool ScenarioStillApplies() override;
  // Logs a refusal; after a fresh refusal the partner may start an argument.
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Makes the year's request and builds the partner's answer; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;  // the refusal's log line; empty otherwise
  bool _freshRequest = false;
  bool _loverAgrees = false;
  std::shared_ptr<PalimorSimGenericPerson> _threesomePerson;
};
