// The toolbar panels in the window: opened with clicks on the toolbar, one list deep and back, with
// a row's texts read from what the window draws and its ink found in a screenshot.
// With KESTRUM_SHOT_DIR set, the screenshots are also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VisualTree.h"
#include "shell/GameManager.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

// Drives a GameManager, built on fake services and a file folder under a temporary path, by
// clicking its toolbar. A test installs a life with LiveInACity, clicks a toolbar button, lets
// Settle run the frames of the slide, then checks the panel's position and the texts collected
// from the visual tree, in some cases also the pixels of a screenshot. The menu level is 0 on a
// panel's first list and 1 on the list an entry opens; Back undoes one step at a time. The waits
// matter, because positions are compared with their final values.
class PanelsWindowTest : public FrontEndTest {
 protected:
  // The base SetUp comes first because the game is constructed on the runtime that GetRuntime
  // returns.
  void SetUp() override {
    FrontEndTest::SetUp();
    m_folder = std::make_unique<FileDataFolder>(m_temp.Path());
    // The services are matched by position, so a new or moved field in PlatformServices has to be
    // followed here. The data folder is the one service not taken from m_fakes.
    PlatformServices services{m_fakes.preferences, *m_folder,      m_fakes.sound,
                              m_fakes.alerts,      m_fakes.urls,   m_fakes.http,
                              m_fakes.ads,         m_fakes.system, m_fakes.resources};
    m_game = std::make_unique<GameManager>(GetRuntime(), services);
    m_game->Start();
    // 70 steps of 0.1 make 7 seconds.
    for (int i = 0; i < 70; ++i)
      Frame(0.1);  // past the launch splash
  }

  // The game is released before the base class tears down, while the runtime it was built with
  // still exists.
  void TearDown() override {
    m_game.reset();
    FrontEndTest::TearDown();
  }

  // A hero of that age in a real city who owns one car, with a known mother.
  void LiveInACity(int age = 30) {
    // The life is completed first and handed to the game at the end, so the refresh finds the
    // hero, car and mother already in place.
    auto life = std::make_shared<PalimorLife>();
    auto hero = std::make_shared<PalimorSimHero>();
    hero->Alive = true;
    hero->Age = age;
    hero->Name = std::make_shared<PalimorSimPersonName>("Mira", "Okafor", false);
    const auto country = PalimorDataHub::GetCountryForCountryCode("us");
    // Leaves this helper before the country is dereferenced for its first city.
    ASSERT_TRUE(country);
    hero->PlaceOfResidence = std::make_shared<PalimorSimPlace>(country->Cities.front(), country);
    // Both places are the same object, so a change to one would show in the other.
    hero->PlaceOfBirth = hero->PlaceOfResidence;
    life->Hero = hero;
    life->Past = PalimorSimPast::Make();
    life->Finances = std::make_shared<PalimorSimFinances>();
    auto model = std::make_shared<PalimorDataCarModel>();
    model->Make = "Koda";
    model->Model = "Ferret";
    auto car = std::make_shared<PalimorSimCar>();
    car->Model = model;
    life->CarArray.push_back(car);
    life->Mother = std::make_shared<PalimorSimParent>();
    life->Mother->Alive = true;
    life->Mother->Gender = 1;
    // Follows the hero's age: 58 for the default 30, 39 for the eleven-year-old.
    life->Mother->Age = age + 28;
    life->Mother->Name = std::make_shared<PalimorSimPersonName>("Ada", "Okafor", false);
    // The life is put straight into the game instead of being started through the screens. _hero_
    // must be the same object as life->Hero, and RefreshScreen comes after both bar states are
    // set.
    m_game->_currentLife_ = life;
    m_game->_hero_ = hero;
    m_game->SetHeroBarState(true);
    m_game->SetToolBarState(GameManager::ToolbarState::GameStarted);
    m_game->RefreshScreen();
    Frame(0.5);
  }

  // Runs short frames instead of one long one. The sum of the steps is a rounded double:
  // Settle(0.5) runs 5 frames, but ten steps of 0.1 add up to slightly less than 1, so Settle(1)
  // runs 11.
  void Settle(double seconds) {
    for (double t = 0; t < seconds; t += 0.1)
      Frame(0.1);
  }

  // The handle is checked before it is dereferenced, so a missing object is reported as a failed
  // assertion.
  void ClickOn(const Handle<SceneObject>& object) {
    ASSERT_TRUE(object.Get());
    Click(CentreOf(*object.Get()));
  }

