// The news of a pregnancy and the choice to keep the baby or end the pregnancy.
#include "scenarios/family/PalimorScenarioPregnancy.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"

namespace {

using TYPE = PalimorScenarioPregnancy::PREGNANCY_TYPE;

// The refresh found nobody pregnant: the dialog changes nothing.
constexpr int kNobodyPregnant = -1;
// Announces a pregnancy and carries out the decision about it. RefreshScenario works out who is
// pregnant and by whom, stores that in _pregnancyType and charges the happiness the news costs.
// ChoiceSelectedAtIndex relies on the stored type, so the refresh has to come first. It then draws
// whether the partner overrules the hero, applies the result to the people and the life, and logs
// one line that starts with the news and ends with the decision.
constexpr float kOverrulingCraziness = 80.0f;

constexpr const char* kYouArePregnant = "You are pregnant!";
constexpr const char* kImPregnant = "I'm pregnant!";

bool IsPregnant(const std::shared_ptr<PalimorSimLover>& partner) {
  return partner && partner->Pregnant != PREGNANT::_NO;
}

// True when the partner is the one carrying the baby, whoever the other parent is. The answers use
// it to choose whose pregnancy to end and how to word the result.
bool IsPartnersBaby(int type) {
  return type == TYPE::_LOVER_LEGIT || type == TYPE::_LOVER_NOT_LEGIT;
}

// Any gender other than female counts as male here, and a missing partner does not. It decides
// whether saying that the partner is not the father makes sense.
bool IsMale(const std::shared_ptr<PalimorSimLover>& partner) {
  return partner && partner->Gender != GENDER::_FEMALE;
}

// "Max Lee's" for a partner pregnant from the threesome, else "someone else's".
std::string OtherFathers(const PalimorLife& life, const PalimorSimLover& partner) {
  // Both conditions are needed: without a recorded person from the threesome there is no name to
  // give.
  if (partner.Pregnant == PREGNANT::_FROM_THREESOME && life.LastThreesomePerson)
    return PalimorReference::AddPossessionToNameString(ScenarioKit::FullName(*life.LastThreesomePerson));
  return "someone else's";
}

// The first words of the log line, the news as the hero tells it.
std::string OpeningOfLine(int type, const PalimorLife& life, const PalimorSimHero& hero,
                          const std::shared_ptr<PalimorSimLover>& partner) {
  const std::string firstName = partner ? ScenarioKit::FirstName(*partner) : std::string();
  switch (type) {
    case TYPE::_HERO_LEGIT:
      return partner
                 ? "I'm pregnant with " + PalimorReference::AddPossessionToNameString(firstName) + " baby!"
                 : kImPregnant;
    case TYPE::_HERO_NOT_LEGIT:
      return IsMale(partner) ? "I'm pregnant but " + firstName + " is not the father!" : kImPregnant;
    case TYPE::_LOVER_LEGIT:
      return firstName + " is pregnant with my baby!";
    // Covers the partner pregnant by someone else. The partner is dereferenced without a test, so
    // callers must rule out a null one first, as ChoiceSelectedAtIndex does.
    default:
      // A heroine cannot be taken for the father, so the line does not mention whose baby it is.
      if (hero.Gender == GENDER::_FEMALE) return firstName + " is pregnant!";
      return firstName + " is pregnant with " + OtherFathers(life, *partner) + " baby!";
  }
}

// Drawn afresh for each answer.
bool PartnerOverrules(const std::shared_ptr<PalimorSimLover>& partner) {
  // A spouse does not overrule, nor does a partner with a craziness of exactly 80. An unmarried
  // partner at 85 does so on a draw of 2 or less. The draw comes last and is made just when the
  // other conditions hold.
  return partner && partner->RelationshipStatus != LOVER_RELATIONSHIP_STATUS::_MARRIED &&
         partner->Att_craziness > kOverrulingCraziness && PalimorReference::GetRandomNumber(0, 10) <= 2;
}

}  // namespace

PalimorScenarioPregnancy::PalimorScenarioPregnancy() {
  ExteriorTitle = "Pregnancy";
  HasDismissButton = false;
  Title = "Pregnant";
}

bool PalimorScenarioPregnancy::ScenarioStillApplies() {
  return ScenarioKit::HeroOrPartnerIsPregnant();
}

