// The four toolbar panels and the main menu: sheets that slide up over the lower screen, each with
// its lists side by side in steps of 800 (the first at 0, the others waiting to the right), a
// title per list and a back button. The lists of rows built from the model are filled by the
// panels' own screens; the fixed entries (the first lists, schools, branches, the main menu) are
// part of the scene, each bound to its handler.
#include <initializer_list>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "model/OccupationTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/AchievementsList.h"
#include "shell/CommunityList.h"
#include "shell/FontAdjuster.h"
#include "shell/GameManager.h"
#include "shell/ListRowTemplates.h"
#include "shell/MainSceneBuilder.h"
#include "shell/SceneParts.h"

using kestrum::Color;
using kestrum::Handle;
using kestrum::SceneObject;
using kestrum::Vec2;

namespace {

// Builds the objects of five sliding sheets and leaves handles to them in GameManager. Sheet makes
// the clipped frame, List puts a titled scroll list into it and returns the container for its
// rows, and Rows, PictureRow or Activities fill that container; lists without fixed rows are
// handed over by handle instead. Taps travel the other way: the handlers made here capture the
// GameManager by reference, so it must outlive the buttons. In each sheet the lists are created
// first and the back button after them, because the navigation bar has to lie over the lists.
constexpr Vec2 kTop{0.5f, 1};
// Measured in the sheet's own units, before scaling. A nested list is fully out of view only while
// GameManager::kNestedListStep is at least this wide; with a smaller step it would show at the
// right edge of the list in front.
constexpr float kListWidth = 800;
// Also the height of the navigation bar, in which the back button is centred: 22 above it, 84 for
// the button and 22 below make 128.
constexpr float kTitleHeight = 128;

// The strings are held as bare pointers, so they must live until the row has been built; the
// literals used here do.
struct Entry {
  const char* name;
  const char* emoji;
  const char* text;
  std::function<void()> onClick;
};

// A sheet anchored to the canvas top by its own top edge, laid out on 800 units and scaled to the
// canvas width. It clips its lists: those waiting beside it stay out of sight.
SceneObject& Sheet(SceneObject& canvas, const char* name, float hiddenY, float visibleHeight) {
  // The visible height is given in canvas units and divided by the scale because the sheet is laid
  // out before scaling. The extra 40 units hang below the visible part. With an example scale of
  // 1.2 and 1440 visible, the sheet is 1440 / 1.2 + 40 = 1240 units high.
  const float height = visibleHeight / MainSceneBuilder::kPanelScale + 40;
  SceneObject& sheet = SceneParts::Node(canvas, name, kTop, kTop, {0, hiddenY}, {kListWidth, height});
  sheet.Rect().scale = {MainSceneBuilder::kPanelScale, MainSceneBuilder::kPanelScale};
  sheet.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kSheetShape);
  auto& clip = sheet.AddComponent<kestrum::ScrollRect>();
  // This content stays empty and has no height. The lists are added to the sheet itself, beside
  // it, so the outer scroll component serves for clipping and the scrolling of rows belongs to
  // each list's own ItemScroll.
  SceneObject& clipContent = SceneParts::Node(sheet, "SheetClip", kTop, kTop, {0, 0}, {kListWidth, 0});
  clip.SetContent(&clipContent);
  return sheet;
}

