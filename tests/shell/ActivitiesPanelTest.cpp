// The activities panel through its toolbar button: the entries enabled by age, country and partner,
// the plastic-surgery entries by gender and eligibility, the nested lists sliding in and back, every
// entry starting its own dialog, and entries whose condition lapsed while the panel stayed open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetCipher.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "kestrum/BuildConfig.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ResourceLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/health/PalimorScenarioAlternativeDoctors.h"
#include "scenarios/health/PalimorScenarioPlasticSurgeons.h"
#include "scenarios/leisure/PalimorScenarioVacationPlanning.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Entry = Handle<SceneObject> GameManager::*;

// Opens the activities panel in a complete TestGame and checks which entries can be tapped or
// seen, where the nested lists stand and which scenario a tap starts. A test puts a hero on screen
// before opening the panel, because the entries take their state from the hero at that moment; a
// later change shows only after closing and opening again. Taps go through the lists by entry
// name, and the back button returns one list at a time. A list stands at x = 0 when shown and a
// multiple of 800 away when not, while m_menuListLevel holds the depth.
PalimorLife& HeroOnScreen(TestGame& game, int age, int gender = GENDER::_MALE) {
  PalimorLife& life = game.NewLife(age, gender, 1000000);
  Settle(life);
  game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  game.Game().RefreshScreen();
  return life;
}

void OpenActivities(TestGame& game) { OpenToolbarPanel(game, "T4Button"); }

// The back button leaves one nested list per click and closes the panel only on the top list, so
// from level 2 it takes three clicks. Each slide is given time to end before the next click.
void CloseActivities(TestGame& game) {
  while (game.Game().m_menuListLevel > 0) {
    game.Harness().Click(*game.Game().T4PanelBackButton.Get());
    SettleLists(game);
  }
  game.Harness().Click(*game.Game().T4PanelBackButton.Get());
  game.AdvanceSeconds(1);
}

// Taps the entries by name, one list after the other; the last one is tapped and left to open.
void TapEntries(TestGame& game, const std::vector<std::string>& path) {
  // Each list has to come to rest before the next name is tapped, because an opener tapped during
  // a slide does nothing. An empty path just lets the game settle.
  for (const std::string& name : path) {
    TapPanelRow(game, game.Harness().Find(name));
    SettleLists(game);
  }
  game.Settle();
}

// Whether the entry takes taps, checked against its look: greyed picture and grey text when not.
bool Enabled(TestGame& game, const Handle<SceneObject>& entry) {
  SceneObject* item = entry.Get();
  if (!item) throw HarnessError("the entry is not in the scene");
  const bool taps = item->GetComponent<Button>()->IsInteractable();
  const bool greyed = item->FindChild("ItemIcon")->GetComponent<Image>()->GetGreyOut() == GreyOut::On;
  const Color& ink = item->FindChild("ItemText")->GetComponent<TextLabel>()->GetColor();
  EXPECT_EQ(greyed, !taps) << item->Name();
  EXPECT_EQ(ink, taps ? game.Game().m_ColorNavy : game.Game().m_ColorGreyDisabled) << item->Name();
  return taps;
}

std::string ShownClass(TestGame& game) {
  const auto& shown = game.Game()._currentVisibleScenario_;
  // An empty text stands for no dialog or no scenario and equals none of the class names the tests
  // expect.
  return game.HasOpenDialog() && shown ? shown->ClassName() : std::string();
}

