// The shared cannot-afford message: a plain message that names what could not be paid, by how much
// the balance falls short, and shows the cost and the balance. Built in its constructor, so it shows
// the balance of that moment.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioInsufficientFinances : public PalimorScenario {
public:
  static constexpr const char* kClassName = "PalimorScenarioInsufficientFinances";

  // theForWhatString completes "You don't have enough money ..." and starts with a word such as "to".
  PalimorScenarioInsufficientFinances(const std::string& theForWhatString, float theCost,
                                      std::shared_ptr<PalimorScenario> theNextScenario);

  std::string ClassName() const override { return kClassName; }
  void RefreshScenario() { PalimorScenario::RefreshScenario(); }
  void Show() {
    PalimorScenario::RefreshScenario();
    PalimorScenario::Show();
  }
  void ShowFromDerived() override { Show(); }
};
