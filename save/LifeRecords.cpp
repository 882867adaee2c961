// The save tables of the life (its 53 saved properties, then its 14 lists), the screen-refresh
// object, the life log, the presentation-log entry and the money record.
#include "save/LifeRecords.h"

#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWorld.h"
#include "save/BelongingRecords.h"
#include "save/CatalogueRecords.h"
#include "save/PastRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;

const RecordTable<PalimorLife>& SaveTable(SaveTag<PalimorLife>) {
  using T = PalimorLife;
  // The year's scenario queue is not saved: the year step empties it first thing anyway.
  static const RecordTable<T> table{
      {"LifeInterface", &T::LifeInterface},
      {"LifeLog", &T::LifeLog},
      {"Hero", &T::Hero},
      {"Past", &T::Past},
      {"World", &T::World},
      {"Lover", &T::Lover},
      {"Father", &T::Father},
      {"Mother", &T::Mother},
      {"Finances", &T::Finances},
      {"SocialMedia", &T::SocialMedia},
      {"LastOneNightStandLover", &T::LastOneNightStandLover},
      {"LastThreesomePerson", &T::LastThreesomePerson},
      {"CurrentWitchRemedy", &T::CurrentWitchRemedy},
      {"AtLeastOneScenarioWithChoicesShown", &T::AtLeastOneScenarioWithChoicesShown},
      {"FatherType", &T::FatherType},
      {"DeterministicCostAdjustmentPercent", &T::DeterministicCostAdjustmentPercent},
      {"DrivingLicense", &T::DrivingLicense},
      {"DrivingTestAttempts", &T::DrivingTestAttempts},
      {"AgeWhenLicensed", &T::AgeWhenLicensed},
      {"HasEverRetired", &T::HasEverRetired},
      {"NumSexualPartners", &T::NumSexualPartners},
      {"AgeAtLastThreesomeAttempt", &T::AgeAtLastThreesomeAttempt},
      {"NumAbortions", &T::NumAbortions},
      {"TimesCheatedOnLovers", &T::TimesCheatedOnLovers},
      {"LastSelectedMajor", &T::LastSelectedMajor},
      {"AgeAtLastAcceptanceToUniversity", &T::AgeAtLastAcceptanceToUniversity},
      {"AgeAtLastAcceptanceToPostUniversity", &T::AgeAtLastAcceptanceToPostUniversity},
      {"AgeAtLastParentsRefusalToPayTuition", &T::AgeAtLastParentsRefusalToPayTuition},
      {"AgeAtLastScholarshipRejection", &T::AgeAtLastScholarshipRejection},
      {"AgeAtLastDrugOfferAccept", &T::AgeAtLastDrugOfferAccept},
      {"AgeAtLastStudy", &T::AgeAtLastStudy},
      {"AgeAtLastJobRejection", &T::AgeAtLastJobRejection},
      {"AgeAtLastCompletedRehab", &T::AgeAtLastCompletedRehab},
      {"AgeAtLastGymWorkout", &T::AgeAtLastGymWorkout},
      {"AgeAtLastMeditation", &T::AgeAtLastMeditation},
      {"AgeAtLastLibraryVisit", &T::AgeAtLastLibraryVisit},
      {"AgeAtLastSnubLoverForVacation", &T::AgeAtLastSnubLoverForVacation},
      {"AgeAtLastClubVisit", &T::AgeAtLastClubVisit},
      {"AgeAtLastLoverArgument", &T::AgeAtLastLoverArgument},
      {"AgeAtLastTurnDownChildCollegeTuition", &T::AgeAtLastTurnDownChildCollegeTuition},
      {"AgeAtLastSocialMediaPost", &T::AgeAtLastSocialMediaPost},
      {"NumSocialMediaPosts", &T::NumSocialMediaPosts},
      {"AgeAtLastWitchRemedy", &T::AgeAtLastWitchRemedy},
      {"AttemptsToTreatAddiction", &T::AttemptsToTreatAddiction},
      {"AgeAtLastNewsEvent", &T::AgeAtLastNewsEvent},
      {"AgeAtLastWarEnd", &T::AgeAtLastWarEnd},
      {"ObituaryString", &T::ObituaryString},
      {"NumKarmaImpacts", &T::NumKarmaImpacts},
      {"NumKarmaBadImpacts", &T::NumKarmaBadImpacts},
      {"NumKarmaGoodImpacts", &T::NumKarmaGoodImpacts},
      {"TotalKarmaImpactPoints", &T::TotalKarmaImpactPoints},
      {"NumDisciplineImpacts", &T::NumDisciplineImpacts},
      {"TotalDisciplineImpactPoints", &T::TotalDisciplineImpactPoints},
      {"ScenarioLogArray", &T::ScenarioLogArray},
      {"CustomPersonsNameUsedArray", &T::CustomPersonsNameUsedArray},
      {"ChildArray", &T::ChildArray},
      {"HouseArray", &T::HouseArray},
      {"CarArray", &T::CarArray},
      {"DeterministicPossibleMajorArray", &T::DeterministicPossibleMajorArray},
      {"DeterministicEmigrationPlaceArray", &T::DeterministicEmigrationPlaceArray},
      {"PlasticSurgeriesArray", &T::PlasticSurgeriesArray},
      {"OfferedDrugsArray", &T::OfferedDrugsArray},
      {"OfferedAlcoholArray", &T::OfferedAlcoholArray},
      {"OfferedFoodArray", &T::OfferedFoodArray},
      {"WatchedMoviesArray", &T::WatchedMoviesArray},
      {"NewsEventStringArray", &T::NewsEventStringArray},
      {"ObituaryColorArray", &T::ObituaryColorArray},
  };
  return table;
}

const RecordTable<PalimorLifeInterface>& SaveTable(SaveTag<PalimorLifeInterface>) {
  using T = PalimorLifeInterface;
  static const RecordTable<T> table{
      {"T1ButtonState", &T::T1ButtonState},
  };
  return table;
}

const RecordTable<PalimorLifeLog>& SaveTable(SaveTag<PalimorLifeLog>) {
  using T = PalimorLifeLog;
  static const RecordTable<T> table{
      {"BlankLineQueued", &T::BlankLineQueued},   {"WasLastLogAgeLog", &T::WasLastLogAgeLog},
      {"LifeLogCategory", &T::LifeLogCategory},   {"PreviousLifeLogCategory", &T::PreviousLifeLogCategory},
      {"EntireLogHistory", &T::EntireLogHistory},
  };
  return table;
}

const RecordTable<PalimorScenarioTimestamp>& SaveTable(SaveTag<PalimorScenarioTimestamp>) {
  using T = PalimorScenarioTimestamp;
  static const RecordTable<T> table{
      {"ScenarioName", &T::ScenarioName},
      {"HeroAge", &T::HeroAge},
  };
  return table;
}

const RecordTable<PalimorSimFinances>& SaveTable(SaveTag<PalimorSimFinances>) {
  using T = PalimorSimFinances;
  static const RecordTable<T> table{
      {"BankBalance", &T::BankBalance},
  };
  return table;
}
