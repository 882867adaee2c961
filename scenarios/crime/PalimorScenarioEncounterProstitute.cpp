// A prostitute in the street: ignored, solicited (a disease or the law may follow), argued with or
// assaulted.
#include "scenarios/crime/PalimorScenarioEncounterProstitute.h"

#include <memory>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Runs the street dialog in two steps. RefreshScenario draws the gender, term and action into
// fields, and ChoiceSelectedAtIndex later reads the same fields, so the dialog has to be refreshed
// before a choice is taken. Solicit and ArgueWith change the hero's traits, insert the dialogs
// that follow and return the sentence that RefreshAndLog receives at the end. A dialog inserted
// later is shown earlier, so each result goes in after the sentence or attack that it precedes on
// screen.
bool ProstitutionIsLegalWhereTheHeroLives(const PalimorSimHero& hero) {
  return hero.PlaceOfResidence && hero.PlaceOfResidence->Country &&
         hero.PlaceOfResidence->Country->Prostitution;
}

// A disease is caught when 100 - karma beats the draw; answers whether the roll was lost, whether or
// not a new disease came of it. A disease the hero has already brings nothing.
bool CatchDisease(PalimorScenario& encounter, const PalimorSimHero& hero) {
  // With karma 40 the left side is 60 and the draw runs from 0 to 199, so draws 0 to 59 lose the
  // roll: 30 times in 100. At karma 100 the left side is 0 and no draw can lose.
  if (100 - hero.Att_karma <= PalimorReference::GetRandomNumber(0, 200)) return false;
  ScenarioKit::CatchSexuallyTransmittedDisease(encounter);
  return true;
}

// Only where soliciting is not legal, and when 100 - karma beats the draw.
void FaceTheLaw(PalimorScenario& encounter, PalimorSimHero& hero) {
  // With karma 40, draws 0 to 59 out of 0 to 249 fail the hero, 24 times in 100. A hero with no
  // residence or country counts as living where it is not legal, so the sentence can still follow.
  if (100 - hero.Att_karma > PalimorReference::GetRandomNumber(0, 250) &&
      !ProstitutionIsLegalWhereTheHeroLives(hero)) {
    hero.ImpactHappiness(-5);
    ScenarioKit::InsertAhead(encounter,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_SOLICITATION));
  } else {
    // Reached both where it is legal and where the draw spared the hero.
    hero.ImpactHappiness(1);
  }
}

// Applies the costs that hold however the visit ends, then the risks, then the result dialog. The
// result is inserted last so that it is read before any sentence.
std::string Solicit(PalimorScenario& encounter, PalimorLife& life, PalimorSimHero& hero,
                    const std::string& term) {
  hero.ImpactDiscipline(-3);
  life.NumSexualPartners += 1;
  // The law is faced only when the disease roll was won, so one visit never brings both a lost
  // disease roll and a sentence. With karma 40 that is 30 in 100 for the disease roll, then 24 in
  // 100 of the other 70, about 17 in 100, for a sentence. The happiness changes of FaceTheLaw are
  // skipped along with it.
  if (!CatchDisease(encounter, hero)) FaceTheLaw(encounter, hero);
  const std::shared_ptr<PalimorScenario> result = ScenarioKit::InsertResultWithQuip(
      encounter,
      {ScenarioKit::Fill("Naughty {0}", {ScenarioKit::BoyOrGirl(hero.Gender)}), "Ooh la la",
       "Better take a shower", "Surprisingly cheap"},
      "You solicited the " + term + ".");
  // The upper bound is excluded from the draw, so 101 gives a bar from 0 to 100.
  result->BarGraphArray.emplace_back("Your Enjoyment", PalimorReference::GetRandomNumber(0, 101));
  ScenarioKit::AppendObituarySentence("Friends describe {0} as someone of questionable morals.",
                                      {ScenarioKit::HimOrHer(hero.Gender)});
  return "I solicited " + PalimorReference::AddIndefiniteArticleToString(term) + " that I met on the street.";
}