  // The texts the window draws inside `row`, top to bottom as laid out.
  std::vector<std::string> DrawnTexts(const SceneObject& row) {
    std::vector<std::string> texts;
    for (const VisualItem& item : VisualTree::Collect(GetRuntime().GetScene())) {
      const auto* label = item.object->GetComponent<TextLabel>();
      // Walks up from the item through its parents until it meets the row. The row itself counts
      // as inside, and an item from another row reaches the root without a match.
      bool inside = false;
      for (const SceneObject* up = item.object; up && !inside; up = up->Parent())
        inside = up == &row;
      // Drops what leaves no text on the screen: items without a label, empty strings and fully
      // transparent colours. The returned strings are therefore never empty, and a caller may take
      // front() of one.
      if (!label || !inside || label->DisplayedText().empty() || label->GetColor().a <= 0) continue;
      // A label counts when the item reports its centre as shown, so one with just an edge in view
      // is left out.
      if (item.Shows(item.rect.Center())) texts.push_back(label->DisplayedText());
    }
    return texts;
  }

  // Pixels of the label's rectangle drawn in a colour near `ink`.
  int InkIn(const Pixels& shot, const TextLabel& label, const Color& ink) {
    const ScreenRect r = CanvasRect(label.Owner());
    // The canvas has its y axis pointing up, so the upper left corner is built from Top() and the
    // lower right one from r.y. Swapping them would turn the pixel range upside down.
    const Vec2 a = PixelOf({r.x, r.Top()});
    const Vec2 b = PixelOf({r.Right(), r.y});
    return shot.Count(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                      static_cast<int>(b.y), [&](const Color& c) { return Near(c, ink, 40 / 255.0f); });
  }

  void Save(const char* name) {
    // Without the variable nothing is written, and the checks do not depend on the file.
    if (const char* dir = std::getenv("KESTRUM_SHOT_DIR"))
      FrontEnd().SaveScreenshot(std::string(dir) + "/" + name);
  }

  FakeServices m_fakes;
  std::unique_ptr<FileDataFolder> m_folder;
  // Declared after the folder and the fakes, so even without TearDown it would be destroyed before
  // them.
  std::unique_ptr<GameManager> m_game;
};

TEST_F(PanelsWindowTest, TheAssetsPanelShowsTheOwnedCarOneListDeepAndBack) {
  LiveInACity();
  ClickOn(m_game->T2Button);
  // Long enough for the panel to arrive, as the next check wants its exact final height.
  Settle(1.2);
  EXPECT_FLOAT_EQ(m_game->T2Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelShownY);
  Click(CentreOf(*GetRuntime().GetScene().FindByName("MyCarsButton")));
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 1);

  SceneObject& row = *m_game->MyCarsItemList->Children().front();
  const auto& item = *row.GetComponent<ListItemGeneral>();
  const std::vector<std::string> drawn = DrawnTexts(row);
  // Fatal on purpose: the checks below index both entries.
  ASSERT_EQ(drawn.size(), 2u);
  // The make and model set in LiveInACity, joined by a space.
  EXPECT_EQ(drawn[0], "Koda Ferret");
  EXPECT_EQ(drawn[1], item.SubText->DisplayedText());
  EXPECT_EQ(drawn[1].front(), '(');
  const Pixels shot = Screenshot();
  Save("panel-assets-my-cars.png");
  // Complements the text check: the label tree says what should be drawn, the navy pixels show
  // that it was.
  EXPECT_GT(InkIn(shot, *item.Text.Get(), m_game->m_ColorNavy), 40) << "the title is written in the row";

  // At level 1 Back returns to the first list, whose scroll view must be at x 0 again. The second
  // click, at level 0, closes the panel.
  ClickOn(m_game->T2PanelBackButton);
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(GetRuntime().GetScene().FindByName("ItemListScrollT2")->Rect().anchoredPosition.x, 0);
  ClickOn(m_game->T2PanelBackButton);
  Settle(1);
  EXPECT_FLOAT_EQ(m_game->T2Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelHiddenY);
}

