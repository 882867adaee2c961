// A hand-built life for the love and partner dialogs: a named hero in a city whose dating candidates
// are all "Anna Smith" or "Tom Smith", a partner of a given status, and reading which dialogs a chain
// showed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test::fixtures {

constexpr const char* kMessage = "PalimorScenario";  // what a plain message is logged as

// A hero of that gender and age named Kim Ash, with every attribute at 50, living where the
// candidates come from: first names "Anna" and "Tom", family name "Smith", retiring at 65.
inline PalimorLife& LoveLife(TestGame& game, int heroGender, int heroAge = 30) {
  PalimorLife& life = game.NewLife(heroAge, heroGender, 0);
  Settle(life);
  game.Game()._past_ = life.Past;
  PalimorSimHero& hero = *life.Hero;
  hero.Name = std::make_shared<PalimorSimPersonName>("Kim", "Ash", false);
  for (float* attribute :
       {&hero.Att_happiness, &hero.Att_health, &hero.Att_intelligence, &hero.Att_appearance,
        &hero.Att_discipline, &hero.Att_karma, &hero.Att_willpower, &hero.Att_fertility})
    *attribute = 50;
  PalimorDataCountry& country = *hero.PlaceOfResidence->Country;
  country.FemaleNames = {"Anna"};
  country.MaleNames = {"Tom"};
  country.LastNames = {"Smith"};
  country.RetirementAgeMale = 65;
  country.RetirementAgeFemale = 65;
  country.LifeExpectancyMale = 80;
  country.LifeExpectancyFemale = 80;
  return life;
}

// The life's partner, of strength 50 and craziness 0 unless changed, living where the hero lives.
inline std::shared_ptr<PalimorSimLover> LovePartner(PalimorLife& life, int gender, int status,
                                                    const std::string& firstName = "Anna",
                                                    const std::string& lastName = "Smith") {
  auto partner = AddLover(life, gender, status);
  partner->Name = std::make_shared<PalimorSimPersonName>(firstName, lastName, false);
  partner->Age = 28;
  partner->Sexuality = SEXUALITY::_HETERO;
  partner->PlaceOfResidence = life.Hero->PlaceOfResidence;
  return partner;
}

// The class names the presentation log gained since `from` entries.
inline std::vector<std::string> ShownSince(const PalimorLife& life, size_t from) {
  std::vector<std::string> shown;
  for (size_t i = from; i < life.ScenarioLogArray.size(); ++i)
    shown.push_back(life.ScenarioLogArray[i]->ScenarioName);
  return shown;
}

// The open dialog and what follows it in its chain: a plain message by its title, any other by its
// class name.
inline std::vector<std::string> ChainFromOpenDialog(TestGame& game) {
  std::vector<std::string> chain;
  for (auto entry = game.Game()._currentVisibleScenario_; entry && chain.size() < 20;
       entry = entry->NextScenario())
    chain.push_back(entry->ClassName() == kMessage ? entry->Title : entry->ClassName());
  return chain;
}

// The lines written to the life log, without the blank lines that open a new category.
inline std::vector<std::string> WrittenLines(TestGame& game) {
  std::vector<std::string> lines;
  for (const std::string& line : game.LogHistory())
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The last of them; empty when there is none.
inline std::string LastLine(TestGame& game) {
  const std::vector<std::string> lines = WrittenLines(game);
  return lines.empty() ? "" : lines.back();
}

// Presses the button and lets its outcome show.
inline void Press(TestGame& game, const std::string& button) {
  game.Choose(button);
  game.Settle();
}

}  // namespace kestrum::test::fixtures
