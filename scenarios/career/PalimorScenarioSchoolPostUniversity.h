// The application to one of the post-graduate schools, opened from the education list. Admission
// needs the school's ability score and a university degree in one of the majors the school admits;
// an accepted application goes on to the funding dialog, a rejection shows its card.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolPostUniversity : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolPostUniversity";

  explicit PalimorScenarioSchoolPostUniversity(int theType);
  std::string ClassName() const override { return kClassName; }

  // Never for a prisoner: the enrolment would end the sentence.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The ability score, not cut to a whole number, against the school's, and the prerequisites.
  bool WillBeAccepted();
  // University completed, with its first degree's major among those the school admits.
  bool FulfillsEducationalPrerequisites();
  // The school's title, body and apply choice; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _schoolType;  // SCHOOL_TYPE, one of the post-graduate schools
};
