// The planned wedding, chained by the wedding plan's "Select plan": the venue, the honeymoon and what
// they cost. "Do it" pays and marries the partner (or chains the cannot-afford message), "Edit the
// plan" chains a new plan, "Actually, never mind" calls it off and keeps the engagement.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataWeddingVenue;
class PalimorSimPlace;

class PalimorScenarioWedding : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioWedding";

  // No honeymoon when theHoneymoonPlace is null.
  PalimorScenarioWedding(std::shared_ptr<PalimorDataWeddingVenue> theVenue,
                         std::shared_ptr<PalimorSimPlace> theHoneymoonPlace);
  std::string ClassName() const override { return kClassName; }

  // Only with a venue, while the hero is engaged to a current partner.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The plan and its cost; then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorDataWeddingVenue> _venue;
  std::shared_ptr<PalimorSimPlace> _honeymoonPlace;  // null: no honeymoon
  float _cost = 0.0f;                                // set by the refresh
};
