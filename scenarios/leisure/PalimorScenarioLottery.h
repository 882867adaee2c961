// Lottery tickets against the jackpot of the place where the hero lives, opened from the activities
// panel (from 18): one ticket or ten, each a small chance that grows with karma. A win pays the
// jackpot and draws a new one.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLottery : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLottery";

  PalimorScenarioLottery();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The ticket price and the jackpot of the moment, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  // Draws the tickets one by one, up to the first that wins.
  bool ShouldWinWithTickets(int numTickets);

  float _ticketCost = 0;
  // Kept as a float like the bank balance the save file holds: a jackpot of millions added to the
  // balance leaves it without its cents (above 16,777,216 not even every whole dollar), and a
  // jackpot that large is itself rounded; what is paid is what the dialog shows.
  float _jackpot = 0;
};
