// A hand-built life for the health scenarios: a hero with a name, a residence with its doctors and
// surgeons, diseases and addictions of given scores, and the helpers that answer and read dialogs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimPersonName.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test::health {

using Table = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// Builds doctors, diseases and addictions from plain scores and provides the test base that puts
// them into a running game. The free builders return objects that belong to no life yet; the
// fixture's Catch and Addict build one and attach it to the hero. Tests then open a scenario on
// the game, answer it through the fixture's helpers and read the hero, balance or log directly.
// The helpers that press or tap also settle the game, so a test can read the outcome straight
// after them.
inline std::shared_ptr<PalimorSimDoctor> MakeDoctor(const std::string& first, const std::string& last,
                                                    float competence, float cost,
                                                    int gender = GENDER::_MALE) {
  auto doctor = std::make_shared<PalimorSimDoctor>();
  doctor->Name = std::make_shared<PalimorSimPersonName>(first, last, false);
  doctor->Att_competence = competence;
  doctor->Att_cost = cost;
  doctor->Gender = gender;
  return doctor;
}

// The defaults describe a disease of middling seriousness with no impact, so a test names just the
// scores it is about, as in DiseaseScores{.seriousness = 4}. Names given this way must follow the
// order of the fields.
struct DiseaseScores {
  int health = 0;
  int happiness = 0;
  int appearance = 0;
  int seriousness = 3;
  int cost = 1;
  int treatment = 0;
  bool singleYear = false;
  bool indefinite = false;  // "a cold"
  bool definite = false;    // "the flu"
};

inline std::shared_ptr<PalimorSimDisease> MakeDisease(const std::string& name, DiseaseScores scores,
                                                      const std::string& bodyPart = "") {
  auto type = std::make_shared<PalimorDataDiseaseType>();
  type->Name = name;
  type->UsesIndefiniteArticle = scores.indefinite;
  type->UsesDefiniteArticle = scores.definite;
  // Derived from the argument, so the type's flag and the body part set on the disease below
  // always agree.
  type->ImpactsBodyPart = !bodyPart.empty();
  type->HealthImpactScore = scores.health;
  type->HappinessImpactScore = scores.happiness;
  type->AppearanceImpactScore = scores.appearance;
  type->SeriousnessScore = scores.seriousness;
  type->CostScore = scores.cost;
  type->TreatmentEffectivenessScore = scores.treatment;
  type->SingleYearDisease = scores.singleYear;
  auto disease = std::make_shared<PalimorSimDisease>();
  disease->DiseaseType = type;
  if (!bodyPart.empty()) disease->BodyPart = bodyPart;
  return disease;
}

// The drug is made on the spot rather than looked up, so the name and scores need not match any
// catalogue entry.
inline std::shared_ptr<PalimorSimAddiction> MakeAddiction(const std::string& drugName, int addictiveness,
                                                          int healthDamage = 1) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = drugName;
  drug->AddictivenessScore = addictiveness;
  drug->HealthDamageScore = healthDamage;
  auto addiction = std::make_shared<PalimorSimAddiction>();
  addiction->Drug = drug;
  return addiction;
}

// A settled life of a named hero at a cost factor of 1, with attributes at 50 and karma as given.
class HealthTest : public ::testing::Test {
 protected:
  explicit HealthTest(int age = 30, int gender = GENDER::_MALE, float balance = 100000)
      : life(game.NewLife(age, gender, balance)), hero(game.Hero()) {
    // Comes before the assignments below, so that the values set here are the ones a test starts
    // with.
    fixtures::Settle(life);
    // At a factor of 1 prices stand at their base amounts, and tests can expect round figures.
    life.DeterministicCostAdjustmentPercent = 1.0f;
    hero.Name = std::make_shared<PalimorSimPersonName>("Sam", "Hale", false);
    hero.Att_health = hero.Att_happiness = hero.Att_appearance = hero.Att_intelligence = 50;
    hero.Att_discipline = hero.Att_karma = hero.Att_willpower = hero.Att_fertility = 50;
  }

  // Appends without looking for the same disease, so a second call with one name leaves two
  // entries. The returned pointer shares the hero's own object: changes made through it are seen
  // by the game.
  std::shared_ptr<PalimorSimDisease> Catch(const std::string& name, DiseaseScores scores,
                                           const std::string& bodyPart = "") {
    auto disease = MakeDisease(name, scores, bodyPart);
    hero.DiseaseArray.push_back(disease);
    return disease;
  }
  std::shared_ptr<PalimorSimAddiction> Addict(const std::string& drugName, int addictiveness,
                                              int damage = 1) {
    auto addiction = MakeAddiction(drugName, addictiveness, damage);
    hero.AddictionArray.push_back(addiction);
    return addiction;
  }

  void Choose(const std::string& button) {
    game.Choose(button);
    game.Settle();
  }
  void Dismiss() {
    game.PressDismissButton();
    game.Settle();
  }
  // Every dialog still open answered with its first choice, dismissed or tapped away.
  void AnswerAll() { AnswerEveryDialog(game); }
  void TapAway() {
    game.TapBeside();
    game.Settle();
  }
  float Balance() { return life.Finances->BankBalance; }
  // Needs at least one logged line; a test that expects an empty log should check LogHistory
  // itself.
  std::string LastLogLine() { return game.LogHistory().back(); }

  // Must stay declared ahead of the two references: members are initialised in declaration order,
  // and both are bound to objects obtained from the game.
  TestGame game;
  PalimorLife& life;
  PalimorSimHero& hero;
};

}  // namespace kestrum::test::health
