// A threesome: the partner's answer, the enjoyment of both, and a partner who may leave or conceive.
#include "scenarios/family/PalimorScenarioLoveThreesome.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "scenarios/family/PalimorScenarioLoverArgues.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"

namespace {

constexpr float kKinkyWidth = 1173.1f;

bool IsMarried(const PalimorSimLover& partner) {
  return partner.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
}

// The calmer the partner, the more a refused request hurts.
int HurtOfARefusal(const PalimorSimLover& partner) {
  const float craziness = partner.Att_craziness;
  if (craziness < 25) return -5;
  if (craziness < 50) return -4;
  if (craziness < 75) return -3;
  if (craziness < 90) return -2;
  return -1;
}

// Enjoyment out of 100 of the hero and of the partner, by the hero's sexuality and whether the third
// person is of the hero's gender.
struct Enjoyment {
  int hero = 0;
  int partner = 0;
};

Enjoyment RollEnjoyment(const PalimorSimHero& hero, const PalimorSimGenericPerson& third) {
  Enjoyment enjoyment{PalimorReference::GetRandomNumber(0, 101), PalimorReference::GetRandomNumber(0, 101)};
  const bool sameGender = third.Gender == hero.Gender;
  const auto keen = [] { return 70 + PalimorReference::GetRandomNumber(0, 31); };
  switch (hero.Sexuality) {
    case SEXUALITY::_HETERO:
      if (sameGender) {
        enjoyment.hero = PalimorReference::GetRandomNumber(0, 101);
        enjoyment.partner = keen();
      } else {
        enjoyment.hero = keen();
        enjoyment.partner = PalimorReference::GetRandomNumber(0, 51);
      }
      break;
    case SEXUALITY::_HOMO:
      if (sameGender) {
        enjoyment.hero = keen();
        enjoyment.partner = keen();
      } else {
        enjoyment.hero = PalimorReference::GetRandomNumber(0, 31);
        enjoyment.partner = PalimorReference::GetRandomNumber(0, 31);
      }
      break;
    default:
      break;
  }
  return enjoyment;
}

int HappinessOfTheHero(int enjoyment) {
  if (enjoyment > 85) return 4;
  if (enjoyment > 70) return 3;
  if (enjoyment > 50) return 2;
  if (enjoyment > 30) return 1;
  return -1;
}

// The partner's relationship and craziness impacts by the partner's enjoyment.
struct PartnerImpacts {
  int strength;
  int craziness;
};

PartnerImpacts ImpactsOnThePartner(int enjoyment) {
  if (enjoyment > 85) return {2, 4};
  if (enjoyment > 70) return {1, 4};
  if (enjoyment > 50) return {-1, 3};
  if (enjoyment > 40) return {-3, 2};
  if (enjoyment > 20) return {-4, 2};
  return {-5, 1};
}

std::string PossessiveFirstName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FirstNamePossessive() : std::string();
}

// After a threesome with a man, the partner, or else the hero, may be pregnant: whoever is female.
void MaybePregnantByTheThreesome(PalimorScenario& scenario, PalimorSimHero& hero, PalimorSimLover& partner,
                                 const PalimorSimGenericPerson& third) {
  if (third.Gender != GENDER::_MALE) return;
  PalimorSimPerson* mother = nullptr;
  if (partner.Gender == GENDER::_FEMALE)
    mother = &partner;
  else if (hero.Gender == GENDER::_FEMALE)
    mother = &hero;
  if (mother && mother->ImpregnateAttemptWithType(PREGNANT::_FROM_THREESOME))
    ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioPregnancy>());
}

}  // namespace

PalimorScenarioLoveThreesome::PalimorScenarioLoveThreesome() {
  HasDismissButton = true;
  ExteriorTitle = "Love";
  Title = "Threesome";
  DismissSelectedCallback = true;
}

bool PalimorScenarioLoveThreesome::ScenarioStillApplies() {
  return ScenarioKit::CurrentPartner() != nullptr;
}

