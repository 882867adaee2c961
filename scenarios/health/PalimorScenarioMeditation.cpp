// A meditation session: the yearly gain, the cure it may bring and the awareness after a long pause.
#include "scenarios/health/PalimorScenarioMeditation.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

// The gap must be greater than this: after a session at 25, one at 29 brings no awareness but one
// at 30 does.
constexpr int kLongPause = 4;  // years without meditating after which a session brings awareness

// One of the attributes the hero becomes aware of; fertility only for an adult up to 45.
GenericBarGraph AwarenessBar(const PalimorSimHero& hero) {
  const bool fertile = hero.Age >= 18 && hero.Age <= 45;
  // The upper bound is left out of the draw: 4 gives 0 to 3 and 3 gives 0 to 2, so the default
  // branch, fertility, is reached only when fertile is true.
  switch (PalimorReference::GetRandomNumber(0, fertile ? 4 : 3)) {
    case 0:
      return ScenarioKit::AttributeBar("Karma", hero.Att_karma);
    case 1:
      return ScenarioKit::AttributeBar("Discipline", hero.Att_discipline);
    case 2:
      return ScenarioKit::AttributeBar("Willpower", hero.Att_willpower);
    default:
      return ScenarioKit::AttributeBar("Fertility", hero.Att_fertility);
  }
}

}  // namespace

PalimorScenarioMeditation::PalimorScenarioMeditation() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Meditation";
  Body = "Practice mindful meditation today!";
}

void PalimorScenarioMeditation::RefreshScenario() {
  // Cleared first, since each Show refreshes and would otherwise add the button again.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Practice meditation", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioMeditation::ShowFromDerived() {
  Show();
}

void PalimorScenarioMeditation::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioMeditation::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  // Counts each session, even a second one at the same age, so repeated practice still feeds the
  // cure test below when the yearly gain is spent.
  life->AttemptsToTreatAddiction += 1;

  bool afterLongPause = false;
  if (hero.Age != life->AgeAtLastMeditation) {
    // Must be worked out before the next line stores the current age; afterwards the gap would be
    // 0.
    afterLongPause = hero.Age - life->AgeAtLastMeditation > kLongPause;
    life->AgeAtLastMeditation = hero.Age;
    hero.ImpactHappiness(1);
    hero.ImpactHealth(1);
  }

  bool cured = false;
  if (const auto addiction =
          HeroAddictions::LeastAddictive(hero.AddictionArray, HeroAddictions::Kind::SubstancesOnly);
      addiction && HeroAddictions::CuredByPractice(life->AttemptsToTreatAddiction, *addiction)) {
    // Goes in before the session's message below although the notice is shown after it, so the two
    // calls must keep this order.
    HeroAddictions::CureWithNotice(*this, addiction);
    cured = true;
  }

  std::string body = "You practiced meditation.";
  std::vector<GenericBarGraph> bars;
  // A cure takes the place of the awareness, and the bars then stay empty.
  if (afterLongPause && !cured) {
    body += "\n\nYou achieved a deeper awareness of yourself.";
    bars.push_back(AwarenessBar(hero));
  }
  ScenarioKit::InsertResultWithQuip(*this, {"Namaste", "Omm Omm", "Feeling a little sleepy"}, body)
      ->BarGraphArray = bars;
  ScenarioKit::RefreshAndLog("I meditated.");
}
