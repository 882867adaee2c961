// The trip: its price, and taking it with its enjoyment, or editing the plan.
#include "scenarios/leisure/PalimorScenarioVacation.h"

#include <algorithm>
#include <utility>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/leisure/PalimorScenarioVacationPlanning.h"
#include "scenarios/leisure/VacationSteps.h"

namespace {

// Prices a planned trip or cruise and, once the player agrees, charges for it and shares out the
// gains. The constructors take the finished plan; RefreshScenario puts it into words and stores
// _cost, which ChoiceSelectedAtIndex later charges, so a refresh has to come before the choice.
// After the payment DrawEnjoyment gives one number, EnjoymentScore turns it into 1 to 5, and that
// one score goes to the hero, the partner and the children who came. Editing the plan leads to a
// new planning dialog and charges nothing.
constexpr int kVacationDays = 7;
// Added once, however many come: a partner and three children still bring 20.
constexpr int kCompanyEnjoyment = 20;

std::string ClassOrCabinWord(bool isCruise, int classOrCabin) {
  static const std::vector<std::string> kCabins = {"interior cabin", "ocean view cabin", "balcony cabin",
                                                   "suite"};
  static const std::vector<std::string> kClasses = {"budget", "economy class", "business class",
                                                    "first class"};
  const std::vector<std::string>& words = isCruise ? kCabins : kClasses;
  // The sign is tested before the cast, which would turn -1 into a huge index. An index outside
  // the list gives empty text; cabin 1 gives "ocean view cabin", class 1 "economy class".
  return classOrCabin >= 0 && static_cast<size_t>(classOrCabin) < words.size()
             ? words[static_cast<size_t>(classOrCabin)]
             : std::string();
}

// The destination's city in the hero's own country, else the country's full name.
std::string PlaceWord(const std::shared_ptr<PalimorSimPlace>& place) {
  if (!place) return "";
  return ScenarioKit::InSameCountry(place, ScenarioKit::CurrentResidence())
             ? place->City
             : ScenarioKit::CountryFullName(place);
}

// The score of an enjoyment, which is capped at 100.
int EnjoymentScore(int& enjoyment) {
  // The parameter is a reference, so the cap also reaches the caller, whose Enjoyment bar then
  // stays within 100. A value of 115 becomes 100 and scores 5, while 79 scores 4.
  if (enjoyment > 100) enjoyment = 100;
  if (enjoyment >= 80) return 5;
  if (enjoyment >= 60) return 4;
  if (enjoyment >= 40) return 3;
  if (enjoyment >= 20) return 2;
  return 1;
}

}  // namespace

// Leaves _isCruise false and the cruise fields at their defaults; the methods test _isCruise to
// know which half of the fields counts.
PalimorScenarioVacation::PalimorScenarioVacation(std::shared_ptr<PalimorSimPlace> thePlace, int theClass,
                                                 bool takingLover,
                                                 std::vector<std::shared_ptr<PalimorSimChild>> kidsArray)
    : _vacationPlace(std::move(thePlace)),
      _vacationClass(theClass),
      _loverGoing(takingLover),
      _kidsGoingArray(std::move(kidsArray)) {
  VacationSteps::DressTripDialog(*this, "Travel", false, _vacationPlace, nullptr);
}

PalimorScenarioVacation::PalimorScenarioVacation(std::shared_ptr<PalimorDataCruise> theCruise, int theCabin,
                                                 bool takingLover,
                                                 std::vector<std::shared_ptr<PalimorSimChild>> kidsArray)
    : _isCruise(true),
      _cruise(std::move(theCruise)),
      _cruiseCabin(theCabin),
      _loverGoing(takingLover),
      _kidsGoingArray(std::move(kidsArray)) {
  VacationSteps::DressTripDialog(*this, "Travel", true, nullptr, _cruise);
}

