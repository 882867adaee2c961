// The save tables of the life (its 53 saved properties, then its 14 lists), the screen-refresh
// object, the life log, the presentation-log entry and the money record.
#include "save/LifeRecords.h"

#include "data/PalimorDataWitchRemedy.h"
#include "engine/LifeLogHistory.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/OccupationTypes.h"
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
using R = kestrum::SaveRules;

// PalimorLife is not marked as read in place in the header, unlike the small records declared
// beside it. LifeSaveFile::Decode depends on this table for the parts it then checks: a life
// without a Hero is given up, while a missing LifeLog, LifeInterface, Past, World or Finances is
// replaced by a fresh one. LastSelectedMajor and DeterministicPossibleMajorArray use the same
// range of majors, so a major added beyond _FINANCE means changing both entries. The two point
// totals take R::Signed(), unlike the impact counts beside them.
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
      {"FatherType", &T::FatherType, kestrum::SaveValueRule::Range(FATHER_TYPE::_MARRIED, FATHER_TYPE::_UNKNOWN)},
      {"DeterministicCostAdjustmentPercent", &T::DeterministicCostAdjustmentPercent},
      {"DrivingLicense", &T::DrivingLicense},
      {"DrivingTestAttempts", &T::DrivingTestAttempts},
      {"AgeWhenLicensed", &T::AgeWhenLicensed, R::Age()},
      {"HasEverRetired", &T::HasEverRetired},
      {"NumSexualPartners", &T::NumSexualPartners},
      {"AgeAtLastThreesomeAttempt", &T::AgeAtLastThreesomeAttempt, R::Age()},
      {"NumAbortions", &T::NumAbortions},
      {"TimesCheatedOnLovers", &T::TimesCheatedOnLovers},
      {"LastSelectedMajor", &T::LastSelectedMajor, kestrum::SaveValueRule::Range(SCHOOL_MAJOR::_NONE, SCHOOL_MAJOR::_FINANCE)},
      {"AgeAtLastAcceptanceToUniversity", &T::AgeAtLastAcceptanceToUniversity, R::Age()},
      {"AgeAtLastAcceptanceToPostUniversity", &T::AgeAtLastAcceptanceToPostUniversity, R::Age()},
      {"AgeAtLastParentsRefusalToPayTuition", &T::AgeAtLastParentsRefusalToPayTuition, R::Age()},
      {"AgeAtLastScholarshipRejection", &T::AgeAtLastScholarshipRejection, R::Age()},
      {"AgeAtLastDrugOfferAccept", &T::AgeAtLastDrugOfferAccept, R::Age()},
      {"AgeAtLastStudy", &T::AgeAtLastStudy, R::Age()},
      {"AgeAtLastJobRejection", &T::AgeAtLastJobRejection, R::Age()},
      {"AgeAtLastCompletedRehab", &T::AgeAtLastCompletedRehab, R::Age()},
      {"AgeAtLastGymWorkout", &T::AgeAtLastGymWorkout, R::Age()},
      {"AgeAtLastMeditation", &T::AgeAtLastMeditation, R::Age()},
      {"AgeAtLastLibraryVisit", &T::AgeAtLastLibraryVisit, R::Age()},
      {"AgeAtLastSnubLoverForVacation", &T::AgeAtLastSnubLoverForVacation, R::Age()},
      {"AgeAtLastClubVisit", &T::AgeAtLastClubVisit, R::Age()},
      {"AgeAtLastLoverArgument", &T::AgeAtLastLoverArgument, R::Age()},
      {"AgeAtLastTurnDownChildCollegeTuition", &T::AgeAtLastTurnDownChildCollegeTuition, R::Age()},
      {"AgeAtLastSocialMediaPost", &T::AgeAtLastSocialMediaPost, R::Age()},
      {"NumSocialMediaPosts", &T::NumSocialMediaPosts},
      {"AgeAtLastWitchRemedy", &T::AgeAtLastWitchRemedy, R::Age()},
      {"AttemptsToTreatAddiction", &T::AttemptsToTreatAddiction},
      {"AgeAtLastNewsEvent", &T::AgeAtLastNewsEvent, R::Age()},
      {"AgeAtLastWarEnd", &T::AgeAtLastWarEnd, R::Age()},
      {"ObituaryString", &T::ObituaryString},
      {"NumKarmaImpacts", &T::NumKarmaImpacts},
      {"NumKarmaBadImpacts", &T::NumKarmaBadImpacts},
      {"NumKarmaGoodImpacts", &T::NumKarmaGoodImpacts},
      {"TotalKarmaImpactPoints", &T::TotalKarmaImpactPoints, R::Signed()},
      {"NumDisciplineImpacts", &T::NumDisciplineImpacts},
      {"TotalDisciplineImpactPoints", &T::TotalDisciplineImpactPoints, R::Signed()},
      {"ScenarioLogArray", &T::ScenarioLogArray},
      {"CustomPersonsNameUsedArray", &T::CustomPersonsNameUsedArray, R::Name()},
      {"ChildArray", &T::ChildArray},
      {"HouseArray", &T::HouseArray},
      {"CarArray", &T::CarArray},
      {"DeterministicPossibleMajorArray", &T::DeterministicPossibleMajorArray, kestrum::SaveValueRule::Range(SCHOOL_MAJOR::_NONE, SCHOOL_MAJOR::_FINANCE)},
      {"DeterministicEmigrationPlaceArray", &T::DeterministicEmigrationPlaceArray},
      {"PlasticSurgeriesArray", &T::PlasticSurgeriesArray},
      {"OfferedDrugsArray", &T::OfferedDrugsArray},
      {"OfferedAlcoholArray", &T::OfferedAlcoholArray},
      {"OfferedFoodArray", &T::OfferedFoodArray},
      {"WatchedMoviesArray", &T::WatchedMoviesArray},
      {"NewsEventStringArray", &T::NewsEventStringArray, R::LogLine()},
      {"ObituaryColorArray", &T::ObituaryColorArray},
  };
  return table;
}

