// The recruiting office of one military branch, opened from the military list of the occupation panel.
#include "scenarios/career/PalimorScenarioMilitaryApply.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

constexpr int kMinimumAge = 18;
constexpr int kMaximumAge = 35;
constexpr int kFirstGrade = 1;

}  // namespace

PalimorScenarioMilitaryApply::PalimorScenarioMilitaryApply(int theBranch) : _militaryBranch(theBranch) {
  HasDismissButton = true;
  ExteriorTitle = "Military";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(_militaryBranch);
}

void PalimorScenarioMilitaryApply::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string branch = PalimorDataHub::GetStringForMilitaryBranch(_militaryBranch);
  const auto grade = PalimorDataHub::GetMilitaryRankForRankAndStatus(kFirstGrade, MILITARY_STATUS::_ENLISTED);
  if (!grade || hero->Age < kMinimumAge || hero->Age > kMaximumAge) {
    ScenarioKit::InsertResult(*this, "Rejected", "Your enlistment in the " + branch + " has been rejected.");
    ScenarioKit::RefreshAndLog("I tried to enlist in the " + branch + ". I was rejected.");
    return;
  }
  auto service = std::make_shared<PalimorSimOccupationMilitary>();
  service->Rank = grade->Rank;
  service->MilitaryBranch = _militaryBranch;
  service->MilitaryStatus = grade->Status;
  service->RankString = PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(
      grade->Rank, grade->Status, _militaryBranch);
  service->Salary = static_cast<float>(grade->Salary);
  hero->StartMilitary(service);
  ScenarioKit::InsertResult(*this, "Welcome aboard", "Welcome to the " + branch + "!");
  ScenarioKit::RefreshAndLog("I enlisted in the " + branch + " with a salary of " +
                             PalimorReference::CurrencyStringForAmount(grade->Salary) + ".");
}

void PalimorScenarioMilitaryApply::RefreshScenario() {
  const std::string branch = PalimorDataHub::GetStringForMilitaryBranch(_militaryBranch);
  ScenarioPlaceholder::Fill(*this, branch.empty() ? "Military" : branch, "Join the " + branch + " today!");
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Enlist in the " + branch, false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioMilitaryApply::ShowFromDerived() {
  Show();
}

void PalimorScenarioMilitaryApply::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
