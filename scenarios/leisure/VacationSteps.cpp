// The shared readings and words of the vacation dialogs.
#include "scenarios/leisure/VacationSteps.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimPlace.h"

// Supplies the readings and wording that trip dialogs have in common, and holds no state about a
// trip. The flag passed in alone decides whether the place or the cruise is read, so the other
// pointer may be null. A missing life, place, country or cruise gives an empty list, an empty
// title or 0. DressTripDialog takes its title from TripTitle, so all dialogs dressed here name a
// trip alike.
VacationSteps::Children VacationSteps::ChildrenAtHome() {
  Children children;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return children;
  // A child who has died is not asked along, nor named as staying home.
  for (const auto& child : life->ChildArray)
    if (child && child->Alive && child->IsLivingWithHero()) children.push_back(child);
  return children;
}

std::string VacationSteps::ChildWord(const Children& children) {
  return ScenarioKit::CountWord(static_cast<int>(children.size()), "child", "children");
}

std::string VacationSteps::TripTitle(bool isCruise, const std::shared_ptr<PalimorSimPlace>& place,
                                     const std::shared_ptr<PalimorDataCruise>& cruise) {
  if (isCruise) return cruise ? cruise->Description() : std::string();
  return place && place->Country ? place->Country->Name : std::string();
}

// A result of 0 can mean an unknown destination or one whose own score is 0.
int VacationSteps::Appeal(bool isCruise, const std::shared_ptr<PalimorSimPlace>& place,
                          const std::shared_ptr<PalimorDataCruise>& cruise) {
  if (isCruise) return cruise ? cruise->AppealScore : 0;
  return place && place->Country ? place->Country->TravelAppeal : 0;
}

// Body and choices are left untouched, so the caller fills them in.
void VacationSteps::DressTripDialog(PalimorScenario& dialog, const std::string& caption, bool isCruise,
                                    const std::shared_ptr<PalimorSimPlace>& place,
                                    const std::shared_ptr<PalimorDataCruise>& cruise) {
  dialog.HasDismissButton = true;
  dialog.ExteriorTitle = caption;
  dialog.Title = TripTitle(isCruise, place, cruise);
  dialog.CustomEmojiIndex = PalimorEmojiHub::EmojiForVacationAndIsCruise(isCruise);
}

// The order is the index: 2 is "Balcony" on a cruise and "Business" otherwise. The lists are
// static, so the returned reference stays valid after the call.
const std::vector<std::string>& VacationSteps::ClassNames(bool isCruise) {
  static const std::vector<std::string> kCabins = {"Interior", "Ocean View", "Balcony", "Suite"};
  static const std::vector<std::string> kClasses = {"Budget", "Economy", "Business", "First"};
  return isCruise ? kCabins : kClasses;
}
