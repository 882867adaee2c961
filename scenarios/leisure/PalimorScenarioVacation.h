// The price of a planned trip for everyone going, after the plan (and who comes along). Taking it
// pays and gives the hero, and everyone who came, a gain that grows with the trip's enjoyment;
// editing the plan opens the planning again. Without the money the trip does not happen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorDataCruise;
class PalimorSimChild;
class PalimorSimPlace;

class PalimorScenarioVacation : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioVacation";

  // theClass: VACATION_CLASS; the children are those who come.
  PalimorScenarioVacation(std::shared_ptr<PalimorSimPlace> thePlace, int theClass, bool takingLover,
                          std::vector<std::shared_ptr<PalimorSimChild>> kidsArray);
  // theCabin: CRUISE_CABIN.
  PalimorScenarioVacation(std::shared_ptr<PalimorDataCruise> theCruise, int theCabin, bool takingLover,
                          std::vector<std::shared_ptr<PalimorSimChild>> kidsArray);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // What was selected and its price for everyone going, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  bool _isCruise = false;
  std::shared_ptr<PalimorSimPlace> _vacationPlace;
  int _vacationClass = 0;
  std::shared_ptr<PalimorDataCruise> _cruise;
  int _cruiseCabin = 0;
  bool _loverGoing = false;  // the partner comes
  std::vector<std::shared_ptr<PalimorSimChild>> _kidsGoingArray;
  float _cost = 0;  // for everyone going, worked out when shown
};
