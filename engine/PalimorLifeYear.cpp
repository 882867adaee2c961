// The year step of a life and the choice of the year's scenarios: relatives' deaths, the hero's
// year and death, the arrest roll, the yearly scenarios and the weighted random draw, then the
// chaining of the queue and the showing of its first entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioRegistry.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWorld.h"
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/family/PalimorScenarioChildImmunization.h"
#include "scenarios/family/PalimorScenarioChildTuition.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "scenarios/family/PalimorScenarioDeathRelative.h"
#include "shell/GameManager.h"

namespace {

// The random draw's table: each class name with its weight, in draw-list order.
constexpr PalimorLife::RandomPushEntry kRandomPushTable[] = {
    {"PalimorScenarioLoveDate", 7},
    {"PalimorScenarioSexualityDeclare", 7},
    {"PalimorScenarioLoverCheats", 7},
    {"PalimorScenarioCarAccident", 7},
    {"PalimorScenarioRoadRage", 7},
    {"PalimorScenarioCarDUI", 7},
    {"PalimorScenarioJobUpsetsParent", 7},
    {"PalimorScenarioSchoolBully", 7},
    {"PalimorScenarioLoverDemandsStuff", 7},
    {"PalimorScenarioLoveFirstKiss", 7},
    {"PalimorScenarioSchoolDance", 7},
    {"PalimorScenarioChildDemands", 7},
    {"PalimorScenarioEthicsBreakSomething", 7},
    {"PalimorScenarioOfferAlcohol", 7},
    {"PalimorScenarioEthicsWitnessCrime", 7},
    {"PalimorScenarioOfferDrug", 5},
    {"PalimorScenarioOpportunityClub", 5},
    {"PalimorScenarioLoveHookup", 5},
    {"PalimorScenarioJobTeamBuilding", 5},
    {"PalimorScenarioJobSocializeBoss", 5},
    {"PalimorScenarioEncounterProstitute", 3},
    {"PalimorScenarioEncounterPerson", 3},
    {"PalimorScenarioInsultHero", 3},
    {"PalimorScenarioEthicsFindObject", 3},
    {"PalimorScenarioOfferFood", 3},
    {"PalimorScenarioSexualityChallenge", 3},
    {"PalimorScenarioOpportunitySmuggle", 3},
    {"PalimorScenarioCrimeCapture", 3},
    {"PalimorScenarioSchoolTeacherFlirts", 3},
    {"PalimorScenarioInsultRelative", 2},
    {"PalimorScenarioEthicsFindDrugs", 2},
    {"PalimorScenarioEthicsFriendConfession", 2},
    {"PalimorScenarioEthicsSaveLife", 2},
    {"PalimorScenarioEthicsFriendAddiction", 2},
    {"PalimorScenarioEncounterAnimal", 1},
};

// The life's own Past wins over the game-wide one. The result can be null, so callers test it
// before use.
std::shared_ptr<PalimorSimPast> CurrentPast(const PalimorLife& life) {
  if (life.Past) return life.Past;
  GameManager* game = GameManager::Inst;
  return game ? game->_past_ : nullptr;
}

void SetHeroBars(const PalimorSimHero& hero) {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  game->SetHeroHappiness(PalimorReference::SafeTruncateToInt(hero.Att_happiness));
  game->SetHeroHealth(PalimorReference::SafeTruncateToInt(hero.Att_health));
  game->SetHeroSmarts(PalimorReference::SafeTruncateToInt(hero.Att_intelligence));
  game->SetHeroLooks(PalimorReference::SafeTruncateToInt(hero.Att_appearance));
}

// The match is exact, so this has to be asked at each year of age, after the age has gone up;
// IncrementAge ages the relatives before it calls CheckForRelativeDeaths.
bool DiesThisYear(const PalimorSimPerson& person) {
  return person.Alive && person.Death && person.Age == person.Death->AgeAtDeath;
}

}  // namespace

std::span<const PalimorLife::RandomPushEntry> PalimorLife::RandomPushTable() {
  return kRandomPushTable;
}

