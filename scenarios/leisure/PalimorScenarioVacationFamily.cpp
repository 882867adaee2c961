// Who comes along: the sentences of the partner and the children, the buttons, and the trip chained.
#include "scenarios/leisure/PalimorScenarioVacationFamily.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "scenarios/leisure/PalimorScenarioVacation.h"
#include "scenarios/leisure/VacationSteps.h"

namespace {

// Asks who joins a planned trip and hands the answer to PalimorScenarioVacation. The plan and
// those willing to come arrive through the constructors; RefreshScenario turns them into sentences
// and buttons and records the index of each button. ChoiceSelectedAtIndex compares the chosen
// index with these records, so it relies on the latest refresh. It then puts the trip dialog ahead
// with the chosen company and, when a willing partner is left out, lowers the relationship.
std::string PartnerFirstName() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  return partner ? ScenarioKit::FirstName(*partner) : std::string();
}

// Empty without a partner.
std::string PartnerSentence(bool partnerWants) {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  if (!partner) return "";
  return "Your " + ScenarioKit::PartnerPhrase(*partner) +
         (partnerWants ? ", wants to go with you." : ", does not want to go with you.");
}

// Empty without children at home.
std::string ChildrenSentence(const VacationSteps::Children& willing, bool partnerWants,
                             const std::string& before) {
  // Willing children come first: if only Ann of two children wants to go, the sentence names Ann
  // and passes over the other.
  if (!willing.empty())
    return ScenarioKit::Fill(
        "{0}Your {1}, {2}, wants to go {3}.",
        {before, VacationSteps::ChildWord(willing), PalimorReference::StringForChildArray(willing),
         partnerWants ? "too" : "with you"});
  // Reached only when no child is willing, so the sentence can name all the children at home as
  // unwilling.
  const VacationSteps::Children atHome = VacationSteps::ChildrenAtHome();
  if (atHome.empty()) return "";
  // "Either" fits only after a sentence about a partner who declines. Without a partner
  // partnerWants is false too, hence the extra test.
  const bool partnerStays = ScenarioKit::CurrentPartner() && !partnerWants;
  return ScenarioKit::Fill(
      "{0}Your {1}, {2}, does not want to go {3}.",
      {before, VacationSteps::ChildWord(atHome), PalimorReference::StringForChildArray(atHome),
       partnerStays ? "either" : "with you"});
}

std::string FirstChildName(const VacationSteps::Children& children) {
  return children.empty() ? std::string() : ScenarioKit::FirstName(*children.front());
}

}  // namespace

PalimorScenarioVacationFamily::PalimorScenarioVacationFamily(
    std::shared_ptr<PalimorSimPlace> thePlace, int theClass, bool loverWantsToGo,
    std::vector<std::shared_ptr<PalimorSimChild>> kidsArray)
    : _vacationPlace(std::move(thePlace)),
      _vacationClass(theClass),
      _loverGoing(loverWantsToGo),
      _kidsGoingArray(std::move(kidsArray)) {
  VacationSteps::DressTripDialog(*this, "Vacation", false, _vacationPlace, nullptr);
}

PalimorScenarioVacationFamily::PalimorScenarioVacationFamily(
    std::shared_ptr<PalimorDataCruise> theCruise, int theCabin, bool loverWantsToGo,
    std::vector<std::shared_ptr<PalimorSimChild>> kidsArray)
    : _isCruise(true),
      _cruise(std::move(theCruise)),
      _cruiseCabin(theCabin),
      _loverGoing(loverWantsToGo),
      _kidsGoingArray(std::move(kidsArray)) {
  VacationSteps::DressTripDialog(*this, "Travel", true, nullptr, _cruise);
}

void PalimorScenarioVacationFamily::RefreshScenario() {
  const bool kidsWant = !_kidsGoingArray.empty();
  const std::string partner = PartnerFirstName();
  ChoiceArray.clear();
  // Cleared before the buttons are added, because an index kept from an earlier refresh could
  // match a different button now.
  _buttonLoverIndexZI = _buttonKidsIndexZI = _buttonAllIndexZI = -1;
  _buttonSoloIndexZI = 0;
  ChoiceArray.emplace_back("Go by myself", false, false);
  if (_loverGoing) {
    // The size before adding is the index the new button will get. With a partner and two children
    // willing the indexes are solo 0, partner 1, children 2 and all 3; with only children willing
    // they are solo 0 and children 1.
    _buttonLoverIndexZI = static_cast<int>(ChoiceArray.size());
    // "Only" is said when the children could have come as well, otherwise "with me".
    ChoiceArray.emplace_back(ScenarioKit::Fill("Bring {0} {1}", {partner, kidsWant ? "only" : "with me"}),
                             false, false);
  }
  if (kidsWant) {
    _buttonKidsIndexZI = static_cast<int>(ChoiceArray.size());
    const std::string kids = _kidsGoingArray.size() >= 2 ? "the kids" : FirstChildName(_kidsGoingArray);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Bring {0} {1}", {kids, _loverGoing ? "only" : "with me"}),
                             false, false);
  }
  if (_loverGoing && kidsWant) {
    _buttonAllIndexZI = static_cast<int>(ChoiceArray.size());
    // With one child both are named, as in "Bring Anna & Tom"; from two children on it is "Bring
    // everyone", meaning those who are willing.
    ChoiceArray.emplace_back(_kidsGoingArray.size() >= 2
                                 ? "Bring everyone"
                                 : "Bring " + partner + " & " + FirstChildName(_kidsGoingArray),
                             false, false);
  }

  const std::string partnerSentence = PartnerSentence(_loverGoing);
  const std::string children =
      ChildrenSentence(_kidsGoingArray, _loverGoing, partnerSentence.empty() ? "" : partnerSentence + "\n\n");
  // The children's sentence already starts with the partner's, so adding both would tell the
  // partner's wish twice.
  Body = (children.empty() ? partnerSentence : children) + "\n\nWhat will you do?";
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioVacationFamily::ShowFromDerived() {
  Show();
}

void PalimorScenarioVacationFamily::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioVacationFamily::ChoiceSelectedAtIndex(int indexZI) {
  // The button for all sets both flags, so the code below needs no case of its own for it.
  const bool withPartner = indexZI == _buttonLoverIndexZI || indexZI == _buttonAllIndexZI;
  const bool withKids = indexZI == _buttonKidsIndexZI || indexZI == _buttonAllIndexZI;
  if (indexZI != _buttonSoloIndexZI && !withPartner && !withKids) return;
  // All the willing children go or none; a single child cannot be picked out of several.
  const VacationSteps::Children kids = withKids ? _kidsGoingArray : VacationSteps::Children();
  const std::shared_ptr<PalimorScenario> trip =
      _isCruise
          ? std::make_shared<PalimorScenarioVacation>(_cruise, _cruiseCabin, withPartner, kids)
          : std::make_shared<PalimorScenarioVacation>(_vacationPlace, _vacationClass, withPartner, kids);
  ScenarioKit::InsertAhead(*this, trip);

  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // A partner who wanted to come and is left behind minds it, once a year of age.
  if (life && life->Hero && life->Lover && _loverGoing && !withPartner &&
      life->AgeAtLastSnubLoverForVacation != life->Hero->Age) {
    // With the age stored, leaving the partner behind again at 30 costs nothing more, while at 31
    // it costs 3 again. The loss falls here, at the choice, before the trip is paid for.
    life->AgeAtLastSnubLoverForVacation = life->Hero->Age;
    life->Lover->ImpactRelationshipStrength(-3);
  }
  ScenarioKit::RefreshAndLog("");
}
