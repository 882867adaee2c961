// The stage of the hero's-year tests: a 30-year-old hero with a planned death far ahead, finances,
// and every draw at the top of its range unless a test answers it. At the top, no skew roll fires,
// so the yearly drift takes exactly one point off health, happiness, smarts and looks, and no chance
// roll of the year (a pregnancy, a new disease, a dismissal, a cure) comes true by itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/MoneyTestSupport.h"

class HeroYearTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    draws.emplace(DrawsByRange::Others::AtTop);
    hero->Death = std::make_shared<PalimorSimDeath>(false);
    hero->Death->AgeAtDeath = 90;
  }
  void TearDown() override {
    draws.reset();
    MoneyTest::TearDown();
  }

  // A fresh stage for the next case of a table.
  void StartOver() {
    TearDown();
    SetUp();
  }

  void Year() { hero->IncrementAge(); }

  const std::vector<std::shared_ptr<PalimorScenario>>& Queue() const {
    return Life()->IncrementAgeScenarioQueueArray;
  }
  // The class names of the year's queue, in order.
  std::vector<std::string> Queued() const {
    std::vector<std::string> names;
    for (const auto& scenario : Queue()) names.push_back(scenario ? scenario->ClassName() : "null");
    return names;
  }
  // Entry `index` of the queue as its class; null when it is not of that class.
  template <class T>
  std::shared_ptr<T> QueuedAt(size_t index) const {
    return index < Queue().size() ? std::dynamic_pointer_cast<T>(Queue()[index]) : nullptr;
  }
  std::vector<std::string> Logged() const {
    const LifeLogHistory& history = Life()->LifeLog->EntireLogHistory;
    return std::vector<std::string>(history.begin(), history.end());
  }

  // One disease type of a pinned catalogue; what is not named here is empty.
  struct DiseaseRow {
    std::string name;
    int contracts = 0;  // ContractsOrganicallyScore
    int cures = 0;      // CuresOrganicallyScore
    int health = 0, happiness = 0, appearance = 0;  // impact scores
    int seriousness = 0;
    bool singleYear = false;
    bool fatal = false;
    int minAge = 0, maxAge = 0;
  };
  // The catalogue's disease types become exactly these, in order.
  void PinDiseases(const std::vector<DiseaseRow>& rows) {
    std::string text =
        "Name,UsesIndefiniteArticle,UsesDefiniteArticle,ImpactsBodyPart,Gender,SingleYearDisease,"
        "ContractsOrganicallyScore,CuresOrganicallyScore,TreatmentEffectivenessScore,CanBeFatal,MinAge,MaxAge,"
        "HealthImpactScore,HappinessImpactScore,AppearanceImpactScore,CostScore,SeriousnessScore,"
        "TreatedByChiropractor,TreatedByAcupuncture\n";
    for (const DiseaseRow& row : rows) {
      text += row.name + ",,,,both," + (row.singleYear ? "x" : "") + "," + std::to_string(row.contracts) + "," +
              std::to_string(row.cures) + ",1," + (row.fatal ? "x" : "") + "," + std::to_string(row.minAge) + "," +
              std::to_string(row.maxAge) + "," + std::to_string(row.health) + "," + std::to_string(row.happiness) +
              "," + std::to_string(row.appearance) + ",1," + std::to_string(row.seriousness) + ",,\n";
    }
    PinAsset("ENC_disease-types", text);
  }
  // A current disease of the pinned type of that name, suffered for `years`.
  std::shared_ptr<PalimorSimDisease> Suffer(const std::string& typeName, int years) {
    auto disease = std::make_shared<PalimorSimDisease>(false);
    disease->DiseaseType = PalimorDataHub::GetDiseaseTypeForString(typeName);
    EXPECT_TRUE(disease->DiseaseType) << typeName;
    disease->YearsSuffered = years;
    hero->DiseaseArray.push_back(disease);
    return disease;
  }

  std::optional<DrawsByRange> draws;
};
