// The doctors or plastic surgeons of the hero's residence as a consultation offers them: the first
// two of the place's list, one button each by name, and the one whose button was pressed.
#pragma once

#include <memory>
#include <vector>

class PalimorScenario;
class PalimorSimDoctor;
class PalimorSimPlace;

class LocalDoctors {
 public:
  LocalDoctors() = delete;

  using List = std::vector<std::shared_ptr<PalimorSimDoctor>>;

  // The medical doctors or the plastic surgeons of the hero's residence, at most two, none missing;
  // empty without a residence.
  static List MedicalDoctors();
  static List PlasticSurgeons();

  // One choice per doctor, its name, in the non-default style and leaving the lists open.
  static void AddChoices(PalimorScenario& scenario, const List& doctors);
  // The doctor of button indexZI; null for an index without one.
  static std::shared_ptr<PalimorSimDoctor> At(const List& doctors, int indexZI);
};
