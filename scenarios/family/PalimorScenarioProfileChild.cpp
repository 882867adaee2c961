// The profile of one of the hero's children: facts, abandoning, adoption, time together,
// reconnecting and mourning.
#include "scenarios/family/PalimorScenarioProfileChild.h"

#include <algorithm>
#include <utility>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"

namespace {

constexpr int kOldestToPutUpForAdoption = 17;

// The child as the texts name it: "son, Tom" or "adopted daughter, Mia".
std::string StatusAndName(const PalimorSimChild& child) {
  return child.RelationshipStatusString() + ", " + ScenarioKit::FirstName(child);
}

bool IsAbandoned(const PalimorSimChild& child) {
  return child.RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ABANDONED;
}

// The parent who is not the hero: a natural child's other parent, an adopted child's recorded ones.
void AddOtherParentRows(PalimorScenarioProfileChild& profile, const PalimorSimChild& child,
                        const PalimorSimHero& hero) {
  if (child.ChildType == CHILD_TYPE::_ADOPTED) {
    if (!child.FatherNameString.empty()) profile.TableDictionary.Set("Father", child.FatherNameString);
    if (!child.MotherNameString.empty()) profile.TableDictionary.Set("Mother", child.MotherNameString);
    return;
  }
  const std::string heroName = ScenarioKit::FullName(hero);
  if (heroName == child.FatherNameString) {
    if (!child.MotherNameString.empty()) profile.TableDictionary.Set("Mother", child.MotherNameString);
  } else if (heroName == child.MotherNameString && !child.FatherNameString.empty()) {
    profile.TableDictionary.Set("Father", child.FatherNameString);
  }
}

void AddActions(PalimorScenarioProfileChild& profile, const PalimorSimChild& child) {
  const std::string him = ScenarioKit::HimOrHer(child.Gender);
  if (IsAbandoned(child)) {
    profile.ChoiceArray.emplace_back(ScenarioKit::Fill("Reconnect with {0}", {him}), false, true);
    return;
  }
  const std::string named = StatusAndName(child);
  profile.ChoiceArray.emplace_back(ScenarioKit::Fill("Abandon {0}", {him}),
                                   "Are you sure you want to abandon your " + named + "?", false);
  if (child.Age <= kOldestToPutUpForAdoption)
    profile.ChoiceArray.emplace_back(ScenarioKit::Fill("Put {0} up for adoption", {him}),
                                     "Are you sure you want to put your " + named + ", up for adoption?",
                                     false);
  profile.ChoiceArray.emplace_back(ScenarioKit::Fill("Spend time with {0}", {him}), false, true);
}

// Giving up a child the partner had with the hero costs the partner's affection entirely.
void LetGo(PalimorSimChild& child, PalimorSimHero& hero, int status) {
  if (child.IsChildWithCurrentLover())
    if (const auto partner = ScenarioKit::CurrentPartner()) partner->RelationshipStrength = 0;
  child.RelationshipStatus = status;
  child.RelationshipStrength = 0;
  child.MovedOut = true;
  hero.ImpactKarma(-6);
  hero.ImpactHappiness(-4);
}

std::string Abandon(PalimorScenarioProfileChild& profile, PalimorSimChild& child, PalimorSimHero& hero) {
  LetGo(child, hero, CHILD_RELATIONSHIP_STATUS::_ABANDONED);
  const std::string named = StatusAndName(child);
  ScenarioKit::InsertResult(profile, "Adios", "You abandoned your " + named + ".");
  return "I abandoned my " + named + ".";
}

std::string PutUpForAdoption(PalimorScenarioProfileChild& profile,
                             const std::shared_ptr<PalimorSimChild>& child, PalimorSimHero& hero) {
  LetGo(*child, hero, CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT);
  if (const auto past = ScenarioKit::CurrentPast()) past->ExChildArray.push_back(child);
  if (const auto life = ScenarioKit::CurrentLife())
    life->ChildArray.erase(std::remove(life->ChildArray.begin(), life->ChildArray.end(), child),
                           life->ChildArray.end());
  const std::string status = child->RelationshipStatusString();
  const std::string name = ScenarioKit::FirstName(*child);
  ScenarioKit::InsertResult(profile, "Have a good life",
                            "You gave away your " + status + ", " + name + ", for adoption.");
  return "I gave my " + status + ", " + name + ", away for adoption.";
}

std::string SpendTime(PalimorScenarioProfileChild& profile, PalimorSimChild& child, PalimorSimHero& hero) {
  const std::string status = child.RelationshipStatusString();
  const std::string name = ScenarioKit::FirstName(child);
  const std::string he = ScenarioKit::HeOrShe(child.Gender);
  if (!ScenarioKit::InSameCountry(hero.PlaceOfResidence, child.PlaceOfResidence)) {
    ScenarioKit::InsertResult(
        profile, "Impossible",
        ScenarioKit::Fill("You can't spend time with your {0}, {1}, because {2} lives in {3}.",
                          {status, name, he, ScenarioKit::CountryFullName(child.PlaceOfResidence)}));
    return {};
  }
  const std::string pastime = PalimorDataHub::GetRandomPastime();
  if (child.WillAgreeToSpendTime()) {
    if (child.HeroAgeAtLastSpendTime != hero.Age) {
      child.HeroAgeAtLastSpendTime = hero.Age;
      child.ImpactRelationshipStrength(2);
      hero.ImpactHappiness(1);
      hero.ImpactKarma(1);
    }
    ScenarioKit::InsertResult(profile, "Time well spent",
                              "You took your " + status + ", " + name + ", " + pastime + ".");
    return "I took my " + status + ", " + name + ", " + pastime + ".";
  }
  hero.ImpactHappiness(-1);
  if (child.Age < 18 || child.RelationshipStrength >= 5.0f) {
    ScenarioKit::InsertResult(profile, "Denied",
                              ScenarioKit::Fill("You tried to take your {0}, {1}, {2} but {3} refused to go.",
                                                {status, name, pastime, he}));
    return "My " + status + ", " + name + ", refused to go " + pastime + " with me.";
  }
  ScenarioKit::InsertResult(profile, "Denied", "Your " + status + ", " + name + ", refused to see you.");
  return "My " + status + ", " + name + ", refused to see me.";
}

// A reconnected child stays abandoned, so reconnecting stays its only action.
std::string Reconnect(PalimorScenarioProfileChild& profile, PalimorSimChild& child, PalimorSimHero& hero) {
  const std::string named = StatusAndName(child);
  if (child.WillAgreeToReconnect()) {
    hero.ImpactHappiness(3);
    child.ImpactRelationshipStrength(2);
    ScenarioKit::InsertResult(profile, "Welcome back", "Your " + named + ", agreed to reconnect with you.");
    return "My " + named + ", has agreed to reconnect with me.";
  }
  hero.ImpactHappiness(-1);
  ScenarioKit::InsertResult(profile, "Denied", "Your " + named + ", does not want to reconnect with you.");
  return "My " + named + ", does not want to reconnect with me.";
}

std::string Mourn(PalimorScenarioProfileChild& profile, PalimorSimChild& child, PalimorSimHero& hero) {
  if (child.HeroAgeAtLastMourn != hero.Age) {
    child.HeroAgeAtLastMourn = hero.Age;
    hero.ImpactKarma(1);
    hero.ImpactHappiness(-1);
  }
  const std::string named = StatusAndName(child);
  ScenarioKit::InsertResult(profile, "Mourning", "You mourned the loss of your dear " + named + ".");
  return "I mourned my late " + named + ".";
}

}  // namespace

