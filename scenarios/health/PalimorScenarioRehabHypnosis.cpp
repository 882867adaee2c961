// The hypnosis session, its price and the cure it may bring.
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

constexpr float kBasePrice = 100;

// In percent, by the addiction's addictiveness and the attempts so far (this one included).
int CureChance(int attempts, const PalimorSimAddiction* addiction) {
  // A null addiction scores 0 and lands in the default chance of 1. On the third attempt a score
  // of 1 gives 10 * 3 + 20 = 50, while a score of 5 gives 3. The result has no upper limit: score
  // 1 reaches 110 at nine attempts, above the highest draw.
  switch (addiction ? addiction->AddictivenessScore() : 0) {
    case 1:
      return 10 * attempts + 20;
    case 2:
      return 5 * attempts + 15;
    case 3:
      return 3 * attempts + 10;
    case 4:
      return 2 * attempts;
    case 5:
      return attempts;
    default:
      return 1;
  }
}

}  // namespace

PalimorScenarioRehabHypnosis::PalimorScenarioRehabHypnosis() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Hypnosis";
}

void PalimorScenarioRehabHypnosis::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const HeroAddictions::List addictions = HeroAddictions::Current();
  Body = addictions.empty()
             ? HeroAddictions::NoneText() + "\n\nTry a hypnosis session today anyway!"
             : HeroAddictions::Summary(addictions) + "\n\nTry a hypnosis session to treat your " +
                   HeroAddictions::Word(addictions) + " today!";
  // Without a life the factor is 1 and the price 100. The price is stored because the choice
  // handler charges this very amount, so the dialog must have been refreshed before a selection.
  _treatmentCost = (life ? life->DeterministicCostAdjustmentPercent : 1.0f) * kBasePrice;
  TableDictionary.Clear();
  TableDictionary.Set("Hypnosis Session", ScenarioKit::MoneyText(_treatmentCost));
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Do it", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabHypnosis::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabHypnosis::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioRehabHypnosis::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  // Payment comes first: a hero who cannot afford the session gets only the message, with no
  // attempt counted and no change of mood.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _treatmentCost, "for the hypnosis session")) return;
  PalimorSimHero& hero = *life->Hero;
  // Raised before use, so the first session works with 1 and not 0.
  const int attempts = ++life->AttemptsToTreatAddiction;
  // Unlike the AA meeting, this considers every kind of addiction and gives alcohol no preference.
  const auto addiction = HeroAddictions::LeastAddictive(hero.AddictionArray, HeroAddictions::Kind::Any);
  const int chance = CureChance(attempts, addiction.get());
  const int draw = PalimorReference::GetRandomNumber(0, 100);
  // The comparison is strict: a score of 3 on the second attempt gives 3 * 2 + 10 = 16, which
  // cures on draws up to 15. A hero without addictions always takes the other branch, where the
  // mood gain can also be 0.
  if (addiction && chance > draw)
    HeroAddictions::CureWithNotice(*this, addiction);
  else
    hero.ImpactHappiness(PalimorReference::GetRandomNumber(0, 2));
  // Inserted after any cure notice so that the session's message is shown before it.
  ScenarioKit::InsertResultWithQuip(*this,
                                    {"You're getting sleepy", "Where am I?", "Who am I?", "That was crazy"},
                                    "You had a hypnosis session.");
  ScenarioKit::RefreshAndLog("I was hypnotized.");
}
