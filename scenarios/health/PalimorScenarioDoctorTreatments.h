// The chosen doctor's diagnosis, chained by the consultation: every current disease named, and one
// "Treat" button for each disease offered (all of one or two, two drawn of three or more), each with
// its cost. A paid treatment either cures the disease, whose cure notice follows, or brings "No luck"
// and a little relief. Choosing or dismissing logs the diagnosis.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorSimDisease;
class PalimorSimDoctor;

class PalimorScenarioDoctorTreatments : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDoctorTreatments";

  explicit PalimorScenarioDoctorTreatments(std::shared_ptr<PalimorSimDoctor> theDoctor);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  bool ScenarioStillApplies() override;

  // The diagnosis of the diseases the hero has now, the treatments offered and the log sentence,
  // then the base refresh.
  void RefreshScenario();
  void Show();

  std::shared_ptr<PalimorSimDoctor> _doctor;
  std::vector<std::shared_ptr<PalimorSimDisease>> _treatDiseaseArray;  // in the order of the buttons
  std::string _narrative;
};
