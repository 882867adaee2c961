// Every class the year creates from its name is registered: the 35 names of the random draw and the
// five yearly classes, each made from its name alone and reporting that name, and beside them only the
// parameterless classes the toolbar panels open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioRegistry.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

const std::vector<std::string> kMadeByName = {
    // the random draw
    "PalimorScenarioLoveDate",
    "PalimorScenarioSexualityDeclare",
    "PalimorScenarioLoverCheats",
    "PalimorScenarioCarAccident",
    "PalimorScenarioRoadRage",
    "PalimorScenarioCarDUI",
    "PalimorScenarioJobUpsetsParent",
    "PalimorScenarioSchoolBully",
    "PalimorScenarioLoverDemandsStuff",
    "PalimorScenarioLoveFirstKiss",
    "PalimorScenarioSchoolDance",
    "PalimorScenarioChildDemands",
    "PalimorScenarioEthicsBreakSomething",
    "PalimorScenarioOfferAlcohol",
    "PalimorScenarioEthicsWitnessCrime",
    "PalimorScenarioOfferDrug",
    "PalimorScenarioOpportunityClub",
    "PalimorScenarioLoveHookup",
    "PalimorScenarioJobTeamBuilding",
    "PalimorScenarioJobSocializeBoss",
    "PalimorScenarioEncounterProstitute",
    "PalimorScenarioEncounterPerson",
    "PalimorScenarioInsultHero",
    "PalimorScenarioEthicsFindObject",
    "PalimorScenarioOfferFood",
    "PalimorScenarioSexualityChallenge",
    "PalimorScenarioOpportunitySmuggle",
    "PalimorScenarioCrimeCapture",
    "PalimorScenarioSchoolTeacherFlirts",
    "PalimorScenarioInsultRelative",
    "PalimorScenarioEthicsFindDrugs",
    "PalimorScenarioEthicsFriendConfession",
    "PalimorScenarioEthicsSaveLife",
    "PalimorScenarioEthicsFriendAddiction",
    "PalimorScenarioEncounterAnimal",
    // the yearly classes and the other parameterless ones the year queues
    "PalimorScenarioPushDrivingTest",
    "PalimorScenarioSchoolUniversity",
    "PalimorScenarioMilitaryRetire",
    "PalimorScenarioChildTuition",
    "PalimorScenarioChildImmunization",
    "PalimorScenarioChildBirth",
    "PalimorScenarioPregnancy",
    "PalimorScenarioLoverLeaves",
    "PalimorScenarioLoverProposes",
    "PalimorScenarioLoverDemandsWedding",
    "PalimorScenarioDeportation",
    "PalimorScenarioWatchAds",
    "PalimorScenarioDeathHero",
    // chained by the outcomes that end a marriage
    "PalimorScenarioDivorceSettlement",
    // chained by the partner's wedding plans
    "PalimorScenarioWeddingPlanning",
    // chained by a fight with a school bully
    "PalimorScenarioSchoolExpel",
};

// The parameterless classes the player opens from the toolbar panels; the panels make them by class,
// but they are registered so that every parameterless class can be made from its name.
const std::vector<std::string> kOpenedFromPanels = {
    "PalimorScenarioSuicide",         "PalimorScenarioLoveThreesome",
    "PalimorScenarioSchoolGED",       "PalimorScenarioSchoolCC",
    "PalimorScenarioCarSellers",      "PalimorScenarioHouseSellers",
    "PalimorScenarioPullDrivingTest", "PalimorScenarioEmigrateCountry",
    "PalimorScenarioLottery",         "PalimorScenarioOpportunityMovie",
    "PalimorScenarioSocialMedia",     "PalimorScenarioDoctors",
    "PalimorScenarioWitchDoctor",     "PalimorScenarioGym",
    "PalimorScenarioLibrary",         "PalimorScenarioMeditation",
    "PalimorScenarioRehabCenter",     "PalimorScenarioRehabHypnosis",
    "PalimorScenarioRehabAA",
};

TEST(PushTableNamesTest, EveryNameTheYearUsesIsRegisteredAndMadeFromItsName) {
  TestGame game;
  game.NewLife(30);
  const ScenarioRegistry& registry = ScenarioRegistry::Game();
  EXPECT_TRUE(registry.Problems().empty());
  std::vector<std::string> names = kMadeByName;
  names.insert(names.end(), kOpenedFromPanels.begin(), kOpenedFromPanels.end());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::shared_ptr<PalimorScenario> scenario = registry.Create(name);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->ClassName(), name);
    scenario->Destroy();
  }
  // The engine's plain message and nothing else beside these.
  EXPECT_EQ(registry.ClassNames().size(), names.size() + 1);
}

}  // namespace
}  // namespace kestrum::test
