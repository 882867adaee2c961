// The vacation or cruise plan: who wants to come along decides the next dialog.
#include "scenarios/leisure/PalimorScenarioVacationPlanning.h"

#include <algorithm>
#include <memory>

#include "data/PalimorDataCruise.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/leisure/PalimorScenarioVacation.h"
#include "scenarios/leisure/PalimorScenarioVacationFamily.h"
#include "scenarios/leisure/VacationSteps.h"

namespace {

// Offers the vacations or cruises of the hero's place of residence and turns the pick into the
// next dialog. RefreshScenario fills two drop-downs from that place; ChoiceSelectedAtIndex gets
// the selected texts back and finds the offer again by its description. From the offer's appeal,
// the class or cabin and the relationships it works out who wants to come. A hero with a partner
// or children at home goes on to PalimorScenarioVacationFamily, any other straight to
// PalimorScenarioVacation.
constexpr float kPartnerAlwaysComes = 80;
constexpr float kChildComes = 20;
// Below this appeal no child wants to come, however strong the relationship.
constexpr int kAppealForChildren = 2;

std::string EntryAt(const std::vector<std::string>& texts, size_t index) {
  return index < texts.size() ? texts[index] : std::string();
}

// The first offer of the list with that description; null when none has it.
template <class Offer>
std::shared_ptr<Offer> FirstDescribed(const std::vector<std::shared_ptr<Offer>>& offers,
                                      const std::string& text) {
  // Serves both cruises and places, as each has a Description. If two offers share a text, the
  // earlier one is taken.
  for (const auto& offer : offers)
    if (offer && offer->Description() == text) return offer;
  return nullptr;
}

// The position of the text among the four classes or cabins; 0 for any other text.
int ClassOrCabinNamed(bool isCruise, const std::string& text) {
  const std::vector<std::string>& names = VacationSteps::ClassNames(isCruise);
  const auto found = std::find(names.begin(), names.end(), text);
  // The result indexes the four-entry tables of PartnerWantsToGo without a further check, so even
  // an unknown text has to give a usable index.
  return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// The partner comes gladly at a strength of 80, else only for a trip that appeals enough.
bool PartnerWantsToGo(const PalimorSimLover& partner, bool isCruise, int appeal, int classOrCabin) {
  static constexpr int kCabinBonus[] = {-10, 10, 25, 50};
  static constexpr int kClassBonus[] = {-10, 0, 30, 50};
  const int bonus = (isCruise ? kCabinBonus : kClassBonus)[classOrCabin];
  return partner.RelationshipStrength >= kPartnerAlwaysComes ||
         partner.RelationshipStrength > static_cast<float>(appeal * 10 + bonus);
}

// The children at home who like the hero enough, when the trip appeals to children at all.
VacationSteps::Children ChildrenWhoWantToGo(const VacationSteps::Children& atHome, int appeal) {
  VacationSteps::Children willing;
  if (appeal < kAppealForChildren) return willing;
  // Keeps the order of the children at home; a strength of exactly 20 is enough.
  for (const auto& child : atHome)
    if (child->RelationshipStrength >= kChildComes) willing.push_back(child);
  return willing;
}

}  // namespace

// The fixed texts are set here once; a refresh rebuilds only the drop-downs and the button.
PalimorScenarioVacationPlanning::PalimorScenarioVacationPlanning(bool isCruise) : _isCruise(isCruise) {
  HasDismissButton = true;
  ExteriorTitle = "Travel";
  Title = _isCruise ? "Cruise Planning" : "Vacation Planning";
  Body = _isCruise ? "Plan a cruise today!" : "Plan a vacation today!";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForVacationAndIsCruise(_isCruise);
}

void PalimorScenarioVacationPlanning::RefreshScenario() {
  PalimorScenarioDropDown where;
  where.Title = _isCruise ? "Pick a cruise" : "Pick a destination";
  where.DefaultSelectedIndexZI = 0;
  // Without a residence the list stays empty, and so no select button is offered below.
  if (const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence()) {
    // Has to come before the arrays are read. ChoiceSelectedAtIndex searches the same arrays
    // without refreshing them.
    place->RefreshAvailableVacations();
    if (_isCruise) {
      // Skipped null entries can shift the positions in the drop-down against those in the array;
      // finding the pick by its text avoids depending on them.
      for (const auto& cruise : place->CruiseArray)
        if (cruise) where.ContentsArray.push_back(cruise->Description());
    } else {
      for (const auto& destination : place->VacationArray)
        if (destination) where.ContentsArray.push_back(destination->Description());
    }
  }
  PalimorScenarioDropDown how;
  how.Title = _isCruise ? "Pick a cabin type" : "Pick a class of travel";
  how.ContentsArray = VacationSteps::ClassNames(_isCruise);
  how.DefaultSelectedIndexZI = 1;
  // The order matters: ChoiceSelectedAtIndex reads entry 0 as the destination or cruise and entry
  // 1 as the class or cabin.
  DropDownArray = {where, how};
  ChoiceArray.clear();
  // Nowhere to go this year: only the dismiss button.
  if (!where.ContentsArray.empty())
    ChoiceArray.emplace_back(ScenarioKit::Fill("Select {0}", {_isCruise ? "cruise" : "vacation"}), false,
                             false);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioVacationPlanning::ShowFromDerived() {
  Show();
}

void PalimorScenarioVacationPlanning::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// The index is ignored because the refresh adds at most one choice button; the plan itself is in
// the drop-down texts.
void PalimorScenarioVacationPlanning::ChoiceSelectedAtIndex(
    int /*indexZI*/, const std::vector<std::string>& /*inputFieldStrings*/,
    const std::vector<std::string>& dropDownStrings) {
  const std::shared_ptr<PalimorSimPlace> home = ScenarioKit::CurrentResidence();
  if (!home) return;
  const VacationSteps::Children atHome = VacationSteps::ChildrenAtHome();
  const std::string where = EntryAt(dropDownStrings, 0);
  const int classOrCabin = ClassOrCabinNamed(_isCruise, EntryAt(dropDownStrings, 1));

  // At most one of cruise and place is set, depending on _isCruise, so the test below needs just
  // one of them to go on.
  const std::shared_ptr<PalimorDataCruise> cruise =
      _isCruise ? FirstDescribed(home->CruiseArray, where) : nullptr;
  const std::shared_ptr<PalimorSimPlace> place =
      _isCruise ? nullptr : FirstDescribed(home->VacationArray, where);
  // A destination not on offer (any more) plans no trip.
  if (!place && !cruise) return;

  const int appeal = VacationSteps::Appeal(_isCruise, place, cruise);
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // The null test comes first, so the partner is dereferenced only when there is one.
  const bool partnerWants = partner && PartnerWantsToGo(*partner, _isCruise, appeal, classOrCabin);
  const VacationSteps::Children willing = ChildrenWhoWantToGo(atHome, appeal);

  std::shared_ptr<PalimorScenario> next;
  // Tests the children at home, not the willing ones: a hero whose children all refuse still gets
  // the family dialog, which says so and offers going alone.
  if (!atHome.empty() || partner) {
    next = _isCruise
               ? std::make_shared<PalimorScenarioVacationFamily>(cruise, classOrCabin, partnerWants, willing)
               : std::make_shared<PalimorScenarioVacationFamily>(place, classOrCabin, partnerWants, willing);
  } else {
    // Nobody could come along here, so the question is skipped and the trip is priced for the hero
    // alone.
    next = _isCruise ? std::make_shared<PalimorScenarioVacation>(cruise, classOrCabin, false,
                                                                 VacationSteps::Children())
                     : std::make_shared<PalimorScenarioVacation>(place, classOrCabin, false,
                                                                 VacationSteps::Children());
  }
  ScenarioKit::InsertAhead(*this, next);
}
