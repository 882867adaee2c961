// The screen of the hero's current military service and the two ways out of it.
#include "scenarios/career/PalimorScenarioProfileMilitary.h"

#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/career/MilitaryReading.h"

namespace {

// Deserting also makes the hero wanted where it lives (the model opens the crime); returns the log line.
std::string Desert(PalimorScenario& scenario, PalimorSimHero& hero, const std::string& branch) {
  // Desertion lowers all three traits, while an honorable discharge costs nothing and adds 2
  // points of happiness.
  hero.ImpactDiscipline(-6);
  hero.ImpactKarma(-5);
  hero.ImpactHappiness(-2);
  ScenarioKit::InsertResult(scenario, "Watch out",
                            "You have deserted the " + branch + " and are now on the run!");
  hero.LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_DESERTED);
  return "I deserted the " + branch + " and am now on the run!";
}

// Refused before the service's own minimum years; returns the log line, empty after a refusal.
std::string RequestDischarge(PalimorScenario& scenario, PalimorSimHero& hero,
                             const PalimorSimOccupationMilitary& service, const std::string& branch) {
  const int minimum = PalimorDataHub::MinimumMilitaryYearsBeforeDischarge();
  // This reads the years of the current service, not the figure from TotalYearsServed that the
  // table shows. Reaching the minimum is enough: if it were 4, a hero with 3 completed years would
  // be refused and one with 4 let go.
  if (service.YearsCompleted < minimum) {
    ScenarioKit::InsertResultWithQuip(
        scenario,
        {"Not so fast", "They're not finished with you", "Get back here maggot", "See you tomorrow"},
        ScenarioKit::Fill("You must serve a minimum of {0} years before becoming eligible for a discharge.",
                          {std::to_string(minimum)}));
    // The service is untouched by a refusal, so the hero can ask again later. The caller still
    // refreshes, with an empty line in place of a log entry.
    return "";
  }
  hero.ImpactHappiness(2);
  hero.LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_HONORABLE);
  ScenarioKit::InsertResult(scenario, "Freedom",
                            "You have received an honorable discharge from the " + branch + ".");
  return "I was discharged upon request from the " + branch + ".";
}

}  // namespace

PalimorScenarioProfileMilitary::PalimorScenarioProfileMilitary(
    std::shared_ptr<PalimorSimOccupationMilitary> theMilitary)
    : _military(std::move(theMilitary)) {
  ExteriorTitle = "Military";
  HasDismissButton = true;
  // The emoji depends on the branch, so it needs a service; the title is set at each refresh
  // instead.
  if (_military) CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(_military->MilitaryBranch);
}

bool PalimorScenarioProfileMilitary::ScenarioStillApplies() {
  return ScenarioKit::HeroStillHolds(_military);
}

void PalimorScenarioProfileMilitary::RefreshScenario() {
  // Read before the null check because the title is set in either case, whereas the rows and
  // choices need the service itself.
  const std::string branch = MilitaryReading::BranchName(_military);
  Title = branch;
  Body.clear();
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (_military) {
    TableDictionary.Set("Country", MilitaryReading::ResidenceCountryName());
    TableDictionary.Set("Status", MilitaryReading::StatusText(_military->MilitaryStatus));
    TableDictionary.Set("Rank", _military->RankString);
    TableDictionary.Set("Years Served", std::to_string(MilitaryReading::TotalYearsServed(_military)));
    TableDictionary.Set("Promotions", std::to_string(MilitaryReading::TotalPromotions(_military)));
    TableDictionary.Set("Salary", PalimorReference::CurrencyStringForAmount(
                                      PalimorReference::SafeTruncateToInt(_military->Salary)));
    // ChoiceSelectedAtIndex assumes no fixed order of the two choices: it looks for "desert" or
    // "discharge" in the key of the chosen one. Each label must therefore keep its word, and the
    // key has to be in lower case to match.
    RandomizeChoices = true;
    ChoiceArray.emplace_back("Desert the military", "Are you sure you want to desert the " + branch + "?",
                             false);
    ChoiceArray.emplace_back("Request a discharge",
                             "Are you sure you want to request a discharge from the " + branch + "?", false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileMilitary::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // A choice that arrives once the service has ended is dropped here, so the hero cannot be
  // discharged or made a deserter twice for it.
  if (!hero || !ScenarioKit::HeroStillHolds(_military)) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // Held as a separate string before either way out is taken, so the dialogs and the log line can
  // still name the branch after the hero has left.
  const std::string branch = MilitaryReading::BranchName(_military);
  std::string line;
  if (key.find("desert") != std::string::npos)
    line = Desert(*this, *hero, branch);
  else if (key.find("discharge") != std::string::npos)
    line = RequestDischarge(*this, *hero, *_military, branch);
  else
    return;
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileMilitary::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileMilitary::Show() {
  // The rows are read again before each showing, so years, rank and salary follow the service as
  // it stands.
  RefreshScenario();
  PalimorScenario::Show();
}
