// The prison riot: the beating or the casualties happen as the dialog is made.
#include "scenarios/crime/PalimorScenarioPrisonRiot.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Decides the riot in the constructor: health, happiness, karma, the obituary and the log line are
// all settled there, so making the object is already the event and must happen once per riot. Show
// only adds the chance of a further sentence and puts the finished text on screen. RefreshScenario
// draws nothing, so the text stays the same.
std::string PersonOrPeople(int count) {
  return count == 1 ? "person" : "people";
}

}  // namespace

PalimorScenarioPrisonRiot::PalimorScenarioPrisonRiot() {
  FeedbackStyleScenario = true;
  HasDismissButton = false;
  ExteriorTitle = "Prison";
  Title = "Riot";
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero only the titles are set, and nothing is drawn, charged or logged.
  if (!hero) return;

  std::string line;
  // Draws 0 and 1 out of 0 to 2 mean a beating, so two riots in three end that way.
  if (PalimorReference::GetRandomNumber(0, 3) < 2) {
    // Gives two to four sentences.
    const int sentences = 2 + PalimorReference::GetRandomNumber(0, 3);
    // The victim's pronoun is left as a placeholder, so one beating can be told with "your" in the
    // dialog and "my" in the log.
    const std::string beating = PalimorDataHub::
        GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
            sentences, hero->Gender, "They", ScenarioKit::kPronoun, nullptr);
    Body = ScenarioKit::Fill("{0}\n\nYou have been beaten by a gang of prisoners!\n\n{1}",
                             {"You started a prison riot!", ScenarioKit::WithPronoun(beating, "your")});
    line = ScenarioKit::Fill("{0} I have been beaten by a gang of prisoners!\n{1}",
                             {"I started a prison riot!", ScenarioKit::WithPronoun(beating, "my")});
    hero->ImpactHealth(-5);
    hero->ImpactHappiness(-5);
  } else {
    // Zero to two people die, while the injured below number 1 to 50. Karma falls only when
    // someone died.
    const int dead = PalimorReference::GetRandomNumber(0, 3);
    const int injured = PalimorReference::GetRandomNumber(0, 50) + 1;
    std::string casualties;
    if (dead == 0) {
      casualties =
          ScenarioKit::Fill("{0} {1} were injured.", {std::to_string(injured), PersonOrPeople(injured)});
    } else {
      casualties = ScenarioKit::Fill("{0} {1} died and {2} were injured.",
                                     {std::to_string(dead), PersonOrPeople(dead), std::to_string(injured)});
      hero->ImpactKarma(-5);
    }
    Body = "You started a prison riot!\n\n" + casualties;
    line = "I started a prison riot!\n" + casualties;
  }
  const bool female = hero->Gender == GENDER::_FEMALE;
  ScenarioKit::AppendObituarySentence("In one of {0} darkest hours, {1} started a prison riot.",
                                      {female ? "her" : "his", female ? "she" : "he"});
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioPrisonRiot::ShowFromDerived() {
  Show();
}

void PalimorScenarioPrisonRiot::Show() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // With karma 40, draws 41 to 99 pass, 59 in 100, and the second draw halves that to about 30 in
  // 100. The roll belongs to Show, so showing the dialog again would roll again.
  if (hero && hero->Att_karma < PalimorReference::GetRandomNumber(0, 100) &&
      PalimorReference::GetRandomNumber(0, 2) == 0)
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_RIOT_INCITEMENT));
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioPrisonRiot::RefreshScenario() {
  PalimorScenario::RefreshScenario();
}
