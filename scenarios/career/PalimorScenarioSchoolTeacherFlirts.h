// A teacher flirts with a good-looking hero in high school: drawn by the year's random draw once per
// life. The hero may report the teacher, ignore it or flirt back.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolTeacherFlirts : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolTeacherFlirts";

  PalimorScenarioSchoolTeacherFlirts();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero is still in high school.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // A new teacher's name as the title, and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _teacherNameString;  // title and surname, made by each refresh
};
