// The occupation panel behind the first toolbar button: what the button opens in each situation of
// the hero, the education, jobs and military lists, and the two ways in straight onto the education
// or the jobs list.
#include <algorithm>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorReference.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "scenarios/career/PalimorScenarioMilitaryApply.h"
#include "scenarios/career/PalimorScenarioProfileJob.h"
#include "scenarios/career/PalimorScenarioProfileMilitary.h"
#include "scenarios/career/PalimorScenarioProfileSchool.h"
#include "scenarios/career/PalimorScenarioSchoolCC.h"
#include "scenarios/career/PalimorScenarioSchoolGED.h"
#include "scenarios/career/PalimorScenarioSchoolPostUniversity.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "scenarios/crime/PalimorScenarioProfilePrison.h"
#include "scenarios/leisure/PalimorScenarioProfileHero.h"
#include "shell/GameManager.h"
#include "shell/ListItemWithPrice.h"
#include "shell/ScrollRectExtensions.h"
#include "shell/SoundManager.h"

using kestrum::SceneObject;

namespace {

// The lists are looked up in the panel by these names, so a renamed scene object has to be renamed
// here as well.
constexpr const char* kTopList = "ItemListScrollT1";
constexpr const char* kEducationList = "ItemListScrollEducation";
constexpr const char* kJobsList = "ItemListJobs";
constexpr const char* kMilitaryList = "ItemListMilitary";
constexpr int kOpenedDirectlyClip = 13;

// A static, so the reference stays valid after the call; PopulateJobsList uses it in place of a
// job array when the hero has no place.
const std::vector<std::shared_ptr<PalimorSimJob>>& NoJobs() {
  static const std::vector<std::shared_ptr<PalimorSimJob>> none;
  return none;
}

// The jobs of the market, best paid first; equal salaries keep the market's order.
std::vector<std::shared_ptr<PalimorSimJob>> BySalary(std::vector<std::shared_ptr<PalimorSimJob>> jobs) {
  // Must come before the sort, whose comparison dereferences both jobs; PopulateJobsList also
  // relies on finding no null. The parameter is a copy, so the place's own array keeps its order
  // and entries.
  jobs.erase(std::remove(jobs.begin(), jobs.end(), nullptr), jobs.end());
  // Salaries of 30000, 50000 and 50000 come out with the two 50000 jobs first, in the order they
  // had, and 30000 last.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const auto& a, const auto& b) { return a->Salary() > b->Salary(); });
  return jobs;
}

}  // namespace

// --- the first toolbar button -------------------------------------------------------------------------

void GameManager::ShowOccupationPanelOnClick() {
  if (!_currentLife_) return;
  Sounds().PlayHapticshot();
  // Done ahead of the switch, so the education entries are brought up to date even when the button
  // opens a profile instead of the panel.
  SetEducationListOptionStates();
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_->Hero;
  // T1ButtonState, and not the hero's occupation, chooses the case; without a LifeInterface the
  // state counts as 0.
  const int state = _currentLife_->LifeInterface ? _currentLife_->LifeInterface->T1ButtonState : 0;
  switch (state) {
    case T1_BUTTON_STATE::_INFANT:
      std::make_shared<PalimorScenarioProfileHero>(hero)->Show();
      return;
    case T1_BUTTON_STATE::_PRISON:
      if (hero)
        std::make_shared<PalimorScenarioProfilePrison>(
            PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(hero->Occupation))
            ->Show();
      return;
    case T1_BUTTON_STATE::_SCHOOL:
      if (hero)
        std::make_shared<PalimorScenarioProfileSchool>(
            PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero->Occupation))
            ->Show();
      return;
    case T1_BUTTON_STATE::_JOB:
      // The military test comes first, so a hero for whom both tests hold gets the military
      // profile. If neither holds, nothing opens.
      if (hero && hero->CurrentlyInTheMilitary())
        std::make_shared<PalimorScenarioProfileMilitary>(
            PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero->Occupation))
            ->Show();
      else if (hero && hero->CurrentlyHasAJob())
        std::make_shared<PalimorScenarioProfileJob>(
            PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation))
            ->Show();
      return;
    case T1_BUTTON_STATE::_DEATH:
      ShowObituaryOfDeadHero();
      return;
    // The one case that leaves the switch by break and reaches the panel code below; every other
    // case returns.
    case T1_BUTTON_STATE::_OCCUPATION:
      break;
    default:
      return;
  }
  // The rows are built here, before the panel slides down, and ShowJobsOptions later just slides
  // them in.
  PopulateJobsList();
  SceneObject* panel = T1Panel.Get();
  // The nested lists wait one step to the side and the top list stands at 0, whatever an earlier
  // visit left in place.
  for (const char* name : {kEducationList, kMilitaryList, kJobsList})
    PlaceList(panel, name, kNestedListStep);
  PlaceList(panel, kTopList, 0);
  m_menuListLevel = 0;
  // Holds the path of lists down to the one on view. A fresh panel starts with the top list alone,
  // so entries from an earlier visit have to go.
  m_NestedScrollList.clear();
  if (SceneObject* top = panel ? panel->FindByName(kTopList) : nullptr)
    m_NestedScrollList.push_back(top->GetHandle());
  ToggleBackButtonImage(T1PanelBackButton, 0);
  m_CurrentSelectedPanel = ToolbarPanel::Occupation;
  SlideToolbarPanelDown(ToolbarPanel::Occupation);
}

