// Someone's life is in danger before the hero's eyes; drawn by the year's random draw, once a life.
// A rescue raises discipline and karma and, unless the danger and the hero's age defeat it, saves the
// stranger; a failed rescue kills the hero. Looking away lowers both. Calling the authorities raises
// discipline, and they arrive in time or too late; a hero with open crimes is arrested afterwards.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioEthicsSaveLife : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsSaveLife";

  struct RESCUE_AUTHORITIES {
    enum : int { _POLICE = 1, _FIRE = 2, _AMBULANCE = 3 };
  };

  PalimorScenarioEthicsSaveLife();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the situation and the stranger anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;          // the first sentence of the log line
  int _failedRescueDeathType = 0;  // DEATH_TYPE 101..115
  int _rescueeGender = 0;          // GENDER
  bool _rescueeIsChild = false;
  int _rescueDangerScore = 1;  // 1..5
  int _rescueAuthorities = RESCUE_AUTHORITIES::_POLICE;
};
