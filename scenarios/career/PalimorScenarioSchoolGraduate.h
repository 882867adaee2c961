// The graduation card for a finished school, queued by the hero's year.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationStudent;

class PalimorScenarioSchoolGraduate : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolGraduate";

  explicit PalimorScenarioSchoolGraduate(std::shared_ptr<PalimorSimOccupationStudent> theStudent);
  std::string ClassName() const override { return kClassName; }

  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationStudent> _student;
};
