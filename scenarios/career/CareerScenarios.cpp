// The registration list of the school, work, money and property scenarios.
#include "scenarios/career/CareerScenarios.h"

#include "scenarios/career/PalimorScenarioCarAccident.h"
#include "scenarios/career/PalimorScenarioCarDUI.h"
#include "scenarios/career/PalimorScenarioCarSellers.h"
#include "scenarios/career/PalimorScenarioEmigrateCountry.h"
#include "scenarios/career/PalimorScenarioHouseSellers.h"
#include "scenarios/career/PalimorScenarioJobSocializeBoss.h"
#include "scenarios/career/PalimorScenarioJobTeamBuilding.h"
#include "scenarios/career/PalimorScenarioJobUpsetsParent.h"
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"
#include "scenarios/career/PalimorScenarioPullDrivingTest.h"
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"
#include "scenarios/career/PalimorScenarioRoadRage.h"
#include "scenarios/career/PalimorScenarioSchoolBully.h"
#include "scenarios/career/PalimorScenarioSchoolCC.h"
#include "scenarios/career/PalimorScenarioSchoolDance.h"
#include "scenarios/career/PalimorScenarioSchoolExpel.h"
#include "scenarios/career/PalimorScenarioSchoolGED.h"
#include "scenarios/career/PalimorScenarioSchoolTeacherFlirts.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"

namespace {

// Builds one constant table with an entry for each listed scenario class and gives out a view of
// it. ScenarioRegistry::Register gets nothing but the class as its template argument, so a
// scenario that must be handed model objects has no place here. The comments between the entries
// group them for the reader only; the view shows a single flat list in this order. The table lives
// as long as the program, so the view does not go stale.
const ScenarioRegistry::Entry kCareerScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioPushDrivingTest>(),
    ScenarioRegistry::Register<PalimorScenarioSchoolUniversity>(),
    ScenarioRegistry::Register<PalimorScenarioMilitaryRetire>(),
    ScenarioRegistry::Register<PalimorScenarioCarAccident>(),
    ScenarioRegistry::Register<PalimorScenarioRoadRage>(),
    ScenarioRegistry::Register<PalimorScenarioCarDUI>(),
    ScenarioRegistry::Register<PalimorScenarioJobUpsetsParent>(),
    ScenarioRegistry::Register<PalimorScenarioSchoolBully>(),
    ScenarioRegistry::Register<PalimorScenarioSchoolDance>(),
    ScenarioRegistry::Register<PalimorScenarioSchoolTeacherFlirts>(),
    ScenarioRegistry::Register<PalimorScenarioJobTeamBuilding>(),
    ScenarioRegistry::Register<PalimorScenarioJobSocializeBoss>(),
    // chained by other scenarios
    ScenarioRegistry::Register<PalimorScenarioSchoolExpel>(),
    // opened by the player from the toolbar panels
    ScenarioRegistry::Register<PalimorScenarioSchoolGED>(),
    ScenarioRegistry::Register<PalimorScenarioSchoolCC>(),
    ScenarioRegistry::Register<PalimorScenarioCarSellers>(),
    ScenarioRegistry::Register<PalimorScenarioHouseSellers>(),
    ScenarioRegistry::Register<PalimorScenarioPullDrivingTest>(),
    ScenarioRegistry::Register<PalimorScenarioEmigrateCountry>(),
};

}  // namespace

// The span points at the table and copies no entry, and its length follows from the array, so a
// new class needs only its include and its line there. Ask for it after start-up: a static
// initialiser in another source could run before the table is built.
std::span<const ScenarioRegistry::Entry> CareerScenarios::Entries() {
  return kCareerScenarios;
}
