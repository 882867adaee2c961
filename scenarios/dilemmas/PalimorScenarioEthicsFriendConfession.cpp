// The best friend's confession: unfriended, reported or supported.
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendConfession.h"

#include <iterator>
#include <memory>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/dilemmas/BestFriend.h"

namespace {

// {0} the friend's name, {1} "he" or "she", {2} "his" or "her".
struct Confession {
  // Text for the dialog body, spoken to the player as "you". RefreshScenario adds the closing
  // question itself, so an entry ends with its own full stop.
  const char* dialog;
  // The same misdeed told in the first person. It becomes _narrative, to which the outcome helpers
  // append a second sentence, so it has to stand as a complete sentence too.
  const char* log;
};
// One index picks both texts of an entry, so the pair must tell of the same misdeed. The draw
// takes its range from the array's size, and a new entry joins it without any other change. An
// entry need not use every placeholder: the kleptomaniac one leaves {2} out.
constexpr Confession kConfessions[] = {
    {"Your best friend, {0}, confessed to you that {1} is stealing from {2} place of employment.",
     "My best friend, {0}, confessed that {1} is stealing from {2} place of employment."},
    {"Your best friend, {0}, confessed to you that {1} is cheating in {2} relationship.",
     "My best friend, {0}, confessed that {1} is cheating in {2} relationship."},
    {"Your best friend, {0}, confessed to you that {1} does cocaine in the bathroom at work.",
     "My best friend, {0}, confessed that {1} does cocaine in the bathroom at work."},
    {"Your best friend, {0}, confessed to you that {1} is a kleptomaniac.",
     "My best friend, {0}, confessed that {1} is a kleptomaniac."},
    {"Your best friend, {0}, confessed to you that {1} is addicted to betting on illegal cockfights.",
     "My best friend, {0}, confessed that {1} is addicted to betting on cockfights."},
    {"Your best friend, {0}, confessed to you that {1} owns an illegal brothel.",
     "My best friend, {0}, confessed that {1} owns an illegal brothel."},
    {"Your best friend, {0}, confessed to you that {1} eats laundry detergent packets.",
     "My best friend, {0}, confessed that {1} eats laundry detergent packets."},
    {"Your best friend, {0}, confessed to you that {1} is considering joining ISIS.",
     "My best friend, {0}, confessed that {1} is considering joining ISIS."},
    {"Your best friend, {0}, confessed to you that {1} is hoarding weapons of mass destruction.",
     "My best friend, {0}, confessed that {1} is hoarding weapons of mass destruction."},
    {"Your best friend, {0}, confessed to you that {1} was the perpetrator of a hit & run accident.",
     "My best friend, {0}, confessed that {1} was the perpetrator of a hit & run accident."},
    {"Your best friend, {0}, confessed to you that {1} helped meddle in the last national election.",
     "My best friend, {0}, confessed that {1} helped meddle in the last national election."},
};

// For pronouns that open an obituary sentence: "his" becomes "His".
std::string Capitalized(const std::string& word) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(word);
}

// Applies the cost of dropping the friend and answers the log line, which BestFriend::Unfriend
// builds from the narrative while it ends the friendship. The name comes in as a parameter because
// the obituary sentence needs it as well.
std::string Unfriend(PalimorScenarioEthicsFriendConfession& dilemma, PalimorSimHero& hero,
                     const std::string& name) {
  hero.ImpactKarma(-1);
  hero.ImpactDiscipline(1);
  hero.ImpactHappiness(-3);
  // One pronoun fills three places: the hero's friends, the hero's best friend and the friend's
  // hour of need. That works because this dilemma gives the friend the hero's own gender
  // throughout.
  const std::string his = ScenarioKit::HisOrHer(hero.Gender);
  ScenarioKit::AppendObituarySentence(
      "{0} friends remember the time {1} abandoned {2} best friend, {3}, in {4} hour of need.",
      {Capitalized(his), ScenarioKit::HeOrShe(hero.Gender), his, name, his});
  return BestFriend::Unfriend(dilemma, hero, dilemma._narrative,
                              {"Principles", "Can't be associated<br>with that", "Good riddance"});
}

// The friendship stays; the friend may come after the hero once the message is read.
std::string Report(PalimorScenarioEthicsFriendConfession& dilemma, PalimorSimHero& hero,
                   const std::string& name) {
  // Karma falls by 4 here against 1 for unfriending, while discipline gains 2 instead of 1:
  // telling on the friend is the harsher but more orderly choice.
  hero.ImpactKarma(-4);
  hero.ImpactDiscipline(2);
  hero.ImpactHappiness(-1);
  // The draw gives 0, 1 or 2, so the friend attacks one time in three. The attack takes the hero's
  // gender for the friend, in line with the pronouns of the dialog.
  if (PalimorReference::GetRandomNumber(0, 3) == 0)
    ScenarioKit::InsertAhead(dilemma,
                             std::make_shared<PalimorScenarioAttackInbound>(hero.Gender, name, true));
  // Inserted after the possible attack and, like it, ahead of the chain, so this message comes up
  // before the attack. Swapping the two steps would let the friend strike before the player reads
  // about the report.
  ScenarioKit::InsertResultWithQuip(dilemma, {"Snitch", "That's cold"},
                                    "You reported " + name + " to the appropriate authorities.");
  const std::string his = ScenarioKit::HisOrHer(hero.Gender);
  ScenarioKit::AppendObituarySentence(
      "{0} friends cannot forget the time {1} snitched on {2} own best friend, {3}.",
      {Capitalized(his), ScenarioKit::HeOrShe(hero.Gender), his, name});
  return ScenarioKit::Fill("{0} I reported {1}.", {dilemma._narrative, ScenarioKit::HimOrHer(hero.Gender)});
}

