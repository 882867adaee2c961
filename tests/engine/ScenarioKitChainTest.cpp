// The shared steps that change a chain, on small chains: the order of insertions, no cycle whatever is
// inserted, replacing the rest with its dropped dialogs released, the fatal outcome, and the skip of
// entries that no longer apply where the chain shows its next one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataDrug.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioInsufficientFinances.h"
#include "engine/ScenarioKit.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "platform/random/RandomGenerator.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// A recording scenario whose subject can be taken away: it applies while `applies` holds.
class ConditionalScenario : public RecordingScenario {
 public:
  // A name of its own lets a test ask the presentation log about this class apart from the plain
  // recording scenarios.
  static constexpr const char* kClassName = "ConditionalScenario";
  ConditionalScenario(std::string tag, std::shared_ptr<Journal> journal, bool applies)
      : RecordingScenario(std::move(tag), std::move(journal)), applies(applies) {
    ChoiceArray.emplace_back("Pay", false, false);
  }
  std::string ClassName() const override { return kClassName; }
  // Reads the flag anew on each call, so a test can change the answer after the chain is built and
  // even while an earlier dialog is open.
  bool ScenarioStillApplies() override { return applies; }
  bool applies;
};

// The entries after `first`, following the links at most `limit` times; a cycle shows as a list
// that fills the limit.
std::vector<PalimorScenario*> Walk(PalimorScenario& first, size_t limit = 12) {
  // Holds raw pointers that own nothing. They stay valid while the chain or the test's own
  // variables keep the entries alive.
  std::vector<PalimorScenario*> entries;
  // The longest chain expected in these tests has five entries, so the default limit of 12 is
  // reached by a cycle and not by a correct chain.
  for (PalimorScenario* entry = first.NextScenario().get(); entry && entries.size() < limit;
       entry = entry->NextScenario().get())
    entries.push_back(entry);
  return entries;
}

class ScenarioKitChainTest : public ::testing::Test {
 protected:
  // A man of 40 with 1000 in the bank. The age comes back as the age at death in the tests of the
  // fatal outcome.
  ScenarioKitChainTest() { Settle(game.NewLife(40, GENDER::_MALE, 1000)); }

  std::shared_ptr<RecordingScenario> Scenario(const std::string& tag) { return MakeChoices(tag, 1, journal); }
  // Makes an entry that does not apply from the start, so a chain that reaches it has to pass over
  // it.
  std::shared_ptr<ConditionalScenario> Gone(const std::string& tag) {
    return std::make_shared<ConditionalScenario>(tag, journal, false);
  }
  // Opens `first`, answers it, and lets every following dialog be answered or tapped away.
  void PlayChain(const std::shared_ptr<PalimorScenario>& first) {
    game.Open(first);
    AnswerEveryDialog(game);
  }
  // Runs one frame, so that a release put off to the end of the frame has happened before a test
  // looks at the dialogs.
  void FlushFrame() { game.Harness().AdvanceFrames(1); }

  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioKitChainTest, WhatIsInsertedLastShowsFirstAndAnInsertedChainKeepsItsOrder) {
  auto scenario = Scenario("S");
  auto rest = Scenario("Rest");
  scenario->SetNextScenario(rest);
  auto first = Scenario("First");
  auto chainHead = Scenario("Head");
  auto chainTail = Scenario("Tail");
  // Links the two before the insertion, so the insertion has to carry a whole chain and join its
  // tail to what came next.
  chainHead->SetNextScenario(chainTail);

  // The inserted scenario is handed back. The chain is now S, First, Rest.
  EXPECT_EQ(ScenarioKit::InsertAhead(*scenario, first), first);
  // Goes between S and First: the chain becomes S, Head, Tail, First, Rest. Head and Tail keep
  // their order although they were inserted after First.
  ScenarioKit::InsertAhead(*scenario, chainHead);
  auto message = ScenarioKit::InsertResult(*scenario, "Result", "body");
  // The message went in last and so stands first, directly after S.
  EXPECT_EQ(Walk(*scenario), (std::vector<PalimorScenario*>{message.get(), chainHead.get(), chainTail.get(),
                                                            first.get(), rest.get()}));

  PlayChain(scenario);
  // The result message leaves no trace here because it is a plain message and not a recording
  // scenario. Its place was checked by the walk above.
  EXPECT_EQ(*journal,
            (Journal{"show S", "choice S 0", "show Head", "choice Head 0", "show Tail", "choice Tail 0",
                     "show First", "choice First 0", "show Rest", "choice Rest 0"}));
}