// The button state is the one thing saved of this object. If a file holds no such object, Decode
// puts in a new one, which then has the state its constructor gives it.
const RecordTable<PalimorLifeInterface>& SaveTable(SaveTag<PalimorLifeInterface>) {
  using T = PalimorLifeInterface;
  static const RecordTable<T> table{
      {"T1ButtonState", &T::T1ButtonState, kestrum::SaveValueRule::Range(T1_BUTTON_STATE::_INFANT, T1_BUTTON_STATE::_DEATH)},
  };
  return table;
}

// The rule given with EntireLogHistory bounds each line, not the whole log: it is the one that
// SaveCodec<LifeLogHistory>::ReadInto applies line by line. The two category members are saved
// together with the flags, so logging can go on after a load from where it stopped.
const RecordTable<PalimorLifeLog>& SaveTable(SaveTag<PalimorLifeLog>) {
  using T = PalimorLifeLog;
  static const RecordTable<T> table{
      {"BlankLineQueued", &T::BlankLineQueued},   {"WasLastLogAgeLog", &T::WasLastLogAgeLog},
      {"LifeLogCategory", &T::LifeLogCategory},   {"PreviousLifeLogCategory", &T::PreviousLifeLogCategory},
      {"EntireLogHistory", &T::EntireLogHistory, R::LogLine()},
  };
  return table;
}

// The scenario is recorded by name, together with the hero's age, so the entry does not need the
// scenario object to be read back.
const RecordTable<PalimorScenarioTimestamp>& SaveTable(SaveTag<PalimorScenarioTimestamp>) {
  using T = PalimorScenarioTimestamp;
  static const RecordTable<T> table{
      {"ScenarioName", &T::ScenarioName, R::Name()},
      {"HeroAge", &T::HeroAge, R::Age()},
  };
  return table;
}

// BankBalance has no rule argument, so this table sets no range for it.
const RecordTable<PalimorSimFinances>& SaveTable(SaveTag<PalimorSimFinances>) {
  using T = PalimorSimFinances;
  static const RecordTable<T> table{
      {"BankBalance", &T::BankBalance},
  };
  return table;
}

namespace kestrum {

// Three lines give an array header of 3 followed by three texts. ReadInto expects the same layout,
// so the two must change together.
void SaveCodec<LifeLogHistory>::Write(MessagePackWriter& w, const LifeLogHistory& lines) {
  // As a list of texts: an empty list counts no level of nesting.
  w.WriteArrayHeader(lines.size());
  // Leaving here keeps the level below from being opened for an empty list, matching the early
  // return in ReadInto.
  if (lines.empty()) return;
  MessagePackWriter::Level level(w);
  // The lines are visited as views, so writing a long log makes no string of its own for each
  // line.
  for (std::string_view line : lines) w.WriteString(line);
}

// Replaces whatever the history held with the lines from the file and never appends to it. Nil and
// an empty array both end with no lines, but by separate paths, because nil has no array header to
// read.
void SaveCodec<LifeLogHistory>::ReadInto(MessagePackReader& r, LifeLogHistory& lines, const SaveValueRule& rule) {
  if (r.TryReadNil()) {
    lines.clear();
    return;
  }
  // The header is read before the old lines are cleared, so a read that throws here leaves them as
  // they were.
  const uint32_t count = r.ReadArrayHeader();
  lines.clear();
  if (count == 0) return;
  MessagePackReader::Level level(r);
  // Every line's bytes are in the file still to read (only a repaired line grows): room for all of
  // them at once, and what the rest of the file took given back afterwards.
  lines.reserve(r.TakeReservation(count), r.Remaining());
  // This buffer lives outside the loop because a line may be a view into it after a repair, and
  // because its memory can be used again for the next one. Such a view holds only until the next
  // ReadText, so each line must be stored before the loop goes round.
  std::string repaired;
  // The loop runs to the full count from the header, whatever TakeReservation granted; the
  // reservation affects memory only, not how many lines are read.
  for (uint32_t i = 0; i < count; ++i) {
    std::string_view line;
    // A nil line is kept as an empty one and not skipped, so the number of lines stays equal to
    // the header's count: "a", nil, "b" gives three lines with the middle one empty.
    if (!r.ReadText(line, repaired)) line = {};
    // Only the front of the line is stored. If the rule keeps 4 bytes of a 10-byte line, the last
    // 6 are dropped; a line kept whole passes through unchanged.
    lines.push_back(line.substr(0, rule.KeptLength(line)));
  }
  // The room asked for was measured by all the bytes left in the file, which includes the data
  // that follows the log. With 1,000 bytes left and 600 of them log text, about 400 would
  // otherwise stay allocated for as long as the life is held.
  lines.shrink_to_fit();
}

}  // namespace kestrum