// Repeats each class name as often as its weight, so an even pick of an index gives weighted odds.
// The weights add up to 168, and PalimorScenarioLoveDate fills indexes 0 to 6, a 7 in 168 chance
// per pick.
std::vector<std::string> PalimorLife::RandomPushDrawList() {
  std::vector<std::string> list;
  for (const RandomPushEntry& entry : kRandomPushTable)
    for (int i = 0; i < entry.Weight; ++i)
      list.emplace_back(entry.ClassName);
  return list;
}

// Prison is tested first, so a prisoner of 15 gets 8 tries, not 6. More tries raise the chance
// that the year ends with an eligible scenario, since each failed draw uses one up.
int PalimorLife::RandomPushTries(const PalimorSimHero& hero) {
  if (hero.CurrentlyInPrison()) return 8;
  return hero.Age <= 16 ? 6 : 2;
}

// The steps depend on their order: the queue is emptied before anything adds to it, relatives age
// before their deaths are checked, the hero ages and may die before TiAge reads Alive, and the
// save comes last so that it follows the year's other changes.
void PalimorLife::IncrementAge() {
  IncrementAgeScenarioQueueArray.clear();
  if (LifeLog) LifeLog->IncrementAgeWithOneOffset();

  if (World) World->IncrementAge();
  // No Alive test here, unlike for parents and children: a lover who dies in
  // CheckForRelativeDeaths is taken out of Lover in the same year.
  if (Lover) Lover->IncrementAge();
  for (const auto& child : ChildArray)
    if (child && child->Alive) child->IncrementAge();
  if (Father && Father->Alive) Father->IncrementAge();
  if (Mother && Mother->Alive) Mother->IncrementAge();
  for (const auto& house : HouseArray)
    if (house) house->IncrementAge();
  for (const auto& car : CarArray)
    if (car) car->IncrementAge();
  if (SocialMedia) SocialMedia->IncrementYearsOnSocialMedia();

  CheckForRelativeDeaths();

  if (Hero) {
    Hero->IncrementAge();
    // Unlike the exact test for relatives, this also catches a hero already past the planned age.
    // With AgeAtDeath 70 and a hero turning 76, death comes now and AgeAtDeath is rewritten to 76
    // before Die runs.
    if (Hero->Alive && Hero->Death && Hero->Age >= Hero->Death->AgeAtDeath) {
      Hero->Death->AgeAtDeath = Hero->Age;
      Hero->Die();
      if (GameManager* game = GameManager::Inst) game->SetToolBarState(GameManager::ToolbarState::Death);
      SetHeroBars(*Hero);
    }
  }

  TiAge();

  if (GameManager* game = GameManager::Inst) game->SaveGameState();
}

// Parents come first, then the lover, then the children, and their death scenarios are queued in
// that order. An entry added here also keeps TiAge from making a random draw this year.
void PalimorLife::CheckForRelativeDeaths() {
  bool blankLineQueued = false;
  const auto beforeDeath = [&] {
    if (blankLineQueued) return;
    blankLineQueued = true;
    if (LifeLog && !LifeLog->WasLastLogAgeLog) LifeLog->QueueBlankLine();
  };

  if (Father && DiesThisYear(*Father)) {
    beforeDeath();
    Father->Die();
    IncrementAgeScenarioQueueArray.push_back(std::make_shared<PalimorScenarioDeathRelative>(Father));
  }
  if (Mother && DiesThisYear(*Mother)) {
    beforeDeath();
    Mother->Die();
    IncrementAgeScenarioQueueArray.push_back(std::make_shared<PalimorScenarioDeathRelative>(Mother));
  }
  if (Lover && DiesThisYear(*Lover)) {
    beforeDeath();
    const std::shared_ptr<PalimorSimLover> lover = Lover;
    lover->Die();
    IncrementAgeScenarioQueueArray.push_back(std::make_shared<PalimorScenarioDeathRelative>(lover));
    if (const std::shared_ptr<PalimorSimPast> past = CurrentPast(*this)) past->ExLoverArray.push_back(lover);
    Lover = nullptr;
  }
  for (const auto& child : ChildArray) {
    if (!child || !DiesThisYear(*child)) continue;
    beforeDeath();
    child->Die();
    IncrementAgeScenarioQueueArray.push_back(std::make_shared<PalimorScenarioDeathRelative>(child));
  }
}

