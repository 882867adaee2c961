// The wedding plan: the venue and honeymoon drop-downs, and the wedding they chain.
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"

#include <memory>

#include "data/PalimorDataWeddingVenue.h"
#include "engine/ScenarioKit.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/family/PalimorScenarioWedding.h"

namespace {

constexpr const char* kNoHoneymoon = "No honeymoon";

// The refresh and the selection both read their lists from this place, which lets a selected text
// be matched with the entry it came from. Null when there is no hero.
std::shared_ptr<PalimorSimPlace> Residence() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->PlaceOfResidence : nullptr;
}

std::string EntryAt(const std::vector<std::string>& texts, size_t index) {
  // A missing drop-down text becomes an empty string: the venue then normally falls back to the
  // first on offer, and the honeymoon to none.
  return index < texts.size() ? texts[index] : std::string();
}

bool SameEntry(const std::string& listed, const std::string& selected) {
  // Surrounding spaces and ASCII letter case are ignored, so " Town Hall" and "town hall" are the
  // same entry.
  return kestrum::AsciiLower(TrimWhiteSpace(listed)) == kestrum::AsciiLower(TrimWhiteSpace(selected));
}

// The venue the drop-down names, else the first on offer: a wedding is never planned without one.
std::shared_ptr<PalimorDataWeddingVenue> VenueNamed(const PalimorSimPlace& place, const std::string& name) {
  // If two venues share a name, the earlier one is taken. The second loop runs only when no name
  // matched.
  for (const auto& venue : place.WeddingVenueArray)
    if (venue && SameEntry(venue->Name, name)) return venue;
  for (const auto& venue : place.WeddingVenueArray)
    if (venue) return venue;
  return nullptr;
}

// The destination the drop-down describes; none for "No honeymoon".
std::shared_ptr<PalimorSimPlace> DestinationDescribed(const PalimorSimPlace& place,
                                                      const std::string& description) {
  for (const auto& destination : place.VacationArray)
    if (destination && SameEntry(destination->Description(), description)) return destination;
  // Null is also the answer for a text that matches no destination, and the wedding takes null to
  // mean no honeymoon.
  return nullptr;
}

// Uses the same test as the fallback in VenueNamed, so whenever this is true a venue will be found
// for any selected text.
bool HasVenue(const PalimorSimPlace& place) {
  for (const auto& venue : place.WeddingVenueArray)
    if (venue) return true;
  return false;
}

}  // namespace

PalimorScenarioWeddingPlanning::PalimorScenarioWeddingPlanning() {
  HasDismissButton = true;
  ExteriorTitle = "Wedding";
  Title = "Wedding Planning";
}

bool PalimorScenarioWeddingPlanning::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  return partner && partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED;
}

void PalimorScenarioWeddingPlanning::RefreshScenario() {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  Body = partner ? "Plan your wedding to " + ScenarioKit::RelativePhrase("your", *partner) +
                       " today!\n\nWhat will you choose?"
                 : std::string();

  PalimorScenarioDropDown venues;
  venues.Title = "Pick a venue";
  venues.DefaultSelectedIndexZI = 0;
  PalimorScenarioDropDown honeymoons;
  honeymoons.Title = "Pick a honeymoon";
  // Occupies position 0, so the first destination lands at position 1, the one preselected below.
  honeymoons.ContentsArray.push_back(kNoHoneymoon);
  // The first destination is preselected, not "No honeymoon".
  honeymoons.DefaultSelectedIndexZI = 1;

  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimPlace> place = Residence()) {
    // The place's venues are brought up to date before they are listed; the vacations get the same
    // treatment further down.
    place->RefreshAvailableWeddingVenues();
    // A null venue still adds an empty text, which keeps the positions in the drop-down equal to
    // those in the array.
    for (const auto& venue : place->WeddingVenueArray)
      venues.ContentsArray.push_back(venue ? venue->Name : std::string());
    place->RefreshAvailableVacations();
    for (const auto& destination : place->VacationArray)
      honeymoons.ContentsArray.push_back(destination ? destination->Description() : std::string());
    // Without a venue there is no answer to select, so a plan that could not lead to a wedding
    // cannot be confirmed.
    if (HasVenue(*place)) ChoiceArray.emplace_back("Select plan", false, true);
  }
  // The order is relied on later: ChoiceSelectedAtIndex reads the venue from text 0 and the
  // honeymoon from text 1.
  DropDownArray = {venues, honeymoons};
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWeddingPlanning::ChoiceSelectedAtIndex(
    int /*indexZI*/, const std::vector<std::string>& /*inputFieldStrings*/,
    const std::vector<std::string>& dropDownStrings) {
  // The index is ignored because "Select plan" is the only answer. The place's lists are not
  // refreshed here, so that the selected texts are compared with the lists as they stand.
  const std::shared_ptr<PalimorSimPlace> place = Residence();
  if (!place) return;
  std::shared_ptr<PalimorDataWeddingVenue> venue = VenueNamed(*place, EntryAt(dropDownStrings, 0));
  if (!venue) return;
  // Planning itself neither charges money nor changes the partner; both are left to the wedding
  // chained here.
  ScenarioKit::InsertAhead(*this,
                           std::make_shared<PalimorScenarioWedding>(
                               std::move(venue), DestinationDescribed(*place, EntryAt(dropDownStrings, 1))));
}

void PalimorScenarioWeddingPlanning::ShowFromDerived() {
  Show();
}

void PalimorScenarioWeddingPlanning::Show() {
  // Rebuilt on each showing, so the drop-downs follow the hero's current residence and return to
  // their default selections.
  RefreshScenario();
  PalimorScenario::Show();
}
