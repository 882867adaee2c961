// The achievements catalogue, the record of which are complete, and the achievements list of the
// main menu.
#include "platform/scene/SceneObject.h"
#include "platform/services/PreferenceStore.h"
#include "shell/GameManager.h"
#include "shell/ScrollRectExtensions.h"

namespace {

// Builds the in-memory list of achievements from a fixed table and counts the completed ones.
// LoadAchievements walks the table and hands each row to LoadAchievement, which appends it to
// AchievementsDictionary and asks IsAchievementComplete whether to raise
// AchievementsCompletedCount. Completion is read from the preference store, where the row's key is
// also the name of the stored value, so list and count are a snapshot taken at load time.
// ShowAchievements loads nothing: it brings the list in the main menu panel into view.
struct CatalogueEntry {
  const char* key;
  const char* title;
  const char* description;
};

// The order here becomes the order of AchievementsDictionary. Changing a key detaches the row from
// values already saved under the old one, so the achievement reads as incomplete again; title and
// description play no part in that lookup. Nothing rejects a duplicate key: a second row with a
// completed key would be listed and counted twice.
constexpr CatalogueEntry kCatalogue[] = {
    {"acCompleteLife", "Complete a Life", "Complete a full life"},
    {"acLiveTo80", "Octogenerian", "See your 80th birthday"},
    {"acLiveTo90", "Nonagenerian", "See your 90th birthday"},
    {"acLiveTo100", "Centenarian", "See your 100th birthday"},
    {"acLiveTo110", "Super-Centenarian", "See your 110th birthday"},
    {"acLiveTo120", "Mega-Centenarian", "See your 120th birthday"},
    {"acNetWorthMillion1", "Millionaire", "Become a millionaire"},
    {"acNetWorthMillion2", "My Second Million", "Achieve a net worth of $2m"},
    {"acNetWorthMillion10", "Multimillionaire", "Achieve a net worth of $10m"},
    {"acNetWorthMillion20", "Rich", "Achieve a net worth of $20m"},
    {"acNetWorthMillion50", "Super Rich", "Achieve a net worth of $50m"},
    {"acNetWorthMillion100", "Stinking Rich", "Achieve a net worth of $100m"},
    {"acMilitaryLifer", "Career Military", "Serve your full career in the military"},
    {"acMilitaryBecomeGeneral", "General", "Achieve the rank of general in the military"},
    {"acMilitaryBecomeAdmiral", "Admiral", "Achieve the rank of admiral in the military"},
    {"acMilitaryGoAWOL", "Absent Without Leave", "Go AWOL in the military"},
    {"acCareerBecomeDentist", "Dentist", "Become a dentist"},
    {"acCareerBecomeDoctor", "Doctor", "Become a doctor"},
    {"acCareerBecomeLawyer", "Lawyer", "Become a lawyer"},
    {"acCareerBecomeJudge", "Judge", "Become a judge"},
    {"acCareerBecomeCEO", "CEO", "Become a CEO"},
    {"acCareerBecomeActor", "Actor", "Become an actor"},
    {"acCareerBecomeAirlineCaptain", "Airline Captain", "Become an airline captain"},
    {"acCareerBecomeFireChief", "Fire Chief", "Become a fire chief"},
    {"acSocialMediaJoin", "Social Media", "Join social media"},
    {"acSocialMediaPost", "Social Media Sharer", "Post on social media"},
    {"acSocialMediaPost5InLife", "Social Media Oversharer", "Post 5 times on social media in one life"},
    {"acSocialMediaFollowersMillion1", "Social Media Star", "Get a million followers on social media"},
    {"acMovieAttend", "Moviegoer", "Go to a movie"},
    {"acMovieAttend5InLife", "Movie Junkie", "Go to 5 movies in one life"},
    {"acSchoolExpelled", "Naughty Child", "Get expelled from school"},
    {"acPrisonStartRiot", "Instigator", "Start a prison riot"},
    {"acPrisonFreedByAppeal", "Justice", "Get freed from prison by appeal"},
    {"acPrisonEscape", "Escape Artist", "Escape from prison"},
    {"acPrisonTurkish", "Midnight Express", "Get sentenced to Turkish Prison"},
    {"acEmigrateToCanada", "There's Always Canada", "Emigrate to Canada"},
    {"acDeportedFromUSA", "Say Goodbye to Hollywood", "Get deported from the United States"},
    {"acHaveAbortions10", "Abort x10", "Have 10 abortions in one life"},
    {"acHaveChildren10", "Fabulously Fertile", "Have 10 children in one life"},
    {"acHaveMarriages10", "Multigamist", "Get married 10 times in one life"},
    {"acHaveLovers100", "Stud", "Have 100 lovers in a single life"},
    {"acKilledByHippo", "Hungry Hippo", "Get killed by a hippopotamus"},
    {"acDecapitatedByGorilla", "Gorilla and the Fist", "Get decapitated by a gorilla"},
    {"acRescueAnimal", "Animal Rescue", "Rescue an animal"},
    {"acRescueLion", "Lion Tamer", "Rescue a lion"},
    {"acSaveLife", "Hero", "Save someone's life"},
    {"acAssetsOwnLamborghini", "Lambo", "Buy a Lamborghini"},
    {"acAssetsCarsValueMillion1", "Car Collector", "Assemble a car collection worth $1m"},
    {"acAssetsRealEstateValueMillion10", "Real Estate Mogul", "Purchase real estate worth $10m combined"},
    {"acPartyTrailer", "Trailer Party", "Throw a party in a trailer"},
    {"acPartyMansion", "Mansion Party", "Throw a party in a mansion"},
    {"acWinLottery", "Jackpot", "Win the lottery jackpot"},
    {"acDiseaseContractPlague", "Bubonic Plague", "Contract the bubonic plague"},
    {"acDiseaseContractRabies", "Foam at the Mouth", "Contract rabies"},
    {"acPlasticSurgerySuccessfulButtLift", "Booty Call", "Have a successful Brazilian butt lift"},
    {"acPlasticSurgerySpouseLeavesAfterSexChange", "Ultimate Betrayal",
     "Your spouse leaves you following a sex change"},
    {"acEatSnake", "Snake Snack", "Eat a snake"},
    {"acRehabSuccessful", "Successful Rehab", "Have an addiction cured at a rehab center"},
    {"acAttackedWithMedievalWeapon", "Medieval Attack", "Get attacked with a medieval weapon"},
    {"acCuredByWitchDoctor", "Witchcraft", "Get cured of a disease by the witch doctor"},
    {"acVacationWinnipeg", "Winnipeg, Eh?", "Visit Winnipeg on vacation"},
    {"acGoCliffDiving", "Cliff Diver", "Go cliff diving"},
    {"acGetCalledSkeezy", "Skeezy", "Get called \"skeezy\""},
};

}  // namespace