// One list of a sheet: its title "HeaderText" and the scroll list "ItemScroll" under it. Returns
// the rows' container.
// With `underNavTitle` the title is a section heading below a navigation bar that keeps its own.
SceneObject& List(SceneObject& sheet, const char* name, const char* title, float x, bool titleShown,
                  bool underNavTitle = false) {
  // This is the unscaled height, the same units as all the offsets below, so the list must not
  // correct for the panel scale again.
  const float height = sheet.Rect().sizeDelta.y;
  SceneObject& list = SceneParts::Node(sheet, name, kTop, kTop, {x, 0}, {kListWidth, height});
  // A section heading starts below the 128 units of the bar with margins of 48. A title in the bar
  // leaves 110 free on both sides, which keeps its centred text in the middle of the sheet with
  // the back button on its left.
  SceneObject& header = underNavTitle
                            ? SceneParts::TopLeft(list, "HeaderText", {48, kTitleHeight}, {kListWidth - 96, 80})
                            : SceneParts::TopLeft(list, "HeaderText", {110, 10}, {kListWidth - 220, kTitleHeight - 20});
  kestrum::TextLabel& label = SceneParts::Label(header, underNavTitle ? 40 : 52, kestrum::FontWeight::Bold,
                                                underNavTitle ? SceneParts::kMutedInk : SceneParts::kInk,
                                                underNavTitle ? kestrum::HorizontalAlign::Left
                                                              : kestrum::HorizontalAlign::Center);
  label.SetText(title);
  // A title that is not shown keeps its object and text and is merely transparent, so raising the
  // alpha is enough to reveal it later.
  label.SetAlpha(titleShown ? 1 : 0);
  header.AddComponent<FontAdjuster>();
  // Rows begin at 128 + 80 = 208 under a section heading, and at 128 otherwise. An empty heading
  // takes no room, which is why the main menu's first list can ask for underNavTitle with "" and
  // still start right below the bar.
  const float top = underNavTitle && *title ? kTitleHeight + 80 : kTitleHeight;
  // The 40 units taken off here are the ones Sheet added, so the scroll area ends at the visible
  // bottom and the last row can be scrolled fully into view. In a sheet 1240 high with rows from
  // 128, the area is 1240 - 128 - 40 = 1072 high and ends at 1200, which is 1440 on the canvas at
  // a scale of 1.2.
  SceneObject& scroll = SceneParts::TopLeft(list, "ItemScroll", {0, top}, {kListWidth, height - top - 40});
  auto& scrollRect = scroll.AddComponent<kestrum::ScrollRect>();
  SceneObject& content = SceneParts::Node(scroll, "Content", kTop, kTop, {0, 0}, {0, 0});
  // Both anchors lie on the top edge, one at each corner, so the content follows the width of the
  // scroll area and hangs from its top. With the point anchor given at creation, its zero size
  // would leave it without width.
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  auto& layout = content.AddComponent<kestrum::VerticalLayoutGroup>();
  layout.SetPadding({8, 60, 40, 40});
  layout.SetSpacing(18);
  scrollRect.SetContent(&content);
  // Callers get the innermost container, not the object called `name`: that one is two levels up,
  // above ItemScroll. Clearing the children of the returned object therefore removes rows and
  // leaves the title and scroll area alone.
  return content;
}

// Rows appear in the order of the entries. Each handler is copied into its row, so the vector may
// be a temporary, as it is in the calls below.
void Rows(SceneObject& content, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) SceneParts::ListRow(content, entry.name, entry.emoji, entry.text, entry.onClick);
}

// An entry whose picture is the game's own for what it opens (GameManager::Emojis).
SceneObject& PictureRow(GameManager& game, SceneObject& content, const char* name, int emojiIndex, const char* text,
                        std::function<void()> onClick) {
  // The row is made with an empty emoji because its picture is replaced in the next step.
  SceneObject& row = SceneParts::ListRow(content, name, "", text, std::move(onClick));
  // This depends on ListRow calling the picture's object ItemIcon; a change of that name there
  // must be made here too.
  if (auto* icon = row.FindChild("ItemIcon")->GetComponent<kestrum::Image>()) icon->SetPicture(game.Emojis, emojiIndex);
  return row;
}

