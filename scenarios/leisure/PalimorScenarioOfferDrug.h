// Someone offers the hero a drug not offered before, also in prison; drawn by the year's random draw
// while fewer than five drugs were offered (never with the clean-content switch on), and chained by
// the club. Taking it may kill by overdose, enlighten or make the hero addicted; saying no builds
// discipline. Every showing counts as an offer.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDrug;

class PalimorScenarioOfferDrug : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOfferDrug";

  PalimorScenarioOfferDrug();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False when the catalogue has no drug to offer.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the drug and its name for this showing, counts it as offered and builds the dialog, then
  // the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataDrug> _offeringDrug;
  std::string _offeringDrugNickname;
};
