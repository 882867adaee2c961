// A dilemma answered the way its tests read it: the choice pressed, and what the answer left, read
// before the next dialog shows: the hero's attributes, the log line, what now follows the dilemma in
// its chain, and the obituary sentence; and dilemmas skipped when the chain reaches them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimHero.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {

using Chain = std::vector<std::string>;

// The scenarios after `scenario` in its chain: the titles of plain messages, the class of anything else.
inline Chain ChainAfter(const std::shared_ptr<PalimorScenario>& scenario) {
  Chain chain;
  for (auto entry = scenario ? scenario->NextScenario() : nullptr; entry; entry = entry->NextScenario())
    chain.push_back(entry->ClassName() == PalimorScenario::kClassName ? entry->Title : entry->ClassName());
  return chain;
}

// Opens a new dilemma of the class and presses the choice; nothing after it has shown yet.
template <typename Dilemma>
std::shared_ptr<Dilemma> OpenAndChoose(TestGame& game, const std::string& choice) {
  auto dilemma = std::make_shared<Dilemma>();
  game.Open(dilemma);
  game.Choose(choice);
  return dilemma;
}

struct Outcome {
  float karma, discipline, happiness;
  std::string line;
  Chain chain;
  std::string obituary;  // the one sentence the answer adds; empty for none
};

// What the answer to `answered` left, before the next dialog shows.
inline void ExpectOutcome(TestGame& game, const std::shared_ptr<PalimorScenario>& answered,
                          const Outcome& expected) {
  const PalimorSimHero& hero = game.Hero();
  EXPECT_FLOAT_EQ(hero.Att_karma, expected.karma);
  EXPECT_FLOAT_EQ(hero.Att_discipline, expected.discipline);
  EXPECT_FLOAT_EQ(hero.Att_happiness, expected.happiness);
  const auto& log = game.LogHistory();
  EXPECT_EQ(log.empty() ? "" : log.back(), expected.line);
  EXPECT_EQ(ChainAfter(answered), expected.chain);
  EXPECT_EQ(game.Life().ObituaryColorArray, expected.obituary.empty()
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{expected.obituary});
}

// Each scenario, reached by its chain, no longer applies: it shows nothing and is not recorded.
inline void ExpectSkipped(TestGame& game, const std::vector<std::shared_ptr<PalimorScenario>>& scenarios) {
  for (const auto& scenario : scenarios) {
    SCOPED_TRACE(scenario->ClassName());
    EXPECT_FALSE(scenario->ScenarioStillApplies());
    game.Open(scenario);
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.Life().PresentedCountForScenario(scenario->ClassName()), 0);
  }
}

}  // namespace kestrum::test