// Turns the queue that CheckForRelativeDeaths began into the year's chain. A dead hero gets only
// the death scenario; otherwise an arrest takes the place of both the yearly scenarios and the
// random draw, while relatives' deaths already queued stay in front.
void PalimorLife::TiAge() {
  std::vector<std::shared_ptr<PalimorScenario>>& queue = IncrementAgeScenarioQueueArray;
  if (Hero && !Hero->Alive) {
    // The year's other dialogs will never show: release their hidden views now.
    for (const auto& dropped : queue)
      if (dropped) dropped->Destroy();
    queue.clear();
    std::make_shared<PalimorScenarioDeathHero>()->ShowFromDerived();
  } else {
    const std::shared_ptr<PalimorSimPast> past = CurrentPast(*this);
    // The draw is made only when there are open crimes; 0 out of the values 0 to 9 means arrest.
    if (past && !past->GetOpenCrimesInPlaceOfResidence().empty() && GetRandomNumber(0, 10) == 0) {
      queue.push_back(std::make_shared<PalimorScenarioCrimeCapture>());
    } else {
      for (const auto& yearly : GetAgeSpecificPushScenarioArray())
        queue.push_back(yearly);
      if (queue.empty())
        if (std::shared_ptr<PalimorScenario> drawn = GetRandomPushScenario())
          queue.push_back(std::move(drawn));
    }

    // Links are set only once the queue is complete, because each entry needs its successor: a
    // death D followed by a driving test T becomes D, then T, then null. Only the first is shown
    // below; the others hang on these links.
    for (size_t i = 0; i < queue.size(); ++i) {
      if (!queue[i]) continue;
      queue[i]->SetNextScenario(i + 1 < queue.size() ? queue[i + 1] : nullptr);
      queue[i]->PushScenario = true;
    }
    if (!queue.empty()) PalimorScenario::ShowScenarioOfAnyClass(queue.front());
  }
  if (LifeInterface) LifeInterface->RefreshUI();
}

// An object is made only after its class says it is due. Several can be due in one year and are
// queued in this order.
std::vector<std::shared_ptr<PalimorScenario>> PalimorLife::GetAgeSpecificPushScenarioArray() {
  std::vector<std::shared_ptr<PalimorScenario>> due;
  if (PalimorScenarioPushDrivingTest::ScenarioIsAgeAppropriateForPush())
    due.push_back(std::make_shared<PalimorScenarioPushDrivingTest>());
  if (PalimorScenarioSchoolUniversity::ScenarioIsAgeAppropriateForPush())
    due.push_back(std::make_shared<PalimorScenarioSchoolUniversity>());
  if (PalimorScenarioMilitaryRetire::ScenarioIsAgeAppropriateForPush())
    due.push_back(std::make_shared<PalimorScenarioMilitaryRetire>());
  if (PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush())
    due.push_back(std::make_shared<PalimorScenarioChildTuition>());
  if (PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush())
    due.push_back(std::make_shared<PalimorScenarioChildImmunization>());
  return due;
}

std::shared_ptr<PalimorScenario> PalimorLife::GetRandomPushScenario() {
  // Built once on the first call; the table is constexpr, so the list cannot go stale.
  static const std::vector<std::string> drawList = RandomPushDrawList();
  const int tries = Hero ? RandomPushTries(*Hero) : 2;
  std::vector<std::shared_ptr<PalimorScenario>> rejected;
  std::shared_ptr<PalimorScenario> accepted;
  for (int attempt = 0; attempt < tries && !accepted; ++attempt) {
    // The value indexes drawList directly, so the upper bound must be exclusive.
    const int index = GetRandomNumber(0, static_cast<int>(drawList.size()));
    std::shared_ptr<PalimorScenario> candidate =
        ScenarioRegistry::Game().Create(drawList[static_cast<size_t>(index)]);
    if (!candidate) continue;
    // A class shown at age 20 is refused at 21 and possible again at 22. Draws do not exclude
    // earlier picks, so a refused class can come up again in a later attempt.
    if (YearsSinceScenario(*candidate) >= 2 && candidate->ScenarioIsEligibleForRandomPush())
      accepted = std::move(candidate);
    else
      rejected.push_back(std::move(candidate));
  }
  // Refused candidates are destroyed because a scenario can hold hidden views; the accepted one
  // goes to the caller as it is, or null if no try succeeded.
  for (const auto& object : rejected)
    object->Destroy();
  return accepted;
}