TEST_F(ScenarioKitChainTest, AResultInsertedWhileTheDialogIsOpenShowsBeforeTheRest) {
  auto scenario = Scenario("S");
  scenario->SetNextScenario(Scenario("Rest"));
  // Runs while S is still open, before the chain moves on. The link to the next scenario therefore
  // has to be read after the answer is handled; read earlier, it would lead straight to Rest.
  scenario->on_choice = [](RecordingScenario& self, int) {
    ScenarioKit::InsertResult(self, "Result", "It worked.");
  };
  game.Open(scenario);
  game.ChooseAndSettle(1);
  EXPECT_EQ(game.ReadDialog().header, "Result");
  // A result message has no button to choose, so it is closed by a tap outside it.
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(journal->back(), "show Rest");
}

// Runs a table of awkward insertions against the same chain S, R1, R2. What could close a loop is
// either ignored or has its backward link cut, while new entries still get in ahead of the rest.
TEST_F(ScenarioKitChainTest, NothingInsertedMakesACycle) {
  struct Case {
    const char* what;
    // Builds the inserted chain from the scenario, its rest (R1 -> R2) and two spare scenarios.
    std::function<std::shared_ptr<PalimorScenario>(
        PalimorScenario& s, PalimorScenario& r1, const std::shared_ptr<PalimorScenario>& r2,
        const std::shared_ptr<PalimorScenario>& x, const std::shared_ptr<PalimorScenario>& y)>
        build;
    std::vector<std::string> after;  // the titles after S
  };
  const Case cases[] = {
      {"null", [](auto&, auto&, auto&, auto&, auto&) { return nullptr; }, {"R1", "R2"}},
      {"the scenario itself",
       [](PalimorScenario& s, auto&, auto&, auto&, auto&) { return s.shared_from_this(); },
       {"R1", "R2"}},
      {"the current next again",
       [](auto&, PalimorScenario& r1, auto&, auto&, auto&) { return r1.shared_from_this(); },
       {"R1", "R2"}},
      {"an entry further along the rest",
       [](auto&, auto&, auto& r2, auto&, auto&) { return r2; },
       {"R1", "R2"}},
      {"a chain that already ends in the current next",
       [](auto&, PalimorScenario& r1, auto&, auto& x, auto&) {
         // X already leads to the current next, so the rest must not be joined on again behind R2,
         // which would make R2 lead back to R1.
         x->SetNextScenario(r1.shared_from_this());
         return x;
       },
       {"X", "R1", "R2"}},
      {"a chain that leads into the rest further along",
       [](auto&, auto&, auto& r2, auto& x, auto&) {
         // X joins the rest at R2, so R1 falls out. Keeping R1 by hanging it behind R2 would loop,
         // because R1 itself leads to R2.
         x->SetNextScenario(r2);
         return x;
       },
       {"X", "R2"}},
      {"a chain that comes back to the scenario",
       [](PalimorScenario& s, auto&, auto&, auto& x, auto& y) {
         x->SetNextScenario(y);
         // The link from Y back to S would close a loop. It is replaced by the link to the old
         // rest, which gives S, X, Y, R1, R2.
         y->SetNextScenario(s.shared_from_this());
         return x;
       },
       {"X", "Y", "R1", "R2"}},
      {"a chain with a loop of its own",
       [](auto&, auto&, auto&, auto& x, auto& y) {
         x->SetNextScenario(y);
         // X and Y lead to each other, so a search for the tail of the inserted chain would never
         // end unless it noticed an entry it had met. Y counts as the last entry and gets R1 as
         // its next.
         y->SetNextScenario(x);
         return x;
       },
       {"X", "Y", "R1", "R2"}},
  };
  // Builds five new scenarios for a case, since both the builder and the insertion change links
  // that the next case must not inherit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Scenario("S");
    auto r1 = Scenario("R1");
    auto r2 = Scenario("R2");
    auto x = Scenario("X");
    auto y = Scenario("Y");
    s->SetNextScenario(r1);
    r1->SetNextScenario(r2);
    ScenarioKit::InsertAhead(*s, c.build(*s, *r1, r2, x, y));
    std::vector<std::string> titles;
    for (PalimorScenario* entry : Walk(*s))
      titles.push_back(entry->Title);
    // Compares the whole list, so a lost entry, a wrong order and a cycle all show; a cycle would
    // give 12 titles.
    EXPECT_EQ(titles, c.after);
  }
}