void PalimorScenarioLoveThreesome::RefreshScenario() {
  _narrative.clear();
  _freshRequest = false;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Without a partner (the panel was opened before the relationship ended) there is no one to ask.
  if (!life || !life->Hero || !life->Lover || life->Hero->Age == life->AgeAtLastThreesomeAttempt) {
    ScenarioKit::TurnIntoMessage(*this, "No luck", "You are unable to setup a threesome.");
    PalimorScenario::RefreshScenario();
    return;
  }
  BarGraphArray.clear();
  ChoiceArray.clear();
  PalimorSimLover& partner = *life->Lover;
  _freshRequest = true;
  life->AgeAtLastThreesomeAttempt = life->Hero->Age;
  const std::string phrase = ScenarioKit::PartnerPhrase(partner);
  _loverAgrees = partner.WillAgreeToThreesome();
  if (_loverAgrees) {
    const int gender = PalimorReference::GetRandomNumber(0, 2) == 0 ? GENDER::_FEMALE : GENDER::_MALE;
    _threesomePerson = PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(gender, true);
    Body = ScenarioKit::Fill(
        "You and your {0}, have an opportunity to have a threesome with a {1} named {2}.\n\nWhat will you "
        "do?",
        {phrase, gender == GENDER::_FEMALE ? "female" : "male",
         _threesomePerson ? ScenarioKit::FullName(*_threesomePerson) : std::string()});
    if (_threesomePerson)
      BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", _threesomePerson->Att_appearance));
    ChoiceArray.emplace_back("Yeah, let's do it", false, true);
    ChoiceArray.emplace_back("No, I have a bad feeling about it", false, false);
  } else {
    partner.ImpactRelationshipStrength(HurtOfARefusal(partner));
    _narrative = ScenarioKit::FirstName(partner) + " does not want to have a threesome.";
    Body = "Your " + phrase + ", is not interested in having a threesome.";
    ChoiceArray.emplace_back("Argue with " + ScenarioKit::HimOrHer(partner.Gender), false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveThreesome::ChoiceSelectedAtIndex(int indexZI) {
  if (!_narrative.empty()) ScenarioKit::RefreshAndLog(_narrative);
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover) return;
  PalimorSimHero& hero = *life->Hero;
  PalimorSimLover& partner = *life->Lover;
  const std::string firstName = ScenarioKit::FirstName(partner);
  const std::string phrase = ScenarioKit::PartnerPhrase(partner);

  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("argue") != std::string::npos) {
    hero.ImpactHappiness(-1);
    hero.ImpactDiscipline(-4);
    partner.ImpactRelationshipStrength(-4);
    const std::string action = PalimorDataHub::GetRandomArguerAction();
    line = "I " + action + " " + firstName + " for not wanting to have a threesome.";
    ScenarioKit::InsertResult(*this, "Change your mind",
                              "You " + action + " your " + phrase + ", for not wanting to have a threesome.");
  } else if (key.find("do it") != std::string::npos && _threesomePerson) {
    const PalimorSimGenericPerson& third = *_threesomePerson;
    const std::string thirdName = ScenarioKit::FullName(third);
    line = firstName + " and I had a threesome with " + thirdName + ".";
    partner.TimesHadThreesome += 1;
    life->NumSexualPartners += 1;
    life->LastThreesomePerson = _threesomePerson;

    const Enjoyment enjoyment = RollEnjoyment(hero, third);
    hero.ImpactHappiness(HappinessOfTheHero(enjoyment.hero));
    const bool leaves = enjoyment.partner > 85 &&
                        partner.Att_craziness > static_cast<float>(PalimorReference::GetRandomNumber(0, 100));
    const std::string backfired = "Your " + phrase + ", has left you for " + thirdName + ".";
    const PartnerImpacts impacts = ImpactsOnThePartner(enjoyment.partner);
    partner.ImpactRelationshipStrength(impacts.strength);
    partner.ImpactCraziness(impacts.craziness);

    auto kinky = std::make_shared<PalimorScenario>(
        "Kinky", "You and your " + phrase + ", had a threesome with " + thirdName + ".", nullptr);
    kinky->CustomWidth = kKinkyWidth;
    kinky->BarGraphArray.push_back(
        ScenarioKit::AttributeBar("Your Enjoyment", static_cast<float>(enjoyment.hero)));
    kinky->BarGraphArray.push_back(ScenarioKit::AttributeBar(PossessiveFirstName(partner) + " Enjoyment",
                                                             static_cast<float>(enjoyment.partner)));

    if (leaves) {
      line += "\n" + firstName + " left me for " + thirdName + ".";
      hero.ImpactHappiness(IsMarried(partner) ? -5 : -4);
      ScenarioKit::EndRelationshipWithMessage(*this, "Backfired", backfired);
    } else {
      MaybePregnantByTheThreesome(*this, hero, partner, third);
    }
    ScenarioKit::InsertAhead(*this, kinky);
    ScenarioKit::AppendObituarySentence("Rumors suggest {0} was wild in bed.",
                                        {ScenarioKit::HeOrShe(hero.Gender)});
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoveThreesome::DismissSelected() {
  if (!_narrative.empty()) ScenarioKit::RefreshAndLog(_narrative);
  if (_freshRequest && !_loverAgrees && ScenarioKit::PartnerFindsOut(150))
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_THREESOME));
}

void PalimorScenarioLoveThreesome::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveThreesome::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
