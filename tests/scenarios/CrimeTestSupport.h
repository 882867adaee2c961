// A hand-built life for the crime, prison, fight and street tests: a hero living in Vandia (people
// "Vandish") at a strictness the test picks, with its past; open crimes; and the chain read back
// dialog by dialog.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimCompany.h"
#include "platform/random/RandomGenerator.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {

inline std::shared_ptr<PalimorSimPlace> CountryPlace(const std::string& country, const std::string& demonym,
                                                     int strictness) {
  auto place = fixtures::PlaceIn(country);
  place->Country->Demonym = demonym;
  place->Country->Strictness = strictness;
  return place;
}

class CrimeScenarioTest : public ::testing::Test {
 protected:
  CrimeScenarioTest() : life(game.NewLife(30, GENDER::_MALE, 1000)) {
    game.Hero().PlaceOfResidence = home;
    fixtures::Settle(life);
    PalimorSimHero& hero = game.Hero();
    hero.Att_happiness = hero.Att_health = hero.Att_karma = hero.Att_discipline = hero.Att_intelligence = 50;
    game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  }
  ~CrimeScenarioTest() override { RandomGenerator::SetScript(nullptr); }

  PalimorSimHero& Hero() { return game.Hero(); }
  PalimorSimPast& Past() { return *life.Past; }

  std::shared_ptr<PalimorSimCrime> OpenCrime(int type, std::shared_ptr<PalimorSimPlace> place = nullptr) {
    auto crime = std::make_shared<PalimorSimCrime>(type, Hero().Age, place ? place : home);
    Past().OpenCrimeArray.push_back(crime);
    return crime;
  }

  // A term of those crimes with the years left, as the hero's occupation.
  std::shared_ptr<PalimorSimOccupationPrisoner> Imprison(std::vector<int> crimeTypes, int yearsLeft) {
    std::vector<std::shared_ptr<PalimorSimCrime>> crimes;
    for (const int type : crimeTypes)
      crimes.push_back(std::make_shared<PalimorSimCrime>(type, Hero().Age, home));
    auto term = std::make_shared<PalimorSimOccupationPrisoner>(crimes, yearsLeft);
    Hero().Occupation = term;
    game.Game().SetToolBarState(GameManager::ToolbarState::Prison);
    return term;
  }

  void AddCompany(int type, const std::string& name) {
    auto company = std::make_shared<PalimorSimCompany>();
    company->CompanyType = type;
    company->CompanyName = name;
    home->CompanyArray.push_back(company);
  }

  // Closes every message and dismissable dialog in turn, as the chain shows them, and answers their
  // headers; stops at a dialog that waits for a choice.
  std::vector<std::string> CloseDialogs() {
    std::vector<std::string> headers;
    while (game.HasOpenDialog()) {
      const DialogView view = game.ReadDialog();
      if (view.messageStyle)
        game.TapBeside();
      else if (view.dismissButtonShown)
        game.PressDismissButton();
      else
        break;
      headers.push_back(view.header);
      game.Settle();
    }
    return headers;
  }

  std::string LastLog() {
    const auto& lines = game.LogHistory();
    return lines.empty() ? "" : lines.back();
  }

  std::shared_ptr<PalimorSimPlace> home = CountryPlace("Vandia", "Vandish", 1);
  TestGame game;
  PalimorLife& life;
};

}  // namespace kestrum::test