TEST_F(ScenarioKitChainTest, TheCannotAffordMessageIsInsertedAheadLikeAnyResult) {
  // Less than the 50 asked below, so the charge is refused.
  game.Life().Finances->BankBalance = 10;
  auto scenario = Scenario("S");
  auto rest = Scenario("Rest");
  scenario->SetNextScenario(rest);
  auto result = ScenarioKit::InsertResult(*scenario, "Result", "");
  // The refusal is reported as false and also puts its message into the chain. It comes after the
  // result was inserted, so it stands ahead of it.
  EXPECT_FALSE(ScenarioKit::ChargeOrChainCannotAfford(*scenario, 50, "to pay"));
  const auto walk = Walk(*scenario);
  // The checks below index three entries, so a shorter chain has to stop the test here.
  ASSERT_EQ(walk.size(), 3u);
  EXPECT_NE(dynamic_cast<PalimorScenarioInsufficientFinances*>(walk[0]), nullptr);
  EXPECT_EQ(walk[1], result.get());
  EXPECT_EQ(walk[2], rest.get());
}

TEST_F(ScenarioKitChainTest, TheArrestIsInsertedAheadOnlyForAnOpenCrimeWhereTheHeroLives) {
  PalimorLife& life = game.Life();
  auto scenario = Scenario("S");
  auto rest = Scenario("Rest");
  scenario->SetNextScenario(rest);
  // A crime elsewhere is not the police's business here.
  life.Past->OpenCrimeArray.push_back(
      std::make_shared<PalimorSimCrime>(CRIME_TYPE::_DESERTION, 40, PlaceIn("Elsewhere")));
  // The crime was committed in another country than the one the hero lives in, so the call reports
  // false and leaves the chain as it was.
  EXPECT_FALSE(ScenarioKit::InsertArrestForOpenCrimes(*scenario));
  EXPECT_EQ(Walk(*scenario), std::vector<PalimorScenario*>{rest.get()});

  // The crime abroad stays in the list, so the check has to look past it to find the one committed
  // at home.
  life.Past->OpenCrimeArray.push_back(
      std::make_shared<PalimorSimCrime>(CRIME_TYPE::_DESERTION, 40, life.Hero->PlaceOfResidence));
  EXPECT_TRUE(ScenarioKit::InsertArrestForOpenCrimes(*scenario));
  const auto walk = Walk(*scenario);
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_EQ(walk[0]->ClassName(), "PalimorScenarioCrimeCapture");
  EXPECT_EQ(walk[1], rest.get());
}

