// A date with someone the hero met at the gym or the library: drawn by the year's random draw for a
// single adult, opened by the player ("Find a Date"), or chained by a visit to the gym or the library.
// Every showing takes the next dating candidate of the hero's city (none left: a "No luck" message).
// Asking the candidate out may end in a new relationship, a refusal, or, for an adult asking out a
// minor, a sentence; asked while in a relationship it is cheating, and a candidate who accepts
// replaces the partner (a spouse's divorce is settled next). Passing changes nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimJob;
class PalimorSimLover;

class PalimorScenarioLoveDate : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoveDate";

  // Met at the gym or at the library, by a draw.
  PalimorScenarioLoveDate();
  explicit PalimorScenarioLoveDate(bool metAtGym);
  std::string ClassName() const override { return kClassName; }

  // No partner, 18 to 65, not in prison.
  bool ScenarioIsEligibleForRandomPush() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the candidate and builds the dialog from it; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _loverCandidate;  // null when the city has no candidate left
  std::shared_ptr<PalimorSimJob> _loverJob;
  bool _metAtGym = false;
  bool _metAtLibrary = false;
};
