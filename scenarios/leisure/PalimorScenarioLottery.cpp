// Buying lottery tickets: paid, drawn, and the jackpot won or not.
#include "scenarios/leisure/PalimorScenarioLottery.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

namespace {

// Sells one or ten tickets at a price scaled to the current life, and settles the draw at once.
// RefreshScenario stores the ticket cost and the jackpot in fields, and the choice handler charges
// and pays from those same fields, so a refresh must come before a choice. After the charge
// succeeds the tickets are drawn, and a win or a loss each chains its own result dialog and log
// line.
constexpr float kTicketPrice = 5;

// One ticket in this many wins.
int OddsForKarma(float karma) {
  // The bounds are strict and tested from the top down: a karma of exactly 98 fails the first test
  // and gets odds of 2500, while 85 falls through to 4000.
  if (karma > 98) return 1000;
  if (karma > 90) return 2500;
  if (karma > 80) return 4000;
  return 5000;
}

}  // namespace

PalimorScenarioLottery::PalimorScenarioLottery() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Lottery";
  Body = "Buy a lottery ticket today!";
}

void PalimorScenarioLottery::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  // With a cost adjustment of 1.2 a ticket costs 6 and ten cost 60. Without a life the cost is 0.
  _ticketCost = (life ? life->DeterministicCostAdjustmentPercent : 0.0f) * kTicketPrice;
  _jackpot = place ? place->GetLotteryJackpot() : 0.0f;
  TableDictionary.Clear();
  TableDictionary.Set("Ticket Cost", ScenarioKit::MoneyText(_ticketCost));
  TableDictionary.Set("Jackpot", ScenarioKit::MoneyText(_jackpot));
  ChoiceArray.clear();
  // Without a place there is no draw to take part in.
  if (place) {
    ChoiceArray.emplace_back("Buy a ticket", false, true);
    ChoiceArray.emplace_back("Buy 10 tickets", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLottery::ShowFromDerived() {
  Show();
}

void PalimorScenarioLottery::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

bool PalimorScenarioLottery::ShouldWinWithTickets(int numTickets) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const int odds = OddsForKarma(hero ? hero->Att_karma : 0.0f);
  // Each ticket has its own draw, so ten tickets at odds of 5000 win a little under 10 times in
  // 5000. Stopping at the first win means a purchase pays at most one jackpot.
  for (int ticket = 0; ticket < numTickets; ++ticket)
    if (PalimorReference::GetRandomNumber(0, odds) == 0) return true;
  return false;
}

void PalimorScenarioLottery::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  int tickets = 0;
  std::string line;
  // "Buy 10 tickets" doesn't contain "a ticket", so the two labels can't be confused. Rewording a
  // label in RefreshScenario means changing these tests too.
  if (key.find("a ticket") != std::string::npos) {
    tickets = 1;
    line = "I bought a lottery ticket.";
  } else if (key.find("tickets") != std::string::npos) {
    tickets = 10;
    line = "I bought 10 lottery tickets.";
  } else {
    return;
  }
  const std::string what = tickets == 1 ? "a lottery ticket" : "the lottery tickets";
  // The charge comes before the draw, so a hero who can't pay has no chance to win.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _ticketCost * static_cast<float>(tickets),
                                              "to buy " + what)) {
    ScenarioKit::RefreshAndLog("");
    return;
  }
  const std::string jackpot = ScenarioKit::MoneyText(_jackpot);
  if (ShouldWinWithTickets(tickets)) {
    ScenarioKit::AddToBankBalance(_jackpot);
    // The payment uses the stored _jackpot, so the place starting a new jackpot doesn't change the
    // amount won.
    if (const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence())
      place->HeroWonLottery();
    hero.ImpactHappiness(6);
    line += "\nI won the " + jackpot + " lottery jackpot!";
    ScenarioKit::InsertResult(*this, "Oh my god", "You won the " + jackpot + " lottery jackpot!");
  } else {
    line += "\nI didn't win the " + jackpot + " lottery jackpot.";
    ScenarioKit::InsertResultWithQuip(
        *this, {"Better luck next time", "Must be rigged", "Jackpot...not!", "It was worth a shot"},
        "You did not win the lottery jackpot.");
  }
  ScenarioKit::RefreshAndLog(line);
}
