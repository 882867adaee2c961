// The death of a parent, the partner or a child, queued by the year step for each relative who dies.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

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

  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimParent> _parent;
  std::shared_ptr<PalimorSimLover> _lover;
  std::shared_ptr<PalimorSimChild> _child;
};
