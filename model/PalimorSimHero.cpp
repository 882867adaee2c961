// The hero: its makers and constructors, the six impacts with the counters the obituary reads, the
// occupation tests, the revision of the planned age of death and the skew rolls.
#include "model/PalimorSimHero.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimOccupation.h"
#include "shell/GameManager.h"

namespace {

// The hero is fully built before it gets here, so a constructor that throws leaves the current
// hero in place. Without a controller the hero is still returned, just not stored.
std::shared_ptr<PalimorSimHero> Register(std::shared_ptr<PalimorSimHero> hero) {
  if (GameManager::Inst) GameManager::Inst->_hero_ = hero;
  return hero;
}

// The points of the score added to the attribute's whole-number part, held to 0..100. Returns the
// points so the karma and discipline counters can add them.
int Impact(float& attribute, int impactScore) {
  const int points = PalimorReference::AttributeAdjustmentPointsForImpactScore(impactScore);
  // A damaged save may hold any float here; the safe truncation never overflows.
  const int value = PalimorReference::SafeTruncateToInt(attribute) + points;
  // The fraction is dropped on each impact: 63.9 with 5 points becomes 68, not 68.9.
  attribute = value > 99 ? 100.0f : value < 0 ? 0.0f : static_cast<float>(value);
  // These are the points before clamping: 98 with 5 points stops at 100 but still returns 5, so
  // the life's totals can exceed the real change.
  return points;
}

// No occupation matches no kind, so all four tests below are false for a hero without one.
bool OccupationIs(const std::shared_ptr<PalimorSimOccupation>& occupation, int kind) {
  return occupation && occupation->Kind() == kind;
}

}  // namespace

std::shared_ptr<PalimorSimHero> PalimorSimHero::MakeSavedHero() {
  return Register(std::make_shared<PalimorSimHero>());
}

std::shared_ptr<PalimorSimHero> PalimorSimHero::MakeRandomHero() {
  return Register(std::make_shared<PalimorSimHero>(false, true));
}

std::shared_ptr<PalimorSimHero> PalimorSimHero::MakeCustomHero(std::shared_ptr<PalimorSimPersonName> name,
                                                               int gender, const std::string& countryCode,
                                                               const std::string& city) {
  return Register(std::make_shared<PalimorSimHero>(std::move(name), gender, countryCode, city));
}

PalimorSimHero::PalimorSimHero() : PalimorSimPerson(PersonKind::Hero) {}

PalimorSimHero::PalimorSimHero(bool initFromSaved, bool initWithNewRandomHero)
    : PalimorSimPerson(PersonKind::Hero, initFromSaved, initWithNewRandomHero) {}

PalimorSimHero::PalimorSimHero(std::shared_ptr<PalimorSimPersonName> name, int gender,
                               const std::string& countryCode, const std::string& city)
    : PalimorSimPerson(PersonKind::Hero, std::move(name), gender, countryCode, city) {}

// The returned points are dropped here and in the next three impacts; only discipline and karma
// feed the life's counters.
void PalimorSimHero::ImpactHappiness(int impactScore) {
  Impact(Att_happiness, impactScore);
}

void PalimorSimHero::ImpactHealth(int impactScore) {
  Impact(Att_health, impactScore);
}

void PalimorSimHero::ImpactIntelligence(int impactScore) {
  Impact(Att_intelligence, impactScore);
}

void PalimorSimHero::ImpactAppearance(int impactScore) {
  Impact(Att_appearance, impactScore);
}

void PalimorSimHero::ImpactDiscipline(int impactScore) {
  const int points = Impact(Att_discipline, impactScore);
  // Without a current life the attribute has still changed; only the counting is skipped.
  if (const auto life = CurrentLife::Life()) {
    life->NumDisciplineImpacts += 1;
    life->TotalDisciplineImpactPoints += points;
  }
}

