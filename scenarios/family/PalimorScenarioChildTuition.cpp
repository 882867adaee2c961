// A child of school-leaving age asks the hero to pay for college; one of the five yearly scenarios.
#include "scenarios/family/PalimorScenarioChildTuition.h"

#include <vector>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/ScenarioPlaceholder.h"

// Chooses a child old enough and bright enough for college and opens a placeholder dialog in which
// it asks for the fees. The static test decides whether the year may offer the scenario; the
// constructor then makes its own draw and keeps that child in _child for the title and the later
// check. Showing refreshes the text first.
PalimorScenarioChildTuition::PalimorScenarioChildTuition() {
  _child = GetCollegeBoundChild();
  if (_child) ExteriorTitle = ScenarioPlaceholder::ChildCaption(*_child);
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildTuition::GetCollegeBoundChild(
    std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return nullptr;
  std::vector<std::shared_ptr<PalimorSimChild>> candidates;
  for (const auto& child : life->ChildArray) {
    if (!child || !child->Alive || !child->PlaceOfResidence || !child->PlaceOfResidence->Country) continue;
    // The match is exact, so a child qualifies during one year of age only: with a leaving age of
    // 18, children of 17 and 19 are passed over.
    if (child->Age != child->PlaceOfResidence->Country->SchoolLeavingAge) continue;
    if (child->Att_intelligence > 40 && child->IsLivingWithHero() &&
        child->RelationshipStrength > 5)
      candidates.push_back(child);
  }
  if (candidates.empty()) return nullptr;
  // The size is passed as the upper bound, which the draw must exclude: three candidates give an
  // index from 0 to 2.
  return candidates[static_cast<size_t>(
      PalimorReference::GetRandomNumber(0, static_cast<int>(candidates.size())))];
}

bool PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Only whether a child was found counts here. The constructor draws again and may settle on
  // another candidate.
  if (!GetCollegeBoundChild(life)) return false;
  // After a refusal at 45, the age of 49 gives 4 and fails; 50 gives 5 and passes.
  return hero.Age - life->AgeAtLastTurnDownChildCollegeTuition > 4;
}

bool PalimorScenarioChildTuition::ScenarioStillApplies() {
  return ScenarioPlaceholder::StillLivesWithHero(_child);
}

void PalimorScenarioChildTuition::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, _child && _child->Name ? _child->Name->FullName() : std::string("College"),
                            "Your child asked you to pay for college.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildTuition::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildTuition::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
