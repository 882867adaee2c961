// Every class the registry makes, shown in a life that holds what it is about, puts up a dialog of
// its own: a title, a body and a way to answer it, and no two classes say the same thing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/PalimorDataMovie.h"
#include "engine/ScenarioRegistry.h"
#include "model/CrimeTypes.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "platform/random/RandomGenerator.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/HealthFixtures.h"
#include "tests/scenarios/HouseFixtures.h"
#include "tests/scenarios/LoveFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// A life at `age` with much of what dialogs are about: both parents, a partner of `status`, a child
// (at 25 and over), a car and a house (from 18, unless `belongings` is false), money, a doctor, a
// nightclub and a children's film where the hero lives; `occupy` then gives the hero what the kind
// of life is about.
struct LifeKind {
  const char* what;
  int gender;
  int age;
  int status;
  std::function<void(PalimorLife&)> occupy;
  bool belongings = true;
};

PalimorLife& FullLife(TestGame& game, const LifeKind& kind) {
  PalimorLife& life = LoveLife(game, kind.gender, kind.age);
  life.Finances->BankBalance = 250000;
  life.DeterministicCostAdjustmentPercent = 1;
  AddParent(life, GENDER::_MALE)->Name = std::make_shared<PalimorSimPersonName>("Ben", "Ash", false);
  AddParent(life, GENDER::_FEMALE)->Name = std::make_shared<PalimorSimPersonName>("Eva", "Ash", false);
  if (kind.status != LOVER_RELATIONSHIP_STATUS::_NONE) LovePartner(life, 1 - kind.gender, kind.status);
  if (kind.age >= 25) AddChild(life, 8)->Name = std::make_shared<PalimorSimPersonName>("Lee", "Ash", false);
  if (kind.age >= 18 && kind.belongings) {
    OwnCar(life);
    OwnHouse(life);
  }
  PalimorSimPlace& home = *life.Hero->PlaceOfResidence;
  home.Country->Demonym = "Homish";
  home.DoctorArray = {health::MakeDoctor("Ada", "Moss", 70, 50, GENDER::_FEMALE)};
  auto club = std::make_shared<PalimorSimCompany>();
  club->CompanyType = COMPANY_TYPE::_NIGHTCLUB;
  club->CompanyName = "Velvet";
  home.CompanyArray.push_back(club);
  auto film = std::make_shared<PalimorDataMovie>();
  film->Title = "Robo Pals";
  home.AvailableChildrensMovie = film;
  if (kind.occupy) kind.occupy(life);
  return life;
}

// A clerk at "Acme".
void Employ(PalimorLife& life) {
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyName = "Acme";
  GiveJob(*life.Hero)->Job->Company = company;
}

void AddFormerSpouse(PalimorLife& life) {
  auto ex = std::make_shared<PalimorSimLover>();
  ex->Gender = 1 - life.Hero->Gender;
  ex->Alive = true;
  ex->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DIVORCED;
  ex->Name = std::make_shared<PalimorSimPersonName>("Pat", "Lowe", false);
  life.Past->ExLoverArray.push_back(ex);
}

void Drink(PalimorSimHero& hero) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = "alcohol";
  auto addiction = std::make_shared<PalimorSimAddiction>();
  addiction->Drug = drug;
  hero.AddictionArray.push_back(addiction);
}

