// The partner profile: facts, bars and the actions of dating, engagement and marriage.
#include "scenarios/family/PalimorScenarioProfileLover.h"

#include <utility>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"

namespace {

constexpr int kAdultAge = 18;

// The life's partner is this very one: only then may the profile change the relationship.
bool IsTheLifesPartner(const std::shared_ptr<PalimorSimLover>& lover) {
  return lover && ScenarioKit::CurrentPartner() == lover;
}

std::string RelationshipWord(const PalimorSimLover& lover) {
  return kestrum::AsciiLower(lover.RelationshipStatusString());
}

std::string CapitalHeOrShe(int gender) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender));
}

void AddFacts(PalimorScenario& profile, const PalimorSimLover& lover) {
  ScenarioTable& table = profile.TableDictionary;
  table.Clear();
  table.Set("Relationship", lover.RelationshipStatusString());
  table.Set("Age", std::to_string(lover.Age));
  table.Set("Years Together", std::to_string(lover.RelationshipAge));
  if (lover.Pregnant > PREGNANT::_NO) table.Set("Pregnant", "Yes");
  table.Set("Career", lover.GetCareerString());
  profile.BarGraphArray.clear();
  profile.BarGraphArray.push_back(ScenarioKit::AttributeBar("Relationship", lover.RelationshipStrength));
  for (const GenericBarGraph& bar : ScenarioKit::LoverAttributeBars(lover))
    profile.BarGraphArray.push_back(bar);
}

void AddChoices(PalimorScenario& profile, const PalimorSimLover& lover) {
  const std::string him = ScenarioKit::HimOrHer(lover.Gender);
  const bool married = lover.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
  const std::string confirmation = ScenarioKit::Fill(
      "Are you sure you want to {0} your {1}, {2}?",
      {married ? "divorce" : "break up with", RelationshipWord(lover), ScenarioKit::FirstName(lover)});
  std::vector<PalimorScenarioChoice>& choices = profile.ChoiceArray;
  choices.clear();
  const auto plain = [&choices](const std::string& title) { choices.emplace_back(title, false, true); };
  switch (lover.RelationshipStatus) {
    case LOVER_RELATIONSHIP_STATUS::_DATING:
      choices.emplace_back("Break up with " + him, confirmation, false);
      plain("Propose marriage");
      plain("Have a baby with " + him);
      plain("Spend time with " + him);
      break;
    case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
      choices.emplace_back("Break up with " + him, confirmation, false);
      plain("Call off our engagement");
      plain("Plan our wedding");
      plain("Have a baby with " + him);
      break;
    case LOVER_RELATIONSHIP_STATUS::_MARRIED:
      choices.emplace_back("Divorce " + him, confirmation, false);
      plain("Renew our wedding vows");
      plain("Have a baby with " + him);
      plain("Spend time with " + him);
      break;
    default:
      break;
  }
}

// The outcome of one action: the log line (empty writes nothing). Each may insert its message or the
// dialog it leads to ahead of the rest of the chain.
std::string BreakUp(PalimorScenario& profile, const PalimorSimLover& lover) {
  ScenarioKit::EndRelationshipWithMessage(
      profile, "See ya", "You broke up with your " + ScenarioKit::PartnerPhrase(lover) + ".");
  return "I broke up with " + ScenarioKit::FullName(lover) + ".";
}

std::string Propose(PalimorScenario& profile, PalimorSimLover& lover) {
  const std::string phrase = ScenarioKit::PartnerPhrase(lover);
  const std::string firstName = ScenarioKit::FirstName(lover);
  const std::string she = ScenarioKit::HeOrShe(lover.Gender);
  if (lover.WillAcceptMarriageProposal()) {
    ScenarioKit::InsertResult(profile, ScenarioKit::Fill("{0} said yes", {CapitalHeOrShe(lover.Gender)}),
                              "Your " + phrase + ", accepted your marriage proposal!");
    lover.RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_ENGAGED;
    lover.ImpactRelationshipStrength(5);
    return ScenarioKit::Fill("I proposed to {0} and {1} accepted!", {firstName, she});
  }
  lover.ImpactRelationshipStrength(-3);
  ScenarioKit::InsertResult(profile, "Ouch", "Your " + phrase + ", rejected your marriage proposal!");
  return ScenarioKit::Fill("I proposed to {0} but {1} rejected me!", {firstName, she});
}

std::string HaveABaby(PalimorScenario& profile, PalimorSimHero& hero, PalimorSimLover& lover) {
  const std::string phrase = ScenarioKit::PartnerPhrase(lover);
  const std::string firstName = ScenarioKit::FirstName(lover);
  if (lover.Pregnant > PREGNANT::_NO || hero.Pregnant > PREGNANT::_NO) {
    const std::string who = lover.Pregnant > PREGNANT::_NO ? "Your " + phrase + ", is" : "You are";
    ScenarioKit::InsertResult(profile, "Duh", who + " already pregnant!");
    return "";
  }
  if (hero.Gender == lover.Gender) {
    ScenarioKit::InsertResult(profile, "Wtf", "You and your " + phrase + ", are unable to have a baby.");
    return "";
  }
  if (!lover.WillAgreeToHaveBaby()) {
    ScenarioKit::InsertResult(profile, "Not with you",
                              "Your " + phrase + ", does not want to have a baby with you.");
    lover.ImpactRelationshipStrength(-2);
    return firstName + " does not want to have a baby with me.";
  }
  PalimorSimPerson& mother = hero.Gender == GENDER::_FEMALE ? static_cast<PalimorSimPerson&>(hero) : lover;
  if (mother.ImpregnateAttemptWithType(PREGNANT::_FROM_RELATIONSHIP)) {
    ScenarioKit::InsertAhead(profile, std::make_shared<PalimorScenarioPregnancy>());
    return "";
  }
  ScenarioKit::InsertResult(profile, "Bad luck",
                            "You and your " + phrase + ", tried to have a baby but failed to get pregnant.");
  hero.ImpactHappiness(-1);
  return firstName + " and I tried to have a baby but failed to get pregnant.";
}