// The schools the hero can apply to, each bound to SelectSchool with its type.
void EducationEntries(GameManager& game, SceneObject& content) {
  // One line ties together everything about a school. For Law School the type _LAW picks the
  // picture and is what the tap passes to SelectSchool, while the row's handle ends up in
  // game.LawButton. A new school needs its own handle field in GameManager as well as a line here.
  const struct {
    Handle<SceneObject> GameManager::*field;
    const char* name;
    int type;
    const char* text;
  } schools[] = {
      {&GameManager::GEDButton, "GEDButton", SCHOOL_TYPE::_GED, "GED"},
      {&GameManager::CCButton, "CCButton", SCHOOL_TYPE::_COMMUNITY_COLLEGE, "Community College"},
      {&GameManager::UniButton, "UniButton", SCHOOL_TYPE::_UNDERGRADUATE, "University"},
      {&GameManager::BusiButton, "BusiButton", SCHOOL_TYPE::_BUSINESS, "Business School"},
      {&GameManager::DenButton, "DenButton", SCHOOL_TYPE::_DENTAL, "Dental School"},
      {&GameManager::GradButton, "GradButton", SCHOOL_TYPE::_GRADUATE, "Graduate School"},
      {&GameManager::LawButton, "LawButton", SCHOOL_TYPE::_LAW, "Law School"},
      {&GameManager::MedButton, "MedButton", SCHOOL_TYPE::_MEDICAL, "Medical School"},
      {&GameManager::NursButton, "NursButton", SCHOOL_TYPE::_NURSING, "Nursing School"},
      {&GameManager::PharButton, "PharButton", SCHOOL_TYPE::_PHARMACY, "Pharmacy School"},
      {&GameManager::VetButton, "VetButton", SCHOOL_TYPE::_VETERINARY, "Veterinary School"},
  };
  for (const auto& school : schools) {
    // The handler runs long after this table has gone out of scope, so it captures a copy of the
    // type and not a reference to the table's line.
    const int type = school.type;
    SceneObject& row = PictureRow(game, content, school.name, PalimorEmojiHub::EmojiForSchoolType(type), school.text,
                                  [&game, type] { game.SelectSchool(type); });
    // `field` is a pointer to a member, so this one assignment fills a different GameManager
    // handle on each pass.
    game.*school.field = row.GetHandle();
  }
}

// The five branches, each bound to SelectMilitaryBranch.
void MilitaryEntries(GameManager& game, SceneObject& content) {
  // Unlike the schools, the branches have no handle column: the rows are built and bound, and
  // GameManager gets no direct reference to them.
  const struct {
    const char* name;
    int branch;
    const char* text;
  } branches[] = {{"ArmyButton", MILITARY_BRANCH::_ARMY, "Army"},
                  {"AirForceButton", MILITARY_BRANCH::_AIR_FORCE, "Air Force"},
                  {"NavyButton", MILITARY_BRANCH::_NAVY, "Navy"},
                  {"MarinesButton", MILITARY_BRANCH::_MARINES, "Marines"},
                  {"CoastGuardButton", MILITARY_BRANCH::_COAST_GUARD, "Coast Guard"}};
  for (const auto& entry : branches) {
    // Copied for the same reason as the school type: the table is gone by the time of a tap.
    const int branch = entry.branch;
    PictureRow(game, content, entry.name, PalimorEmojiHub::EmojiForMilitaryBranch(branch), entry.text,
               [&game, branch] { game.SelectMilitaryBranch(branch); });
  }
}

// An entry of the activities panel: a launcher, or an opener of a nested list (with its arrow).
// `field` is the controller's handle of an entry whose state the panel sets; null for the others.
struct Activity {
  Handle<SceneObject> GameManager::*field;
  const char* name;
  const char* emoji;
  const char* text;
  // A pointer to a member function without arguments, so an entry can name a GameManager method
  // directly. An action that needs a value, like SelectSchool, does not fit here and needs a
  // lambda in an Entry.
  void (GameManager::*onTap)();
  // Last and false by default, so launchers leave it out. In the tables below it is true exactly
  // for the entries whose handler is one of the Show...Options methods; the Pull...Scenario
  // entries have no arrow. It sets only the arrow, not what the tap does.
  bool opensList = false;
};

void Activities(GameManager& game, SceneObject& content, std::initializer_list<Activity> entries) {
  for (const Activity& entry : entries) {
    // The entries live in a temporary list that ends with the call, so the handler must hold the
    // method pointer by value.
    const auto tap = entry.onTap;
    SceneObject& row = SceneParts::ListRow(content, entry.name, entry.emoji, entry.text, [&game, tap] { (game.*tap)(); });
    // Set in both directions, so the result does not depend on whether ListRow creates the arrow
    // visible or hidden.
    if (SceneObject* arrow = row.FindChild("itemNextArrow")) arrow->SetActive(entry.opensList);
    if (entry.field) game.*entry.field = row.GetHandle();
  }
}

