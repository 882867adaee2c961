// The meeting and the cure it may bring.
#include "scenarios/health/PalimorScenarioRehabAA.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

// The first alcohol addiction, else the least addictive substance.
std::shared_ptr<PalimorSimAddiction> AddictionToAddress(const HeroAddictions::List& addictions) {
  // List order decides between several alcohol addictions, and alcohol wins even over a less
  // addictive substance. Null entries are passed over.
  for (const auto& addiction : addictions)
    if (addiction && addiction->IsAlcohol()) return addiction;
  return HeroAddictions::LeastAddictive(addictions, HeroAddictions::Kind::SubstancesOnly);
}

// Alcohol is what the meetings are for: its odds grow ten times faster with the attempts.
bool CuredAtMeeting(int attempts, const PalimorSimAddiction& addiction) {
  // With 4 attempts a draw of 3 cures and a draw of 4 does not. Draws stop at 10, so the 11th
  // attempt cures for certain.
  if (addiction.IsAlcohol()) return attempts > PalimorReference::GetRandomNumber(0, 10);
  return HeroAddictions::CuredByPractice(attempts, addiction);
}

}  // namespace

PalimorScenarioRehabAA::PalimorScenarioRehabAA() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Alcoholics Anonymous";
}

void PalimorScenarioRehabAA::RefreshScenario() {
  const HeroAddictions::List addictions = HeroAddictions::Current();
  Body = addictions.empty()
             ? HeroAddictions::NoneText() + "\n\nAttend an AA meeting today anyway!"
             : HeroAddictions::Summary(addictions) + "\n\nAttend an Alcoholics Anonymous meeting today!";
  // Each showing refreshes again, so without the clearing the button would be added a second time.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Attend a meeting", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabAA::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabAA::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioRehabAA::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  const PalimorSimHero& hero = *life->Hero;
  // Raised before the roll, so this meeting already counts towards its own odds. The counter
  // belongs to the life and hypnosis sessions raise it too, so either treatment improves the
  // chances of the other.
  life->AttemptsToTreatAddiction += 1;
  if (const auto addiction = AddictionToAddress(hero.AddictionArray);
      addiction && CuredAtMeeting(life->AttemptsToTreatAddiction, *addiction))
    HeroAddictions::CureWithNotice(*this, addiction);
  // Inserted after any cure notice so that it is shown before it: the scenario inserted last comes
  // up first.
  ScenarioKit::InsertResult(*this, "My name is " + ScenarioKit::FirstName(hero),
                            "You attended an AA meeting.");
  ScenarioKit::RefreshAndLog("I attended an Alcoholics Anonymous meeting.");
}
