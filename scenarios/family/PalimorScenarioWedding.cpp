// The planned wedding: its cost, and marrying, editing the plan or calling it off.
#include "scenarios/family/PalimorScenarioWedding.h"

#include <utility>

#include "data/PalimorDataWeddingVenue.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "model/TravelTypes.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"

namespace {

constexpr int kHoneymoonDays = 10;

// Pays for the wedding and marries the partner; answers the log line. When the money is short the
// cannot-afford message is chained and nothing else changes (an empty line).
std::string PayAndMarry(PalimorScenarioWedding& wedding, PalimorSimHero& hero, PalimorSimLover& partner) {
  // The money comes first, so a refusal leaves the engagement as it was. The amount is the one
  // from the last refresh: before any refresh _cost is 0. The caller must have checked _venue,
  // which is used below without a test.
  if (!ScenarioKit::ChargeOrChainCannotAfford(wedding, wedding._cost, "for the wedding you have arranged"))
    return {};
  partner.RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_MARRIED;
  const std::string venue = wedding._venue->VenueDescription();
  const std::string firstName = ScenarioKit::FirstName(partner);
  std::string line = "I married " + firstName + " at " + venue + ".";
  std::string body = "You married " + ScenarioKit::FullName(partner) + " at " + venue + ".";
  if (const std::shared_ptr<PalimorSimPlace>& honeymoon = wedding._honeymoonPlace) {
    line += "\n" + firstName + " and I went to " + honeymoon->Description() + ", for our honeymoon.";
    body += "\n\nYou went to " + honeymoon->Description() + ", for your honeymoon.";
  } else {
    // The sentence about the skipped honeymoon is added by passing the line so far back in as {0}.
    line = ScenarioKit::Fill("{0}\nI couldn't be bothered to go on a honeymoon with {1}.",
                             {line, ScenarioKit::HimOrHer(partner.Gender)});
    ScenarioKit::AppendObituarySentence("Friends remember when {0} cheaped out on a honeymoon.",
                                        {ScenarioKit::HeOrShe(hero.Gender)});
  }
  // Worked out once, so that the partner's affection and the hero's happiness move by the same
  // amount.
  const int joy = ScenarioKit::ImpactScoreFromCatalogue(wedding._venue->LoverHappinessScore);
  partner.ImpactRelationshipStrength(joy);
  hero.ImpactHappiness(joy);
  ScenarioKit::InsertResultWithQuip(
      wedding, {"No looking back", "Shackled", "Love birds", "Match made in heaven"}, body);
  return line;
}

}  // namespace

PalimorScenarioWedding::PalimorScenarioWedding(std::shared_ptr<PalimorDataWeddingVenue> theVenue,
                                               std::shared_ptr<PalimorSimPlace> theHoneymoonPlace)
    : _venue(std::move(theVenue)), _honeymoonPlace(std::move(theHoneymoonPlace)) {
  HasDismissButton = true;
  ExteriorTitle = "Wedding";
  Title = "Wedding";
}

bool PalimorScenarioWedding::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // Marrying changes the status, so the same wedding stops applying once it has been held.
  return _venue && partner && partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED;
}

void PalimorScenarioWedding::RefreshScenario() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // Without a venue or partner the body, cost and table keep their earlier values, while the
  // answers below are still rebuilt.
  if (_venue && partner) {
    const std::string opening =
        "You have chosen to marry " + ScenarioKit::FullName(*partner) + " at " + _venue->VenueDescription();
    // Assigned, not added, so that refreshing again does not count the honeymoon twice: a venue of
    // 5,000 with a honeymoon of 3,000 comes to 8,000 each time.
    _cost = _venue->Cost();
    if (_honeymoonPlace) {
      Body = ScenarioKit::Fill(
          "{0} and take {1} to {2}, for your honeymoon.",
          {opening, ScenarioKit::HimOrHer(partner->Gender), _honeymoonPlace->Description()});
      // The honeymoon is priced in business class for the fixed number of days; the player is not
      // offered a choice of either.
      _cost += _honeymoonPlace->CostOfVacationForClassAndDays(VACATION_CLASS::_BUSINESS, kHoneymoonDays);
    } else {
      Body = opening + " and not bother with a honeymoon.";
    }
    TableDictionary.Clear();
    TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
  }
  ChoiceArray.clear();
  // The three labels are recognised by "do it", "edit" and "never mind" in ChoiceSelectedAtIndex,
  // so label and fragment have to change together.
  ChoiceArray.emplace_back("Do it", false, true);
  ChoiceArray.emplace_back("Edit the plan", false, true);
  ChoiceArray.emplace_back("Actually, never mind", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWedding::ChoiceSelectedAtIndex(int indexZI) {
  // Fetched before the branches because each of them may need the people as they are now, not as
  // they were at the refresh.
  const std::string chosen = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  std::string line;
  if (chosen.find("do it") != std::string::npos) {
    // With the partner gone there is nobody to marry: nothing is paid or changed.
    if (hero && partner && _venue) line = PayAndMarry(*this, *hero, *partner);
  } else if (chosen.find("edit") != std::string::npos) {
    // The new plan is given neither the venue nor the honeymoon of this one, so it opens with its
    // own default selections.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioWeddingPlanning>());
  } else if (chosen.find("never mind") != std::string::npos) {
    // Only the log records this: the partner's status stays engaged, so a wedding can be planned
    // again.
    if (partner) line = "I called off my wedding with " + ScenarioKit::FirstName(*partner) + ".";
  }
  // The line is empty after "Edit the plan" and when the hero could not pay.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioWedding::ShowFromDerived() {
  Show();
}

void PalimorScenarioWedding::Show() {
  // The refresh has to come first, because it sets the cost that "Do it" charges.
  RefreshScenario();
  PalimorScenario::Show();
}