// The top list of the activities and its seven nested lists, each where the panel's opening
// places it.
void ActivitiesLists(GameManager& game, SceneObject& t4) {
  using G = GameManager;
  // The offset tells how deep a list is nested: one step for a list opened from the top list, two
  // for one opened from a nested list.
  constexpr float kNext = GameManager::kNestedListStep;
  // Seven entries here and below open a list, one for each nested list. The containers' handles
  // are not kept, so the object names are what identifies these lists within the sheet; rename
  // them only together with the code that looks them up.
  Activities(game, List(t4, "ItemListScrollT4", "Activities", 0, true),
             {{&G::GoClubButton, "GoClubButton", "\xF0\x9F\xAA\xA9", "Clubbing", &G::PullClubbingScenario},
              {&G::GoDocButton, "GoDocButton", "\xF0\x9F\xA9\xBA", "Doctors", &G::ShowDoctorsOptions, true},
              {&G::DriveLicButton, "DriveLicButton", "\xF0\x9F\x9A\xA6", "Driving Test", &G::PullDrivingLicenseScenario},
              {&G::EmiButton, "EmiButton", "\xF0\x9F\x8C\x8D", "Emigrate", &G::PullEmigrateScenario},
              {&G::LottButton, "LottButton", "\xF0\x9F\x8E\x9F\xEF\xB8\x8F", "Lottery", &G::PullLotteryScenario},
              {&G::LoveButton, "LoveButton", "\xF0\x9F\x92\x98", "Love", &G::ShowLoveOptions, true},
              {&G::MindButton, "MindButton", "\xF0\x9F\xA7\xA0", "Mind & Body", &G::ShowMindOptions, true},
              {&G::MovButton, "MovButton", "\xF0\x9F\x8D\xBF", "Movies", &G::PullMovieTheaterScenario},
              {&G::PlasButton, "PlasButton", "\xF0\x9F\x92\x89", "Plastic Surgery", &G::ShowPlasticSurgeryOptions, true},
              {&G::RehbButton, "RehbButton", "\xF0\x9F\x8F\xA5", "Rehab", &G::ShowRehabOptions, true},
              {&G::SexuaButton, "SexuaButton", "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88", "Sexuality",
               &G::PullSexualityScenario},
              {&G::SociaButton, "SociaButton", "\xF0\x9F\x93\xB1", "Social Media", &G::PullSocialMediaScenario},
              {&G::VacaButton, "VacaButton", "\xF0\x9F\x8F\x96\xEF\xB8\x8F", "Vacation", &G::ShowVacationOptions, true},
              {nullptr, "SuicideButton", "\xF0\x9F\xA5\x80", "Suicide", &G::PullSuicideScenario}});
  // Doctors shares its waiting place with Love, Mind & Body, Plastic Surgery, Rehab and Vacation.
  // All six lie at one step, on top of each other and outside the clip.
  Activities(game, List(t4, "ItemListScrollDoctors", "Doctors", kNext, false),
             {{nullptr, "MedicalDoctorButton", "\xF0\x9F\xA9\xBA", "Medical Doctor", &G::PullMedicalDoctorScenario},
              {&G::WitchDocButton, "WitchDocButton", "\xF0\x9F\xAA\x84", "Witch Doctor", &G::PullWitchDoctorScenario},
              {&G::AltDocButon, "AltDocButon", "\xE2\x98\xAF\xEF\xB8\x8F", "Alternative Doctors", &G::ShowAltDoctorsOptions,
               true}});
  // The third level: it is reached through AltDocButon in the Doctors list, so it waits a step
  // further right than Doctors does.
  Activities(game, List(t4, "ItemListScrollAltDoctors", "Alternative Doctors", 2 * kNext, false),
             {{nullptr, "AcupunctureButton", "\xF0\x9F\x93\x8D", "Acupuncture", &G::PullAcupunctureScenario},
              {nullptr, "ChiroButton", "\xF0\x9F\xA6\xB4", "Chiropractor", &G::PullChiroScenario},
              {nullptr, "HomeoButton", "\xF0\x9F\x92\xA7", "Homeopathic Doctor", &G::PullHomeoScenario},
              {nullptr, "ColonTherButton", "\xF0\x9F\xAA\xA0", "Colon Hydrotherapy", &G::PullColonTherScenario}});
  Activities(game, List(t4, "ItemListScrollLoveOptions", "Love", kNext, false),
             {{nullptr, "DateButton", "\xF0\x9F\x92\x91", "Date", &G::PullFindADateScenario},
              {nullptr, "HookupButton", "\xF0\x9F\x9B\x8F\xEF\xB8\x8F", "Hook Up", &G::PullFindAHookupScenario},
              {&G::ThreeSomeButton, "ThreeSomeButton", "\xF0\x9F\x92\x9E", "Threesome", &G::PullSetupThreesomeScenario}});
  Activities(game, List(t4, "ItemListScrollMindBody", "Mind & Body", kNext, false),
             {{&G::GymButton, "GymButton", "\xF0\x9F\x8F\x8B\xEF\xB8\x8F", "Gym", &G::PullGymScenario},
              {&G::LibButton, "LibButton", "\xF0\x9F\x93\x9A", "Library", &G::PullLibraryScenario},
              {&G::MeditationButton, "MeditationButton", "\xF0\x9F\xA7\x98", "Meditation", &G::PullMeditationScenario}});
  // All ten entries pass a handle, so GameManager can set the state of each one separately. The
  // rehab and vacation lists below pass none.
  Activities(game, List(t4, "ItemListScrollPlasticSurgery", "Plastic Surgery", kNext, false),
             {{&G::BotoxButton, "BotoxButton", "\xF0\x9F\x92\x89", "Botox", &G::PullBotoxScenario},
              {&G::BrazilButtButton, "BrazilButtButton", "\xF0\x9F\x8D\x91", "Brazilian Butt Lift",
               &G::PullBrazilianButtLiftScenario},
              {&G::BreastAugButton, "BreastAugButton", "\xF0\x9F\x91\x99", "Breast Augmentation", &G::PullBreastAugScenario},
              {&G::EyelidSurButton, "EyelidSurButton", "\xF0\x9F\x91\x81\xEF\xB8\x8F", "Eyelid Surgery",
               &G::PullEyeLidSurgeryScenario},
              {&G::FaceLiftButton, "FaceLiftButton", "\xF0\x9F\xA7\x96", "Face Lift", &G::PullFaceLiftScenario},
              {&G::LipoButton, "LipoButton", "\xE2\x9A\x96\xEF\xB8\x8F", "Liposuction", &G::PullLipoScenario},
              {&G::NoseJobButton, "NoseJobButton", "\xF0\x9F\x91\x83", "Nose Job", &G::PullNoseJobScenario},
              {&G::PenisEnlargeButton, "PenisEnlargeButton", "\xF0\x9F\x8D\x86", "Penis Enlargement",
               &G::PullPenisEnlargementScenario},
              {&G::SexChangeButton, "SexChangeButton", "\xE2\x9A\xA7\xEF\xB8\x8F", "Sex Change", &G::PullSexChangeScenario},
              {&G::TummyTuckButton, "TummyTuckButton", "\xF0\x9F\xA9\xB9", "Tummy Tuck", &G::PullTummyTuckScenario}});
  Activities(game, List(t4, "ItemListScrollRehabOptions", "Rehab", kNext, false),
             {{nullptr, "RehabCenterButton", "\xF0\x9F\x8F\xA5", "Rehab Center", &G::PullRehabCenterScenario},
              {nullptr, "HypnosisButton", "\xF0\x9F\x8C\x80", "Hypnosis", &G::PullHypnosisScenario},
              {nullptr, "AAButton", "\xF0\x9F\xA4\x9D", "Alcoholics Anonymous", &G::PullAAScenario}});
  // Two rows carry the caption Vacation: VacaButton in the top list opens this list, and
  // VacationButton in here starts the scenario. Only their object names tell them apart.
  Activities(game, List(t4, "ItemListScrollVacation", "Vacation", kNext, false),
             {{nullptr, "VacationButton", "\xF0\x9F\x8F\x96\xEF\xB8\x8F", "Vacation", &G::PullVacationScenario},
              {nullptr, "CruiseButton", "\xF0\x9F\x9B\xB3\xEF\xB8\x8F", "Cruise", &G::PullCruiseScenario}});
}

