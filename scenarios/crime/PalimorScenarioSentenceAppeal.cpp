// The appeal: a local law firm, its fee and its odds, and what a won or lost appeal does to the term.
#include "scenarios/crime/PalimorScenarioSentenceAppeal.h"

#include <utility>
#include <vector>

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "platform/text/LetterCase.h"
#include "scenarios/crime/CrimeTexts.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "shell/GameManager.h"

namespace {

using Firms = std::vector<std::shared_ptr<PalimorSimCompany>>;

// Up to three: a place whose companies are set up has more, but only the firms there are offered.
Firms LawFirmsWhereTheHeroLives() {
  // No hero or no residence gives an empty list. The constructor then offers no firm, and
  // ChoiceSelectedAtIndex returns at once.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !hero->PlaceOfResidence) return {};
  Firms firms = hero->PlaceOfResidence->GetCompanyArrayForCompanyType(COMPANY_TYPE::_LAW_FIRM);
  // Three is also the number of fees in the constructor, which indexes them by firm. Raising this
  // limit alone would read past the end of that array.
  if (firms.size() > 3) firms.resize(3);
  return firms;
}

// The same text serves as table row, choice label and, in lower case, as the key that finds the
// chosen firm, so all three have to come from here.
std::string NameOf(const std::shared_ptr<PalimorSimCompany>& firm) {
  return firm ? firm->CompanyName.str() : std::string();
}

// The firm hired, its fee and its odds of winning in 100.
struct Hire {
  std::shared_ptr<PalimorSimCompany> firm;
  float fee = 0;
  // The appeal is won when a draw from 0 to 99 is below this, so 3 wins on 0, 1 and 2.
  int odds = 0;
};

std::string HeOrSheCapitalized(const PalimorSimHero& hero) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(hero.Gender));
}

// The three outcomes of a paid appeal; each inserts its result and answers its part of the log line.
std::string LoseAppeal(PalimorScenario& appeal, const PalimorSimHero& hero) {
  ScenarioKit::InsertResultWithQuip(
      appeal, {"Guilty as charged", "I'm innocent I tell ya", "Damn lawyers", "The system is rigged"},
      "You lost the appeal.");
  ScenarioKit::AppendObituarySentence("{0} once fought the law and the law won.", {HeOrSheCapitalized(hero)});
  return "\nI lost my appeal.";
}

// Frees the hero even when deportation follows; only the dialog text differs, leaving out the
// release. The deportation is inserted first so that the verdict is shown before it. Without a
// past record the hero is simply released.
std::string OverturnSentence(PalimorScenario& appeal, PalimorSimHero& hero) {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  std::string body = "Your sentence has been overturned and you have been released from prison!";
  if (past && !past->IsImmigrationLegalInPlace(hero.PlaceOfResidence)) {
    ScenarioKit::InsertAhead(appeal, std::make_shared<PalimorScenarioDeportation>());
    body = "Your sentence has been overturned!";
  }
  ScenarioKit::InsertResult(appeal, "Vindicated", body);
  hero.LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED);
  if (GameManager* game = GameManager::Inst) game->SetToolBarState(GameManager::ToolbarState::GameStarted);
  ScenarioKit::AppendObituarySentence("{0} once fought the law and won.", {HeOrSheCapitalized(hero)});
  return "\nMy sentence was overturned!\nI have been freed from prison.";
}

// Only for a term with at least two years left, so one to all but one of them come off.
std::string ReduceSentence(PalimorScenario& appeal, PalimorSimOccupationPrisoner& term,
                           const std::string& line) {
  // With 5 years left the draw gives 0 to 3, so 1 to 4 years come off and 1 to 4 remain. With 2
  // left exactly one comes off. At least one year always remains, so this path never ends the term
  // itself.
  const int taken = PalimorReference::GetRandomNumber(0, term.YearsLeft - 1) + 1;
  term.YearsLeft -= taken;
  const std::vector<std::string> years = {std::to_string(taken), CrimeTexts::YearWord(taken)};
  ScenarioKit::InsertResult(
      appeal, "I'll take it",
      ScenarioKit::Fill("You won the appeal and {0} {1} were taken off your sentence.", years));
  return ScenarioKit::Fill("{0}\nMy sentence was reduced by {1} {2}!", {line, years[0], years[1]});
}

}  // namespace

