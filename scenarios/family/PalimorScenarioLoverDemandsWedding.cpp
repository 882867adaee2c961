// The wedding demand: a break-up, a called-off engagement or the wedding plan.
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"

namespace {

std::shared_ptr<PalimorSimLover> EngagedPartner() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  return partner && partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED ? partner : nullptr;
}

}  // namespace

PalimorScenarioLoverDemandsWedding::PalimorScenarioLoverDemandsWedding() {}

bool PalimorScenarioLoverDemandsWedding::ScenarioStillApplies() {
  return EngagedPartner() != nullptr;
}

void PalimorScenarioLoverDemandsWedding::RefreshScenario() {
  Title = "Demand";
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner()) {
    PalimorSimLover& lover = *partner;
    ExteriorTitle = lover.RelationshipStatusString();
    lover.DemandedWedding = true;
    const int years = lover.EngagementYears;
    Body = ScenarioKit::Fill(
        "Your {0}, {1}, is demanding you get married. You have been engaged for {2} {3}.\n\nWhat will you "
        "do?",
        {kestrum::AsciiLower(lover.RelationshipStatusString()), ScenarioKit::FirstName(lover),
         std::to_string(years), years < 2 ? "year" : "years"});
    ChoiceArray.emplace_back(
        "Break up with " + ScenarioKit::HimOrHer(lover.Gender),
        "Are you sure you want to break up with your " + ScenarioKit::PartnerPhrase(lover) + "?", false);
    ChoiceArray.emplace_back("Call off the engagement", false, true);
    ChoiceArray.emplace_back("Plan the wedding", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverDemandsWedding::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimLover> partner = EngagedPartner();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!partner || !hero) return;
  PalimorSimLover& lover = *partner;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("break up") != std::string::npos) {
    line = "I broke up with " + ScenarioKit::FullName(lover) + ".";
    ScenarioKit::EndRelationshipWithMessage(
        *this, "That'll teach " + ScenarioKit::HimOrHer(lover.Gender),
        "You broke up with your " + ScenarioKit::PartnerPhrase(lover) + ".");
  } else if (key.find("engagement") != std::string::npos) {
    line = "I called off my engagement with " + ScenarioKit::FirstName(lover) + ".";
    ScenarioKit::InsertResultWithQuip(
        *this, {"Take that", "We should think this through", "Gettin' hasty"},
        "You called off your engagement with " + ScenarioKit::PartnerPhrase(lover) + ".");
    lover.RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DATING;
    lover.ImpactRelationshipStrength(-5);
    hero->ImpactKarma(-3);
  } else if (key.find("wedding") != std::string::npos) {
    // No age test here: the demand may bring even a minor to the altar.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioWeddingPlanning>());
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoverDemandsWedding::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverDemandsWedding::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
