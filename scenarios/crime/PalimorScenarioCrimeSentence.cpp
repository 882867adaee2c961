// The trial and sentence: the new term for a free hero, a longer term for a prisoner.
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

#include <memory>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "platform/text/LetterCase.h"
#include "scenarios/crime/CrimeTexts.h"
#include "shell/GameManager.h"

namespace {

using Crimes = std::vector<std::shared_ptr<PalimorSimCrime>>;

// A range test that relies on the order of the CRIME_TYPE values: a new crime type has to lie
// between these two, or it is treated as no crime at all.
bool IsCrime(int crimeType) {
  return crimeType >= CRIME_TYPE::_ASSAULT && crimeType <= CRIME_TYPE::_DATING_A_MINOR;
}

Crimes OpenCrimesWhereTheHeroLives() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past ? past->GetOpenCrimesInPlaceOfResidence() : Crimes{};
}

// Empty when the employee has no job or the job has no company.
std::string EmployerName(const PalimorSimOccupationEmployee& employee) {
  return employee.Job && employee.Job->Company ? employee.Job->Company->CompanyName.str() : std::string();
}

// Ends school, service or job for the prison term; answers what that cost the hero, "<pronoun>" left
// for "You have been" or "I was", or empty text for a hero without occupation.
std::string EndOccupationForPrison(PalimorSimHero& hero) {
  // Each branch builds its text before it ends the occupation, so the text names the school,
  // branch or employer as it stood until then.
  if (const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation)) {
    const std::string text =
        "<pronoun> forced to drop out of " + kestrum::AsciiLower(student->SchoolTypeString()) + ".";
    // School has no leave call here as service and job do, so the steps are done by hand: the
    // status is set first, the student goes into the history, and only then is the occupation
    // cleared.
    student->SchoolStatus = SCHOOL_STATUS::_DROPPED_OUT;
    if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
      past->StudentHistoryArray.push_back(student);
    hero.Occupation = nullptr;
    return text;
  }
  if (const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation)) {
    const std::string text = "<pronoun> dishonorably discharged from the " +
                             PalimorDataHub::GetStringForMilitaryBranch(military->MilitaryBranch) + ".";
    hero.LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
    return text;
  }
  if (const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation)) {
    const std::string text = "<pronoun> fired by " + EmployerName(*employee) + ".";
    hero.LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_FIRED);
    return text;
  }
  return "";
}

// Null entries are skipped and an empty list gives 0.
int YearsOf(const Crimes& crimes) {
  int years = 0;
  for (const auto& crime : crimes)
    if (crime) years += crime->SentenceYears();
  return years;
}

// Does nothing when there is no game manager instance.
void SetToolbar(GameManager::ToolbarState state) {
  if (GameManager* game = GameManager::Inst) game->SetToolBarState(state);
}

// A verdict's text for the dialog and for the log.
struct Verdict {
  std::string body;
  std::string log;
};

Verdict VerdictOf(const std::string& text, const std::string& consequence) {
  Verdict verdict{ScenarioKit::WithPronoun(text, "You"), ScenarioKit::WithPronoun(text, "I")};
  if (!consequence.empty()) {
    verdict.body += "\n\n" + ScenarioKit::WithPronoun(consequence, "You have been");
    verdict.log += "\n" + ScenarioKit::WithPronoun(consequence, "I was");
  }
  return verdict;
}

// A prisoner's term grows by the crime: nothing else changes.
Verdict ExtendTerm(PalimorSimOccupationPrisoner& term, const std::shared_ptr<PalimorSimCrime>& crime) {
  // The crime must not be null. RefreshScenario keeps to this because ScenarioStillApplies turns
  // down a prisoner for whom there is no new crime. With 6 years left and a crime worth 3, the
  // term becomes 9 while the text speaks of the 3 added.
  const int added = crime->SentenceYears();
  term.YearsLeft += added;
  Crimes grown = term.CrimeArray;
  grown.push_back(crime);
  term.CrimeArray = grown;
  const std::string text =
      ScenarioKit::Fill("<pronoun> prison sentence has been extended by {0} {1} for {2}!",
                        {std::to_string(added), CrimeTexts::YearWord(added),
                         kestrum::AsciiLower(PalimorDataHub::GetStringForCrime(crime->CrimeType))});
  return {ScenarioKit::WithPronoun(text, "Your"), ScenarioKit::WithPronoun(text, "My")};
}