void PalimorScenarioPregnancy::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::shared_ptr<PalimorSimHero> hero = life ? life->Hero : nullptr;
  const std::shared_ptr<PalimorSimLover> partner = life ? life->Lover : nullptr;
  std::string news;
  // Reset first, so that a type left by an earlier refresh cannot be acted on when nobody is
  // pregnant any more.
  _pregnancyType = kNobodyPregnant;
  // The hero is tested before the partner, so if both are pregnant this dialog deals with the
  // hero's pregnancy.
  if (hero && hero->Pregnant == PREGNANT::_FROM_RELATIONSHIP) {
    _pregnancyType = TYPE::_HERO_LEGIT;
    news = kYouArePregnant;
  } else if (hero && hero->Pregnant != PREGNANT::_NO) {
    _pregnancyType = TYPE::_HERO_NOT_LEGIT;
    // The loss is 3 with a male partner, who is thereby known not to be the father, and 2
    // otherwise. It is charged on each refresh.
    if (IsMale(partner)) {
      news = "You are pregnant but " + ScenarioKit::RelativePhrase("your", *partner) + " is not the father!";
      hero->ImpactHappiness(-3);
    } else {
      hero->ImpactHappiness(-2);
      news = kYouArePregnant;
    }
  } else if (hero && IsPregnant(partner)) {
    if (partner->Pregnant == PREGNANT::_FROM_RELATIONSHIP) {
      _pregnancyType = TYPE::_LOVER_LEGIT;
      news = ScenarioKit::RelativePhrase("Your", *partner) + " is pregnant with your baby!";
    } else {
      _pregnancyType = TYPE::_LOVER_NOT_LEGIT;
      news = ScenarioKit::RelativePhrase("Your", *partner) + " is pregnant with " +
             OtherFathers(*life, *partner) + " baby!";
      hero->ImpactHappiness(-5);
    }
  }
  Body = news + "\n\nWhat will you do?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Keep the baby", false, true);
  ChoiceArray.emplace_back("Get an abortion", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPregnancy::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::shared_ptr<PalimorSimHero> hero = life ? life->Hero : nullptr;
  const std::shared_ptr<PalimorSimLover> partner = life ? life->Lover : nullptr;
  const int type = _pregnancyType;
  // Stops before anything is changed or drawn. A partner is required just for the types in which
  // the partner is pregnant; a hero may decide alone.
  if (!hero || type == kNobodyPregnant || (IsPartnersBaby(type) && !partner)) return;

  std::string line = OpeningOfLine(type, *life, *hero, partner);
  // Drawn once, before the answer is examined, so that both branches work from the same result.
  const bool overruled = PartnerOverrules(partner);
  const std::string firstName = partner ? ScenarioKit::FirstName(*partner) : std::string();
  const std::string yourPartner = partner ? ScenarioKit::RelativePhrase("Your", *partner) : std::string();
  const std::string chosen = ScenarioKit::ChoiceKey(*this, indexZI);

  if (chosen.find("keep") != std::string::npos) {
    if (overruled) {
      // The hero wanted the baby, but the abortion still takes place and counts in the life's
      // total.
      life->NumAbortions += 1;
      std::string body;
      if (IsPartnersBaby(type)) {
        partner->Pregnant = PREGNANT::_NO;
        line += " I wanted to keep the baby but " + firstName + " got an abortion anyway!";
        body = yourPartner + " got an abortion anyway!";
      } else {
        hero->Pregnant = PREGNANT::_NO;
        line += " " + firstName + " forced me to get an abortion!";
        body = yourPartner + " forced you to get an abortion!";
      }
      hero->ImpactHappiness(-3);
      // Being overruled implies a partner, so no null test is needed here even when the hero is
      // the pregnant one.
      partner->ImpactRelationshipStrength(-3);
      ScenarioKit::InsertResult(*this, "Overruled", body);
    } else {
      line += IsPartnersBaby(type) ? " We're keeping it!" : " I'm keeping it!";
      // Keeping a baby from the relationship raises happiness, by 3 in a marriage and by 2
      // otherwise. With another parent involved, nothing is gained.
      if (type == TYPE::_HERO_LEGIT || type == TYPE::_LOVER_LEGIT) {
        const bool married = partner && partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
        hero->ImpactHappiness(married ? 3 : 2);
      }
    }
  } else if (chosen.find("abortion") != std::string::npos) {
    // The overruled hero keeps the pregnancy: no Pregnant field is cleared and no abortion is
    // counted, but happiness and the relationship suffer.
    if (overruled) {
      if (IsPartnersBaby(type)) {
        line += " I wanted " + firstName + " to get an abortion but she refused!";
        ScenarioKit::InsertResult(*this, "Overruled", yourPartner + " refused to get an abortion!");
      } else {
        line += " I wanted to get an abortion but " + firstName + " is forcing me to keep the baby!";
        ScenarioKit::InsertResult(*this, "Overruled", yourPartner + " is forcing you to keep the baby!");
      }
      hero->ImpactHappiness(-2);
      partner->ImpactRelationshipStrength(-4);
    } else {
      life->NumAbortions += 1;
      std::string body;
      if (IsPartnersBaby(type)) {
        partner->Pregnant = PREGNANT::_NO;
        line += " I made her get an abortion!";
        body = "You made " + ScenarioKit::RelativePhrase("your", *partner) + " get an abortion!";
        // The relationship suffers when the partner is made to have the abortion. When the hero
        // has it, the relationship is left alone, since there may be no partner.
        partner->ImpactRelationshipStrength(-2);
      } else {
        hero->Pregnant = PREGNANT::_NO;
        line += " I aborted it!";
        body = "You got an abortion!";
      }
      hero->ImpactHappiness(-2);
      hero->ImpactKarma(-2);
      ScenarioKit::InsertResultWithQuip(*this, {"Family planner", "Not ready for that", "Pro-choice"}, body);
    }
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioPregnancy::ShowFromDerived() {
  Show();
}

void PalimorScenarioPregnancy::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
