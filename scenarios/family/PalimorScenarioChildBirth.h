// The birth of the hero's or the partner's baby, queued by the hero's year during a pregnancy. Showing
// it ends the pregnancy and brings the baby; its one choice names the baby, adds it to the family and
// makes the hero (and the partner, when it is the partner's) happier. A pregnancy whose other parent is
// not known, or is of the pregnant parent's own gender, still ends, but no baby comes of it and the
// dialog is passed over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorSimChild;

class PalimorScenarioChildBirth : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioChildBirth";

  PalimorScenarioChildBirth();
  std::string ClassName() const override { return kClassName; }

  // Only while the hero or the current partner is pregnant.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  // The typed first name comes first in inputFieldStrings.
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputFieldStrings,
                             const std::vector<std::string>& dropDownStrings) override;
  void ShowFromDerived() override;

  // Ends the pregnancy and brings the baby at the first showing, then the name field; then the base
  // refresh.
  void RefreshScenario();
  // Passes the dialog over to the rest of the chain when no baby came of the pregnancy.
  void Show();

  std::shared_ptr<PalimorSimChild> _newChild;  // made by the refresh; joins the family when named
};
