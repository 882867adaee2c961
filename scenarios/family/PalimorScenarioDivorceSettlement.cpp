// The court's settlement with the former spouse, chained wherever a marriage ends.
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"

namespace {

// Sets, shows and carries out the money settlement that follows a divorce. The former spouse is
// taken from the end of ExLoverArray, so the caller must have appended the spouse before the
// scenario is checked or shown. The refresh stores spouse and amount, and the sign of the amount
// selects the text and the single choice. The handler then books that stored amount.
std::shared_ptr<PalimorSimLover> LastFormerPartner() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past && !past->ExLoverArray.empty() ? past->ExLoverArray.back() : nullptr;
}

// Draws the former spouse's fortune anew; 0 without a former spouse or finances.
float SettlementWith(const std::shared_ptr<PalimorSimLover>& exSpouse) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return exSpouse && life && life->Finances ? life->Finances->DivorceSettlementAmountWithLover(exSpouse)
                                            : 0.0f;
}

}  // namespace

PalimorScenarioDivorceSettlement::PalimorScenarioDivorceSettlement() {
  HasDismissButton = false;
}

bool PalimorScenarioDivorceSettlement::ScenarioStillApplies() {
  return LastFormerPartner() != nullptr;
}

void PalimorScenarioDivorceSettlement::RefreshScenario() {
  _exSpouse = LastFormerPartner();
  // Every refresh draws a new amount. The handler must therefore use the stored field: another
  // draw there could book a different sum from the one the player was shown.
  _settlementAmount = SettlementWith(_exSpouse);
  Title = "Divorce Settlement";
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::string exName = _exSpouse ? ScenarioKit::FullName(*_exSpouse) : std::string();
  // Without a former spouse the earlier exterior title is left standing.
  if (_exSpouse) ExteriorTitle = _exSpouse->RelationshipStatusString();
  // An amount other than 0 implies a former spouse, since SettlementWith answers 0 for null. That
  // is why this branch and the next use _exSpouse without testing it.
  if (_settlementAmount > 0) {
    Body = "The judge demands that " + exName + " pay you the amount of " +
           ScenarioKit::MoneyText(_settlementAmount) + " to settle your divorce.";
    TableDictionary.Set(
        ScenarioKit::Fill("{0} Owes", {PalimorReference::CapitalizeFirstLetterOfSentenceString(
                                          ScenarioKit::HeOrShe(_exSpouse->Gender))}),
        ScenarioKit::MoneyText(_settlementAmount));
    ChoiceArray.emplace_back("Collect my money", false, true);
  } else if (_settlementAmount < 0) {
    // The stored amount is negative here and is turned round for display: -5000 reads as 5000.
    Body = "The judge demands that you pay " + exName + " the amount of " +
           ScenarioKit::MoneyText(-_settlementAmount) + " to settle your divorce.";
    TableDictionary.Set("You Owe", ScenarioKit::MoneyText(-_settlementAmount));
    ChoiceArray.emplace_back(ScenarioKit::Fill("Pay {0} off", {ScenarioKit::HimOrHer(_exSpouse->Gender)}),
                             false, true);
  } else {
    Body = "The judge has determined that no settlement amount is required to finalize your divorce.";
    ChoiceArray.emplace_back("Finalize the divorce", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDivorceSettlement::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a former spouse there is nothing to settle.
  if (!_exSpouse || !hero) return;
  const std::string chosen = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string exName = ScenarioKit::FullName(*_exSpouse);
  std::string line;
  // The handler tells the cases apart by a word in the choice's key, so the labels set in the
  // refresh must keep "pay", "collect" and "finalize", and no label may contain the word of an
  // earlier test.
  if (chosen.find("pay") != std::string::npos) {
    line = "The judge made me pay " + exName + " " + ScenarioKit::MoneyText(-_settlementAmount) +
           " to settle the divorce.";
    // The amount goes in with its minus sign, so adding it lowers the balance: -5000 on a balance
    // of 2000 leaves a debt of 3000.
    ScenarioKit::AddToBankBalance(_settlementAmount);
    hero->ImpactHappiness(-3);
  } else if (chosen.find("collect") != std::string::npos) {
    line = "The judge made " + exName + " pay me " + ScenarioKit::MoneyText(_settlementAmount) +
           " to settle the divorce.";
    // Collecting leaves happiness alone, while paying takes 3 and a divorce without money takes 4.
    ScenarioKit::AddToBankBalance(_settlementAmount);
  } else if (chosen.find("finalize") != std::string::npos) {
    hero->ImpactHappiness(-4);
    line = "My divorce is final.";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioDivorceSettlement::ShowFromDerived() {
  Show();
}

void PalimorScenarioDivorceSettlement::Show() {
  // Fixes the spouse and the amount for this showing; the base class then opens the dialog built
  // from them.
  RefreshScenario();
  PalimorScenario::Show();
}
