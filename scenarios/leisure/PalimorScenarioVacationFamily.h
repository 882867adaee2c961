// Who comes along on a planned trip, asked of a hero with a partner or children at home: the partner
// and the children who want to come are offered as buttons, and the trip's price follows. Leaving a
// partner behind who wanted to come costs the relationship, once a year of age.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorDataCruise;
class PalimorSimChild;
class PalimorSimPlace;

class PalimorScenarioVacationFamily : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioVacationFamily";

  // theClass: VACATION_CLASS; the children are those who want to come.
  PalimorScenarioVacationFamily(std::shared_ptr<PalimorSimPlace> thePlace, int theClass, bool loverWantsToGo,
                                std::vector<std::shared_ptr<PalimorSimChild>> kidsArray);
  // theCabin: CRUISE_CABIN.
  PalimorScenarioVacationFamily(std::shared_ptr<PalimorDataCruise> theCruise, int theCabin,
                                bool loverWantsToGo, std::vector<std::shared_ptr<PalimorSimChild>> kidsArray);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Who wants to come and who does not, and a button for each way to go; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  bool _isCruise = false;
  std::shared_ptr<PalimorSimPlace> _vacationPlace;
  int _vacationClass = 0;
  std::shared_ptr<PalimorDataCruise> _cruise;
  int _cruiseCabin = 0;
  bool _loverGoing = false;  // the partner wants to come
  std::vector<std::shared_ptr<PalimorSimChild>> _kidsGoingArray;
  // Each button's index, -1 while it is not shown, so only a shown button is ever matched.
  int _buttonSoloIndexZI = 0;
  int _buttonLoverIndexZI = -1;
  int _buttonKidsIndexZI = -1;
  int _buttonAllIndexZI = -1;
};
