// A child living with the hero asks for something; drawn by the year's random draw, at most three times.
#include "scenarios/family/PalimorScenarioChildDemands.h"

#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioChildDemands::PalimorScenarioChildDemands() {
  _child = GetChildToDemand();
  if (_child) {
    ExteriorTitle = ScenarioPlaceholder::ChildCaption(*_child);
    CustomEmojiIndex = PalimorEmojiHub::EmojiForPerson(*_child);
  }
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildDemands::GetChildToDemand() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return nullptr;
  std::vector<std::shared_ptr<PalimorSimChild>> candidates;
  for (const auto& child : life->ChildArray)
    if (child && child->Alive && child->Age >= 4 && child->Age <= 18 &&
        child->IsLivingWithHero() && child->RelationshipStrength > 5)
      candidates.push_back(child);
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(
      PalimorReference::GetRandomNumber(0, static_cast<int>(candidates.size())))];
}

bool PalimorScenarioChildDemands::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const int presented = life->PresentedCountForScenario(kClassName);
  // A new draw: the child kept by the constructor stays as it is.
  return GetChildToDemand() && presented < 3;
}

void PalimorScenarioChildDemands::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Demand", "Your child is asking you for something.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildDemands::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildDemands::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