TEST_F(PanelsWindowTest, TheOccupationPanelShowsTheJobOffersWithTheirSalaries) {
  LiveInACity();
  ClickOn(m_game->T1Button);
  Settle(1.2);
  EXPECT_FLOAT_EQ(m_game->T1Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelShownY);
  Click(CentreOf(*GetRuntime().GetScene().FindByName("JobsButton")));
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 1);

  // front() on an empty list would be undefined, so the test stops here if there are no offers.
  ASSERT_FALSE(m_game->JobsItemList->Children().empty());
  SceneObject& row = *m_game->JobsItemList->Children().front();
  const auto& offer = *row.GetComponent<ListItemWithPrice>();
  const std::vector<std::string> drawn = DrawnTexts(row);
  // The expected strings come from the row's own labels, so this checks that all three are visible
  // and in this order without fixing a job or salary.
  EXPECT_EQ(drawn, (std::vector<std::string>{offer.Text->DisplayedText(), offer.SubText->DisplayedText(),
                                             offer.SecondaryText->DisplayedText()}));
  EXPECT_EQ(offer.SecondaryText->DisplayedText().front(), '$');
  const Pixels shot = Screenshot();
  Save("panel-occupation-jobs.png");
  EXPECT_GT(InkIn(shot, *offer.SecondaryText.Get(), m_game->m_ColorGreen), 40)
      << "the salary is written in green";

  ClickOn(m_game->T1PanelBackButton);
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 0);
  ClickOn(m_game->T1PanelBackButton);
  Settle(1);
  EXPECT_FLOAT_EQ(m_game->T1Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelHiddenY);
}

TEST_F(PanelsWindowTest, TheRelationshipsPanelShowsTheMotherThenTheActionRows) {
  LiveInACity();
  ClickOn(m_game->T3Button);
  Settle(1.2);
  EXPECT_FLOAT_EQ(m_game->T3Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelShownY);
  const auto& rows = m_game->RelationshipsItemList->Children();
  // Allows further rows; the first three are fixed by position.
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(DrawnTexts(*rows[0]), (std::vector<std::string>{"Ada Okafor", "(Mother)"}));
  EXPECT_EQ(DrawnTexts(*rows[1]), (std::vector<std::string>{"Find a Date"}));
  EXPECT_EQ(DrawnTexts(*rows[2]), (std::vector<std::string>{"Adopt a Child"}));
  Save("panel-relationships.png");
  ClickOn(m_game->T3PanelBackButton);
  Settle(1);
  EXPECT_FLOAT_EQ(m_game->T3Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelHiddenY);
}

TEST_F(PanelsWindowTest, TheActivitiesPanelGreysWhatAnElevenYearOldCannotDoAndSlidesTheDoctorsIn) {
  LiveInACity(11);
  ClickOn(m_game->T4Button);
  Settle(1.2);
  EXPECT_FLOAT_EQ(m_game->T4Panel->Rect().anchoredPosition.y, GameManager::kToolbarPanelShownY);
  // Taken before the click on the doctors entry, so both entries are measured while the first list
  // is in view.
  const Pixels shot = Screenshot();
  Save("panel-activities-age-11.png");
  const auto textOf = [](const Handle<SceneObject>& entry) -> const TextLabel& {
    return *entry->FindChild("ItemText")->GetComponent<TextLabel>();
  };
  EXPECT_GT(InkIn(shot, textOf(m_game->GoClubButton), m_game->m_ColorGreyDisabled), 40) << "clubbing is greyed";
  // Grey pixels alone could sit beside navy ones; a count of 0 shows that none of the title has
  // the enabled colour.
  EXPECT_EQ(InkIn(shot, textOf(m_game->GoClubButton), m_game->m_ColorNavy), 0);
  EXPECT_GT(InkIn(shot, textOf(m_game->GoDocButton), m_game->m_ColorNavy), 40) << "doctors are for everyone";

  ClickOn(m_game->GoDocButton);
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 1);
  SceneObject* doctor = GetRuntime().GetScene().FindByName("MedicalDoctorButton");
  ASSERT_TRUE(doctor);
  EXPECT_EQ(DrawnTexts(*doctor), (std::vector<std::string>{"Medical Doctor"}));
  Save("panel-activities-doctors.png");
  ClickOn(m_game->T4PanelBackButton);
  Settle(0.5);
  EXPECT_EQ(m_game->m_menuListLevel, 0);
  // The level changes back to 0, and the first list must also have slid back into place.
  EXPECT_FLOAT_EQ(GetRuntime().GetScene().FindByName("ItemListScrollT4")->Rect().anchoredPosition.x, 0);
}

}  // namespace
}  // namespace kestrum::sdltest