// Rebuilds list and count together, so it can be called again to pick up completions stored since
// the last load. It needs m_services set beforehand: without it the full list is still built, but
// the count stays at 0.
void GameManager::LoadAchievements() {
  AchievementsDictionary.clear();
  // LoadAchievement only increments, so without this reset a second load would add to the old
  // total: 5 completed achievements would be reported as 10.
  AchievementsCompletedCount = 0;
  for (const CatalogueEntry& entry : kCatalogue) LoadAchievement(entry.key, entry.title, entry.description);
}

// Called outside LoadAchievements, this extends the present list rather than replacing a row with
// the same key.
void GameManager::LoadAchievement(const std::string& key, const std::string& title, const std::string& description) {
  AchievementsDictionary.emplace_back(key, title, description);
  if (IsAchievementComplete(key)) ++AchievementsCompletedCount;
}

// Asks the store on each call instead of the loaded list, so the answer can be newer than
// AchievementsCompletedCount. With no services attached it answers false.
bool GameManager::IsAchievementComplete(const std::string& key) const {
  if (!m_services) return false;
  const kestrum::PreferenceStore& store = m_services->preferences;
  // Only a stored 1 means complete. A key that was never written fails HasKey, and one holding 0
  // or 2 fails the comparison, so code that records a completion has to write exactly 1.
  return store.HasKey(key) && store.GetInt(key, 0) == 1;
}

void GameManager::ShowAchievements() {
  kestrum::SceneObject* menu = MainMenuPanel.Get();
  // The list is found by its object name, so the name here and the one in the scene must change
  // together; if either the panel or the list is absent, the method returns without effect.
  kestrum::SceneObject* list = menu ? menu->FindByName("ItemListScrollAchievements") : nullptr;
  if (!list) return;
  // A list without a scroll component is still opened below, just without the scroll to the top.
  if (kestrum::ScrollRect* scroll = ScrollRectExtensions::ListScroll(*list)) ScrollToTopDelayed(scroll);
  PushNestedList(*list, 1, MainMenuPanelBackButton);
}