void PalimorSimHero::ImpactKarma(int impactScore) {
  const int points = Impact(Att_karma, impactScore);
  if (const auto life = CurrentLife::Life()) {
    life->NumKarmaImpacts += 1;
    life->TotalKarmaImpactPoints += points;
    // Good and bad deeds are judged by the score passed in, not by the points it yielded. A score
    // of 3 raises the number of impacts and the point total but neither of these two counters.
    if (impactScore >= 4)
      life->NumKarmaGoodImpacts += 1;
    else if (impactScore <= -4)
      life->NumKarmaBadImpacts += 1;
  }
}

bool PalimorSimHero::CurrentlyInSchool() const {
  return OccupationIs(Occupation, OCCUPATION_TYPE::_STUDENT);
}

bool PalimorSimHero::CurrentlyHasAJob() const {
  return OccupationIs(Occupation, OCCUPATION_TYPE::_EMPLOYEE);
}

bool PalimorSimHero::CurrentlyInTheMilitary() const {
  return OccupationIs(Occupation, OCCUPATION_TYPE::_MILITARY);
}

bool PalimorSimHero::CurrentlyInPrison() const {
  return OccupationIs(Occupation, OCCUPATION_TYPE::_PRISONER);
}

void PalimorSimHero::ReevaluateAgeOfDeath() {
  if (!Death) return;
  const int planned = Death->AgeAtDeath;
  // Only a death at most 15 years off is revised: at age 64 a planned 80 is left alone, at 65 it
  // is open to change. From age 125 on the plan is final.
  if (planned - Age > 15 || Age > 124) return;

  // Health and happiness weigh the same, so a high value in one makes up for a low one in the
  // other: 90 and 10 average 50, which falls in the band that changes nothing.
  const float m = (Att_health + Att_happiness) * 0.5f;
  int change = 0;
  if (m < 10.0f) {
    change = -3;
  } else if (m < 20.0f) {
    // The random bound is exclusive, so this takes off one to three years, the next band one or
    // two, and the band under 40 one or none.
    change = -(1 + GetRandomNumber(0, 3));
  } else if (m < 30.0f) {
    change = -(1 + GetRandomNumber(0, 2));
  } else if (m < 40.0f) {
    change = -GetRandomNumber(0, 2);
  } else if (m < 60.0f) {
    return;
  } else if (m < 90.0f) {
    // The later the planned age, the smaller the gain: one to three years up to 69, one or two up
    // to 89, one or none up to 99, and nothing from 100 on.
    if (planned <= 69)
      change = 1 + GetRandomNumber(0, 3);
    else if (planned <= 89)
      change = 1 + GetRandomNumber(0, 2);
    else if (planned <= 99)
      change = GetRandomNumber(0, 2);
    else
      return;
  } else if (m < 97.0f) {
    return;
  } else {
    // The limit is rolled between 110 and 124. A plan below 110 gains its year every time, one of
    // 117 only when the draw is 8 or more, and one of 124 or later never.
    change = planned < 110 + GetRandomNumber(0, 15) ? 1 : 0;
  }

  if (change < 0) {
    // The hero may reach the planned age this very year and die in the year step.
    Death->AgeAtDeath = planned + change;
  } else if (change > 0) {
    // A gain has to leave the death in the future. At age 80, a planned 78 plus 1 is 79, already
    // past, so the plan becomes 81.
    Death->AgeAtDeath = planned + change <= Age ? Age + 1 : planned + change;
  }
}

int PalimorSimHero::AttributeImpactSkewPositive() const {
  return GetRandomNumber(0, 5) == 0 ? 1 : 0;
}

// Takes no random number, so unlike the other two skews it does not advance the generator.
int PalimorSimHero::AttributeImpactSkewNeutral() const {
  return 0;
}

int PalimorSimHero::AttributeImpactSkewNegative() const {
  return GetRandomNumber(0, 5) == 0 ? -1 : 0;
}
