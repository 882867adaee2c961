// The adoption office, opened from the relationships panel with this year's candidate of the hero's
// city, which it offers one time in three. A hero outside the age range, with a criminal record,
// without work, with too many children or who gave a child away is rejected with a reason; an
// accepted adoption adds the child to the family and leaves the city without a candidate that year.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioChildAdopt : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildAdopt";

  class Constants {
   public:
    static const int ADOPTION_REQUIREMENT_MAX_CHILDREN;
    static const int ADOPTION_REQUIREMENT_MIN_AGE;
    static const int ADOPTION_REQUIREMENT_MAX_AGE;
  };

  explicit PalimorScenarioChildAdopt(std::shared_ptr<PalimorSimChild> theChild);
  std::string ClassName() const override { return kClassName; }

  // False once the candidate has joined the family.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The offer, the rejection with its reason, or the empty office; then the base refresh.
  void RefreshScenario();
  void Show();

  // The candidate, kept one time in three; null otherwise.
  std::shared_ptr<PalimorSimChild> _child;
};
