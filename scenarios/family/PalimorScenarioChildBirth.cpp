// The birth of the hero's or the partner's baby, and its name.
#include "scenarios/family/PalimorScenarioChildBirth.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"

namespace {

using Parents = std::vector<std::shared_ptr<PalimorSimPerson>>;

// The two persons the pregnancy came from, as it was recorded; the other parent may be missing.
Parents BirthParents(const PalimorLife& life) {
  // The recorded origin of the pregnancy selects the second parent, so this must run while the
  // Pregnant flags are still set. An empty list means that no recorded origin matched.
  const std::shared_ptr<PalimorSimHero>& hero = life.Hero;
  const std::shared_ptr<PalimorSimLover>& partner = life.Lover;
  if (hero->Pregnant == PREGNANT::_FROM_RELATIONSHIP ||
      (partner && partner->Pregnant == PREGNANT::_FROM_RELATIONSHIP)) {
    std::shared_ptr<PalimorSimPerson> other = partner;
    // The couple may have parted since the conception; the last entry of ExLoverArray then stands
    // in as the other parent.
    if (!other && life.Past && !life.Past->ExLoverArray.empty()) other = life.Past->ExLoverArray.back();
    return {hero, other};
  }
  if (hero->Pregnant == PREGNANT::_FROM_FLING) return {hero, life.LastOneNightStandLover};
  if (hero->Pregnant == PREGNANT::_FROM_THREESOME) return {hero, life.LastThreesomePerson};
  // The partner's fling was with somebody the game has no object for, so a man is generated on the
  // spot. The hero is not among the parents in this case.
  if (partner && partner->Pregnant == PREGNANT::_FROM_FLING)
    return {partner, PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(GENDER::_MALE, false)};
  if (partner && partner->Pregnant == PREGNANT::_FROM_THREESOME) return {partner, life.LastThreesomePerson};
  return {};
}

// A natural child needs a mother and a father.
bool CanHaveABaby(const Parents& parents) {
  // The size is tested first because BirthParents may return an empty list, which must not be
  // indexed.
  return parents.size() == 2 && parents[0] && parents[1] && parents[0]->Gender != parents[1]->Gender;
}

// The hero's pregnancy ends first; a partner expecting too gives birth the year after.
void EndPregnancy(PalimorLife& life) {
  // Only one flag is cleared per call. With both expecting, the hero's goes now and the partner's
  // stays set.
  if (life.Hero->Pregnant != PREGNANT::_NO)
    life.Hero->Pregnant = PREGNANT::_NO;
  else if (life.Lover)
    life.Lover->Pregnant = PREGNANT::_NO;
}

// Returns a pointer into the country's own name list, so nothing is copied and the caller must not
// keep it beyond the country. The country is the hero's birthplace, and null means it is not
// known.
const std::vector<std::string>* FirstNamesForBaby(const PalimorSimHero& hero, const PalimorSimChild& baby) {
  if (!hero.PlaceOfBirth || !hero.PlaceOfBirth->Country) return nullptr;
  const PalimorDataCountry& country = *hero.PlaceOfBirth->Country;
  return baby.Gender == GENDER::_FEMALE ? &country.FemaleNames.Vector() : &country.MaleNames.Vector();
}

PalimorScenarioInputField NameField(const PalimorSimHero& hero, const PalimorSimChild& baby) {
  PalimorScenarioInputField field;
  field.Title = "Name";
  field.Placeholder = "First Name";
  if (const std::vector<std::string>* names = FirstNamesForBaby(hero, baby)) {
    field.RandomContentsArray = *names;
    // An empty list is left undrawn, as there would be no valid index; the field then starts
    // blank.
    if (!names->empty())
      field.StartingContents = (*names)[static_cast<size_t>(
          PalimorReference::GetRandomNumber(0, static_cast<int>(names->size())))];
  }
  return field;
}

bool ReversesNames(const PalimorSimChild& child) {
  return child.PlaceOfBirth && child.PlaceOfBirth->Country && child.PlaceOfBirth->Country->ReversesNames;
}

}  // namespace

// The baby joins the family only through the naming choice, so the dialog cannot be dismissed.
PalimorScenarioChildBirth::PalimorScenarioChildBirth() {
  HasDismissButton = false;
  ExteriorTitle = "Baby";
}

