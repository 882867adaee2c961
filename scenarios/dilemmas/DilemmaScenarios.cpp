// The registration list of the dilemmas.
#include "scenarios/dilemmas/DilemmaScenarios.h"

#include "scenarios/dilemmas/PalimorScenarioEthicsBreakSomething.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindDrugs.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindObject.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendAddiction.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendConfession.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsSaveLife.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsWitnessCrime.h"
#include "scenarios/dilemmas/PalimorScenarioOpportunitySmuggle.h"

namespace {

// Lists the dilemma classes as registry entries in one constant table and lends that table out as
// a view. A new dilemma needs both its include above and a line here, or it is missing from what
// Entries answers.
const ScenarioRegistry::Entry kDilemmaScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioEthicsBreakSomething>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsWitnessCrime>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFindObject>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunitySmuggle>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFindDrugs>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFriendConfession>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsSaveLife>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFriendAddiction>(),
};

}  // namespace

// The span copies nothing and takes its length from the array. The table has static storage, so a
// caller may keep the span after the call.
std::span<const ScenarioRegistry::Entry> DilemmaScenarios::Entries() {
  return kDilemmaScenarios;
}