// Words three times in four, else the prostitute attacks. Answers the log line.
std::string ArgueWith(PalimorScenario& encounter, PalimorSimHero& hero, const std::string& term, int gender,
                      const std::string& doingToMe) {
  hero.ImpactDiscipline(-2);
  hero.ImpactKarma(-2);
  const std::vector<std::string> titles = {"Instigator", "Looking for a fight",
                                           "Tell them how you really feel", "You really put your foot down"};
  // The draw gives 0 to 3, one index for each of the four titles. Adding or removing a title means
  // changing the bound too. It is drawn before the outcome is known, so an argument that ends in
  // an attack uses the same titles.
  const std::string title = titles[static_cast<size_t>(PalimorReference::GetRandomNumber(0, 4))];
  std::string line;
  std::string body;
  if (PalimorReference::GetRandomNumber(0, 4) != 0) {
    // Each phrase is drawn once and kept, so that the log line and the dialog body tell the same
    // argument.
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    const std::string arguee = PalimorDataHub::GetRandomArgueeAction();
    const std::string he = ScenarioKit::HeOrShe(gender);
    line = ScenarioKit::Fill("I {0} a {1} who was {2} and {3} {4}.", {arguer, term, doingToMe, he, arguee});
    body = ScenarioKit::Fill("You {0} the {1} and {2} {3}.", {arguer, term, he, arguee});
  } else {
    ScenarioKit::InsertAhead(encounter,
                             std::make_shared<PalimorScenarioAttackInbound>(gender, "The " + term, false));
    const std::string arguer = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("I {0} a {1} who was {2}.", {arguer, term, doingToMe});
    body = "You " + arguer + " the " + term + ".";
  }
  // Inserted after any attack, so it shows first.
  ScenarioKit::InsertResult(encounter, title, body);
  ScenarioKit::AppendObituarySentence(
      "Friends describe {0} as someone who was often disliked for being righteous and confrontational.",
      {ScenarioKit::HimOrHer(hero.Gender)});
  return line;
}

}  // namespace

PalimorScenarioEncounterProstitute::PalimorScenarioEncounterProstitute() {
  ExteriorTitle = "Encounter";
  HasDismissButton = false;
}

// The hero must be at least 18. The count covers earlier showings, so 0 or 1 passes and a third
// showing is refused.
bool PalimorScenarioEncounterProstitute::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

bool PalimorScenarioEncounterProstitute::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterProstitute::RefreshScenario() {
  // Draws 0, 1 and 2 out of 0 to 3 give a woman, so three in four.
  _prostituteGender = PalimorReference::GetRandomNumber(0, 4) < 3 ? GENDER::_FEMALE : GENDER::_MALE;
  _prostituteTerm = PalimorDataHub::GetRandomProstituteTermForGender(_prostituteGender);
  // Kept with its pronoun placeholder unfilled, because the dialog body fills it with "you" and
  // the log line with "me".
  _prostituteAction = PalimorDataHub::GetRandomProstituteAction();
  Title = PalimorReference::CapitalizeString(_prostituteTerm);
  Body = ScenarioKit::Fill("{0}, you encounter {1} {2}.\n\nWhat will you do?",
                           {PalimorDataHub::GetRandomCircumstance(),
                            PalimorReference::AddIndefiniteArticleToString(_prostituteTerm),
                            ScenarioKit::WithPronoun(_prostituteAction, "you")});
  const std::vector<std::string> him = {ScenarioKit::HimOrHer(_prostituteGender)};
  // Emptied first because each Show refreshes again; otherwise the four choices would pile up.
  ChoiceArray.clear();
  ChoiceArray.emplace_back(ScenarioKit::Fill("Ignore {0}", him), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Solicit {0}", him), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Argue with {0}", him), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Assault {0}", him), false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterProstitute::ShowFromDerived() {
  Show();
}

// Each call draws a new person, so the fields describe the latest showing only.
void PalimorScenarioEncounterProstitute::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEncounterProstitute::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  // The branches below look for a lower-case word from the labels built in RefreshScenario.
  // Rewording a label there without changing the word here would leave its choice without effect.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string doingToMe = ScenarioKit::WithPronoun(_prostituteAction, "me");
  std::string line;
  if (key.find("ignore") != std::string::npos) {
    hero.ImpactDiscipline(1);
    line = ScenarioKit::Fill("I ignored {0} who was {1}.",
                             {PalimorReference::AddIndefiniteArticleToString(_prostituteTerm), doingToMe});
  } else if (key.find("solicit") != std::string::npos) {
    line = Solicit(*this, *life, hero, _prostituteTerm);
  } else if (key.find("argue") != std::string::npos) {
    line = ArgueWith(*this, hero, _prostituteTerm, _prostituteGender, doingToMe);
  } else if (key.find("assault") != std::string::npos) {
    // The line stays empty in this branch, and RefreshAndLog is still called with it.
    ScenarioKit::InsertAhead(
        *this, std::make_shared<PalimorScenarioAttackOutbound>(
                   "a " + _prostituteTerm + " who was " + _prostituteAction, _prostituteGender, false));
  }
  ScenarioKit::RefreshAndLog(line);
}