// --- the education entries ------------------------------------------------------------------------------

bool GameManager::DidCompleteSchool(int type) const {
  // No life or no past counts as nothing completed, which leaves the education entries open.
  const std::shared_ptr<PalimorSimPast> past = _currentLife_ ? _currentLife_->Past : nullptr;
  if (!past) return false;
  const auto& history = past->StudentHistoryArray;
  // A record has to match in type and be completed, so a school that was started but not finished
  // stays on offer. The search runs from the back of the history, which affects only how soon a
  // match is found.
  return std::any_of(history.rbegin(), history.rend(), [type](const auto& record) {
    return record && record->SchoolType == type && record->SchoolStatus == SCHOOL_STATUS::_COMPLETED;
  });
}

void GameManager::SetEducationListOptionStates() {
  // This entry is hidden after high school, while the others below stay visible and are merely
  // disabled.
  if (SceneObject* ged = GEDButton.Get()) ged->SetActive(!DidCompleteSchool(SCHOOL_TYPE::_HIGH));
  // Closed by either of two degrees: a completed undergraduate school rules out community college
  // too, but not the other way round, as UniButton looks at its own type alone.
  SetListOptionState(CCButton.Get(), !DidCompleteSchool(SCHOOL_TYPE::_UNDERGRADUATE) &&
                                         !DidCompleteSchool(SCHOOL_TYPE::_COMMUNITY_COLLEGE));
  // Entries that depend on nothing but their own school type. The table keeps pointers to the
  // handles, which are resolved in the loop; a further entry of this kind needs just one more
  // pair.
  const struct {
    const kestrum::Handle<SceneObject>* entry;
    int type;
  } ownType[] = {{&UniButton, SCHOOL_TYPE::_UNDERGRADUATE}, {&BusiButton, SCHOOL_TYPE::_BUSINESS},
                 {&DenButton, SCHOOL_TYPE::_DENTAL},        {&GradButton, SCHOOL_TYPE::_GRADUATE},
                 {&LawButton, SCHOOL_TYPE::_LAW},           {&MedButton, SCHOOL_TYPE::_MEDICAL},
                 {&NursButton, SCHOOL_TYPE::_NURSING},      {&PharButton, SCHOOL_TYPE::_PHARMACY},
                 {&VetButton, SCHOOL_TYPE::_VETERINARY}};
  for (const auto& [entry, type] : ownType)
    SetListOptionState(entry->Get(), !DidCompleteSchool(type));
}

// An unknown type matches no branch and opens nothing.
void GameManager::SelectSchool(int schoolType) {
  if (schoolType == SCHOOL_TYPE::_GED) {
    std::make_shared<PalimorScenarioSchoolGED>()->Show();
  } else if (schoolType == SCHOOL_TYPE::_COMMUNITY_COLLEGE) {
    std::make_shared<PalimorScenarioSchoolCC>()->Show();
  } else if (schoolType == SCHOOL_TYPE::_UNDERGRADUATE) {
    std::make_shared<PalimorScenarioSchoolUniversity>()->Show();
  } else if (schoolType >= SCHOOL_TYPE::_PHARMACY && schoolType <= SCHOOL_TYPE::_BUSINESS) {
    // One scenario serves the whole range from _PHARMACY to _BUSINESS and is told which type it
    // is. The test rests on the order of the constants, so a type placed between those two would
    // land here as well.
    std::make_shared<PalimorScenarioSchoolPostUniversity>(schoolType)->Show();
  }
}

void GameManager::SelectMilitaryBranch(int militaryType) {
  // Both ends are included; a value outside the range is ignored.
  if (militaryType >= MILITARY_BRANCH::_ARMY && militaryType <= MILITARY_BRANCH::_COAST_GUARD)
    std::make_shared<PalimorScenarioMilitaryApply>(militaryType)->Show();
}

// --- the top list --------------------------------------------------------------------------------------