// Shared belongs to the old rest and to the replacement alike. Releasing the old rest without
// looking at the new one would destroy a dialog that is still to be shown.
TEST_F(ScenarioKitChainTest, ReplacingTheRestReleasesOnlyTheDroppedDialogs) {
  auto scenario = Scenario("S");
  auto dropped = Scenario("Dropped");
  auto shared = Scenario("Shared");
  scenario->SetNextScenario(dropped);
  dropped->SetNextScenario(shared);
  auto replacement = Scenario("Replacement");
  replacement->SetNextScenario(shared);

  ScenarioKit::ReplaceRestOfChain(*scenario, replacement);
  // Without this frame the dropped dialog could still be there when it is checked.
  FlushFrame();
  EXPECT_EQ(Walk(*scenario), (std::vector<PalimorScenario*>{replacement.get(), shared.get()}));
  // The handle turns false once the dialog is destroyed. Dropped is the one entry that can no
  // longer be reached from S.
  EXPECT_FALSE(dropped->ScenarioAlertPrefab);
  EXPECT_TRUE(shared->ScenarioAlertPrefab);
  EXPECT_TRUE(replacement->ScenarioAlertPrefab);
  EXPECT_TRUE(scenario->ScenarioAlertPrefab);

  // Null ends the chain; a replacement that leads back to the scenario does not loop.
  ScenarioKit::ReplaceRestOfChain(*scenario, nullptr);
  EXPECT_EQ(scenario->NextScenario(), nullptr);
  auto back = Scenario("Back");
  back->SetNextScenario(scenario);
  // Back leads to S, which would give S, Back, S and so on. The link back is cut and Back becomes
  // the end of the chain.
  ScenarioKit::ReplaceRestOfChain(*scenario, back);
  EXPECT_EQ(Walk(*scenario), (std::vector<PalimorScenario*>{back.get()}));
}

TEST_F(ScenarioKitChainTest, TheFatalOutcomeDropsTheRestAndShowsTheDeathDialogAfterLaterResults) {
  PalimorSimHero& hero = game.Hero();
  hero.Name = std::make_shared<PalimorSimPersonName>("Tom", "Ash", false);
  auto drug = std::make_shared<PalimorDataDrug>();
  // Appears again in the text of the death dialog: "an opium overdose".
  drug->Name = "opium";
  auto scenario = Scenario("S");
  auto dropped = Scenario("Dropped");
  auto alsoDropped = Scenario("Also dropped");
  scenario->SetNextScenario(dropped);
  dropped->SetNextScenario(alsoDropped);
  // A result inserted before the death belongs to the rest of the chain and goes with it.
  auto earlier = ScenarioKit::InsertResult(*scenario, "Earlier", "");
  // The order inside the answer matters. Killing the hero replaces the rest of the chain with the
  // death dialog, and the result inserted afterwards goes ahead of it. The other way round, the
  // result would be dropped with the rest, as happens to Earlier.
  scenario->on_choice = [&](RecordingScenario& self, int) {
    // The callback fills in the cause on the hero's death record, while the age at death comes
    // from the kit: the test never sets it and finds 40 below.
    const auto death = ScenarioKit::KillHero(self, [&](PalimorSimDeath& record) {
      record.OverdoseDrug = drug;
      record.UpdateDeathType(DEATH_TYPE::_OVERDOSE);
    });
    // What comes back is the death dialog itself, already placed in the chain.
    EXPECT_NE(std::dynamic_pointer_cast<PalimorScenarioDeathHero>(death), nullptr);
    ScenarioKit::InsertResult(self, "Overdose", "You took too much.");
  };

  game.Open(scenario);
  game.ChooseAndSettle(1);
  EXPECT_FALSE(hero.Alive);
  // The record is read through this pointer below, so a missing one has to stop the test.
  ASSERT_NE(hero.Death, nullptr);
  EXPECT_EQ(hero.Death->AgeAtDeath, 40);
  EXPECT_EQ(hero.Death->DeathType, DEATH_TYPE::_OVERDOSE);
  EXPECT_FALSE(dropped->ScenarioAlertPrefab);
  EXPECT_FALSE(alsoDropped->ScenarioAlertPrefab);
  EXPECT_FALSE(earlier->ScenarioAlertPrefab);

  EXPECT_EQ(game.ReadDialog().header, "Overdose");
  game.TapBeside();
  game.Settle();
  const DialogView death = game.ReadDialog();
  EXPECT_EQ(death.caption, "Death");
  EXPECT_EQ(death.body, "You died at the age of 40.\n\nYou died from an opium overdose.");
  // Besides the dialog, the toolbar has to change to its state for a dead hero.
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Death);
  // The dropped scenarios never showed. The result and the death dialog did, but they are not
  // recording scenarios and write nothing here.
  EXPECT_EQ(*journal, (Journal{"show S", "choice S 0"}));
}

