// The rehab programme: the employer's leave, the price, the cures of one stay and the military's view.
#include "scenarios/health/PalimorScenarioRehabCenter.h"

#include <algorithm>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/TextReplace.h"
#include "model/JobTypes.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

constexpr float kNormalPrice = 5000;
constexpr float kLuxuryPrice = 25000;
constexpr float kGoodStanding = 30;  // the karma below which no employer grants leave

// A missing job or company gives an empty name, so the callers can build their messages without
// null checks.
std::string CompanyName(const PalimorSimOccupationEmployee& employee) {
  return employee.Job && employee.Job->Company ? employee.Job->Company->CompanyName : std::string();
}

// Refused for a hero who no longer qualifies, has asked for a raise or for rehab before, or whose
// karma is low; every request is remembered.
bool EmployerRefuses(const PalimorSimHero& hero, PalimorSimOccupationEmployee& employee) {
  const bool refuses =
      (employee.Job && employee.Job->HeroQualification() == JOB_QUALIFICATION::_DISQUALIFIED_ATTRIBUTES) ||
      employee.RequestsForRaiseOrPromotion > 0 || employee.RequestsToAttendRehab > 0 ||
      hero.Att_karma < kGoodStanding;
  // Counted after the decision, because counting first would make even a first request look like a
  // repeat and be refused. A granted request counts as well, so the same employee record is
  // refused next time.
  employee.RequestsToAttendRehab += 1;
  return refuses;
}

// An addictiveness of 0 or less counts as 1, so every cure uses up some of the roll.
int Weight(const PalimorSimAddiction& addiction) {
  return std::max(1, addiction.AddictivenessScore());
}

// The bounds are exclusive: a karma of exactly 75 gives 1.75 and exactly 25 gives 1.
float KarmaMultiplier(float karma) {
  if (karma > 75) return 2.0f;
  if (karma > 50) return 1.75f;
  if (karma > 25) return 1.5f;
  return 1.0f;
}

// The addictions one stay cures: in random order, each that still fits in what is left of the roll.
HeroAddictions::List CuredByStay(const PalimorSimHero& hero, bool luxury) {
  HeroAddictions::List addictions;
  // The 2 is added to the summed weights. With weights 3 and 5 the pool is 10; at karma 60 in the
  // luxury facility the multiplier is 1.75 * 1.5 = 2.625, so the roll goes up to 26.
  int pool = 2;
  for (const auto& addiction : hero.AddictionArray)
    if (addiction) {
      addictions.push_back(addiction);
      pool += Weight(*addiction);
    }
  const float multiplier = KarmaMultiplier(hero.Att_karma) * (luxury ? 1.5f : 1.0f);
  int roll = PalimorReference::GetRandomNumber(0, PalimorReference::SafeTruncateToInt(pool * multiplier));
  HeroAddictions::List cured;
  // An addiction that does not fit is skipped and the search goes on, since a lighter one may
  // still fit. With weights 3 and 5 and a roll of 6, whichever comes first is cured and the other
  // is not, so the random order decides between them.
  for (const auto& addiction : PalimorReference::RandomizeOrderOfMutableArray(addictions))
    if (Weight(*addiction) <= roll) {
      roll -= Weight(*addiction);
      cured.push_back(addiction);
    }
  return cured;
}

}  // namespace

PalimorScenarioRehabCenter::PalimorScenarioRehabCenter() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Rehab Center";
}