const std::vector<LifeKind>& LifeKinds() {
  using Status = int;
  constexpr Status kSingle = LOVER_RELATIONSHIP_STATUS::_NONE;
  static const std::vector<LifeKind> kinds = {
      {"a working man with a girlfriend", GENDER::_MALE, 30, LOVER_RELATIONSHIP_STATUS::_DATING,
       Employ},
      {"a married working woman", GENDER::_FEMALE, 32, LOVER_RELATIONSHIP_STATUS::_MARRIED,
       Employ},
      {"an engaged man", GENDER::_MALE, 28, LOVER_RELATIONSHIP_STATUS::_ENGAGED, nullptr},
      {"a single woman", GENDER::_FEMALE, 24, kSingle, nullptr},
      {"a schoolboy", GENDER::_MALE, 9, kSingle, [](PalimorLife& l) { PutInSchool(*l.Hero, SCHOOL_TYPE::_ELEMENTARY); }},
      {"a high-school girl", GENDER::_FEMALE, 16, kSingle, [](PalimorLife& l) { PutInSchool(*l.Hero, SCHOOL_TYPE::_HIGH); }},
      {"an undergraduate", GENDER::_MALE, 20, LOVER_RELATIONSHIP_STATUS::_DATING,
       [](PalimorLife& l) { PutInSchool(*l.Hero, SCHOOL_TYPE::_UNDERGRADUATE); }},
      {"a soldier", GENDER::_MALE, 22, kSingle, 
       [](PalimorLife& l) { PutInMilitary(*l.Hero)->MilitaryBranch = MILITARY_BRANCH::_NAVY; }},
      {"a prisoner", GENDER::_MALE, 35, kSingle, [](PalimorLife& l) { PutInPrison(*l.Hero); }},
      {"a retired widow", GENDER::_FEMALE, 75, kSingle, nullptr},
      {"a married man who owns nothing", GENDER::_MALE, 30, LOVER_RELATIONSHIP_STATUS::_MARRIED, nullptr, false},
      {"a mother of a two-year-old and an eighteen-year-old", GENDER::_FEMALE, 45, LOVER_RELATIONSHIP_STATUS::_MARRIED,
       [](PalimorLife& l) {
         AddChild(l, 2)->Name = std::make_shared<PalimorSimPersonName>("Tom", "Ash", false);
         AddChild(l, 18)->Name = std::make_shared<PalimorSimPersonName>("Mia", "Ash", false);
       }},
      {"a pregnant wife", GENDER::_FEMALE, 30, LOVER_RELATIONSHIP_STATUS::_MARRIED,
       [](PalimorLife& l) { l.Hero->Pregnant = PREGNANT::_FROM_RELATIONSHIP; }},
      {"a divorcee", GENDER::_MALE, 40, kSingle, AddFormerSpouse},
      {"a drinker who drives", GENDER::_MALE, 30, kSingle, [](PalimorLife& l) { Drink(*l.Hero); }},
      {"a wanted deserter", GENDER::_MALE, 30, kSingle,
       [](PalimorLife& l) {
         l.Past->OpenCrimeArray.push_back(
             std::make_shared<PalimorSimCrime>(CRIME_TYPE::_DESERTION, l.Hero->Age, l.Hero->PlaceOfResidence));
       }},
      {"a hero living abroad", GENDER::_MALE, 30, kSingle,
       [](PalimorLife& l) {
         l.Hero->PlaceOfBirth = PlaceIn("Birthland");
       }},
      {"a baby", GENDER::_FEMALE, 1, kSingle, nullptr},
  };
  return kinds;
}

struct Shown {
  std::string life;
  DialogView view;
};

// The first kind of life in which the class puts up a dialog, and what the dialog shows.
std::optional<Shown> ShowInFirstSuitableLife(const std::string& className) {
  for (const LifeKind& kind : LifeKinds()) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      TestGame game;
      RandomGenerator::SeedAll(seed);
      FullLife(game, kind);
      game.Open(ScenarioRegistry::Game().Create(className));
      if (game.HasOpenDialog()) return Shown{kind.what, game.ReadDialog()};
    }
  }
  return std::nullopt;
}

// A value of the life that came out empty leaves a gap in the text around it.
bool HasGap(const std::string& text) {
  return text.find("  ") != std::string::npos || text.find(" .") != std::string::npos ||
         text.find(" ,") != std::string::npos;
}

TEST(EveryRegisteredClassDialogTest, EachShowsATitleABodyAndAnAnswerOfItsOwn) {
  std::map<std::pair<std::string, std::string>, std::string> byContent;
  size_t classes = 0;
  for (const std::string& name : ScenarioRegistry::Game().ClassNames()) {
    // The plain message has no content of its own: whoever queues one writes it.
    if (name == PalimorScenario::kClassName) continue;
    SCOPED_TRACE(name);
    ++classes;
    const std::optional<Shown> shown = ShowInFirstSuitableLife(name);
    if (!shown) {
      ADD_FAILURE() << "shown in none of the lives";
      continue;
    }
    SCOPED_TRACE(shown->life);
    const DialogView& view = shown->view;
    // A message is tapped away and shows no caption; any other dialog has both.
    EXPECT_TRUE(view.messageStyle || !view.caption.empty()) << "no caption";
    EXPECT_FALSE(view.header.empty()) << "no title";
    EXPECT_FALSE(view.body.empty() && view.table.empty()) << "nothing to read";
    EXPECT_FALSE(HasGap(view.header) || HasGap(view.body)) << view.header << "\n" << view.body;
    EXPECT_TRUE(view.messageStyle || !view.buttons.empty() || view.dismissButtonShown) << "no way to answer";
    const auto [at, fresh] = byContent.emplace(std::make_pair(view.header, view.body), name);
    EXPECT_TRUE(fresh) << "says what " << at->second << " says";
  }
  EXPECT_GE(classes, 60u) << "the families' registration lists";
}

}  // namespace
}  // namespace kestrum::test
