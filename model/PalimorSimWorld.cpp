// The world's year: a war goes on, moves on or ends, or a new one may begin; between wars an
// occasional world-news line, each template at most once a life.
#include "model/PalimorSimWorld.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/CataloguePick.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataNewsEvent.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimWar.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/PlatformLog.h"

namespace {

const std::string kRare = "All-Rare";

void Log(PalimorLife& life, const std::string& text) {
  if (life.LifeLog) life.LifeLog->Log(text);
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The country a news event of this kind can name: any for "All" and "All-Rare", else one that
// lists the kind among its disasters. None when no country of the catalogue fits.
std::shared_ptr<PalimorDataCountry> CountryForNewsType(const std::string& type) {
  if (type == "All" || type == kRare) return PalimorDataHub::GetRandomCountry();
  return CataloguePick::UniformWhere(PalimorDataHub::GetAllCountries(), [&type](const PalimorDataCountry& c) {
    return Contains(c.Disasters, type);
  });
}

}  // namespace

PalimorSimWorld::PalimorSimWorld() = default;

void PalimorSimWorld::IncrementAge() {
  const auto life = CurrentLife::Life();
  if (!life) return;
  const auto hero = CurrentLife::Hero();
  const int heroAge = hero ? hero->Age : 0;

  bool warEnds = false;
  if (War) {
    War->Age += 1;
    if (GetRandomNumber(0, 4) == 0) {
      War->Stage += 1;
      Log(*life, War->GetStringForStage());
      // The closing stages pass in the one step: stage 3, then at once stage 4 and the end.
      if (War->Stage >= 3) {
        if (War->Stage == 3) {
          War->Stage = 4;
          Log(*life, War->GetStringForStage());
        }
        warEnds = true;
      }
    }
    if (!warEnds) return;
  } else {
    const bool quietLongEnough = life->AgeAtLastWarEnd == 0 || heroAge - life->AgeAtLastWarEnd > 5;
    if (quietLongEnough && GetRandomNumber(0, 10) == 0 && !PalimorReference::KeepItClean()) {
      auto war = std::make_shared<PalimorSimWar>(false);
      // A catalogue without two countries besides the hero's has reported it; no war then.
      if (war->BelligerentCountryA && war->BelligerentCountryB) {
        War = war;
        Log(*life, War->GetStringForStage());
        if (GetRandomNumber(0, 3) != 0) return;
        warEnds = true;
      }
    }
  }
  if (warEnds) {
    life->AgeAtLastWarEnd = heroAge;
    War = nullptr;
  }

  // News, only in peace.
  if (heroAge == life->AgeAtLastWarEnd) return;
  if (heroAge - life->AgeAtLastNewsEvent <= 2 && heroAge > 2) return;
  const auto& events = PalimorDataHub::GetAllNewsEvents();
  std::shared_ptr<PalimorDataNewsEvent> event;
  if (GetRandomNumber(0, 150) == 0) {
    event =
        CataloguePick::UniformWhere(events, [](const PalimorDataNewsEvent& e) { return e.Type == kRare; });
  } else if (GetRandomNumber(0, 5) == 0) {
    event =
        CataloguePick::UniformWhere(events, [](const PalimorDataNewsEvent& e) { return e.Type != kRare; });
  } else {
    return;
  }
  // Without events of the kind (a damaged catalogue, which the reader reports) the year has no news.
  if (!event) return;
  if (Contains(life->NewsEventStringArray, event->Scenario)) return;
  const auto country = CountryForNewsType(event->Type);
  if (!country) {
    kestrum::PlatformLog::Error("No country of the catalogue has the disaster \"" + event->Type + "\".");
    return;
  }
  Log(*life, event->FormatScenarioForCountry(country));
  life->NewsEventStringArray.push_back(event->Scenario);
  life->AgeAtLastNewsEvent = heroAge;
  if (life->LifeLog) life->LifeLog->LifeLogCategory = PalimorLifeLog::News;
}

kestrum::RandomGenerator& PalimorSimWorld::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimWorld::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