TEST(ActivitiesPanelTest, EntriesFollowTheHerosAgeAndAreComputedAfreshAtEachOpening) {
  // Pointers to members let one table serve whichever game is running. 99 lies above the highest
  // age tried, 60, so that entry is expected greyed at every step.
  const struct {
    Entry entry;
    int fromAge;  // 0: always enabled; 99: never, for a hero without a partner
  } gates[] = {
      {&GameManager::GoClubButton, 18},     {&GameManager::GoDocButton, 0},     {&GameManager::WitchDocButton, 18},
      {&GameManager::AltDocButon, 18},      {&GameManager::DriveLicButton, 16}, {&GameManager::EmiButton, 18},
      {&GameManager::LottButton, 18},       {&GameManager::LoveButton, 18},     {&GameManager::ThreeSomeButton, 99},
      {&GameManager::MindButton, 12},       {&GameManager::GymButton, 18},      {&GameManager::LibButton, 12},
      {&GameManager::MeditationButton, 12}, {&GameManager::PlasButton, 18},     {&GameManager::RehbButton, 18},
      {&GameManager::SexuaButton, 12},      {&GameManager::VacaButton, 18},     {&GameManager::MovButton, 0},
      {&GameManager::SociaButton, 0},
  };
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 11);  // living where the driving age is 16
  // The ages lie on both sides of each limit: 11 and 12, 15 and 16, 17 and 18. At 16 the driving
  // test is on and the club, from 18, is still off.
  for (int age : {11, 12, 15, 16, 17, 18, 60}) {
    SCOPED_TRACE(age);
    // The same life grows older between openings, so a state kept from the previous opening would
    // show up as a failure.
    life.Hero->Age = age;
    OpenActivities(game);
    for (const auto& gate : gates) {
      SCOPED_TRACE((game.Game().*gate.entry)->Name());
      EXPECT_EQ(Enabled(game, game.Game().*gate.entry), age >= gate.fromAge);
    }
    CloseActivities(game);
  }
}

TEST(ActivitiesPanelTest, ADisabledEntryIgnoresTaps) {
  TestGame game;
  HeroOnScreen(game, 11);
  OpenActivities(game);
  for (const char* name : {"LottButton", "SexuaButton", "GoClubButton"}) {
    SCOPED_TRACE(name);
    TapEntries(game, {name});
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.Game().m_menuListLevel, 0);
  }
  // The love list is out of reach at 11, and the mind-and-body list opens on its greyed gym.
  TapEntries(game, {"LoveButton"});
  EXPECT_EQ(game.Game().m_menuListLevel, 0);
  // 800 is the resting place of a list that has not been opened.
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollLoveOptions"), 800);
  // The panel is still open, so the new age counts only after the close and reopening below.
  game.Hero().Age = 12;
  CloseActivities(game);
  OpenActivities(game);
  // At 12 the mind-and-body opener is enabled but the gym needs 18: the list opens, the tap on the
  // gym does nothing, and the level stays 1.
  TapEntries(game, {"MindButton", "GymButton"});
  EXPECT_EQ(game.Game().m_menuListLevel, 1);
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST(ActivitiesPanelTest, TheThreesomeNeedsAPartnerAtAnyAgeWhileTheLoveListNeedsEighteen) {
  // Two ages, each with and without a partner, show that the love list follows age alone and the
  // other entry the partner alone. That entry lies inside the love list, so at 14 it cannot be
  // reached through the panel even when its own state is on.
  const struct {
    int age;
    bool partner;
    bool threesome;
    bool love;
  } cases[] = {{14, true, true, false}, {14, false, false, false}, {30, false, false, true}, {30, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + (c.partner ? " with a partner" : " alone"));
    // A new game per row, so no partner is carried over from the row before.
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, c.age);
    if (c.partner) AddLover(life, GENDER::_FEMALE);
    OpenActivities(game);
    EXPECT_EQ(Enabled(game, game.Game().ThreeSomeButton), c.threesome);
    EXPECT_EQ(Enabled(game, game.Game().LoveButton), c.love);
  }
}

TEST(ActivitiesPanelTest, TheDrivingTestFollowsTheDrivingAgeOfTheCountryTheHeroLivesIn) {
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 17);
  // The last argument of PlaceIn acts as the driving age here: at 17 the hero passes with 16,
  // fails with 18 and passes with 17, so the limit itself is included.
  life.Hero->PlaceOfResidence = PlaceIn("Lowland", 18, 16);
  OpenActivities(game);
  EXPECT_TRUE(Enabled(game, game.Game().DriveLicButton));
  CloseActivities(game);

  // Emigrating, the hero loses the test at the same age, and gains it again elsewhere.
  life.Hero->PlaceOfResidence = PlaceIn("Highland", 18, 18);
  OpenActivities(game);
  EXPECT_FALSE(Enabled(game, game.Game().DriveLicButton));
  CloseActivities(game);
  life.Hero->PlaceOfResidence = PlaceIn("Midland", 18, 17);
  OpenActivities(game);
  EXPECT_TRUE(Enabled(game, game.Game().DriveLicButton));
  TapEntries(game, {"DriveLicButton"});
  EXPECT_EQ(ShownClass(game), "PalimorScenarioPullDrivingTest");
}

