// A random player for tests that need lives played through the real game: it presses the age button
// and answers whatever the year shows (dialog buttons, plain messages, confirmation alerts) with
// choices drawn from its own seeded engine.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "tests/support/TestGame.h"

namespace lifesave {

class RandomPlayer {
 public:
  RandomPlayer(kestrum::test::TestGame& game, uint64_t seed) : m_game(game), m_choices(seed) {}

  bool HeroAlive() const {
    const auto& life = m_game.Game()._currentLife_;
    return life && life->Hero && life->Hero->Alive;
  }

  // The age button, then every dialog the press brought, answered.
  void PlayYear() {
    m_game.PressAgeButton();
    AnswerEverything();
    // The age button's cool-down.
    m_game.AdvanceSeconds(0.35);
  }

  // Starts a new life with the age button and answers its first dialogs.
  void StartLife() {
    PlayYear();
    if (!HeroAlive()) throw std::runtime_error("the age button made no living hero");
  }

  void AnswerEverything() {
    // A chain longer than this never ends.
    constexpr int kMaxAnswers = 200;
    for (int answered = 0; answered < kMaxAnswers; ++answered) {
      auto& alerts = m_game.Fakes().alerts;
      if (alerts.HasOpenAlert()) {
        if (Draw(2) == 0)
          alerts.AnswerPositive();
        else
          alerts.AnswerNegative();
        m_game.Harness().AdvanceFrames(1);
        continue;
      }
      if (!m_game.HasOpenDialog()) {
        m_game.Settle();
        if (!m_game.HasOpenDialog() && !alerts.HasOpenAlert()) return;
        continue;
      }
      const kestrum::test::DialogView view = m_game.ReadDialog();
      const int presses = static_cast<int>(view.buttons.size()) + (view.dismissButtonShown ? 1 : 0);
      if (presses == 0) {
        m_game.TapBeside();
      } else {
        const int press = Draw(presses);
        if (press < static_cast<int>(view.buttons.size()))
          m_game.Choose(press + 1);
        else
          m_game.PressDismissButton();
      }
      m_game.Settle();
    }
    throw std::runtime_error("a chain of dialogs went on past " + std::to_string(kMaxAnswers) + " answers");
  }

 private:
  int Draw(int count) { return count <= 1 ? 0 : static_cast<int>(m_choices() % static_cast<uint64_t>(count)); }

  kestrum::test::TestGame& m_game;
  std::mt19937_64 m_choices;
};

}  // namespace lifesave