PalimorScenarioSentenceAppeal::PalimorScenarioSentenceAppeal(
    std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner)
    : _prisoner(std::move(thePrisoner)) {
  ExteriorTitle = "Prison";
  Title = "Appeal";
  Body = "Which local law firm will you hire to appeal your sentence?";
  HasDismissButton = true;
  // Without a term the cost is 0; ScenarioStillApplies then answers false, and no choice is acted
  // on.
  const float appealCost = _prisoner ? _prisoner->AppealCost : 0.0f;
  // The firms ask 30, 100 and 250 percent of the term's cost. For a cost of 10000 the fees are
  // 3000, 10000 and 25000.
  _firm1Cost = appealCost / 100 * 30;
  _firm2Cost = appealCost;
  _firm3Cost = appealCost / 100 * 250;
  const float fees[] = {_firm1Cost, _firm2Cost, _firm3Cost};
  const Firms firms = LawFirmsWhereTheHeroLives();
  for (size_t i = 0; i < firms.size(); ++i) {
    // The table shows the fee cut to a whole number, while the uncut amount is what gets charged.
    TableDictionary.Set(NameOf(firms[i]), PalimorReference::CurrencyStringForAmount(
                                              PalimorReference::SafeTruncateToInt(fees[i])));
    ChoiceArray.emplace_back(NameOf(firms[i]), false, true);
  }
}

bool PalimorScenarioSentenceAppeal::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Tests the flag as well as the term, so a paid appeal makes this dialog stale even while the
  // hero stays in prison.
  return hero && _prisoner && hero->Occupation == _prisoner && !_prisoner->Appealed;
}

void PalimorScenarioSentenceAppeal::ShowFromDerived() {
  Show();
}

// Refreshes only the base, because the firms, fees and choices were set by the constructor and
// have to stay as offered.
void PalimorScenarioSentenceAppeal::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSentenceAppeal::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // The list is fetched again instead of being kept from the constructor, so matching a choice to
  // its fee and odds relies on the firms coming back in the same order.
  const Firms firms = LawFirmsWhereTheHeroLives();
  if (!hero || firms.empty() || !ScenarioStillApplies()) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The first firm is the default, and the tests below replace it only when the key equals the
  // second or third name. The sizes are tested first so that a short list is not read past its
  // end.
  Hire hire{firms[0], _firm1Cost, 3};
  if (firms.size() > 1 && key == kestrum::AsciiLower(NameOf(firms[1])))
    hire = {firms[1], _firm2Cost, 6};
  else if (firms.size() > 2 && key == kestrum::AsciiLower(NameOf(firms[2])))
    hire = {firms[2], _firm3Cost, 20};
  const std::string firmName = kestrum::AsciiLower(NameOf(hire.firm));
  // Payment comes before anything else changes. When the fee cannot be paid the method stops here,
  // leaving the appeal unused and nothing logged by this method.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, hire.fee,
                                              "to hire " + firmName + " to appeal to your sentence"))
    return;

  // Set before the outcome is drawn, so a lost appeal uses up the term's only one just as a won
  // one does.
  _prisoner->Appealed = true;
  const std::string hired = "I hired " + firmName + " to appeal my sentence.";
  std::string line;
  // Draws at or above the odds lose. With the third firm 20 in 100 appeals are won; given two or
  // more years left, two thirds of those, about 13, overturn the sentence and about 7 shorten it.
  // The test for one year or less comes first and keeps ReduceSentence from being called with too
  // few years to divide.
  if (PalimorReference::GetRandomNumber(0, 100) >= hire.odds)
    line = hired + LoseAppeal(*this, *hero);
  else if (_prisoner->YearsLeft <= 1 || PalimorReference::GetRandomNumber(0, 3) < 2)
    line = hired + OverturnSentence(*this, *hero);  // a year or less left cannot be shortened
  else
    line = ReduceSentence(*this, *_prisoner, hired);
  ScenarioKit::RefreshAndLog(line);
}
