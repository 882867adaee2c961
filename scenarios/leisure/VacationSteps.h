// What the three vacation dialogs share: the children at home, the trip's destination (a place or a
// cruise) with its title, appeal and picture, and the words of classes and cabins.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorDataCruise;
class PalimorScenario;
class PalimorSimChild;
class PalimorSimPlace;

class VacationSteps {
 public:
  VacationSteps() = delete;

  using Children = std::vector<std::shared_ptr<PalimorSimChild>>;

  // The living children of the current life who live with the hero, in the life's order.
  static Children ChildrenAtHome();
  // "Bring" or body words for one or more children: "child" for one, else "children".
  static std::string ChildWord(const Children& children);

  // The destination country's name, or the cruise's name and " Cruise"; empty when unknown.
  static std::string TripTitle(bool isCruise, const std::shared_ptr<PalimorSimPlace>& place,
                               const std::shared_ptr<PalimorDataCruise>& cruise);
  // The cruise's appeal, or the destination country's; 0 when unknown.
  static int Appeal(bool isCruise, const std::shared_ptr<PalimorSimPlace>& place,
                    const std::shared_ptr<PalimorDataCruise>& cruise);
  // The dismiss button, the caption, the title and the picture of a trip's dialog.
  static void DressTripDialog(PalimorScenario& dialog, const std::string& caption, bool isCruise,
                              const std::shared_ptr<PalimorSimPlace>& place,
                              const std::shared_ptr<PalimorDataCruise>& cruise);

  // The class (VACATION_CLASS) or cabin (CRUISE_CABIN) at 0 to 3, as the drop-downs name them.
  static const std::vector<std::string>& ClassNames(bool isCruise);
};