// Reads each entry's own active flag, so the surgery list need not be open. The names come in
// table order; callers sort them before comparing.
std::vector<std::string> ShownSurgeries(TestGame& game) {
  const Entry entries[] = {&GameManager::BotoxButton,        &GameManager::BrazilButtButton,
                           &GameManager::BreastAugButton,    &GameManager::EyelidSurButton,
                           &GameManager::FaceLiftButton,     &GameManager::LipoButton,
                           &GameManager::NoseJobButton,      &GameManager::PenisEnlargeButton,
                           &GameManager::SexChangeButton,    &GameManager::TummyTuckButton};
  std::vector<std::string> shown;
  for (Entry entry : entries)
    if ((game.Game().*entry)->ActiveSelf()) shown.push_back((game.Game().*entry)->Name());
  return shown;
}

const std::vector<std::string> kForEveryone = {"BotoxButton",   "EyelidSurButton", "FaceLiftButton", "LipoButton",
                                               "NoseJobButton", "SexChangeButton", "TummyTuckButton"};

// The shared list is copied before the additions, so the constant is untouched; the result is
// sorted to be comparable with what Sorted returns.
std::vector<std::string> EveryoneAnd(std::vector<std::string> more) {
  std::vector<std::string> names = kForEveryone;
  names.insert(names.end(), more.begin(), more.end());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ActivitiesPanelTest, SurgeryEntriesFollowTheHerosGenderAndHowOftenTheHeroHadEach) {
  {
    // The block ends the first game before the second starts, as GameManager::Inst points to one
    // game at a time.
    TestGame game;
    HeroOnScreen(game, 30, GENDER::_FEMALE);
    OpenActivities(game);
    EXPECT_EQ(Sorted(ShownSurgeries(game)), EveryoneAnd({"BrazilButtButton", "BreastAugButton"}));
  }
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 30, GENDER::_MALE);
  OpenActivities(game);
  EXPECT_EQ(Sorted(ShownSurgeries(game)), EveryoneAnd({"PenisEnlargeButton"}));
  CloseActivities(game);

  std::shared_ptr<PalimorDataPlasticSurgery> noseJob;
  for (const auto& record : PalimorDataHub::GetPlasticSurgeryArrayForGender(GENDER::_MALE))
    if (record->Procedure == "nose job") noseJob = record;
  // Without a positive maximum there would be no last permitted operation to test; botox, for one,
  // is listed with 0 in the catalogue further down and is still shown.
  ASSERT_TRUE(noseJob && noseJob->MaxSurgeries > 0);
  // Starting at 1 records one operation fewer than the maximum. With a maximum of 3, two are
  // entered here and the third, added below, hides the entry.
  for (int i = 1; i < noseJob->MaxSurgeries; ++i) life.PlasticSurgeriesArray.push_back("nose job");
  OpenActivities(game);
  EXPECT_TRUE(game.Game().NoseJobButton->ActiveSelf()) << "one nose job is still allowed";
  CloseActivities(game);
  life.PlasticSurgeriesArray.push_back("nose job");
  OpenActivities(game);
  EXPECT_FALSE(game.Game().NoseJobButton->ActiveSelf());
}

// The shipped procedures with breast augmentation and the Brazilian butt lift for women only, as a
// catalogue may have them.
class WomenOnlyProcedures final : public ResourceLoader {
 public:
  // Replaces this one asset and passes other names on to the shipped folders, so the rest of the
  // game's data stays as it is.
  std::optional<std::string> LoadTextAsset(const std::string& name) const override {
    if (name != "ENC_plastic-surgeries") return m_shipped.LoadTextAsset(name);
    // The Gender column decides which gender's list a row can belong to. Procedures left out, such
    // as the face lift, have no record at all, so their entries are hidden too.
    const std::string plain =
        "Procedure,DescriptionString,UsesIndefiniteArticle,AppendSurgery,Gender,MaxSurgeries,Cost,OptimalAge,"
        "SuccessScore,DangerScore,AppearanceScore\n"
        "botox,,,,both,0,400,40,5,1,1\n"
        "breast augmentation,,x,x,female,3,6500,30,3,3,3\n"
        "brazilian butt lift,,x,,female,2,5800,30,2,5,3\n"
        "nose job,,x,,both,3,5500,25,3,2,3\n"
        "penis enlargement,,x,x,male,2,8000,35,2,4,1\n"
        "sex change,sex reassignment,,x,both,2,25000,30,2,4,0\n";
    // Enciphered with the build's asset key, so that callers can treat the text like a shipped
    // asset. The call to value() throws if no IV could be made.
    return AssetCipher::EncipherAsset(plain, build::kAssetKey, AssetCipher::RandomIv().value());
  }

