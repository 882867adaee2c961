// The end of a relationship through the kit, for each status: the partner's new status, the former
// partners, the life's partner, and the leaving message shown before the divorce settlement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ScenarioKit.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

class ScenarioKitRelationshipTest : public ::testing::Test {
 protected:
  // The life is a reference into the game, bound here to what NewLife returns.
  ScenarioKitRelationshipTest() : life(game.NewLife(35, GENDER::_MALE)) { Settle(life); }

  // Makes a woman of the given status the life's partner. The fixed name lets the tests compare
  // whole sentences.
  std::shared_ptr<PalimorSimLover> Partner(int status) {
    auto partner = AddLover(life, GENDER::_FEMALE, status);
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Berg", false);
    return partner;
  }
  // A scenario whose answer ends the relationship with the farewell message, ahead of "Rest".
  std::shared_ptr<RecordingScenario> LeavingScenario() {
    auto scenario = MakeChoices("S", 1, journal);
    scenario->SetNextScenario(MakeChoices("Rest", 1, journal));
    scenario->on_choice = [](RecordingScenario& self, int) {
      // The text is built before the relationship ends, because afterwards the life has no partner
      // left to describe.
      const std::string body =
          "Your " + ScenarioKit::PartnerPhrase(*ScenarioKit::CurrentLife()->Lover) + ", has left you.";
      ScenarioKit::EndRelationshipWithMessage(self, "Farewell", body);
    };
    return scenario;
  }
  // The caption and header of each dialog as it comes, until the chain ends.
  std::vector<std::string> DialogsAfterAnswering() {
    std::vector<std::string> seen;
    // Answers S itself, which sets off the leaving. The dialogs collected below are the ones that
    // follow it.
    game.ChooseAndSettle(1);
    AnswerEveryDialog(game, [&seen](const DialogView& view) {
      // The body is added for messages only, so the farewell can be checked word for word while
      // other dialogs are known by caption and header.
      seen.push_back(view.caption + " | " + view.header + (view.messageStyle ? " | " + view.body : ""));
    });
    return seen;
  }

  // Has to stay declared ahead of the life: members are initialized in the order of declaration,
  // and the life is taken from the game.
  TestGame game;
  PalimorLife& life;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Dating and engagement end with no status at all and no further dialog. A marriage ends as
// divorced and adds the settlement between the farewell and the rest of the chain.
TEST_F(ScenarioKitRelationshipTest, EachStatusEndsInTheOneOrder) {
  const struct {
    int status;
    int after;
    std::vector<std::string> dialogs;
  } cases[] = {
      {LOVER_RELATIONSHIP_STATUS::_DATING,
       LOVER_RELATIONSHIP_STATUS::_NONE,
       {" | Farewell | Your girlfriend, Anna, has left you.", " | Rest"}},
      {LOVER_RELATIONSHIP_STATUS::_ENGAGED,
       LOVER_RELATIONSHIP_STATUS::_NONE,
       {" | Farewell | Your fiancee, Anna, has left you.", " | Rest"}},
      {LOVER_RELATIONSHIP_STATUS::_MARRIED,
       LOVER_RELATIONSHIP_STATUS::_DIVORCED,
       {" | Farewell | Your wife, Anna, has left you.", "Ex-Wife | Divorce Settlement", " | Rest"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Empties the former partners left by the case before, so the list can be compared with
    // exactly one partner.
    life.Past->ExLoverArray.clear();
    auto partner = Partner(c.status);
    game.Open(LeavingScenario());
    EXPECT_EQ(DialogsAfterAnswering(), c.dialogs);
    EXPECT_EQ(partner->RelationshipStatus, c.after);
    EXPECT_EQ(life.Lover, nullptr);
    EXPECT_EQ(life.Past->ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{partner});
  }
}

TEST_F(ScenarioKitRelationshipTest, AFormerPartnerIsListedOnceAndANewPartnerTakesThePlace) {
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_DATING);
  // The partner is already among the former ones, as after an earlier break-up, so ending the
  // relationship again must not add a second entry.
  life.Past->ExLoverArray.push_back(partner);
  auto candidate = std::make_shared<PalimorSimLover>();
  auto scenario = MakeChoices("S", 1, journal);
  // The partner who was left is returned, and the candidate becomes the life's partner in the same
  // step.
  EXPECT_EQ(ScenarioKit::EndRelationship(*scenario, candidate), partner);
  EXPECT_EQ(life.Lover, candidate);
  EXPECT_EQ(life.Past->ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{partner});
  EXPECT_EQ(scenario->NextScenario(), nullptr);  // no marriage, no settlement
}

TEST_F(ScenarioKitRelationshipTest, WithoutAPartnerNothingChanges) {
  auto scenario = MakeChoices("S", 1, journal);
  // With nobody to leave, null comes back and the farewell message is not inserted either, so the
  // chain stays empty.
  EXPECT_EQ(ScenarioKit::EndRelationshipWithMessage(*scenario, "Farewell", "Gone."), nullptr);
  EXPECT_EQ(scenario->NextScenario(), nullptr);
  EXPECT_TRUE(life.Past->ExLoverArray.empty());
}

TEST_F(ScenarioKitRelationshipTest, ASettlementWithNoFormerPartnerIsSkipped) {
  auto settlement = std::make_shared<PalimorScenarioDivorceSettlement>();
  // Asked with no former partner, the settlement has nobody to settle with. A chain that reaches
  // it in this state passes over it.
  EXPECT_FALSE(settlement->ScenarioStillApplies());
  life.Past->ExLoverArray.push_back(Partner(LOVER_RELATIONSHIP_STATUS::_DIVORCED));
  // The same object now gives the other answer, so the list of former partners is read at each
  // call and not when the settlement is made.
  EXPECT_TRUE(settlement->ScenarioStillApplies());
}

}  // namespace
}  // namespace kestrum::test
