// The repossession of a house (refuse or cooperate) or of a car (a notice).
#include "scenarios/career/PalimorScenarioRepossession.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/HouseReadings.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"

namespace {

constexpr const char* kTitle = "Repossession";

// Compares pointers, not contents, and takes out each entry that points to the same object; a list
// without it stays as it is.
template <class T>
void RemoveFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PalimorScenarioRepossession::PalimorScenarioRepossession(std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  HasDismissButton = false;
  ExteriorTitle = "House";
  Title = kTitle;
  // Without a house the dialog keeps its title but gets no text, no choices and a refund of 0.
  if (!_house) return;
  // Can be negative: a value of 200000 against a balance of 150000 gives 50000, against 210000 it
  // gives -10000, which is neither mentioned nor paid.
  _refund = _house->PropertyValue() - HouseReadings::MortgageBalance(*_house);
  // A refund below a dollar is paid but not worth a sentence.
  const std::string refund = _refund >= 1.0f
                                 ? " You will get a refund of " + ScenarioKit::MoneyText(_refund) +
                                       " to cover your equity in the property."
                                 : std::string();
  Body = "The bank is repossessing your " + HouseReadings::TypeName(*_house) + "." + refund +
         "\n\nHow will you behave?";
  ChoiceArray.emplace_back("Refuse to leave the house", false, true);
  ChoiceArray.emplace_back("Cooperate with the bank", false, true);
}

PalimorScenarioRepossession::PalimorScenarioRepossession(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  HasDismissButton = true;
  // The car is taken in DismissSelected, so this version needs the dismiss callback. The house
  // version has no dismiss button and does its work in ChoiceSelectedAtIndex.
  DismissSelectedCallback = true;
  ExteriorTitle = "Car";
  Title = kTitle;
  if (_car) Body = "The bank has repossessed your " + CarReadings::MakeAndModel(*_car) + ".";
}

bool PalimorScenarioRepossession::ScenarioStillApplies() {
  // Each constructor sets just one of the two pointers, so a null house means the notice is about
  // a car.
  return _house ? HouseReadings::StillOwned(_house) : CarReadings::StillOwned(_car);
}

void PalimorScenarioRepossession::DismissSelected() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Leaves before any change when the scenario was built for a house.
  if (!life || !life->Hero || !_car) return;
  life->Hero->ImpactHappiness(-4);
  // The loan goes with the car; nothing is refunded.
  RemoveFrom(life->CarArray, _car);
  // The scenario's own pointer keeps the car alive after it has left the list, so its name can
  // still be read here.
  ScenarioKit::RefreshAndLog("The bank repossessed my " + CarReadings::MakeAndModel(*_car) + ".");
}

void PalimorScenarioRepossession::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_house) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string house = HouseReadings::TypeName(*_house);
  // Charged before the answer is looked at, so both answers cost the same happiness; they differ
  // in discipline and karma only.
  hero.ImpactHappiness(-5);

  std::string line;
  if (key.find("refuse") != std::string::npos) {
    hero.ImpactDiscipline(-5);
    hero.ImpactKarma(-3);
    line = "The bank came to repossess my " + house +
           ". I refused to leave so the police came and dragged me out.";
    // The chain is replaced before the result is inserted, so that the replacement does not
    // discard the result with the rest.
    if (ScenarioKit::HeroIsWantedWhereItLives())
      ScenarioKit::ReplaceRestOfChain(*this, std::make_shared<PalimorScenarioCrimeCapture>());
    ScenarioKit::InsertResult(*this, "Kicking & screaming",
                              "The police arrived and dragged you out of your " + house + ".");
  } else if (key.find("cooperate") != std::string::npos) {
    hero.ImpactDiscipline(1);
    hero.ImpactKarma(1);
    line = "The bank repossessed my " + house + ". I cooperated with their efforts.";
  }
  // Refund and removal sit outside the branches because they do not depend on the answer. An
  // equity of 0.40 is paid here though the text left it out, and a negative one is not charged to
  // the hero.
  if (_refund > 0.0f) ScenarioKit::AddToBankBalance(_refund);
  // The mortgage goes with the house.
  RemoveFrom(life->HouseArray, _house);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioRepossession::ShowFromDerived() {
  Show();
}

void PalimorScenarioRepossession::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