TEST_F(ScenarioKitChainTest, TheFatalOutcomeByKindMakesARecordWhenThereIsNone) {
  // Takes the record away, so the kit has to make one before it can set the age and the kind of
  // death.
  game.Hero().Death = nullptr;
  auto scenario = Scenario("S");
  ScenarioKit::KillHero(*scenario, DEATH_TYPE::_FAILED_RESCUE_DROWNING);
  ASSERT_NE(game.Hero().Death, nullptr);
  EXPECT_EQ(game.Hero().Death->AgeAtDeath, 40);
  // The record keeps the pronoun as a placeholder, so the same sentence can be told of different
  // people. It is filled in when the text is shown.
  EXPECT_EQ(game.Hero().Death->DescriptiveSentence,
            "<pronoun> drowned while trying to save a stranger's life.");
  EXPECT_EQ(scenario->NextScenario()->ClassName(), PalimorScenarioDeathHero::kClassName);
}

// --- skipping what no longer applies ---------------------------------------------------------------

TEST_F(ScenarioKitChainTest, EntriesThatNoLongerApplyAreSkippedReleasedAndNeverLogged) {
  auto scenario = Scenario("S");
  auto gone = Gone("Gone");
  auto alsoGone = Gone("Also gone");
  auto later = Scenario("Later");
  scenario->SetNextScenario(gone);
  gone->SetNextScenario(alsoGone);
  alsoGone->SetNextScenario(later);
  // Taken before the chain runs, to show that passing over the two entries neither charges the
  // hero nor logs a line.
  const float balance = game.Life().Finances->BankBalance;

  game.Open(scenario);
  game.ChooseAndSettle(1);
  EXPECT_EQ(game.ReadDialog().header, "Later");
  // An entry passed over was never shown, so nothing would close its dialog later. It has to be
  // released at the moment it is skipped.
  EXPECT_FALSE(gone->ScenarioAlertPrefab);
  EXPECT_FALSE(alsoGone->ScenarioAlertPrefab);
  EXPECT_EQ(game.Life().PresentedCountForScenario(ConditionalScenario::kClassName), 0);
  // The button is counted from one in the call above and from zero in the journal, hence "choice S
  // 0". Later follows directly, with no trace of the two between.
  EXPECT_EQ(*journal, (Journal{"show S", "choice S 0", "show Later"}));
  EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, balance);
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(ScenarioKitChainTest, AnEntryIsAskedWhenTheChainReachesItNotBefore) {
  auto scenario = Scenario("S");
  // Applies while the chain is built and while S is opened. A check made at either of those
  // moments would let it through.
  auto target = std::make_shared<ConditionalScenario>("Target", journal, true);
  scenario->SetNextScenario(target);
  // The answer before it takes its subject away.
  scenario->on_choice = [&](RecordingScenario&, int) { target->applies = false; };
  game.Open(scenario);
  game.ChooseAndSettle(1);
  // The target was the last entry, so once it is skipped the chain is over and no dialog remains.
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(*journal, (Journal{"show S", "choice S 0"}));
}

