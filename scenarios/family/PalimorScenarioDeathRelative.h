// The death of a parent, the partner or a child, queued by the year step for each relative who dies.
// It tells the death, shows what the hero inherits and offers the funeral: attending or skipping it
// costs happiness, with discipline and karma for going and karma for staying away. A hero in prison
// or living in another country cannot go and only dismisses the dialog. Any inheritance is paid with
// either answer.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataCountry;
class PalimorSimChild;
class PalimorSimLover;
class PalimorSimParent;

class PalimorScenarioDeathRelative : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDeathRelative";

  explicit PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimParent> theParent);
  explicit PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimLover> theLover);
  explicit PalimorScenarioDeathRelative(std::shared_ptr<PalimorSimChild> theChild);
  std::string ClassName() const override { return kClassName; }

  // Only about a relative who has died.
  bool ScenarioStillApplies() override;
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The death, the inheritance and the funeral as the hero stands now; then the base refresh.
  void RefreshScenario();
  // Writes the death into the life log.
  void LogDeath();
  void Show();

  // Exactly one of the three is set.
  std::shared_ptr<PalimorSimParent> _parent;
  std::shared_ptr<PalimorSimLover> _lover;
  std::shared_ptr<PalimorSimChild> _child;
  std::shared_ptr<PalimorDataCountry> _funeralCountry;  // set by the refresh
  int _genderOfDeceased = 0;                            // set by the refresh
  float _inheritance = 0.0f;                            // set by the refresh; 0 for a child
};
