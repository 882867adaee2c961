// The university application: pushed by the year once per life after high school, or opened from
// the education list or the graduation card. The player picks a major and applies; an accepted
// application (or one already accepted this year, "Fund this program") goes on to the funding
// dialog; a rejection shows its card. A pushed dialog must be answered and may be turned down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;

class PalimorScenarioSchoolUniversity : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolUniversity";

  PalimorScenarioSchoolUniversity();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made. (A static
  // member cannot share the base's parameterless signature, so it takes the life, the current one
  // by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the hero is still free to enrol (not in prison, school, a job or the military): a
  // sentence earlier in the chain makes the hero a prisoner.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  // The major comes as the one drop-down text.
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputFieldStrings,
                             const std::vector<std::string>& dropDownStrings) override;
  void ShowFromDerived() override;

  // Thirty points of bonus for community college on the whole ability score against the university's
  // required score, with high school or the GED completed; never without a university record.
  bool WillBeAccepted();
  // The application or the funding choice, the major drop-down; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::vector<std::string> _majorArray;  // the majors of the drop-down, as shown
};