void PalimorScenarioRehabCenter::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const HeroAddictions::List addictions = HeroAddictions::Current();
  TableDictionary.Clear();
  ChoiceArray.clear();
  // No choices are added here or in the next case, which leaves a dialog that can only be read and
  // dismissed.
  if (addictions.empty() || !life || !life->Hero) {
    Body = HeroAddictions::NoneText();
  } else if (life->Hero->Age == life->AgeAtLastCompletedRehab) {
    Body = HeroAddictions::Summary(addictions) +
           "\n\nThere are currently no openings to attend a rehab program.";
  } else {
    Body = ScenarioKit::Fill("{0}\n\nCheck into a 28-day program to treat your {1} today!",
                             {HeroAddictions::Summary(addictions), HeroAddictions::Word(addictions)});
    // The adjustment is a factor, not a percentage: 1.2 gives 6000 and 30000. Both prices are kept
    // for the choice handler, which charges them without recalculating, so a refresh has to come
    // before a selection.
    _costRehab = life->DeterministicCostAdjustmentPercent * kNormalPrice;
    _costLuxuryRehab = life->DeterministicCostAdjustmentPercent * kLuxuryPrice;
    TableDictionary.Set("Normal Facility", ScenarioKit::MoneyText(_costRehab));
    TableDictionary.Set("Luxury Facility", ScenarioKit::MoneyText(_costLuxuryRehab));
    ChoiceArray.emplace_back("Check into rehab", false, true);
    ChoiceArray.emplace_back("Check into luxury rehab", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabCenter::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabCenter::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioRehabCenter::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  // The choice is recognised by its text, so the luxury button must keep this word; any other
  // choice counts as the normal facility.
  const bool luxury = ScenarioKit::ChoiceKey(*this, indexZI).find("luxury") != std::string::npos;
  const float cost = luxury ? _costLuxuryRehab : _costRehab;
  const std::string kind = luxury ? "luxury " : "";
  const std::string forWhat = "to attend the 28-day " + kind + "rehab program";
  // Tested before the employer is asked, so a hero who cannot pay neither uses up the one request
  // nor risks the job.
  if (!ScenarioKit::CanAfford(cost)) {
    ScenarioKit::ChargeOrChainCannotAfford(*this, cost, forWhat);  // changes nothing but the message
    return;
  }

  // Leave from the employer comes before anything is paid.
  std::shared_ptr<PalimorScenario> approved;
  if (const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
      employee && hero.CurrentlyHasAJob()) {
    const std::string company = CompanyName(*employee);
    const std::string asked =
        "You asked your employer, " + company + ", if you can take 28 days off to attend rehab.";
    if (EmployerRefuses(hero, *employee)) {
      // Karma above 50 keeps the job whatever the draw, while karma 20 loses it on a draw of 20 or
      // more.
      if (hero.Att_karma <= static_cast<float>(PalimorReference::GetRandomNumber(0, 50))) {
        hero.ImpactHappiness(-5);
        ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioJobTermination>(employee));
      } else {
        hero.ImpactHappiness(-3);
      }
      ScenarioKit::InsertResult(*this, "Rejected",
                                asked + "\n\n" + company + " has rejected your request to attend rehab.");
      // The refusal ends here, before payment and before the age is recorded, so it costs no money
      // and leaves this year's place open.
      ScenarioKit::RefreshAndLog("");
      return;
    }
    // Only built here and inserted at the very end, because the scenario inserted last is shown
    // first and the approval has to precede the results.
    approved = std::make_shared<PalimorScenario>(
        "Approved", asked + "\n\n" + company + " has agreed to let you attend rehab.", nullptr);
  }

  // The answer is not tested, as the same cost has already passed the check above.
  ScenarioKit::ChargeOrChainCannotAfford(*this, cost, forWhat);
  // Set whether or not anything is cured, so one paid stay closes the programme for the rest of
  // this age.
  life->AgeAtLastCompletedRehab = hero.Age;

  const HeroAddictions::List cured = CuredByStay(hero, luxury);
  std::string body = "You've completed " + kind + "rehab.";
  std::string line = "I completed a 28-day " + kind + "rehab program.";
  if (cured.empty()) {
    // A stay without any cure still brings a small gain in health and happiness.
    hero.ImpactHealth(2);
    hero.ImpactHappiness(2);
  } else {
    // The joined names are reworded to suit the negative sentence: "no longer addicted to A or B"
    // instead of "A and B".
    const std::string names = ReplaceEvery(HeroAddictions::NamesOf(cured), " and ", " or ");
    body += "\n\nYou are no longer addicted to " + names + "!";
    line += "\nI am no longer addicted to " + names + ".";
  }
  hero.ImpactDiscipline(4);
  // The cured addictions are in a list of their own, so the loop is not disturbed when a cure
  // changes the hero's array.
  for (const auto& addiction : cured) {
    HeroAddictions::GiveBackYearlyToll(hero, *addiction);
    hero.CureAddiction(addiction);
  }
  // Read after the cures, so that only what remains is reported as continuing.
  if (!hero.AddictionArray.empty()) {
    const std::string remainder = HeroAddictions::Phrase(hero.AddictionArray);
    body += "\n\nYou continue to suffer from " + remainder + ".";
    line += "\nI continue to suffer from " + remainder + ".";
  }

  const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation);
  if (military && hero.CurrentlyInTheMilitary()) {
    // Counted before the test below, so a second stay ends the service whatever the karma. A first
    // stay ends it only when the draw reaches the karma: at karma 40, on 40 or more.
    military->RehabsAttended += 1;
    const bool karmaFails = hero.Att_karma <= static_cast<float>(PalimorReference::GetRandomNumber(0, 50));
    if (karmaFails || military->RehabsAttended > 1)
      ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioMilitaryTermination>(military));
  }
  // Insertion order is the reverse of display order: the approval, if there is one, comes first,
  // then the results, then a military termination.
  ScenarioKit::InsertResult(*this, "Results", body);
  ScenarioKit::InsertAhead(*this, approved);  // none unless an employer granted leave
  ScenarioKit::RefreshAndLog(line);
}
