// The two doctors of a place a consultation offers.
#include "scenarios/health/LocalDoctors.h"

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

namespace {

// Finds the hero's residence, takes the first doctors of the wanted list there, turns them into
// buttons and maps a pressed button back to its doctor. The mapping is by position, so At needs
// the same list that AddChoices was given, and the scenario's choices must be empty before they
// are added.
constexpr size_t kOffered = 2;

// Null entries are passed over without using up a place: null, A, B, C gives A and B.
LocalDoctors::List FirstOffered(const LocalDoctors::List& all) {
  LocalDoctors::List offered;
  for (const auto& doctor : all)
    if (doctor && offered.size() < kOffered) offered.push_back(doctor);
  return offered;
}

std::shared_ptr<PalimorSimPlace> Residence() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->PlaceOfResidence : nullptr;
}

}  // namespace

LocalDoctors::List LocalDoctors::MedicalDoctors() {
  const std::shared_ptr<PalimorSimPlace> place = Residence();
  return place ? FirstOffered(place->DoctorArray) : List{};
}

LocalDoctors::List LocalDoctors::PlasticSurgeons() {
  const std::shared_ptr<PalimorSimPlace> place = Residence();
  return place ? FirstOffered(place->PlasticSurgeonArray) : List{};
}

// Reads every doctor without a null check, which holds for lists that come from FirstOffered.
void LocalDoctors::AddChoices(PalimorScenario& scenario, const List& doctors) {
  for (const auto& doctor : doctors)
    scenario.ChoiceArray.emplace_back(doctor->NameString(), false, false);
}

std::shared_ptr<PalimorSimDoctor> LocalDoctors::At(const List& doctors, int indexZI) {
  if (indexZI < 0 || static_cast<size_t>(indexZI) >= doctors.size()) return nullptr;
  return doctors[static_cast<size_t>(indexZI)];
}