void PalimorScenarioVacation::RefreshScenario() {
  // The hero always counts, so a partner and two children make 4.
  const int travellers = 1 + (_loverGoing ? 1 : 0) + static_cast<int>(_kidsGoingArray.size());
  std::string size;
  // The number of people is told only when somebody could have come: a hero who leaves a partner
  // at home reads "for yourself", one with neither partner nor children at home reads nothing
  // about it.
  if (ScenarioKit::CurrentPartner() || !VacationSteps::ChildrenAtHome().empty())
    size = travellers == 1 ? " for yourself"
                           : ScenarioKit::Fill(" for {0} people", {std::to_string(travellers)});
  const std::string classOrCabin = PalimorReference::AddIndefiniteArticleToString(
      ClassOrCabinWord(_isCruise, _isCruise ? _cruiseCabin : _vacationClass));
  float unitPrice = 0;
  if (_isCruise) {
    Body = "You have selected " +
           PalimorReference::AddIndefiniteArticleToString(_cruise ? _cruise->Name : "") + " cruise with " +
           classOrCabin + size + ".";
    unitPrice = _cruise ? _cruise->CostWithCabin(_cruiseCabin) : 0.0f;
  } else {
    Body =
        "You have selected " + classOrCabin + " vacation" + size + " to " + PlaceWord(_vacationPlace) + ".";
    // A vacation is priced by its class for a fixed 7 days, a cruise by its cabin alone.
    unitPrice =
        _vacationPlace ? _vacationPlace->CostOfVacationForClassAndDays(_vacationClass, kVacationDays) : 0.0f;
  }
  // Each traveller pays the full unit price, children too: 500 for 4 people makes 2000. The stored
  // amount is the one charged later, so the price shown and the price paid agree.
  _cost = unitPrice * static_cast<float>(travellers);
  TableDictionary.Clear();
  TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Do it", false, true);
  ChoiceArray.emplace_back("Edit the plan", false, false);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioVacation::ShowFromDerived() {
  Show();
}

void PalimorScenarioVacation::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

namespace {

// Who came along, as the dialog ("your girlfriend, Anna, and your children, Tom and Ann,") and the
// log ("Anna and my children, Tom and Ann,") name them; both empty for a trip alone.
struct Company {
  std::string you;
  std::string me;
};

Company CompanyOf(const std::shared_ptr<PalimorSimLover>& partner, const VacationSteps::Children& kids) {
  Company company;
  if (partner) {
    company.you = "your " + ScenarioKit::PartnerPhrase(*partner) + ",";
    company.me = ScenarioKit::FirstName(*partner);
    if (!kids.empty()) {
      company.you += " and ";
      company.me += " and ";
    }
  }
  if (!kids.empty()) {
    const std::vector<std::string> children = {VacationSteps::ChildWord(kids),
                                               PalimorReference::StringForChildArray(kids)};
    company.you += ScenarioKit::Fill("your {0}, {1},", children);
    company.me += ScenarioKit::Fill("my {0}, {1},", children);
  }
  return company;
}

// The class's or cabin's enjoyment, a draw by the destination's appeal (a trip at home draws less),
// and more in company.
int DrawEnjoyment(const PalimorScenarioVacation& trip, bool accompanied) {
  static constexpr int kCabinEnjoyment[] = {10, 20, 30, 40};
  static constexpr int kClassEnjoyment[] = {5, 20, 35, 50};
  // Keeps the index inside the four-entry tables: -1 counts as 0, and 7 as 3.
  const int index = std::clamp(trip._isCruise ? trip._cruiseCabin : trip._vacationClass, 0, 3);
  int enjoyment = (trip._isCruise ? kCabinEnjoyment : kClassEnjoyment)[index];
  // A cruise is never at home, so its draw always follows the appeal.
  const bool atHome =
      !trip._isCruise && ScenarioKit::InSameCountry(trip._vacationPlace, ScenarioKit::CurrentResidence());
  const int appeal = VacationSteps::Appeal(trip._isCruise, trip._vacationPlace, trip._cruise);
  // Business class starts at 35; abroad with an appeal of 2 the draw has the bounds 0 and 40, and
  // company adds 20, which gives 55 to 95 and so a score of 3 to 5. At home the upper bound is 20
  // whatever the appeal.
  enjoyment += PalimorReference::GetRandomNumber(0, atHome ? 20 : appeal * 20);
  return accompanied ? enjoyment + kCompanyEnjoyment : enjoyment;
}

// "a Fjords cruise." or "an economy class vacation to Farland."
std::string TripText(const PalimorScenarioVacation& trip) {
  // Both forms end in a full stop, as the text closes the dialog's sentence and the cruise log
  // adds another sentence after it.
  if (trip._isCruise)
    return PalimorReference::AddIndefiniteArticleToString(trip._cruise ? trip._cruise->Name : "") +
           " cruise.";
  return PalimorReference::AddIndefiniteArticleToString(ClassOrCabinWord(false, trip._vacationClass)) +
         " vacation to " + PlaceWord(trip._vacationPlace) + ".";
}

}  // namespace

void PalimorScenarioVacation::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  if (key.find("edit") != std::string::npos) {
    // Only the kind of trip is handed on, so the destination, the class and the company are chosen
    // afresh.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioVacationPlanning>(_isCruise));
    ScenarioKit::RefreshAndLog("");
    return;
  }
  if (key.find("do it") == std::string::npos) return;
  const std::string forWhat =
      ScenarioKit::Fill("for the {0} you have selected", {_isCruise ? "cruise" : "vacation"});
  // The charge comes before any gain; when it fails, the method ends here and nobody gains
  // anything.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _cost, forWhat)) {
    ScenarioKit::RefreshAndLog("");
    return;
  }

  // The plan holds only a flag, so the person is looked up now and can be null even when the flag
  // is set. The steps below therefore test the partner and not the flag.
  const std::shared_ptr<PalimorSimLover> partner = _loverGoing ? life->Lover : nullptr;
  const bool accompanied = partner || !_kidsGoingArray.empty();
  int enjoyment = DrawEnjoyment(*this, accompanied);
  // Has to run before the bar is added, since it also caps the enjoyment. An enjoyment of 62
  // scores 4: 4 happiness for the hero, and 4 on the relationship with the partner and with each
  // child who came.
  const int score = EnjoymentScore(enjoyment);
  hero.ImpactHappiness(score);
  if (partner) partner->ImpactRelationshipStrength(score);
  for (const auto& child : _kidsGoingArray)
    if (child) child->ImpactRelationshipStrength(score);

  const std::string trip = TripText(*this);
  const Company company = CompanyOf(partner, _kidsGoingArray);
  const std::string body = accompanied ? "You took " + company.you + " on " + trip : "You went on " + trip;
  const std::vector<std::string> titles =
      _isCruise ? std::vector<std::string>{"Cruisin'", "Come sail away", "Somewhere, beyond the sea",
                                           "Hot, hot, hot"}
                : std::vector<std::string>{"Vacay", "Much needed", "Globetrotter", "All recharged"};
  // The call returns the new result dialog, and the bar is added to that one, not to this dialog.
  ScenarioKit::InsertResultWithQuip(*this, titles, body)->BarGraphArray.emplace_back("Enjoyment", enjoyment);
  // A cruise's log line also tells the cabin.
  std::string logged = trip;
  if (_isCruise)
    logged += (accompanied ? " I treated us to " : " I treated myself to ") +
              PalimorReference::AddIndefiniteArticleToString(ClassOrCabinWord(true, _cruiseCabin)) + ".";
  ScenarioKit::RefreshAndLog(accompanied ? "I took " + company.me + " on " + logged : "I went on " + logged);
}
