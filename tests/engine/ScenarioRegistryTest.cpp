// Scenario classes made from their names: every registered class reports the name it is known by,
// unknown names make nothing, and a name registered twice is reported.
#include <gtest/gtest.h>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioRegistry.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

class NamedRight : public PalimorScenario {
public:
  static constexpr const char* kClassName = "PalimorScenarioNamedRight";
  std::string ClassName() const override { return kClassName; }
};

// Forgot to report its own name: the sweep over a registry must catch it.
class NamedWrong : public PalimorScenario {
public:
  static constexpr const char* kClassName = "PalimorScenarioNamedWrong";
};

TEST(ScenarioRegistryTest, EveryRegisteredClassIsMadeAndReportsItsName) {
  TestGame game;
  const ScenarioRegistry& registry = ScenarioRegistry::Game();
  EXPECT_TRUE(registry.Problems().empty());
  const std::vector<std::string> names = registry.ClassNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::shared_ptr<PalimorScenario> scenario = registry.Create(name);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->ClassName(), name);
    // Made from its name alone, it waits hidden and can be dropped unshown.
    EXPECT_TRUE(scenario->ScenarioAlertPrefab);
    scenario->Destroy();
  }
}

TEST(ScenarioRegistryTest, TheSweepCatchesAClassThatReportsAnotherName) {
  TestGame game;
  const ScenarioRegistry::Entry entries[] = {ScenarioRegistry::Register<NamedRight>(),
                                             ScenarioRegistry::Register<NamedWrong>()};
  ScenarioRegistry registry;
  registry.Add(entries);
  std::vector<std::string> mismatched;
  for (const std::string& name : registry.ClassNames())
    if (registry.Create(name)->ClassName() != name) mismatched.push_back(name);
  EXPECT_EQ(mismatched, std::vector<std::string>{"PalimorScenarioNamedWrong"});
}

TEST(ScenarioRegistryTest, UnknownNamesMakeNothingAndNamesMatchExactly) {
  TestGame game;
  const ScenarioRegistry& registry = ScenarioRegistry::Game();
  EXPECT_EQ(registry.Create("PalimorScenarioNoSuchThing"), nullptr);
  EXPECT_EQ(registry.Create("palimorscenario"), nullptr);
  EXPECT_FALSE(registry.Contains(""));
}

TEST(ScenarioRegistryTest, ANameRegisteredTwiceIsReportedAndTheFirstKept) {
  const ScenarioRegistry::Entry first[] = {ScenarioRegistry::Register<NamedRight>()};
  const ScenarioRegistry::Entry again[] = {{"PalimorScenarioNamedRight", &ScenarioRegistry::Make<NamedWrong>},
                                           {nullptr, nullptr}};
  ScenarioRegistry registry;
  registry.Add(first);
  registry.Add(again);
  ASSERT_EQ(registry.Problems().size(), 2u);
  EXPECT_NE(registry.Problems()[0].find("PalimorScenarioNamedRight"), std::string::npos);
  EXPECT_EQ(registry.ClassNames(), std::vector<std::string>{"PalimorScenarioNamedRight"});
  EXPECT_EQ(registry.Create("PalimorScenarioNamedRight")->ClassName(), "PalimorScenarioNamedRight");
}

}  // namespace
}  // namespace kestrum::test