// The back button in the sheet's top-left corner, drawn over the lists. Far enough in that a modal
// panel or a dialog over the sheet hides it whole: a sliver of it beside one looks like a fault.
SceneObject& BackButton(SceneObject& sheet, GameManager& game, std::function<void()> onClick) {
  // Call this after the sheet's last List, since a list added later would be drawn over the bar.
  // The bar is a child of the sheet and not of a list, so it stays in place when lists move.
  SceneObject& nav = SceneParts::TopLeft(sheet, "NavBar", {0, 0}, {kListWidth, kTitleHeight});
  SceneObject& back = SceneParts::TopLeft(nav, "BackButton", {52, 22}, {84, 84});
  auto& image = back.AddComponent<kestrum::Image>();
  image.SetPicture(game.BackButtonImages, 0);
  auto& button = back.AddComponent<kestrum::Button>();
  button.on_click = std::move(onClick);
  button.SetBackKey(kestrum::BackKey::Presses);
  // The button's parent is the NavBar, which BuildMainMenu uses to put its title into the same
  // bar.
  return back;
}

}  // namespace

void MainSceneBuilder::BuildToolbarPanels(GameManager& game, SceneObject& canvas) {
  // The sheet hangs from the canvas top, so its shown Y is what the screen above it takes from a
  // canvas 1920 high. A shown Y of -480, for example, would leave 1440 visible.
  constexpr float kVisibleHeight = 1920 + GameManager::kToolbarPanelShownY;
  const float hidden = GameManager::kToolbarPanelHiddenY;

  ListRowTemplates::Build(game);

  SceneObject& t1 = Sheet(canvas, "T1Panel", hidden, kVisibleHeight);
  Rows(List(t1, "ItemListScrollT1", "Occupation", 0, true),
       {{"EducationButton", "\xF0\x9F\x8E\x93", "Education", [&game] { game.ShowEducationOptions(); }},
        {"JobsButton", "\xF0\x9F\x92\xBC", "Jobs", [&game] { game.ShowJobsOptions(); }},
        {"MilitaryButton", "\xF0\x9F\x8E\x96\xEF\xB8\x8F", "Military", [&game] { game.ShowMilitaryOptions(); }}});
  // Education, Jobs and Military wait at the same offset, since each opens directly from the
  // Occupation list.
  EducationEntries(game, List(t1, "ItemListScrollEducation", "Education", GameManager::kNestedListStep, false));
  // The jobs depend on the model, so this list starts without rows and its container is handed
  // over. The handle refers to the content inside ItemListJobs, not to the list with its title.
  game.JobsItemList = List(t1, "ItemListJobs", "Jobs", GameManager::kNestedListStep, false).GetHandle();
  MilitaryEntries(game, List(t1, "ItemListMilitary", "Military", GameManager::kNestedListStep, false));
  game.T1PanelBackButton = BackButton(t1, game, [&game] { game.T1BackButtonClick(); }).GetHandle();
  game.T1Panel = t1.GetHandle();

  SceneObject& t2 = Sheet(canvas, "T2Panel", hidden, kVisibleHeight);
  Rows(List(t2, "ItemListScrollT2", "Assets", 0, true),
       {{"MyCarsButton", "\xF0\x9F\x9A\x97", "My Cars", [&game] { game.ShowMyCars(); }},
        {"MyRealEstateButton", "\xF0\x9F\x8F\xA1", "My Real Estate", [&game] { game.ShowMyRealEstate(); }}});
  // The assets go three levels deep. The owned cars and homes lie one step away, and the dealers,
  // brokers and both sale lists two steps, so a list of the second level can be open while they
  // wait outside the clip.
  game.MyCarsItemList = List(t2, "ItemListScrollMyCars", "My Cars", GameManager::kNestedListStep, false).GetHandle();
  game.MyRealEstateList = List(t2, "ItemListScrollMyRealEstate", "My Real Estate", GameManager::kNestedListStep, false).GetHandle();
  game.MyCarDealersItemList =
      List(t2, "ItemListScrollMyCarDealers", "Car Dealers", 2 * GameManager::kNestedListStep, false).GetHandle();
  game.CarsForSaleItemList =
      List(t2, "ItemListScrollCarsForSale", "Cars for Sale", 2 * GameManager::kNestedListStep, false).GetHandle();
  game.MyHouseBrokersItemList =
      List(t2, "ItemListScrollMyRealEstateBrokers", "Real Estate Brokers", 2 * GameManager::kNestedListStep, false).GetHandle();
  game.RealEstateForSaleItemList =
      List(t2, "ItemListScrollRealEstateForSale", "Homes for Sale", 2 * GameManager::kNestedListStep, false).GetHandle();
  game.T2PanelBackButton = BackButton(t2, game, [&game] { game.T2BackButtonClick(); }).GetHandle();
  game.T2Panel = t2.GetHandle();

  SceneObject& t3 = Sheet(canvas, "T3Panel", hidden, kVisibleHeight);
  // This sheet has a single list and no nested ones, so its back button closes the panel directly,
  // whereas the other three sheets use a BackButtonClick handler of their own.
  game.RelationshipsItemList = List(t3, "ItemListScrollT3", "Relationships", 0, true).GetHandle();
  game.T3PanelBackButton = BackButton(t3, game, [&game] { game.CloseRelationshipsPanel(); }).GetHandle();
  game.T3Panel = t3.GetHandle();

  SceneObject& t4 = Sheet(canvas, "T4Panel", hidden, kVisibleHeight);
  ActivitiesLists(game, t4);
  game.T4PanelBackButton = BackButton(t4, game, [&game] { game.T4BackButtonClick(); }).GetHandle();
  game.T4Panel = t4.GetHandle();
}

