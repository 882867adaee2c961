// A party at one of the hero's houses, inserted by the house profile. Its effects happen when it is
// shown: a second party at the same house in one year finds nobody; otherwise the guests come, and
// either the police come (apologise or argue: a warning, a sentence for the guests' drugs or
// drinking, or an arrest for the hero's open crimes in place of the rest of the chain), everyone has
// a great time (closed with the dismiss button), or guests overdose (the hospital or the street).
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHouse;

class PalimorScenarioHouseParty : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioHouseParty";

  enum PARTY_OUTCOMES : int {
    PARTY_OUTCOME_NORMAL = 0,
    PARTY_OUTCOME_BUSTED = 1,
    PARTY_OUTCOME_OVERDOSE = 2
  };

  explicit PalimorScenarioHouseParty(std::shared_ptr<PalimorSimHouse> theHouse);
  std::string ClassName() const override { return kClassName; }

  // A party without choices: its happiness when it went well, and its account in the log.
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the house is still the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Holds the party (once per house and hero age) and builds its text and choices; then the base
  // refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a house is never shown.
  void Show();

  // How many guests overdose at a party of that many guests: one for each hundred begun, so exactly
  // one up to 100 guests.
  static int OverdosedGuestsForGuests(int guests);

  std::shared_ptr<PalimorSimHouse> _house;
  int _partyOutcome = PARTY_OUTCOME_NORMAL;
  int _overdoseGuests = 0;
  std::string _overdoseDrugName;
  std::string _narrative;  // the party's first-person account
  bool _successfulParty = false;
};