std::string CallOffEngagement(PalimorScenario& profile, PalimorSimHero& hero, PalimorSimLover& lover) {
  ScenarioKit::InsertResultWithQuip(
      profile,
      {"Just kidding", "It's not me, it's you", "Just not sure anymore", "Let's wait a little longer"},
      "You called off your engagement with your " + ScenarioKit::PartnerPhrase(lover) + ".");
  lover.RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DATING;
  lover.ImpactRelationshipStrength(-5);
  hero.ImpactKarma(-2);
  return "I called off my engagement with " + ScenarioKit::FullName(lover) + ".";
}

std::string PlanWedding(PalimorScenario& profile, const PalimorSimHero& hero, const PalimorSimLover& lover) {
  if (hero.Age >= kAdultAge && lover.Age >= kAdultAge)
    ScenarioKit::InsertAhead(profile, std::make_shared<PalimorScenarioWeddingPlanning>());
  else if (hero.Age < kAdultAge)
    ScenarioKit::InsertResult(profile, "Eager beaver", "You are not old enough to get married.");
  else
    ScenarioKit::InsertResult(
        profile, "Cradle robber",
        "Your " + ScenarioKit::PartnerPhrase(lover) + ", is not old enough to get married.");
  return "";
}

std::string Divorce(PalimorScenario& profile, const PalimorSimLover& lover) {
  ScenarioKit::EndRelationship(profile);
  return "I divorced " + ScenarioKit::FullName(lover) + ".";
}

std::string RenewVows(PalimorScenario& profile, PalimorSimLover& lover) {
  const std::string phrase = ScenarioKit::PartnerPhrase(lover);
  if (lover.WillAgreeToRenewWeddingVows()) {
    lover.ImpactRelationshipStrength(4);
    ScenarioKit::InsertResult(profile, "Just like the first time",
                              "You and your " + phrase + ", renewed your wedding vows.");
    return "I renewed my wedding vows with " + ScenarioKit::FirstName(lover) + ".";
  }
  lover.ImpactRelationshipStrength(-2);
  ScenarioKit::InsertResult(profile, "Bad memories",
                            "Your " + phrase + ", does not want to renew your wedding vows.");
  return "";
}

// The outing's effects count once a hero year; its texts every time.
std::string SpendTime(PalimorScenario& profile, PalimorSimHero& hero, PalimorSimLover& lover) {
  const std::string pastime = PalimorDataHub::GetRandomPastime();
  lover.WillAgreeToSpendTime();
  if (lover.HeroAgeAtLastSpendTime != hero.Age) {
    lover.HeroAgeAtLastSpendTime = hero.Age;
    lover.ImpactRelationshipStrength(2);
    hero.ImpactHappiness(1);
    hero.ImpactKarma(1);
  }
  ScenarioKit::InsertResultWithQuip(
      profile, {"Time well spent", "Always a good time", "Fun date"},
      "You took your " + ScenarioKit::PartnerPhrase(lover) + ", " + pastime + ".");
  return "I took " + ScenarioKit::FirstName(lover) + " " + pastime + ".";
}

}  // namespace

PalimorScenarioProfileLover::PalimorScenarioProfileLover(std::shared_ptr<PalimorSimLover> theLover)
    : _lover(std::move(theLover)) {
  HasDismissButton = true;
  if (_lover) CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_lover);
}

bool PalimorScenarioProfileLover::ScenarioStillApplies() {
  return IsTheLifesPartner(_lover);
}

void PalimorScenarioProfileLover::RefreshScenario() {
  if (_lover) {
    ExteriorTitle = _lover->RelationshipStatusString();
    Title = ScenarioKit::FullName(*_lover);
    AddFacts(*this, *_lover);
    ChoiceArray.clear();
    if (IsTheLifesPartner(_lover)) AddChoices(*this, *_lover);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileLover::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !IsTheLifesPartner(_lover)) return;
  PalimorSimHero& hero = *life->Hero;
  PalimorSimLover& lover = *_lover;

  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const auto has = [&key](const char* word) { return key.find(word) != std::string::npos; };
  std::string line;
  if (has("break up"))
    line = BreakUp(*this, lover);
  else if (has("propose"))
    line = Propose(*this, lover);
  else if (has("baby"))
    line = HaveABaby(*this, hero, lover);
  else if (has("engagement"))
    line = CallOffEngagement(*this, hero, lover);
  else if (has("plan our wedding"))
    line = PlanWedding(*this, hero, lover);
  else if (has("divorce"))
    line = Divorce(*this, lover);
  else if (has("renew"))
    line = RenewVows(*this, lover);
  else if (has("time"))
    line = SpendTime(*this, hero, lover);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileLover::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileLover::Show() {
  if (!_lover) {
    ScenarioKit::PassOver(*this);
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