void MainSceneBuilder::BuildMainMenu(GameManager& game, SceneObject& canvas) {
  // The same sum as for the toolbar panels, but with the menu's own shown position, so the two
  // kinds of sheet may differ in height.
  constexpr float kVisibleHeight = 1920 + GameManager::kMainMenuShownY;
  SceneObject& menu = Sheet(canvas, "MainMenuPanel", GameManager::kMainMenuHiddenY, kVisibleHeight);
  // The menu's own title stays in the navigation bar; the nested lists show theirs below it.
  Rows(List(menu, "ItemListScrollMainMenu", "", 0, true, true),
       {{"NewLifeButton", "\xF0\x9F\x91\xB6", "New Life", [&game] { game.ShowNewLifePanel(); }},
        {"CustomPeopleButton", "\xF0\x9F\x91\xA5", "Custom People", [&game] { game.ShowCustomPeople(); }},
        {"AchievementsButton", "\xF0\x9F\x8F\x86", "Achievements", [&game] { AchievementsList::OpenFromMenu(game); }},
        {CommunityList::kMenuEntryName, "\xF0\x9F\x8C\x90", "Community", [&game] { game.ShowHestrelCommunity(); }},
        {"SettingsButton", "\xE2\x9A\x99\xEF\xB8\x8F", "Settings", [&game] { game.ShowSettingsPanel(); }}});
  // Unlike the custom people and achievements below, these rows are built at once, so no handle to
  // the container is stored.
  CommunityList::BuildRows(game,
                           List(menu, "ItemListScrollCommunity", "Community", GameManager::kNestedListStep, false, true));
  // This comes after the Community row has been added, since the call receives the finished menu
  // and that row bears the name CommunityList defines for it.
  CommunityList::ShowMenuEntry(game.Links, menu);
  game.CustomPersonsList =
      List(menu, "ItemListScrollCustomPeople", "Custom People", GameManager::kNestedListStep, false, true).GetHandle();
  game.AchievementsItemList =
      List(menu, "ItemListScrollAchievements", "Achievements", GameManager::kNestedListStep, false, true).GetHandle();
  SceneObject& back = BackButton(menu, game, [&game] { game.MenuBackButtonClick(); });
  // Placed in the bar through the back button's parent, so it stays put while the lists change.
  // The margins of 110 match those of the titles in the other sheets.
  SceneObject& title = SceneParts::TopLeft(*back.Parent(), "HeaderTextDefault", {110, 10}, {kListWidth - 220, kTitleHeight - 20});
  SceneParts::Label(title, 52, kestrum::FontWeight::Bold, SceneParts::kInk, kestrum::HorizontalAlign::Center)
      .SetText("Menu");
  // The only adjuster in these panels marked as a navigation header; the titles made by List keep
  // the default.
  title.AddComponent<FontAdjuster>().IsNavHeader = true;
  game.MainMenuPanelBackButton = back.GetHandle();
  game.MainMenuPanel = menu.GetHandle();
}