 private:
  FolderResourceLoader m_shipped{FolderResourceLoader::DefaultFolders()};
};

// Swaps the catalogue for the life of the object. The hub's loader is shared by the whole process,
// so the destructor clears it even when a failed ASSERT leaves the test early, and later tests do
// not see the replacement.
struct ScopedCatalogue {
  explicit ScopedCatalogue(std::shared_ptr<const ResourceLoader> loader) {
    PalimorDataHub::SetResourceLoader(std::move(loader));
    // Sets already loaded would go on serving the old catalogue, so they are dropped after the
    // loader changes, and likewise in the destructor.
    PalimorDataHub::UnloadAllSets();
  }
  ~ScopedCatalogue() {
    PalimorDataHub::SetResourceLoader(nullptr);
    PalimorDataHub::UnloadAllSets();
  }
};

TEST(ActivitiesPanelTest, AfterASexChangeAProcedureWithoutARecordForTheGenderAtBirthIsHiddenAndStartsNothing) {
  // Declared before the game, so it is in force while the game is built and is undone only after
  // the game is gone.
  ScopedCatalogue catalogue(std::make_shared<WomenOnlyProcedures>());
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 30, GENDER::_FEMALE);
  // Two genders matter here: the current one decides what is offered, the one at birth decides
  // whose records are used.
  life.Hero->GenderAtBirth = GENDER::_MALE;
  OpenActivities(game);
  // Penis enlargement is a man's; the two women's procedures have no record for a man's body.
  EXPECT_EQ(Sorted(ShownSurgeries(game)), Sorted({"BotoxButton", "NoseJobButton", "SexChangeButton"}));
  // The buttons are hidden, so the launchers are called directly: they have to refuse by
  // themselves, the first for want of a record, the second because the hero is a woman now.
  game.Game().PullBreastAugScenario();
  game.Game().PullPenisEnlargementScenario();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  CloseActivities(game);

  // Born a woman, the same hero has them, each with the record of the list for women.
  life.Hero->GenderAtBirth = GENDER::_FEMALE;
  OpenActivities(game);
  EXPECT_EQ(Sorted(ShownSurgeries(game)),
            Sorted({"BotoxButton", "BrazilButtButton", "BreastAugButton", "NoseJobButton", "SexChangeButton"}));
  TapEntries(game, {"PlasButton", "BreastAugButton"});
  ASSERT_EQ(ShownClass(game), "PalimorScenarioPlasticSurgeons");
  // The cast on a reference throws if the class is another, which the ASSERT above rules out.
  const auto& surgeons = dynamic_cast<PalimorScenarioPlasticSurgeons&>(*game.Game()._currentVisibleScenario_);
  ASSERT_TRUE(surgeons._plasticSurgery);
  EXPECT_EQ(surgeons._plasticSurgery->Procedure, "breast augmentation");
  // 6500 is the cost in the replaced catalogue's row, so the record reached the scenario from
  // there.
  EXPECT_FLOAT_EQ(surgeons._plasticSurgery->Cost, 6500);
}

struct Positions {
  float top, doctors, alt, level;
};

Positions ReadDoctorLists(TestGame& game) {
  return {game.PositionX("ItemListScrollT4"), game.PositionX("ItemListScrollDoctors"),
          game.PositionX("ItemListScrollAltDoctors"), static_cast<float>(game.Game().m_menuListLevel)};
}

void ExpectPositions(const Positions& shown, const Positions& expected) {
  EXPECT_FLOAT_EQ(shown.top, expected.top);
  EXPECT_FLOAT_EQ(shown.doctors, expected.doctors);
  EXPECT_FLOAT_EQ(shown.alt, expected.alt);
  EXPECT_FLOAT_EQ(shown.level, expected.level);
}

int BackPicture(TestGame& game) {
  return game.Game().T4PanelBackButton->GetComponent<Image>()->PictureIndex();
}

