// The custom-person service: its odds by the size of the stored list, and its draw among the
// persons with both names.
#include <gtest/gtest.h>

#include <set>

#include "platform/random/RandomGenerator.h"
#include "shell/GameManager.h"
#include "shell/PalimorCustomPersonInterface.h"

namespace {

using kestrum::RandomGenerator;

// The service finds the stored persons through the static GameManager::Inst, so the fixture points
// that at a manager of its own and needs no running game.
class CustomPersonInterfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    RandomGenerator::SeedAll(7);
    GameManager::Inst = &manager;
  }
  // The manager dies with the fixture, so the static pointer must not outlive it. Resetting the
  // hook also removes a script that a test left in place.
  void TearDown() override {
    GameManager::Inst = nullptr;
    RandomGenerator::ResetTestHook();
  }
  void Store(size_t count) {
    manager.CustomPersonArray.clear();
    for (size_t i = 0; i < count; ++i)
      Add("First" + std::to_string(i), "Last" + std::to_string(i), 0);
  }
  // Appends, so the order of the calls gives the index in the array.
  void Add(const std::string& first, const std::string& last, int gender) {
    auto person = std::make_shared<CustomPerson>();
    person->FirstName = first;
    person->LastName = last;
    person->Gender = gender;
    manager.CustomPersonArray.push_back(person);
  }
  // The k of the "1 in k" draw the question makes, or 0 when it draws nothing.
  static int OddsOf(bool (*question)()) {
    // Stays 0 if the question returns without drawing, which is what an empty list gives.
    int k = 0;
    RandomGenerator::SetScript([&](int, int max) {
      k = max;
      return 1;
    });
    const bool answer = question();
    // The script refers to the local k, so it has to go before this function returns.
    RandomGenerator::SetScript(nullptr);
    EXPECT_FALSE(answer && k != 0);  // a draw of 1 never hits
    return k;
  }

  GameManager manager;
};

TEST_F(CustomPersonInterfaceTest, OddsGrowWithTheNumberOfStoredPersons) {
  struct Case {
    size_t stored;
    int fullName;
    int lastName;
  };
  // The counts sit on both sides of each step. Full names go 6, 5, 4, 3 at 1, 8, 12 and 25
  // persons; last names go 8, 7, 5, 4 at 1, 5, 15 and 20. So 7 stored gives 1 in 6, and 8 gives 1
  // in 5.
  const std::vector<Case> cases = {
      {0, 0, 0},  {1, 6, 8},  {4, 6, 8},  {5, 6, 7},  {7, 6, 7},  {8, 5, 7},  {11, 5, 7}, {12, 4, 7},
      {14, 4, 7}, {15, 4, 5}, {19, 4, 5}, {20, 4, 4}, {24, 4, 4}, {25, 3, 4}, {60, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    EXPECT_EQ(OddsOf(&PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson), c.fullName);
    EXPECT_EQ(OddsOf(&PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson), c.lastName);
  }
  // A draw of 0 is the hit.
  Store(3);
  RandomGenerator::SetScript([](int min, int) { return min; });
  EXPECT_TRUE(PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson());
  EXPECT_TRUE(PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson());
}

TEST_F(CustomPersonInterfaceTest, RandomPersonIsOneWithBothNames) {
  EXPECT_EQ(PalimorCustomPersonInterface::GetRandomCustomPerson(), nullptr);
  Add("", "Lee", 1);
  Add("Tom", "", 0);
  EXPECT_EQ(PalimorCustomPersonInterface::GetRandomCustomPerson(), nullptr);
  Add("Ann", "Ray", 1);
  Add("Bo", "Kim", 0);
  // A set, since the order of the draws does not matter; 200 draws leave practically no chance of
  // missing one of two persons.
  std::set<std::string> drawn;
  for (int i = 0; i < 200; ++i)
    drawn.insert(PalimorCustomPersonInterface::GetRandomCustomPerson()->FullName());
  EXPECT_EQ(drawn, (std::set<std::string>{"Ann Ray", "Bo Kim"}));
  // The stored record itself is handed out.
  RandomGenerator::SetScript([](int min, int) { return min; });
  // The lowest draw takes the first candidate. Indexes 0 and 1 lack a name, so that is Ann Ray at
  // index 2, compared by pointer.
  EXPECT_EQ(PalimorCustomPersonInterface::GetRandomCustomPerson(), manager.CustomPersonArray[2]);
}

TEST_F(CustomPersonInterfaceTest, WithoutAControllerThereIsNoCustomPerson) {
  GameManager::Inst = nullptr;
  EXPECT_FALSE(PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson());
  EXPECT_FALSE(PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson());
  EXPECT_EQ(PalimorCustomPersonInterface::GetRandomCustomPerson(), nullptr);
}

}  // namespace