// Ask this before the dialog is shown: the refresh clears the pregnancy, after which this is false
// unless the other of the two is expecting as well.
bool PalimorScenarioChildBirth::ScenarioStillApplies() {
  return ScenarioKit::HeroOrPartnerIsPregnant();
}

void PalimorScenarioChildBirth::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Once a baby exists, later refreshes keep it and leave the pregnancy flags alone. Without this
  // guard a second refresh could replace the baby or end the partner's pregnancy too.
  if (!_newChild && life && life->Hero) {
    // The parents are known by the pregnancy, so they are found before it ends.
    const Parents parents = BirthParents(*life);
    EndPregnancy(*life);
    if (CanHaveABaby(parents)) _newChild = PalimorLife::GenerateChildWithParents(parents);
  }
  ChoiceArray.clear();
  InputFieldArray.clear();
  if (_newChild && life && life->Hero) {
    const PalimorSimHero& hero = *life->Hero;
    // A hero who is not female is told of the partner's delivery; a female hero, or one with no
    // current partner, is addressed as "You".
    const std::string opening = hero.Gender != GENDER::_FEMALE && life->Lover
                                    ? ScenarioKit::RelativePhrase("Your", *life->Lover)
                                    : std::string("You");
    Title = _newChild->Gender == GENDER::_FEMALE ? "Daughter" : "Son";
    Body = ScenarioKit::Fill(
        "{0} just had a baby {1}!\n\nWhat will you name {2}?",
        {opening, _newChild->GenderOffspringString(), ScenarioKit::HimOrHer(_newChild->Gender)});
    InputFieldArray.push_back(NameField(hero, *_newChild));
    ChoiceArray.emplace_back("Select name", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildBirth::ChoiceSelectedAtIndex(int /*indexZI*/,
                                                      const std::vector<std::string>& inputFieldStrings,
                                                      const std::vector<std::string>& /*dropDownStrings*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!_newChild || !life || !life->Hero) return;
  PalimorSimChild& baby = *_newChild;
  const PalimorSimHero& hero = *life->Hero;

  // A name left empty is the one the field offered.
  std::string firstName = inputFieldStrings.empty() ? std::string() : TrimWhiteSpace(inputFieldStrings[0]);
  // InputFieldArray still holds the field built by the last refresh, so its starting name is used
  // when only blanks were typed. The name stays empty if that field had no starting name either.
  if (firstName.empty() && !InputFieldArray.empty()) firstName = InputFieldArray[0].StartingContents;
  // The name object must be set before FullName is called below, since the card and the log line
  // both use the full name.
  baby.Name = std::make_shared<PalimorSimPersonName>(firstName, baby.LastNameAtBirth, ReversesNames(baby));
  life->ChildArray.push_back(_newChild);

  const bool partnersBaby = baby.IsChildWithCurrentLover();
  // A hero who is not female gains happiness only when the child is the current partner's; a
  // female hero gains it in either case.
  if (hero.Gender == GENDER::_FEMALE || partnersBaby) life->Hero->ImpactHappiness(5);
  if (partnersBaby && life->Lover) life->Lover->ImpactRelationshipStrength(4);

  const std::string fullName = ScenarioKit::FullName(baby);
  const std::string parent = ScenarioKit::MotherOrFather(hero.Gender);
  const std::string girlOrBoy = ScenarioKit::BoyOrGirl(baby.Gender);
  const std::shared_ptr<PalimorScenario> card = ScenarioKit::InsertResult(
      *this, fullName,
      ScenarioKit::Fill("You are the {0}{1} of a baby {2} named {3}.",
                        {partnersBaby ? "proud " : "", parent, girlOrBoy, fullName}));
  // The bars are added to the result card after it has been queued, which works because
  // InsertResult returns the shared card itself.
  card->BarGraphArray.push_back(ScenarioKit::AttributeBar("Smarts", baby.Att_intelligence));
  card->BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", baby.Att_appearance));
  ScenarioKit::RefreshAndLog(
      ScenarioKit::Fill("I am the {0} of a baby {1} named {2}.", {parent, girlOrBoy, fullName}));
}

void PalimorScenarioChildBirth::ShowFromDerived() {
  Show();
}

// The refresh has to come first, because it is what creates the baby that the test below looks
// for.
void PalimorScenarioChildBirth::Show() {
  RefreshScenario();
  if (!_newChild) {
    // The pregnancy has ended without a baby: nothing to tell, so the chain goes on.
    ScenarioKit::PassOver(*this);
    return;
  }
  PalimorScenario::Show();
}