TEST(ActivitiesPanelTest, TheAlternativeDoctorsAndTwoBackTapsReturnEveryListToItsStartingPlace) {
  TestGame game;
  HeroOnScreen(game, 30);
  OpenActivities(game);
  // The lists lie in a row at 0, 800 and 1600, and each step inwards moves the chain by -800:
  // first to -800, 0, 800, then to -1600, -800, 0. Back adds 800 again.
  ExpectPositions(ReadDoctorLists(game), {0, 800, 1600, 0});
  EXPECT_EQ(BackPicture(game), 0);

  TapEntries(game, {"GoDocButton"});
  ExpectPositions(ReadDoctorLists(game), {-800, 0, 800, 1});
  EXPECT_EQ(game.Game().m_NestedScrollList.size(), 3u) << "top, doctors and the alternative doctors";
  // Picture 1 marks a nested list, picture 0 the top one, where back closes the panel.
  EXPECT_EQ(BackPicture(game), 1);
  TapEntries(game, {"AltDocButon"});
  ExpectPositions(ReadDoctorLists(game), {-1600, -800, 0, 2});
  EXPECT_EQ(game.Harness().LabelText("ItemListScrollAltDoctors/HeaderText"), "Alternative Doctors");

  game.Harness().Click(*game.Game().T4PanelBackButton.Get());
  SettleLists(game);
  ExpectPositions(ReadDoctorLists(game), {-800, 0, 800, 1});
  game.Harness().Click(*game.Game().T4PanelBackButton.Get());
  SettleLists(game);
  ExpectPositions(ReadDoctorLists(game), {0, 800, 1600, 0});
  EXPECT_EQ(BackPicture(game), 0);
  // Lists outside the doctors' chain must not have moved with it.
  for (const char* list : {"ItemListScrollLoveOptions", "ItemListScrollMindBody", "ItemListScrollPlasticSurgery",
                           "ItemListScrollRehabOptions", "ItemListScrollVacation"})
    EXPECT_FLOAT_EQ(game.PositionX(list), 800) << list;
  EXPECT_FLOAT_EQ(game.PositionY("T4Panel"), GameManager::kToolbarPanelShownY);

  // Once more on the top list, back closes the panel.
  game.Harness().Click(*game.Game().T4PanelBackButton.Get());
  game.AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game.PositionY("T4Panel"), GameManager::kToolbarPanelHiddenY);
}

TEST(ActivitiesPanelTest, EachGroupSlidesInOneLevelDeepAndBackOutWhileTapsDuringASlideAreIgnored) {
  const struct {
    const char* opener;
    const char* list;
    const char* title;
  } groups[] = {{"LoveButton", "ItemListScrollLoveOptions", "Love"},
                {"MindButton", "ItemListScrollMindBody", "Mind & Body"},
                {"PlasButton", "ItemListScrollPlasticSurgery", "Plastic Surgery"},
                {"RehbButton", "ItemListScrollRehabOptions", "Rehab"},
                {"VacaButton", "ItemListScrollVacation", "Vacation"}};
  TestGame game;
  HeroOnScreen(game, 30);
  OpenActivities(game);
  for (const auto& group : groups) {
    SCOPED_TRACE(group.opener);
    TapPanelRow(game, game.Harness().Find(group.opener));
    // A second opener tapped while the first list slides changes nothing.
    game.Game().ShowDoctorsOptions();
    SettleLists(game);
    EXPECT_EQ(game.Game().m_menuListLevel, 1);
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT4"), -800);
    EXPECT_FLOAT_EQ(game.PositionX(group.list), 0);
    // The doctors' list is still at rest, and the chain below holds just the top list and this
    // group; had the second call been let in, this list would have moved and the chain grown.
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollDoctors"), 800);
    EXPECT_EQ(game.Game().m_NestedScrollList.size(), 2u);
    EXPECT_EQ(game.Harness().LabelText(std::string(group.list) + "/HeaderText"), group.title);
    game.Harness().Click(*game.Game().T4PanelBackButton.Get());
    SettleLists(game);
    EXPECT_EQ(game.Game().m_menuListLevel, 0);
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT4"), 0);
    EXPECT_FLOAT_EQ(game.PositionX(group.list), 800);
  }
}

