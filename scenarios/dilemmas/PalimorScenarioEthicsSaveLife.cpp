// A life in danger: a rescue, a look away or a call to the authorities.
#include "scenarios/dilemmas/PalimorScenarioEthicsSaveLife.h"

#include <iterator>
#include <memory>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"

namespace {

using Authorities = PalimorScenarioEthicsSaveLife::RESCUE_AUTHORITIES;

// Either leaves the gender to a draw. Where the texts fix it, as with "a lady tied to railroad
// tracks", the row must name that gender, because the choices and the result dialogs speak of
// "him" or "her".
enum class Rescuee { Either, Male, Female, HerosGender };

// {0} of the body is "man" or "woman"; {0} of the narrative the same, or "his" or "her" where it
// speaks of the stranger's house.
struct Situation {
  // The cause of death handed to KillHero if the hero fails this very rescue.
  int deathType;
  const char* body;
  const char* narrative;
  Rescuee rescuee;
  // Makes the success message say "boy" or "girl". It does not reach the body, where {0} is still
  // "man" or "woman", so the rows for children write "child" or "girl" out in full.
  bool child;
  // From 1 to 5, and it counts against the hero twice: a higher score makes a rescue more likely
  // to kill and the authorities more likely to come too late.
  int danger;
  // Who can be called: it selects the label of the third choice and the word used in the news and
  // the log.
  int authorities;
  // False by default, so a row names it just where its narrative needs "his" or "her". The burning
  // house is the one that does: "from inside her burning house".
  bool narrativeTakesPossessive = false;
};

// Fields follow the order of Situation. Many texts have no {0}; the word is passed to them all the
// same and goes unused.
const Situation kSituations[] = {
    {DEATH_TYPE::_FAILED_RESCUE_DROWNING, "While out for a walk, you see a {0} drowning in a river.",
     "I saw someone drowning.", Rescuee::Either, false, 4, Authorities::_AMBULANCE},
    {DEATH_TYPE::_FAILED_RESCUE_TRAIN_TRACKS, "While out for a walk, you see a lady tied to railroad tracks.",
     "I saw a lady tied to railroad tracks.", Rescuee::Female, false, 1, Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_FIRE,
     "Your neighbor's house is on fire and you hear a {0}'s screams coming from inside of it.",
     "I heard my neighbor screaming from inside {0} burning house.", Rescuee::Either, false, 5,
     Authorities::_FIRE, true},
    {DEATH_TYPE::_FAILED_RESCUE_SUICIDE,
     "While on your lunch break, you see a man threatening to jump from high upon a window ledge.",
     "I saw a man looking like he was going to jump from high upon a window ledge.", Rescuee::Male, false, 1,
     Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_STABBING,
     "While walking by a biker bar, you come upon a leather-clad biker about to slit another man's throat.",
     "I saw a man about to have his throat slit by a biker.", Rescuee::Male, false, 4, Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_CHILD_TREE,
     "While walking in the park, you see a panicked child stuck high up in a tree.",
     "I saw a child stuck high up in a tree.", Rescuee::Either, true, 1, Authorities::_FIRE},
    {DEATH_TYPE::_FAILED_RESCUE_MUGGING,
     "While walking home at night, you come upon a man mugging a girl at gunpoint.",
     "I saw a man mugging a girl.", Rescuee::Female, true, 5, Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_CAR_WRECK,
     "You come upon a car wreck in which a {0} is stuck inside a vehicle leaking fuel.",
     "I found a {0} stuck inside a car leaking fuel.", Rescuee::Either, false, 4, Authorities::_FIRE},
    {DEATH_TYPE::_FAILED_RESCUE_UNCONSCIOUS_PERSON,
     "You discover an unconscious {0} in an aisle at the grocery store.",
     "I found an unconscious {0} at the grocery store.", Rescuee::Either, false, 1, Authorities::_AMBULANCE},
    {DEATH_TYPE::_FAILED_RESCUE_BANK_ROBBERY,
     "A masked gunman is attempting to rob a clerk while you are waiting in line at the bank.",
     "I saw a man threatening a bank clerk at gunpoint.", Rescuee::Male, false, 5, Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_OVERDOSE,
     "While taking a walk at night, you discover a man who is overdosing on opiates.",
     "I found a man overdosing on opiates.", Rescuee::Male, false, 1, Authorities::_AMBULANCE},
    {DEATH_TYPE::_FAILED_RESCUE_HEART_ATTACK,
     "You see an extremely large {0} in the midst of a heart attack at the convenience store.",
     "I witnessed a {0} having a heart attack.", Rescuee::Either, false, 1, Authorities::_AMBULANCE},
    {DEATH_TYPE::_FAILED_RESCUE_SNAKE,
     "While on a hike, your see another hiker get bit by a poisonous snake.",
     "I saw someone get bit by a poisonous snake.", Rescuee::HerosGender, false, 3, Authorities::_AMBULANCE},
    {DEATH_TYPE::_FAILED_RESCUE_DOG_MAULING,
     "While at the dog park, you see a {0} getting mauled by a vicious dog.", "I saw a dog mauling a person.",
     Rescuee::Either, false, 3, Authorities::_POLICE},
    {DEATH_TYPE::_FAILED_RESCUE_GORILLA,
     "While you are at the zoo, you see a {0} getting attacked by a gorilla that has escaped.",
     "I saw a person getting attacked by a gorilla.", Rescuee::Either, false, 5, Authorities::_POLICE},
};

// Settles who is in danger. With Either, two calls can give different answers, so RefreshScenario
// calls it once and stores the result for every later text.
int RescueeGender(Rescuee rescuee, int herosGender) {
  switch (rescuee) {
    case Rescuee::Male:
      return GENDER::_MALE;
    case Rescuee::Female:
      return GENDER::_FEMALE;
    case Rescuee::HerosGender:
      return herosGender;
    // Leaves the switch for the even draw below.
    case Rescuee::Either:
      break;
  }
  return PalimorReference::GetRandomNumber(0, 2) == 0 ? GENDER::_MALE : GENDER::_FEMALE;
}

// The older the hero, the fewer the draws that beat the danger.
int RescueAgeLimit(int age) {
  // The limit is the exclusive upper end of the draw in Rescue, and death follows when the draw is
  // below the danger. At danger 4 a hero of 45 dies on 4 draws of 15, one of 65 on 4 of 8, and one
  // of 80 always, since a limit of 2 gives just 0 or 1.
  if (age < 50) return 15;
  if (age < 60) return 12;
  if (age < 70) return 8;
  if (age < 80) return 5;
  return 2;
}

// A bare noun without an article, since the news begins with "The" and the log line adds its own.
// Any value other than ambulance or fire reads as the police.
std::string AuthorityWord(int authorities) {
  if (authorities == Authorities::_AMBULANCE) return "ambulance";
  if (authorities == Authorities::_FIRE) return "fire department";
  return "police";
}

// Saved, or the hero dies trying. Answers the log line.
std::string Rescue(PalimorScenarioEthicsSaveLife& dilemma, PalimorSimHero& hero) {
  // Granted for the attempt, before the draw, so a hero who dies trying has earned them too. The
  // happiness further down is kept for a success.
  hero.ImpactDiscipline(5);
  hero.ImpactKarma(6);
  // A draw equal to the danger is already a rescue. At danger 5 and age 30 the draws 0 to 4 of 0
  // to 14 kill, one chance in three; at danger 1 it is one in fifteen.
  if (PalimorReference::GetRandomNumber(0, RescueAgeLimit(hero.Age)) < dilemma._rescueDangerScore) {
    // Returns at once, so a dead hero gets no success dialog and no obituary sentence about a
    // saved life. The log keeps just what the hero saw.
    ScenarioKit::KillHero(dilemma, dilemma._failedRescueDeathType);
    return dilemma._narrative;
  }
  hero.ImpactHappiness(5);
  // Used by both the dialog and the obituary, so that they agree on "man", "woman", "boy" or
  // "girl".
  const std::string word = dilemma._rescueeIsChild ? ScenarioKit::BoyOrGirl(dilemma._rescueeGender)
                                                   : ScenarioKit::ManOrWoman(dilemma._rescueeGender);
  ScenarioKit::InsertResultWithQuip(
      dilemma, {"Hero", "Zero to hero", "Let me get that karma", "Not all heroes wear capes"},
      "You saved the " + word + "'s life!");
  ScenarioKit::AppendObituarySentence(
      "Mourners break into tears when the story is told of how {0} once saved a {1}'s life.",
      {ScenarioKit::HeOrShe(hero.Gender), word});
  return ScenarioKit::Fill("{0} I saved {1} life!",
                           {dilemma._narrative, ScenarioKit::HisOrHer(dilemma._rescueeGender)});
}

// In time or too late; an arrest follows the news for a hero with open crimes. Answers the log line.
std::string CallAuthorities(PalimorScenarioEthicsSaveLife& dilemma, PalimorSimHero& hero) {
  // Calling for help earns discipline whatever comes of it; karma depends on whether the help
  // arrives in time.
  hero.ImpactDiscipline(2);
  const std::string word = AuthorityWord(dilemma._rescueAuthorities);
  const std::string article = dilemma._rescueAuthorities == Authorities::_AMBULANCE ? "an" : "the";
  const int gender = dilemma._rescueeGender;
  std::vector<std::string> titles;
  std::string body;
  std::string line;
  // The draw runs from 0 to 9 and must exceed the danger. At danger 1 the draws 2 to 9 save the
  // stranger, 8 in 10; at danger 5 just 6 to 9 do, 4 in 10. The hero's age plays no part here,
  // unlike in a rescue.
  if (dilemma._rescueDangerScore < PalimorReference::GetRandomNumber(0, 10)) {
    hero.ImpactKarma(2);
    titles = {"Just in time", "Close one", "Unsung hero", "All thanks to you"};
    body =
        ScenarioKit::Fill("The {0} arrived and rescued {1} safely.", {word, ScenarioKit::HimOrHer(gender)});
    line = ScenarioKit::Fill("{0} I called {1} {2} and they rescued {3} safely.",
                             {dilemma._narrative, article, word, ScenarioKit::HimOrHer(gender)});
  } else {
    // The same amount that a timely arrival would have earned, so a hopeless call costs the hero
    // karma although the choice was the same.
    hero.ImpactKarma(-2);
    titles = {"Too little, too late", "Way to go", "Couldn't be helped", "They drove pretty slow"};
    body = ScenarioKit::Fill(
        "The {0} arrived but they were too late. {1} died!",
        {word, PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender))});
    line = ScenarioKit::Fill("{0} I called {1} {2} but they were too late!",
                             {dilemma._narrative, article, word});
  }
  // Ahead of the rest of the chain, which goes on after the arrest; the news shows first.
  ScenarioKit::InsertArrestForOpenCrimes(dilemma);
  // Titles and body were set by the branch above, so both outcomes share this single insertion.
  ScenarioKit::InsertResultWithQuip(dilemma, titles, body);
  return line;
}

}  // namespace

