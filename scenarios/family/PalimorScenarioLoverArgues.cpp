// The partner's argument with the hero: the reproach by reason, arguing back or apologising.
#include "scenarios/family/PalimorScenarioLoverArgues.h"

#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"

namespace {

// A disease reason with no disease to name is told as the cheat it also was.
int ReasonToTell(int reason, const std::shared_ptr<PalimorDataDiseaseType>& diseaseType) {
  if (reason == LOVER_ARGUE_REASON::_STD && !diseaseType) return LOVER_ARGUE_REASON::_CHEAT;
  return reason;
}

}  // namespace

PalimorScenarioLoverArgues::PalimorScenarioLoverArgues(std::shared_ptr<PalimorDataDiseaseType> theDiseaseType)
    : _reason(LOVER_ARGUE_REASON::_STD), _diseaseType(std::move(theDiseaseType)) {
  HasDismissButton = true;
}

PalimorScenarioLoverArgues::PalimorScenarioLoverArgues(int theReason) : _reason(theReason) {
  HasDismissButton = true;
}

bool PalimorScenarioLoverArgues::ScenarioStillApplies() {
  return ScenarioKit::CurrentPartner() != nullptr;
}

void PalimorScenarioLoverArgues::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero && life->Lover) {
    const PalimorSimLover& partner = *life->Lover;
    ExteriorTitle = partner.RelationshipStatusString();
    Title = "Argument";
    const std::string opening = "Your " + ScenarioKit::PartnerPhrase(partner) + ",";
    life->AgeAtLastLoverArgument = life->Hero->Age;
    const std::string him = ScenarioKit::HimOrHer(partner.Gender);
    std::string text;
    switch (ReasonToTell(_reason, _diseaseType)) {
      case LOVER_ARGUE_REASON::_THREESOME:
        text = ScenarioKit::Fill(
            "{0} is arguing with you because you asked {1} to participate in a threesome.", {opening, him});
        break;
      case LOVER_ARGUE_REASON::_STD:
        text = ScenarioKit::Fill("{0} is arguing with you because you gave {1} {2}.",
                                 {opening, him, _diseaseType->Name});
        break;
      default:
        text = ScenarioKit::Fill("{0} is arguing with you because you cheated on {1}.", {opening, him});
        break;
    }
    Body = text + "\n\nWhat will you do?";
    ChoiceArray.clear();
    ChoiceArray.emplace_back("Argue back to " + him, false, true);
    ChoiceArray.emplace_back("Apologize to " + him, false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverArgues::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover) return;
  PalimorSimHero& hero = *life->Hero;
  PalimorSimLover& partner = *life->Lover;
  const std::string firstName = ScenarioKit::FirstName(partner);
  const std::string him = ScenarioKit::HimOrHer(partner.Gender);

  std::string line;
  switch (ReasonToTell(_reason, _diseaseType)) {
    case LOVER_ARGUE_REASON::_THREESOME:
      line =
          ScenarioKit::Fill("{0} argued with me because I asked {1} to be in a threesome.", {firstName, him});
      break;
    case LOVER_ARGUE_REASON::_STD:
      line = ScenarioKit::Fill("{0} argued with me because I gave {1} {2}.",
                               {firstName, him, _diseaseType->Name});
      break;
    default:
      line = ScenarioKit::Fill("{0} argued with me because I cheated on {1}.", {firstName, him});
      break;
  }

  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  if (key.find("argue") != std::string::npos) {
    partner.ImpactRelationshipStrength(-5);
    hero.ImpactHappiness(-3);
    const std::string verb = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2}.", {line, verb, him});
    ScenarioKit::InsertResult(*this, "Shut up",
                              "You " + verb + " your " + ScenarioKit::PartnerPhrase(partner) + ".");
  } else if (key.find("apologize") != std::string::npos) {
    partner.ImpactRelationshipStrength(-3);
    hero.ImpactHappiness(-5);
    line = ScenarioKit::Fill("{0} I assured {1} it wouldn't happen again.", {line, him});
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoverArgues::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverArgues::Show() {
  if (!ScenarioStillApplies()) {
    ScenarioKit::PassOver(*this);
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