TEST(ActivitiesPanelTest, EachLauncherShowsItsScenarioWithItsArgument) {
  using Check = std::function<bool(PalimorScenario&)>;
  // Builds a check that holds the expected kind by value. The cast throws on another class, so a
  // check may run only after the class name has been asserted.
  const auto alternative = [](int kind) -> Check {
    return [kind](PalimorScenario& s) {
      return dynamic_cast<PalimorScenarioAlternativeDoctors&>(s)._alternativeDoctor == kind;
    };
  };
  const auto cruise = [](bool isCruise) -> Check {
    return [isCruise](PalimorScenario& s) { return dynamic_cast<PalimorScenarioVacationPlanning&>(s)._isCruise == isCruise; };
  };
  // The record the catalogue's list for the hero's gender at birth has under that name.
  const auto procedure = [](const char* name) -> Check {
    // The very same record is required, not one with equal fields, and a name missing from the
    // hero's list fails the check.
    return [name](PalimorScenario& s) {
      const auto& record = dynamic_cast<PalimorScenarioPlasticSurgeons&>(s)._plasticSurgery;
      const int gender = GameManager::Inst->_currentLife_->Hero->GenderAtBirth;
      for (const auto& candidate : PalimorDataHub::GetPlasticSurgeryArrayForGender(gender))
        if (candidate->Procedure == name) return record == candidate;
      return false;
    };
  };
  using A = PalimorEmojiHub::ALTERNATIVE_DOCTOR;
  const int male = GENDER::_MALE;
  const int female = GENDER::_FEMALE;
  // Rows run as a man unless they say otherwise; the two that name a woman are procedures offered
  // to women only.
  const struct Case {
    std::vector<std::string> taps;
    const char* className;
    Check argument;  // null for a scenario without one
    int gender = GENDER::_MALE;
  } cases[] = {
      {{"DriveLicButton"}, "PalimorScenarioPullDrivingTest", nullptr},
      {{"SuicideButton"}, "PalimorScenarioSuicide", nullptr},
      {{"GoClubButton"}, "PalimorScenarioOpportunityClub", nullptr},
      {{"EmiButton"}, "PalimorScenarioEmigrateCountry", nullptr},
      {{"LottButton"}, "PalimorScenarioLottery", nullptr},
      {{"MovButton"}, "PalimorScenarioOpportunityMovie", nullptr},
      {{"SexuaButton"}, "PalimorScenarioSexualityDeclare", nullptr},
      {{"SociaButton"}, "PalimorScenarioSocialMedia", nullptr},
      {{"GoDocButton", "MedicalDoctorButton"}, "PalimorScenarioDoctors", nullptr},
      {{"GoDocButton", "WitchDocButton"}, "PalimorScenarioWitchDoctor", nullptr},
      {{"GoDocButton", "AltDocButon", "AcupunctureButton"}, "PalimorScenarioAlternativeDoctors",
       alternative(A::_ACUPUNCTURE)},
      {{"GoDocButton", "AltDocButon", "ChiroButton"}, "PalimorScenarioAlternativeDoctors", alternative(A::_CHIROPRACTOR)},
      {{"GoDocButton", "AltDocButon", "HomeoButton"}, "PalimorScenarioAlternativeDoctors",
       alternative(A::_HOMEOPATHIC_DOCTOR)},
      {{"GoDocButton", "AltDocButon", "ColonTherButton"}, "PalimorScenarioAlternativeDoctors",
       alternative(A::_COLON_HYDROTHERAPIST)},
      {{"LoveButton", "DateButton"}, "PalimorScenarioLoveDate", nullptr},
      {{"LoveButton", "HookupButton"}, "PalimorScenarioLoveHookup", nullptr},
      {{"LoveButton", "ThreeSomeButton"}, "PalimorScenarioLoveThreesome", nullptr},
      {{"MindButton", "GymButton"}, "PalimorScenarioGym", nullptr},
      {{"MindButton", "LibButton"}, "PalimorScenarioLibrary", nullptr},
      {{"MindButton", "MeditationButton"}, "PalimorScenarioMeditation", nullptr},
      {{"RehbButton", "RehabCenterButton"}, "PalimorScenarioRehabCenter", nullptr},
      {{"RehbButton", "HypnosisButton"}, "PalimorScenarioRehabHypnosis", nullptr},
      {{"RehbButton", "AAButton"}, "PalimorScenarioRehabAA", nullptr},
      {{"VacaButton", "VacationButton"}, "PalimorScenarioVacationPlanning", cruise(false)},
      {{"VacaButton", "CruiseButton"}, "PalimorScenarioVacationPlanning", cruise(true)},
      {{"PlasButton", "BotoxButton"}, "PalimorScenarioPlasticSurgeons", procedure("botox")},
      {{"PlasButton", "BreastAugButton"}, "PalimorScenarioPlasticSurgeons", procedure("breast augmentation"), female},
      {{"PlasButton", "NoseJobButton"}, "PalimorScenarioPlasticSurgeons", procedure("nose job")},
      {{"PlasButton", "TummyTuckButton"}, "PalimorScenarioPlasticSurgeons", procedure("tummy tuck")},
      {{"PlasButton", "LipoButton"}, "PalimorScenarioPlasticSurgeons", procedure("liposuction")},
      {{"PlasButton", "EyelidSurButton"}, "PalimorScenarioPlasticSurgeons", procedure("eyelid surgery")},
      {{"PlasButton", "BrazilButtButton"}, "PalimorScenarioPlasticSurgeons", procedure("brazilian butt lift"), female},
      {{"PlasButton", "FaceLiftButton"}, "PalimorScenarioPlasticSurgeons", procedure("face lift")},
      {{"PlasButton", "PenisEnlargeButton"}, "PalimorScenarioPlasticSurgeons", procedure("penis enlargement"), male},
      {{"PlasButton", "SexChangeButton"}, "PalimorScenarioPlasticSurgeons", procedure("sex change")},
  };
  // Each row needs a game of its own, because it ends with a dialog open over the panel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.back());
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, 30, c.gender);
    LiveInRealCity(game);
    // Added for each row, though it is the entry that needs a partner that depends on it.
    AddLover(life, c.gender == male ? female : male);
    OpenActivities(game);
    TapEntries(game, c.taps);
    ASSERT_EQ(ShownClass(game), c.className);
    if (c.argument) {
      EXPECT_TRUE(c.argument(*game.Game()._currentVisibleScenario_));
    }
    // The panel stays open beneath the dialog.
    EXPECT_FLOAT_EQ(game.PositionY("T4Panel"), GameManager::kToolbarPanelShownY);
  }
}

