// The partner's proposal: engaged, or told not yet.
#include "scenarios/family/PalimorScenarioLoverProposes.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"

namespace {

std::shared_ptr<PalimorSimLover> DatingPartner() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  return partner && partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_DATING ? partner : nullptr;
}

std::string RelationshipWord(const PalimorSimLover& partner) {
  return kestrum::AsciiLower(partner.RelationshipStatusString());
}

std::string FirstNamePossessive(const PalimorSimLover& partner) {
  return partner.Name ? partner.Name->FirstNamePossessive() : std::string();
}

}  // namespace

PalimorScenarioLoverProposes::PalimorScenarioLoverProposes() {}

bool PalimorScenarioLoverProposes::ScenarioStillApplies() {
  return DatingPartner() != nullptr;
}

void PalimorScenarioLoverProposes::RefreshScenario() {
  Title = "Proposal";
  BarGraphArray.clear();
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner()) {
    const PalimorSimLover& lover = *partner;
    ExteriorTitle = lover.RelationshipStatusString();
    const int years = lover.RelationshipAge;
    Body = ScenarioKit::Fill(
        "Your {0}, {1}, asked you to marry {2}. You have been together for {3} {4}.\n\nWhat will you do?",
        {RelationshipWord(lover), ScenarioKit::FirstName(lover), ScenarioKit::HimOrHer(lover.Gender),
         std::to_string(years), years < 2 ? "year" : "years"});
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Relationship", lover.RelationshipStrength));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", lover.Att_appearance));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Smarts", lover.Att_intelligence));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Money", lover.Att_money));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Craziness", lover.Att_craziness));
    ChoiceArray.emplace_back("Accept " + ScenarioKit::HisOrHer(lover.Gender) + " proposal", false, true);
    ChoiceArray.emplace_back("I'm not ready for marriage", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverProposes::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimLover> partner = DatingPartner();
  if (!partner) return;
  PalimorSimLover& lover = *partner;
  std::string line = ScenarioKit::FullName(lover) + " proposed to me.";
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("accept") != std::string::npos) {
    line += " I accepted!";
    // Told while the partner is still a girlfriend or boyfriend.
    ScenarioKit::InsertResultWithQuip(
        *this, {"Why not", "Oh, it is love", "The proposal was perfect", "How could I say no?"},
        "You are now engaged to your " + ScenarioKit::PartnerPhrase(lover) + "!");
    lover.RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_ENGAGED;
    lover.ImpactRelationshipStrength(4);
  } else {
    line = ScenarioKit::Fill("{0} I told {1} I'm not ready for that type of commitment.",
                             {line, ScenarioKit::HimOrHer(lover.Gender)});
    lover.ImpactRelationshipStrength(-4);
    ScenarioKit::InsertResult(*this, "Get outta here",
                              "You rejected your " + RelationshipWord(lover) + ", " +
                                  FirstNamePossessive(lover) + " marriage proposal!");
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoverProposes::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverProposes::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
