// A new life, random or custom: the hero, then everything else in one fixed order, the opening lines
// of the life log and the first screen refresh.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimWorld.h"
#include "shell/GameManager.h"

namespace {

// Draws stop here even when the catalogue cannot give enough distinct values (a scripted or
// degenerate generator, a catalogue with fewer countries): the list is then shorter.
constexpr int kMaxDistinctDraws = 10000;
// With GetRandomNumber(0, 16) as the source, this has to stay below the number of different majors
// on offer, or the loop runs on to the draw limit.
constexpr int kPossibleMajors = 5;
// Counts only the drawn countries. The birthplace is stored ahead of them, so the finished list
// holds up to six entries.
constexpr int kEmigrationCountries = 5;

// Does nothing without a GameManager, so a life can be set up with no screen behind it.
void ClearLogView() {
  if (GameManager* game = GameManager::Inst) game->ClearLogView();
}

// The explicit std::string at the front makes each + join strings instead of raw character
// pointers. A parent without a Name leaves an empty gap before the comma.
std::string ParentLine(const char* which, PalimorSimParent& parent) {
  return std::string("My ") + which + " is " + (parent.Name ? parent.Name->FullName() : "") + ", " +
         parent.GetCareerStringWithIndefiniteArticle(true) + " (age " + std::to_string(parent.Age) + ").";
}

}  // namespace

// The hero must exist before the shared setup runs, because the parents are built from Hero and
// the birthplace is read from it. The refresh comes last so that it shows the finished life.
void PalimorLife::SetupNewRandomLife() {
  ClearLogView();
  Hero = PalimorSimHero::MakeRandomHero();
  SetupEverythingElseForNewLife();
  if (LifeInterface) LifeInterface->RefreshUI();
}

void PalimorLife::SetupNewCustomLifeWithNameAndGenderAndCountryCodeAndCity(
    std::shared_ptr<PalimorSimPersonName> name, int gender, const std::string& countryCode,
    const std::string& city) {
  ClearLogView();
  Hero = PalimorSimHero::MakeCustomHero(std::move(name), gender, countryCode, city);
  SetupEverythingElseForNewLife();
  if (LifeInterface) LifeInterface->RefreshUI();
}

// Both ways of starting a life end here. LifeLog is used but not created, so it has to be in place
// beforehand for the birth lines to be written.
void PalimorLife::SetupEverythingElseForNewLife() {
  Past = PalimorSimPast::Make(false);
  World = std::make_shared<PalimorSimWorld>();
  ChildArray.clear();

  // Kept for the whole method, as the same circumstance decides the father, goes into the mother
  // and ends the birth sentence.
  const std::shared_ptr<PalimorDataBirthCircumstance> circumstance =
      PalimorDataHub::GetRandomBirthCircumstance();
  FatherType = circumstance ? circumstance->GetFatherType() : FATHER_TYPE::_UNKNOWN;
  // A null Father is how the rest of the method recognises an unknown father. He is made before
  // Mother because her constructor takes him.
  Father = FatherType != FATHER_TYPE::_UNKNOWN ? std::make_shared<PalimorSimParent>(Hero) : nullptr;
  Mother = std::make_shared<PalimorSimParent>(Hero, Father, Father ? FatherType : FATHER_TYPE::_UNKNOWN,
                                              circumstance);

  HouseArray.clear();
  CarArray.clear();
  Finances = std::make_shared<PalimorSimFinances>(false);

  std::vector<int> majors;
  // Repeats use up a draw without adding anything: results 3, 7, 3 give the majors 4 and 8 after
  // three draws.
  for (int draw = 0; draw < kMaxDistinctDraws && static_cast<int>(majors.size()) < kPossibleMajors; ++draw) {
    const int major = GetRandomNumber(0, 16) + 1;
    if (std::find(majors.begin(), majors.end(), major) == majors.end()) majors.push_back(major);
  }
  DeterministicPossibleMajorArray = majors;

  std::vector<std::shared_ptr<PalimorDataCountry>> countries;
  for (int draw = 0; draw < kMaxDistinctDraws && static_cast<int>(countries.size()) < kEmigrationCountries;
       ++draw) {
    std::shared_ptr<PalimorDataCountry> country = PalimorDataHub::GetRandomCountry();
    // Pointers are compared, so two separate objects for one country would count as different.
    if (country && std::find(countries.begin(), countries.end(), country) == countries.end())
      countries.push_back(std::move(country));
  }
  DeterministicEmigrationPlaceArray.clear();
  // Index 0 is reserved for the birthplace, even when it is null, so readers must check that
  // entry.
  DeterministicEmigrationPlaceArray.push_back(Hero ? Hero->PlaceOfBirth : nullptr);
  for (const auto& country : countries) {
    auto place = std::make_shared<PalimorSimPlace>(false);
    place->Country = country;
    place->PickRandomCity();
    DeterministicEmigrationPlaceArray.push_back(std::move(place));
  }

  PlasticSurgeriesArray.clear();
  OfferedDrugsArray.clear();
  OfferedAlcoholArray.clear();
  OfferedFoodArray.clear();
  WatchedMoviesArray.clear();
  NewsEventStringArray.clear();
  ObituaryColorArray.clear();

  // Without a log the life is still complete; only the opening lines are skipped.
  if (!LifeLog) return;
  LifeLog->IncrementAge();
  LifeLog->LifeLogCategory = PalimorLifeLog::Push;
  LifeLog->PreviousLifeLogCategory = PalimorLifeLog::Push;
  if (Hero) {
    const std::string place = Hero->PlaceOfBirth ? Hero->PlaceOfBirth->Description() : "";
    LifeLog->Log("I was born a " + Hero->GenderString() + " in " + place + ". " +
                 (circumstance ? circumstance->Circumstance : ""));
    LifeLog->AppendBlankLog();
    LifeLog->Log("My name is " + (Hero->Name ? Hero->Name->Description() : "") + ".");
  }
  if (Father) LifeLog->Log(ParentLine("father", *Father));
  // Mother was created above in every case, so she needs no check, unlike Father.
  LifeLog->Log(ParentLine("mother", *Mother));
  if (!Father) LifeLog->Log("My father is unknown.");
}
