// A night out at one of the nightclubs where the hero lives. Drawn by the year's random draw (at most
// three showings, ages 21 to 49) as friends' invitation to one club, to go or to stay home; opened
// from the activities panel as a choice among the clubs. A hero who goes may be turned away by the
// bouncer; inside, one event follows: a drug or drink offer, a hook-up, an argument, or plain fun.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorSimCompany;

class PalimorScenarioOpportunityClub : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOpportunityClub";

  PalimorScenarioOpportunityClub();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False in prison, and where the hero lives has no nightclub.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The invitation when pushed, else the list of clubs; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::vector<std::shared_ptr<PalimorSimCompany>> _nightclubArray;
  std::shared_ptr<PalimorSimCompany> _nightclubCompany;  // the club of this visit, once chosen
};
