// The hero's addictions as the addiction scenarios read and name them, and the cure with its notice.
#include "scenarios/health/HeroAddictions.h"

#include <algorithm>

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioAddictionCure.h"

namespace {

// Reads the current hero's addictions, words them for the player, picks one to treat, decides
// whether practice cures it, and carries the cure out. Choosing, drawing and curing are separate
// steps: LeastAddictive and CuredByPractice change nothing, and CureWithNotice takes the addiction
// from the hero and queues the notice. The yearly toll is not given back at that point but when
// the notice is dismissed. The constant is the exclusive upper bound for the search in
// LeastAddictive.
constexpr int kBeyondEveryScore = 6;

}  // namespace

// Returns a copy, so a caller can go on walking its list after a cure has changed the hero's own.
HeroAddictions::List HeroAddictions::Current() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->AddictionArray : List{};
}

// Compares pointers, not drugs: another object for the same drug does not count as held. A null
// addiction is never held.
bool HeroAddictions::Holds(const std::shared_ptr<PalimorSimAddiction>& addiction) {
  const List addictions = Current();
  return addiction && std::find(addictions.begin(), addictions.end(), addiction) != addictions.end();
}

std::string HeroAddictions::NamesOf(const List& addictions) {
  std::vector<std::string> names;
  for (const auto& addiction : addictions)
    if (addiction) names.push_back(addiction->AddictionString());
  return PalimorReference::GroupedStringForStringArray(names);
}

std::string HeroAddictions::Word(const List& addictions) {
  return addictions.size() == 1 ? "addiction" : "addictions";
}

std::string HeroAddictions::Phrase(const List& addictions) {
  // The std::string in the middle is needed, because two plain character literals can't be joined
  // with +.
  return (addictions.size() == 1 ? "an addiction" : "addictions") + std::string(" to ") + NamesOf(addictions);
}

std::string HeroAddictions::Summary(const List& addictions) {
  return "You are currently suffering from " + Phrase(addictions) + ".";
}

std::string HeroAddictions::NoneText() {
  return "You are not currently suffering from any addictions.";
}

std::shared_ptr<PalimorSimAddiction> HeroAddictions::LeastAddictive(const List& addictions, Kind kind) {
  std::shared_ptr<PalimorSimAddiction> least;
  int lowest = kBeyondEveryScore;
  for (const auto& addiction : addictions) {
    if (!addiction || (kind == Kind::SubstancesOnly && !addiction->IsSubstance())) continue;
    // The strict comparison keeps the first of equals: scores 4, 2, 2 give the second entry. A
    // score of 6 or more never gets in.
    if (addiction->AddictivenessScore() < lowest) {
      lowest = addiction->AddictivenessScore();
      least = addiction;
    }
  }
  return least;
}

bool HeroAddictions::CuredByPractice(int attempts, const PalimorSimAddiction& addiction) {
  // With 10 attempts and a score of 4 the left side is 12, which beats the draws 0 to 11 out of
  // 300. Each further attempt adds one winning draw.
  return attempts - addiction.AddictivenessScore() + 6 > PalimorReference::GetRandomNumber(0, 300);
}

void HeroAddictions::GiveBackYearlyToll(PalimorSimHero& hero, const PalimorSimAddiction& addiction) {
  // The sign is turned because a yearly loss is stored as a negative impact: -3 goes in as 3. The
  // one result is used for both health and happiness.
  const int restored = ScenarioKit::ImpactScoreFromCatalogue(-addiction.AnnualHealthImpact());
  hero.ImpactHealth(restored);
  hero.ImpactHappiness(restored);
}

void HeroAddictions::CureWithNotice(PalimorScenario& scenario,
                                    const std::shared_ptr<PalimorSimAddiction>& addiction) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !addiction) return;
  // The addiction must leave the hero before its notice comes up, since the notice applies only
  // once the hero no longer holds it.
  hero->CureAddiction(addiction);
  ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioAddictionCure>(addiction));
}