TEST(ActivitiesPanelTest, AnEntryWhoseConditionLapsedWhileThePanelStayedOpenStartsNothing) {
  const struct Case {
    const char* what;
    std::vector<std::string> taps;
    std::function<void(PalimorLife&)> lapse;
    Entry entry;  // its state once the panel opens again; null when the panel is not for the hero then
  } cases[] = {
      {"the partner left", {"LoveButton", "ThreeSomeButton"}, [](PalimorLife& life) { life.Lover = nullptr; },
       &GameManager::ThreeSomeButton},
      {"the hero emigrated", {"DriveLicButton"},
       [](PalimorLife& life) { life.Hero->PlaceOfResidence = PlaceIn("Highland", 18, 40); },
       &GameManager::DriveLicButton},
      {"the hero had the last nose job allowed", {"PlasButton", "NoseJobButton"},
       [](PalimorLife& life) { life.PlasticSurgeriesArray.assign(10, "nose job"); }, &GameManager::NoseJobButton},
      {"the hero went to prison", {"MindButton", "GymButton"}, [](PalimorLife& life) { PutInPrison(*life.Hero); },
       nullptr},
      {"the hero died", {"SuicideButton"}, [](PalimorLife& life) { life.Hero->Alive = false; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, 30);
    AddLover(life, GENDER::_FEMALE);
    OpenActivities(game);
    // The path without its last name opens the lists only; for an entry on the top list it is
    // empty.
    std::vector<std::string> lists(c.taps.begin(), c.taps.end() - 1);
    TapEntries(game, lists);
    // Checked before the change, so that a tap that starts nothing cannot be put down to an entry
    // hidden or greyed from the beginning.
    SceneObject& entry = game.Harness().Find(c.taps.back());
    ASSERT_TRUE(entry.ActiveSelf());
    ASSERT_TRUE(entry.GetComponent<Button>()->IsInteractable());
    // The change is made to the life, and nothing here opens the panel afresh, so the tap must be
    // refused by a new look at the condition. For the driving test, the new limit of 40 lies above
    // the hero's 30.
    c.lapse(life);
    TapPanelRow(game, entry);
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    if (c.entry) {
      CloseActivities(game);
      OpenActivities(game);
      SceneObject& again = *(game.Game().*c.entry).Get();
      // Either form of refusal will do: the nose job is hidden, the other two are greyed.
      EXPECT_FALSE(again.ActiveSelf() && again.GetComponent<Button>()->IsInteractable());
    }
  }
}

}  // namespace
}  // namespace kestrum::test
