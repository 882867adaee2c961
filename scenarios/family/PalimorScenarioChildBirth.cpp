// The birth of the hero's or the partner's baby, queued by the hero's year during a pregnancy.
#include "scenarios/family/PalimorScenarioChildBirth.h"

#include <vector>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

// The two persons the pregnancy came from, the pregnant one first; a null second one when the other
// parent is not known.
std::vector<std::shared_ptr<PalimorSimPerson>> BirthParents(const PalimorLife& life) {
  const auto& hero = life.Hero;
  const auto& partner = life.Lover;
  if (hero->Pregnant == PREGNANT::_FROM_RELATIONSHIP ||
      (partner && partner->Pregnant == PREGNANT::_FROM_RELATIONSHIP)) {
    std::shared_ptr<PalimorSimPerson> other = partner;
    if (!other && life.Past && !life.Past->ExLoverArray.empty()) other = life.Past->ExLoverArray.back();
    return {hero, other};
  }
  if (hero->Pregnant == PREGNANT::_FROM_FLING) return {hero, life.LastOneNightStandLover};
  if (hero->Pregnant == PREGNANT::_FROM_THREESOME) return {hero, life.LastThreesomePerson};
  if (partner && partner->Pregnant == PREGNANT::_FROM_FLING)
    return {partner, PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(GENDER::_MALE, false)};
  if (partner && partner->Pregnant == PREGNANT::_FROM_THREESOME) return {partner, life.LastThreesomePerson};
  return {};
}

}  // namespace

PalimorScenarioChildBirth::PalimorScenarioChildBirth() {
  ExteriorTitle = "Baby";
}

void PalimorScenarioChildBirth::EndPregnancy() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  if (life->Hero->Pregnant > 0)
    life->Hero->Pregnant = PREGNANT::_NO;
  else if (life->Lover)
    life->Lover->Pregnant = PREGNANT::_NO;
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildBirth::DeliverBaby() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return nullptr;
  // The parents are known by the pregnancy, so they are found before it ends.
  const auto parents = BirthParents(*life);
  EndPregnancy();
  if (parents.size() < 2 || !parents[1]) return nullptr;

  auto child = PalimorLife::GenerateChildWithParents(parents);
  const auto& birthPlace = life->Hero->PlaceOfBirth;
  const std::string first =
      birthPlace && birthPlace->Country ? birthPlace->Country->GetRandomFirstNameForGender(child->Gender) : "";
  const bool reverses = child->PlaceOfBirth && child->PlaceOfBirth->Country && child->PlaceOfBirth->Country->ReversesNames;
  child->Name = std::make_shared<PalimorSimPersonName>(first, child->LastNameAtBirth, reverses);
  life->ChildArray.push_back(child);
  return child;
}

bool PalimorScenarioChildBirth::ScenarioStillApplies() {
  return ScenarioPlaceholder::SomeoneIsPregnant();
}

void PalimorScenarioChildBirth::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Baby", "Your family has a new baby.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildBirth::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildBirth::Show() {
  DeliverBaby();
  RefreshScenario();
  PalimorScenario::Show();
}
