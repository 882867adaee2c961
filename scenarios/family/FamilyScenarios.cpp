// The registration list of the family, love and death scenarios.
#include "scenarios/family/FamilyScenarios.h"

#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioChildDemands.h"
#include "scenarios/family/PalimorScenarioChildImmunization.h"
#include "scenarios/family/PalimorScenarioChildTuition.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "scenarios/family/PalimorScenarioInsultHero.h"
#include "scenarios/family/PalimorScenarioInsultRelative.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"
#include "scenarios/family/PalimorScenarioLoveFirstKiss.h"
#include "scenarios/family/PalimorScenarioLoveHookup.h"
#include "scenarios/family/PalimorScenarioLoveThreesome.h"
#include "scenarios/family/PalimorScenarioLoverCheats.h"
#include "scenarios/family/PalimorScenarioLoverDemandsStuff.h"
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "scenarios/family/PalimorScenarioLoverProposes.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"
#include "scenarios/family/PalimorScenarioSexualityChallenge.h"
#include "scenarios/family/PalimorScenarioSexualityDeclare.h"
#include "scenarios/family/PalimorScenarioSuicide.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"

namespace {

// Holds one registry entry for each scenario class that can be built without arguments, and hands
// the whole table out as a read-only view. Each entry comes from instantiating
// ScenarioRegistry::Register with a class type, which is why the header of every listed class is
// included above. Register receives only the type here, so a constructor argument has no place in
// this table, and a class that must be given a child or partner by its caller does not fit. The
// array takes its length from its initialiser, so adding or removing a line needs no count kept in
// step.
const ScenarioRegistry::Entry kFamilyScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioChildTuition>(),
    ScenarioRegistry::Register<PalimorScenarioChildImmunization>(),
    ScenarioRegistry::Register<PalimorScenarioLoveDate>(),
    ScenarioRegistry::Register<PalimorScenarioSexualityDeclare>(),
    ScenarioRegistry::Register<PalimorScenarioLoverCheats>(),
    ScenarioRegistry::Register<PalimorScenarioLoverDemandsStuff>(),
    ScenarioRegistry::Register<PalimorScenarioLoveFirstKiss>(),
    ScenarioRegistry::Register<PalimorScenarioChildDemands>(),
    ScenarioRegistry::Register<PalimorScenarioLoveHookup>(),
    ScenarioRegistry::Register<PalimorScenarioInsultHero>(),
    ScenarioRegistry::Register<PalimorScenarioSexualityChallenge>(),
    ScenarioRegistry::Register<PalimorScenarioInsultRelative>(),
    ScenarioRegistry::Register<PalimorScenarioChildBirth>(),
    ScenarioRegistry::Register<PalimorScenarioPregnancy>(),
    ScenarioRegistry::Register<PalimorScenarioLoverLeaves>(),
    ScenarioRegistry::Register<PalimorScenarioLoverProposes>(),
    ScenarioRegistry::Register<PalimorScenarioLoverDemandsWedding>(),
    ScenarioRegistry::Register<PalimorScenarioDeathHero>(),
    ScenarioRegistry::Register<PalimorScenarioDivorceSettlement>(),
    // chained by the partner's wedding plans
    ScenarioRegistry::Register<PalimorScenarioWeddingPlanning>(),
    // opened by the player from the toolbar panels
    ScenarioRegistry::Register<PalimorScenarioSuicide>(),
    ScenarioRegistry::Register<PalimorScenarioLoveThreesome>(),
};

}  // namespace

// The span refers to kFamilyScenarios itself and copies nothing. The array has static storage
// duration, so a caller may keep the span after the call without owning it.
std::span<const ScenarioRegistry::Entry> FamilyScenarios::Entries() {
  // The array converts to a span of its full length, now 22 entries, so a new line in the table
  // reaches callers without a change here.
  return kFamilyScenarios;
}
