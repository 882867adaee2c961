// The registration list of the arrest, prison, fight and street-encounter scenarios.
#include "scenarios/crime/CrimeScenarios.h"

#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/crime/PalimorScenarioEncounterAnimal.h"
#include "scenarios/crime/PalimorScenarioEncounterPerson.h"
#include "scenarios/crime/PalimorScenarioEncounterProstitute.h"

namespace {

// Keeps one registry entry for each of the five scenario classes named below in a constant table
// and hands the table out as a read-only span.
const ScenarioRegistry::Entry kCrimeScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioCrimeCapture>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterProstitute>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterPerson>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterAnimal>(),
    ScenarioRegistry::Register<PalimorScenarioDeportation>(),
};

}  // namespace

std::span<const ScenarioRegistry::Entry> CrimeScenarios::Entries() {
  // The span copies nothing: it views the array, whose static storage keeps it valid until the
  // program ends.
  return kCrimeScenarios;
}
