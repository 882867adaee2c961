// The graduation card for a finished school, queued by the hero's year with the completed enrolment.
// Every showing makes the hero happier and smarter. After high school or community college, when
// nothing else follows in the year, it asks what comes next: the jobs list, time off, or further
// education (the education list after community college, the university application after high
// school); otherwise it is a card to dismiss.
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

  // Only with the enrolment it is about.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The graduation sentence and the next steps; then the base refresh and the graduation's effects.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationStudent> _student;
};
