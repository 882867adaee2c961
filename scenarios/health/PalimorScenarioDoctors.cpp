// The choice of a local medical doctor and the consultation fee.
#include "scenarios/health/PalimorScenarioDoctors.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/LocalDoctors.h"
#include "scenarios/health/PalimorScenarioDoctorTreatments.h"

namespace {

constexpr int kAdultAge = 18;
constexpr float kBaseFee = 100;

// A hero of 18 pays and one of 17 does not; without a hero there is no fee.
bool PaysFees(const PalimorLife& life) {
  return life.Hero && life.Hero->Age >= kAdultAge;
}

}  // namespace

PalimorScenarioDoctors::PalimorScenarioDoctors() {
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  Title = "Medical Doctor";
  Body = "Which local medical doctor will you consult?";
}

// Asks for the doctors afresh instead of reading _doctors, which is filled only by a refresh.
bool PalimorScenarioDoctors::ScenarioStillApplies() {
  return !LocalDoctors::MedicalDoctors().empty();
}

void PalimorScenarioDoctors::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const bool paysFees = life && PaysFees(*life);
  // The adjustment is used as a plain factor, not divided by 100: 1.2 makes the fee 120. For a
  // minor the fee is set to 0, which also clears an earlier value.
  _consultationFee = paysFees ? life->DeterministicCostAdjustmentPercent * kBaseFee : 0;
  TableDictionary.Clear();
  if (paysFees) TableDictionary.Set("Consultation Fee", ScenarioKit::MoneyText(_consultationFee));
  // Kept in a member because the chosen button's index is resolved against this same list; the
  // buttons must be built from it and not from a second query.
  _doctors = LocalDoctors::MedicalDoctors();
  ChoiceArray.clear();
  LocalDoctors::AddChoices(*this, _doctors);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDoctors::ShowFromDerived() {
  Show();
}

void PalimorScenarioDoctors::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Charges the fee stored by the last refresh, so the amount taken is the amount shown. An index
// without a doctor ends here with nothing charged.
void PalimorScenarioDoctors::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimDoctor> doctor = LocalDoctors::At(_doctors, indexZI);
  if (!doctor) return;
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _consultationFee,
                                              "to consult with " + doctor->NameString()))
    return;
  // Reached only once the fee is settled, so an unaffordable consultation gives no diagnosis.
  ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioDoctorTreatments>(doctor));
}