// Without a dismiss button the player has to answer, if only by looking the other way.
PalimorScenarioEthicsSaveLife::PalimorScenarioEthicsSaveLife() {
  ExteriorTitle = "Citizen";
  Title = "Situation";
  HasDismissButton = false;
}

// Open to heroes from 21 on who are not in prison and have not met this scenario in this life. One
// presentation uses it up, whichever of the situations it showed.
bool PalimorScenarioEthicsSaveLife::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioEthicsSaveLife::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

// Draws one situation and copies what the outcome needs into the members. Rescue and
// CallAuthorities read those after the choice, so a refresh in between would change the stakes
// together with the text.
void PalimorScenarioEthicsSaveLife::RefreshScenario() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // The bound is exclusive: 15 situations give the indices 0 to 14.
  const Situation& situation =
      kSituations[PalimorReference::GetRandomNumber(0, static_cast<int>(std::size(kSituations)))];
  _failedRescueDeathType = situation.deathType;
  // Stored before the texts are built, because the body, the narrative and the rescue label all
  // speak of the same person. Without a hero, a situation that wants the hero's gender falls back
  // to male.
  _rescueeGender = RescueeGender(situation.rescuee, hero ? hero->Gender : GENDER::_MALE);
  _rescueeIsChild = situation.child;
  _rescueDangerScore = situation.danger;
  _rescueAuthorities = situation.authorities;
  const std::string manOrWoman = ScenarioKit::ManOrWoman(_rescueeGender);
  Body = ScenarioKit::Fill(situation.body, {manOrWoman}) + "\n\nWhat will you do?";
  // The body above always gets "man" or "woman"; the narrative gets "his" or "her" instead where
  // the row asks for it.
  _narrative = ScenarioKit::Fill(
      situation.narrative,
      {situation.narrativeTakesPossessive ? ScenarioKit::HisOrHer(_rescueeGender) : manOrWoman});
  // Starts with the police wording, which stays unless the situation calls for one of the other
  // two.
  std::string call = "the police right away";
  if (_rescueAuthorities == Authorities::_AMBULANCE)
    call = "an ambulance immediately";
  else if (_rescueAuthorities == Authorities::_FIRE)
    call = "the fire department";
  ChoiceArray.clear();
  // The words "rescue", "look" and "call" in these labels are what ChoiceSelectedAtIndex searches
  // for. They must survive a change of wording, and none may slip into another label that is
  // tested later.
  ChoiceArray.emplace_back(
      ScenarioKit::Fill("Attempt to rescue {0}", {ScenarioKit::HimOrHer(_rescueeGender)}), false, true);
  ChoiceArray.emplace_back("Look the other way", false, true);
  ChoiceArray.emplace_back("Call " + call, false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsSaveLife::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsSaveLife::Show() {
  // Each showing makes a fresh draw, and the base may show the dialog just after its texts exist.
  RefreshScenario();
  PalimorScenario::Show();
}

// Looking away is handled in place, as it has no draw and no follow-up dialog; the other two
// choices go to their helpers. Whatever the branch, its effects on the hero are applied before the
// final refresh and log entry.
void PalimorScenarioEthicsSaveLife::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("rescue") != std::string::npos) {
    line = Rescue(*this, *hero);
  } else if (key.find("look") != std::string::npos) {
    // The mirror of a rescue: 6 karma lost where an attempt would gain 6, and discipline falls by
    // 6 where it would rise by 5.
    hero->ImpactDiscipline(-6);
    hero->ImpactKarma(-6);
    line = _narrative + " I looked the other way.";
  } else if (key.find("call") != std::string::npos) {
    line = CallAuthorities(*this, *hero);
  }
  ScenarioKit::RefreshAndLog(line);
}