PalimorScenarioProfileChild::PalimorScenarioProfileChild(std::shared_ptr<PalimorSimChild> theChild)
    : Child(std::move(theChild)) {
  HasDismissButton = true;
  if (!Child) return;
  ExteriorTitle = ScenarioKit::ChildCaption(*Child);
  Title = ScenarioKit::FullName(*Child);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*Child);
}

bool PalimorScenarioProfileChild::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && Child &&
         std::find(life->ChildArray.begin(), life->ChildArray.end(), Child) != life->ChildArray.end();
}

void PalimorScenarioProfileChild::RefreshScenario() {
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  Body.clear();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (Child && Child->Alive && hero) {
    const PalimorSimChild& child = *Child;
    TableDictionary.Set("Relationship", PalimorReference::CapitalizeString(child.RelationshipStatusString()));
    TableDictionary.Set("Age", std::to_string(child.Age));
    if (IsAbandoned(child)) TableDictionary.Set("Status", "Abandoned");
    AddOtherParentRows(*this, child, *hero);
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Relationship", child.RelationshipStrength));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Health", child.Att_health));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Smarts", child.Att_intelligence));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", child.Att_appearance));
    AddActions(*this, child);
  } else if (Child && !Child->Alive) {
    Body = ScenarioKit::DeathAnnouncement(*Child);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Mourn {0} death", {ScenarioKit::HisOrHer(Child->Gender)}),
                             false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileChild::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !Child) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("abandon") != std::string::npos)
    line = Abandon(*this, *Child, *hero);
  else if (key.find("adoption") != std::string::npos)
    line = PutUpForAdoption(*this, Child, *hero);
  else if (key.find("time") != std::string::npos)
    line = SpendTime(*this, *Child, *hero);
  else if (key.find("reconnect") != std::string::npos)
    line = Reconnect(*this, *Child, *hero);
  else if (key.find("mourn") != std::string::npos)
    line = Mourn(*this, *Child, *hero);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileChild::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileChild::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