TEST_F(ScenarioKitChainTest, AChainWhoseRestIsAllSkippedEndsLikeAnyOther) {
  // The first chain end of a run is due an interstitial.
  auto scenario = Scenario("S");
  scenario->SetNextScenario(Gone("Gone"));
  game.Open(scenario);
  game.ChooseAndSettle(1);
  EXPECT_FALSE(game.HasOpenDialog());
  // The end of the chain is counted even though its last entry was skipped and not answered.
  EXPECT_EQ(game.InterstitialRequests(), 1);
}

TEST_F(ScenarioKitChainTest, ALoopOfEntriesThatNoLongerApplyEnds) {
  auto scenario = Scenario("S");
  auto gone = Gone("Gone");
  auto alsoGone = Gone("Also gone");
  scenario->SetNextScenario(gone);
  gone->SetNextScenario(alsoGone);
  // Closes a loop by linking the entries directly; the insertion steps of the kit would have cut
  // this link.
  alsoGone->SetNextScenario(gone);
  // False means that nothing was shown. The skip goes from Gone to Also gone and back, and has to
  // stop when it meets an entry it has already passed.
  EXPECT_FALSE(PalimorScenario::ShowScenarioOfAnyClass(gone));
  EXPECT_FALSE(game.HasOpenDialog());
  // S itself applies and is shown, so the loop behind it does not matter yet.
  EXPECT_TRUE(PalimorScenario::ShowScenarioOfAnyClass(scenario));
  alsoGone->SetNextScenario(nullptr);  // the loop the chain itself never makes would keep both alive
}

TEST_F(ScenarioKitChainTest, TheYearSkipsAFirstEntryThatNoLongerApplies) {
  PalimorLife& life = game.Life();
  life.DrivingLicense = true;
  auto gone = Gone("Gone");
  // The two queue entries are not linked to each other here, so the year itself has to get from
  // the skipped first one to the second.
  life.IncrementAgeScenarioQueueArray = {gone, std::make_shared<PalimorScenario>("Released", "", nullptr)};
  life.TiAge();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Released");
  EXPECT_FALSE(gone->ScenarioAlertPrefab);
}

TEST_F(ScenarioKitChainTest, PassingOverShowsTheRestInPlaceOfTheScenario) {
  auto empty = Scenario("Empty");
  auto rest = Scenario("Rest");
  empty->SetNextScenario(rest);
  // Empty was never opened. Its place in the chain is given to Rest, and its own dialog is
  // released.
  ScenarioKit::PassOver(*empty);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Rest");
  EXPECT_FALSE(empty->ScenarioAlertPrefab);
  EXPECT_EQ(*journal, std::vector<std::string>{"show Rest"});
  // Both scenarios have the same class name, so a count of 1 shows that Rest was logged and Empty
  // was not.
  EXPECT_EQ(game.Life().PresentedCountForScenario(RecordingScenario::kClassName), 1);

  // With nothing after it, nothing shows.
  game.ChooseAndSettle(1);
  auto alone = Scenario("Alone");
  // With no next scenario the call still releases the dialog, so a scenario that turns out empty
  // at the end of a chain leaves nothing behind.
  ScenarioKit::PassOver(*alone);
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FALSE(alone->ScenarioAlertPrefab);
}

TEST_F(ScenarioKitChainTest, AQuipIsDrawnFromItsList) {
  const std::vector<std::string> quips = {"One", "Two", "Three"};
  for (int pick = 0; pick < 3; ++pick) {
    // Replaces the random draw with a fixed answer whatever range is asked for, so picks 0, 1 and
    // 2 must give the quips at those positions.
    RandomGenerator::SetScript([pick](int, int) { return pick; });
    EXPECT_EQ(ScenarioKit::DrawQuip(quips), quips[static_cast<size_t>(pick)]);
  }
  // The script is shared by all users of the generator, so it is removed before the test ends.
  RandomGenerator::SetScript(nullptr);
  // An empty list has no position to draw, so the result is empty text and the list is not
  // indexed.
  EXPECT_EQ(ScenarioKit::DrawQuip({}), "");
}

}  // namespace
}  // namespace kestrum::test
