// The prison riot the hero starts from the prison profile. The riot happens when the dialog is made:
// the hero is beaten by a gang, or people are hurt and may die. A message: closing it ends it. Shown,
// it may bring a sentence for inciting the riot, which lengthens the term.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioPrisonRiot : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPrisonRiot";

  PalimorScenarioPrisonRiot();
  std::string ClassName() const override { return kClassName; }

  // May insert the sentence for inciting the riot, then Show.
  void ShowFromDerived() override;

  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
