// The registration list of the health scenarios.
#include "scenarios/health/HealthScenarios.h"

#include "scenarios/health/PalimorScenarioDoctors.h"
#include "scenarios/health/PalimorScenarioMeditation.h"
#include "scenarios/health/PalimorScenarioRehabAA.h"
#include "scenarios/health/PalimorScenarioRehabCenter.h"
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"
#include "scenarios/health/PalimorScenarioWitchDoctor.h"

namespace {

// Builds one registry entry for each listed scenario class and hands the whole list out as a
// read-only view. The entries are made from the class alone, with no arguments, so a scenario that
// needs a model object in its constructor can't be added here.
const ScenarioRegistry::Entry kHealthScenarios[] = {
    // opened by the player from the toolbar panels
    ScenarioRegistry::Register<PalimorScenarioDoctors>(),
    ScenarioRegistry::Register<PalimorScenarioWitchDoctor>(),
    ScenarioRegistry::Register<PalimorScenarioMeditation>(),
    ScenarioRegistry::Register<PalimorScenarioRehabCenter>(),
    ScenarioRegistry::Register<PalimorScenarioRehabHypnosis>(),
    ScenarioRegistry::Register<PalimorScenarioRehabAA>(),
};

}  // namespace

// The span copies nothing: it points into the array above, which lasts as long as the program, so
// callers may keep it.
std::span<const ScenarioRegistry::Entry> HealthScenarios::Entries() {
  return kHealthScenarios;
}
