// A plastic surgeon's offer of one procedure, chained by the choice of surgeon. Paid for, the
// procedure succeeds by the surgeon's competence, raising looks (a sex change turns gender and
// sexuality instead, and a partner who no longer fits leaves), or is botched, harming health, looks
// and happiness and, for a dangerous procedure, possibly killing the hero. Declining changes nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataPlasticSurgery;
class PalimorSimDoctor;

class PalimorScenarioPlasticSurgery : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPlasticSurgery";

  PalimorScenarioPlasticSurgery(std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery,
                                std::shared_ptr<PalimorSimDoctor> theDoctor);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The surgeon's price for the procedure, then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorDataPlasticSurgery> _plasticSurgery;
  std::shared_ptr<PalimorSimDoctor> _doctor;
  float _cost = 0;
};
