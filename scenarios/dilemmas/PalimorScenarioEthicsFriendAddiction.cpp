// The best friend's addiction: unfriended, helped or ignored.
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendAddiction.h"

#include <memory>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/dilemmas/BestFriend.h"

namespace {

// Tells the hero that the best friend is addicted and settles the response. The refresh draws the
// substance into a field and has BestFriend supply the name, which the residence remembers; the
// choice handler asks for it again and so gets the friend the dialog named. Unfriending is handed
// to BestFriend, an intervention is decided by karma, and ignoring it only costs attributes. Each
// path yields one log line built on the same opening sentence.
std::string RandomSubstance() {
  // Seven of the ten draws name a substance each; 7, 8 and 9 share the default, so alcohol comes
  // up three times in ten.
  switch (PalimorReference::GetRandomNumber(0, 10)) {
    case 0:
      return "cocaine";
    case 1:
      return "marijuana";
    case 2:
      return "methamphetamine";
    case 3:
      return "heroin";
    case 4:
      return "crack cocaine";
    case 5:
      return "vicodin";
    case 6:
      return "ecstasy";
    default:
      return "alcohol";
  }
}

// The karma from before the intervention's own gain decides. Answers the log line.
std::string Intervene(PalimorScenarioEthicsFriendAddiction& dilemma, PalimorSimHero& hero,
                      const std::string& name, const std::string& start) {
  const int draw = PalimorReference::GetRandomNumber(0, 100);
  const float karma = hero.Att_karma;
  hero.ImpactKarma(4);
  hero.ImpactDiscipline(3);
  const std::string him = ScenarioKit::HimOrHer(hero.Gender);
  std::string line;
  // The draw is 0 to 99, so karma is roughly the chance in percent: karma 60 beats the draws 0 to
  // 59. At karma 0 the intervention cannot work, and above 99 it cannot fail.
  if (karma > static_cast<float>(draw)) {
    hero.ImpactHappiness(3);
    ScenarioKit::InsertResultWithQuip(
        dilemma,
        {"It actually worked", "I'm such a good friend", "I'm here for you", "It's all in your head"},
        "Your intervention was successful!\n\n" + name + " is no longer addicted to " + dilemma._drugString +
            ".");
    line = ScenarioKit::Fill("{0} I staged a successful intervention for {1}.", {start, him});
  } else {
    // The message shows before the friend's attack.
    if (PalimorReference::GetRandomNumber(0, 3) == 0)
      ScenarioKit::InsertAhead(dilemma,
                               std::make_shared<PalimorScenarioAttackInbound>(hero.Gender, name, true));
    // Inserted after the possible attack on purpose, since the later insertion shows first. The
    // friend attacks in one failure out of three.
    ScenarioKit::InsertResult(dilemma, "At least I tried",
                              "Your intervention was unsuccessful.\n\n" + name +
                                  " continues to fight an addiction to " + dilemma._drugString + ".");
    line = ScenarioKit::Fill("{0} I staged an intervention for {1} but it didn't work.", {start, him});
  }
  // Added whether or not it worked; the sentence praises the attempt and so claims no success.
  ScenarioKit::AppendObituarySentence(
      "A loyal friend, {0} once staged an intervention to help a friend who struggled with {1}.",
      {ScenarioKit::HeOrShe(hero.Gender), dilemma._drugString});
  return line;
}

}  // namespace

PalimorScenarioEthicsFriendAddiction::PalimorScenarioEthicsFriendAddiction() {
  ExteriorTitle = "Friend";
  Title = "Substance Abuser";
  HasDismissButton = false;
}

bool PalimorScenarioEthicsFriendAddiction::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The youngest age that passes is 25. The content setting is asked only here, not in
  // ScenarioStillApplies.
  return hero.Age > 24 && presented == 0 && !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

bool PalimorScenarioEthicsFriendAddiction::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEthicsFriendAddiction::RefreshScenario() {
  _drugString = RandomSubstance();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // The fallback keeps the pronouns below defined when there is no hero.
  const int gender = hero ? hero->Gender : 0;
  // Asking for the name may draw a new friend, and the residence keeps that one, so the handler
  // can ask again without the name changing.
  Body = "You are concerned because your best friend, " +
         PalimorReference::AddPossessionToNameString(BestFriend::Name()) + ", use of " + _drugString +
         " is spiralling out of control.\n\nWhat will you do?";
  // One list serves both choices below, as each has the pronoun as its only blank.
  const std::vector<std::string> him = {ScenarioKit::HimOrHer(gender)};
  ChoiceArray.clear();
  ChoiceArray.emplace_back(BestFriend::UnfriendChoice(gender), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Stage an intervention for {0}", him), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Let {0} continue abusing it", him), false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFriendAddiction::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFriendAddiction::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEthicsFriendAddiction::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string name = BestFriend::Name();
  // Built before the branches, because unfriending makes the residence forget the name and a later
  // ask would bring a different friend.
  const std::string start = "My best friend, " + name + ", began abusing " + _drugString + ".";
  std::string line;
  if (key.find("unfriend") != std::string::npos) {
    hero->ImpactKarma(-3);
    hero->ImpactDiscipline(-3);
    // BestFriend::Unfriend may take one more point when the friend answers with an insult, so this
    // choice costs 3 or 4 happiness in all.
    hero->ImpactHappiness(-3);
    line = BestFriend::Unfriend(*this, *hero, start, {"Principles"});
  } else if (key.find("intervention") != std::string::npos) {
    line = Intervene(*this, *hero, name, start);
  } else if (key.find("continue") != std::string::npos) {
    // Looking away costs more karma than unfriending, 4 against 3, but leaves happiness alone and
    // keeps the friend. No message is queued.
    hero->ImpactKarma(-4);
    hero->ImpactDiscipline(-2);
    line = start + " It didn't bother me.";
    ScenarioKit::AppendObituarySentence(
        "Flippant and selfish, {0} once ignored a friend who was suffering from {1} abuse.",
        {ScenarioKit::HeOrShe(hero->Gender), _drugString});
  }
  ScenarioKit::RefreshAndLog(line);
}