// The one outcome here without a loss: karma and happiness rise, discipline stays as it was, and
// the sole dialog inserted is the friend's thanks.
std::string Support(PalimorScenarioEthicsFriendConfession& dilemma, PalimorSimHero& hero,
                    const std::string& name) {
  hero.ImpactKarma(2);
  hero.ImpactHappiness(1);
  ScenarioKit::InsertResultWithQuip(
      dilemma, {"Best friends forever", "Through thick & thin", "Confidant", "You gotta friend in me"},
      name + " thanked you for your unconditional support.");
  ScenarioKit::AppendObituarySentence(
      "{0} best friend, {1}, remembers {2} as fiercly loyal and supportive.",
      {Capitalized(ScenarioKit::HisOrHer(hero.Gender)), name, ScenarioKit::HimOrHer(hero.Gender)});
  return ScenarioKit::Fill("{0} I offered {1} my unconditional support.",
                           {dilemma._narrative, ScenarioKit::HimOrHer(hero.Gender)});
}

}  // namespace

// No dismiss button, so the player has to settle the dilemma through one of its three choices.
PalimorScenarioEthicsFriendConfession::PalimorScenarioEthicsFriendConfession() {
  ExteriorTitle = "Friend";
  Title = "Confession";
  HasDismissButton = false;
}

// Life and hero are tested before anything is read from them. The hero must be at least 21, and a
// single earlier presentation is enough to rule the scenario out for the rest of the life.
bool PalimorScenarioEthicsFriendConfession::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioEthicsFriendConfession::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

// Builds body, log sentence and choices from a single draw. A second call replaces them all with a
// new confession, so the texts on screen and in _narrative stay a pair.
void PalimorScenarioEthicsFriendConfession::RefreshScenario() {
  // The upper bound is exclusive: with 11 confessions the index runs from 0 to 10. An inclusive
  // bound would read past the table.
  const Confession& confession =
      kConfessions[PalimorReference::GetRandomNumber(0, static_cast<int>(std::size(kConfessions)))];
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero the texts are still built, with 0 as the gender, instead of following a null
  // pointer.
  const int gender = hero ? hero->Gender : 0;
  // The order must match the placeholders {0}, {1} and {2}. The pronouns come from the hero's
  // gender and stand for the friend.
  const std::vector<std::string> friendWords = {BestFriend::Name(), ScenarioKit::HeOrShe(gender),
                                                ScenarioKit::HisOrHer(gender)};
  Body = ScenarioKit::Fill(confession.dialog, friendWords) + "\n\nWhat will you do?";
  _narrative = ScenarioKit::Fill(confession.log, friendWords);
  const std::vector<std::string> him = {ScenarioKit::HimOrHer(gender)};
  // Without the clear, a repeated refresh would add three more choices to the old ones.
  ChoiceArray.clear();
  // The labels are more than display text: ChoiceSelectedAtIndex recognises a choice by the words
  // "unfriend", "report" and "support", so a reworded label must keep its word.
  ChoiceArray.emplace_back(BestFriend::UnfriendChoice(gender), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Report {0}", him), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Offer {0} your support", him), false, true);
  // Last, so that the base refresh finds the body and the choices complete.
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFriendConfession::ShowFromDerived() {
  Show();
}

// The draw has to come before the base shows the dialog, and it means that showing the scenario
// again brings a new confession.
void PalimorScenarioEthicsFriendConfession::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Turns the picked choice into its outcome. The helpers change the hero and insert the follow-up
// dialogs; the log line they answer is written once, at the end.
void PalimorScenarioEthicsFriendConfession::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // Taken before an outcome runs, while the friendship still stands, since unfriending ends it.
  const std::string name = BestFriend::Name();
  std::string line;
  // The keywords are lower case although the labels start with capitals, so the match relies on
  // the key being in lower case.
  if (key.find("unfriend") != std::string::npos)
    line = Unfriend(*this, *hero, name);
  else if (key.find("report") != std::string::npos)
    line = Report(*this, *hero, name);
  else if (key.find("support") != std::string::npos)
    line = Support(*this, *hero, name);
  ScenarioKit::RefreshAndLog(line);
}
