// The recruiting office of one military branch, opened from the military list of the occupation
// panel. The hero enlists or applies as an officer: a fixed order of checks refuses the hero (most
// refusals name their reason) or makes the hero a soldier at the highest grade reached before. A hero
// wanted for open crimes where it lives is arrested instead, whichever choice was made.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataMilitaryRank;

namespace MILITARY_REJECTION_REASON {
enum : int {
  _NONE = 0,
  _ATTRIBUTES = 1,
  _DRUG_TEST = 2,
  _CRIMINAL_RECORD = 3,
  _AGE = 4,
  _OFFICER_BEFORE = 5,
  _EDUCATION = 6,
  _DISHONORABLY_DISCHARGED = 7,
};
}  // namespace MILITARY_REJECTION_REASON

class PalimorScenarioMilitaryApply : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMilitaryApply";

  explicit PalimorScenarioMilitaryApply(int theBranch);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The two salaries and the two choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // The grade a hero would start at in each status: the highest reached before in it, at least the
  // first. Null when the catalogue has no such grade.
  std::shared_ptr<PalimorDataMilitaryRank> GetProspectiveEnlistedRank() const;
  std::shared_ptr<PalimorDataMilitaryRank> GetProspectiveOfficerRank() const;

  int _militaryBranch;  // MILITARY_BRANCH
};