void GameManager::ShowEducationOptions() {
  SlideInNestedList(T1Panel.Get(), kEducationList, 1, T1PanelBackButton);
}
// The rows shown are those built when the panel opened.
void GameManager::ShowJobsOptions() {
  SlideInNestedList(T1Panel.Get(), kJobsList, 1, T1PanelBackButton);
}
void GameManager::ShowMilitaryOptions() {
  SlideInNestedList(T1Panel.Get(), kMilitaryList, 1, T1PanelBackButton);
}

// --- the jobs list ---------------------------------------------------------------------------------------

void GameManager::PopulateJobsList() {
  // Any missing link, be it life, hero or place, leaves place null, and the list then ends up with
  // no jobs instead of keeping old ones.
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_ ? _currentLife_->Hero : nullptr;
  const std::shared_ptr<PalimorSimPlace> place = hero ? hero->PlaceOfResidence : nullptr;
  // Has to run before AvailableJobArray is read below, or the rows would show the jobs from before
  // the refresh.
  if (place) place->RefreshAvailableJobs();
  ClearListRows(JobsItemList);
  for (const std::shared_ptr<PalimorSimJob>& job : BySalary(place ? place->AvailableJobArray : NoJobs())) {
    SceneObject* row = InstantiateJobListItem();
    auto* item = row ? row->GetComponent<ListItemWithPrice>() : nullptr;
    // Without a row or its price component this job is skipped and the loop goes on with the next.
    if (!item) continue;
    // A job without a career is still listed, with 0 as company type and 0 as emoji;
    // EmojiForCareer takes a reference, so the pointer is tested before that call too.
    const int companyType = job->Career ? job->Career->CompanyType : 0;
    // The job goes in along with its texts, because the tap closure calls OnClick() without
    // passing anything.
    item->SetupListItem(job->JobTitle(), PalimorDataHub::GetStringForCompanyType(companyType),
                        PalimorReference::CurrencyStringForAmount(job->Salary()),
                        job->Career ? PalimorEmojiHub::EmojiForCareer(*job->Career) : 0, job);
  }
  // Added after the loop so that it comes last, and added even when there are no jobs.
  InstantiateJobListSpace();
}

// --- straight onto one list ---------------------------------------------------------------------------

void GameManager::ShowHigherEducationList() {
  // Sets the panel up as if the player had already gone from the top list to education: the top
  // list one step to the negative side, education at 0, the other two waiting on the positive
  // side.
  SceneObject* panel = T1Panel.Get();
  ScrollListToTop(panel, kEducationList);
  PlaceList(panel, kMilitaryList, kNestedListStep);
  PlaceList(panel, kJobsList, kNestedListStep);
  PlaceList(panel, kTopList, -kNestedListStep);
  PlaceList(panel, kEducationList, 0);
  // The order matters: the top list goes in first and the list on view last.
  m_NestedScrollList.clear();
  for (const char* name : {kTopList, kEducationList})
    if (SceneObject* list = panel ? panel->FindByName(name) : nullptr)
      m_NestedScrollList.push_back(list->GetHandle());
  m_menuListLevel = 0;
  ToggleBackButtonImage(T1PanelBackButton, 0);
  // This way in does not pass through ShowOccupationPanelOnClick, so the entries have to be
  // refreshed here.
  SetEducationListOptionStates();
  m_CurrentSelectedPanel = ToolbarPanel::Occupation;
  SlideToolbarPanelDown(ToolbarPanel::Occupation);
  Sounds().PlayOneShot(kOpenedDirectlyClip);
}

void GameManager::ShowJobsList() {
  // The same arrangement as ShowHigherEducationList, with the jobs list at 0. PopulateJobsList
  // isn't called, so the rows are those already in the list.
  SceneObject* panel = T1Panel.Get();
  PlaceList(panel, kEducationList, kNestedListStep);
  PlaceList(panel, kMilitaryList, kNestedListStep);
  PlaceList(panel, kTopList, -kNestedListStep);
  PlaceList(panel, kJobsList, 0);
  // ListScroll is given the object itself and not a pointer, so the list must have been found
  // first.
  if (SceneObject* jobs = panel ? panel->FindByName(kJobsList) : nullptr)
    ScrollToTopDelayed(ScrollRectExtensions::ListScroll(*jobs));
  m_NestedScrollList.clear();
  // A list that isn't found is left out, so every handle stored comes from an object in the panel.
  for (const char* name : {kTopList, kJobsList})
    if (SceneObject* list = panel ? panel->FindByName(name) : nullptr)
      m_NestedScrollList.push_back(list->GetHandle());
  m_menuListLevel = 0;
  ToggleBackButtonImage(T1PanelBackButton, 0);
  m_CurrentSelectedPanel = ToolbarPanel::Occupation;
  SlideToolbarPanelDown(ToolbarPanel::Occupation);
  Sounds().PlayOneShot(kOpenedDirectlyClip);
}