// A free hero goes to prison for the crimes judged (none empty), with what escaped terms left.
Verdict StartTerm(PalimorSimHero& hero, const Crimes& judged) {
  // Has to run before the prisoner occupation is assigned below, since it reads the school,
  // service or job from hero.Occupation.
  const std::string consequence = EndOccupationForPrison(hero);
  int years = YearsOf(judged);
  // Kept apart from the judged crimes, because the conviction text lists the judged ones alone
  // while the term also carries those of escaped terms.
  Crimes termCrimes = judged;
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  const PalimorSimPast::EscapedRemainder escaped =
      past ? past->TakeOverEscapedTerms() : PalimorSimPast::EscapedRemainder{};
  termCrimes.insert(termCrimes.end(), escaped.Crimes.begin(), escaped.Crimes.end());
  // Judged crimes worth 3 years and an escaped remainder of 4 make a single term of 7.
  years += escaped.Years;
  hero.Occupation = std::make_shared<PalimorSimOccupationPrisoner>(termCrimes, years);

  // After an escape the text gives the whole combined term and names no crimes. Otherwise it lists
  // the judged crimes, and a total of 1 reads "a year", one of 3 reads "3 years".
  const std::string text =
      escaped.Terms > 0
          ? ScenarioKit::Fill("<pronoun> have been sent back to prison for {0} {1}!",
                              {std::to_string(years), CrimeTexts::YearWord(years)})
          : ScenarioKit::Fill("<pronoun> have been convicted of {0} and sentenced to {1} in prison!",
                              {PalimorReference::GetAggregatedStringForCrimeArrayUseCommas(judged, false),
                               years < 2 ? "a year" : std::to_string(years) + " years"});
  // Done after the open crimes have been copied into the term, so that they are not left open to
  // cause another arrest for what is now being served.
  if (past) past->CloseAnyOpenCrimesInPlaceOfResidence();
  SetToolbar(GameManager::ToolbarState::Prison);
  return VerdictOf(text, consequence);
}

}  // namespace

PalimorScenarioCrimeSentence::PalimorScenarioCrimeSentence(int theCrimeType) : _crimeType(theCrimeType) {
  ExteriorTitle = "Crime";
  Title = "Busted";
  // There are no choices to pick, so this button is the way out of the dialog.
  HasDismissButton = true;
}

bool PalimorScenarioCrimeSentence::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return false;
  // A new crime is judged in or out of prison. Open crimes alone count just for a free hero, as a
  // prisoner's term grows by new crimes only.
  if (IsCrime(_crimeType)) return true;
  return !hero->CurrentlyInPrison() && !OpenCrimesWhereTheHeroLives().empty();
}

void PalimorScenarioCrimeSentence::DismissSelected() {
  // The verdict was logged when the dialog was built, so the line passed here is empty.
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioCrimeSentence::ShowFromDerived() {
  Show();
}

void PalimorScenarioCrimeSentence::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Convicts as a side effect of building the dialog, so it should run once per showing. For a new
// crime, a second run would find the hero in prison and extend the term that the first run
// started.
void PalimorScenarioCrimeSentence::RefreshScenario() {
  DismissSelectedCallback = true;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Checked again because the state may have changed since the scenario was inserted. If it no
  // longer applies, nobody is convicted and nothing is logged; just the base refresh runs.
  if (life && life->Hero && ScenarioStillApplies()) {
    PalimorSimHero& hero = *life->Hero;
    // The relationship suffers from an extended term as much as from a new one.
    if (life->Lover) life->Lover->ImpactRelationshipStrength(-5);
    // The crime is dated with the hero's present age and residence. It stays null when the open
    // crimes alone are judged.
    const std::shared_ptr<PalimorSimCrime> crime =
        IsCrime(_crimeType) ? std::make_shared<PalimorSimCrime>(_crimeType, hero.Age, hero.PlaceOfResidence)
                            : nullptr;
    Verdict verdict;
    if (const auto term = PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(hero.Occupation)) {
      verdict = ExtendTerm(*term, crime);
    } else {
      Crimes judged;
      // The new crime goes first, so the conviction text names it ahead of the older open ones.
      // The list cannot end up empty, since ScenarioStillApplies asked for a new or an open crime.
      if (crime) judged.push_back(crime);
      const Crimes open = OpenCrimesWhereTheHeroLives();
      judged.insert(judged.end(), open.begin(), open.end());
      verdict = StartTerm(hero, judged);
    }
    Body = verdict.body;
    _narrative = verdict.log;
    ScenarioKit::RefreshAndLog(_narrative);
  }
  PalimorScenario::RefreshScenario();
}
