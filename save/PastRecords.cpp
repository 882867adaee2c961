// The save table of the past: its two properties, then its ten lists. The history lists hold the
// occupation kinds' plain maps, not the union a person's current occupation is saved as.
#include "save/PastRecords.h"

#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "save/HealthRecords.h"
#include "save/OccupationRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"
#include "shell/GameManager.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;

// Saves the past as one map of 12 entries and, on reading, also installs the result in the game
// manager. The codec's two methods both go through the table: Write hands it the raw pointer, and
// Read takes back a shared one. Making the past current is done in the codec and not in the table,
// so it depends on reading through the codec.
const RecordTable<PalimorSimPast>& SaveTable(SaveTag<PalimorSimPast>) {
  using T = PalimorSimPast;
  static const RecordTable<T> table{
      {"IntelligenceAtBirth", &T::IntelligenceAtBirth, R::Percent()},
      {"AppearanceAtBirth", &T::AppearanceAtBirth, R::Percent()},
      {"ExLoverArray", &T::ExLoverArray},
      {"ExChildArray", &T::ExChildArray},
      {"StudentHistoryArray", &T::StudentHistoryArray},
      {"EmployeeHistoryArray", &T::EmployeeHistoryArray},
      {"MilitaryHistoryArray", &T::MilitaryHistoryArray},
      {"PrisonerHistoryArray", &T::PrisonerHistoryArray},
      {"OpenCrimeArray", &T::OpenCrimeArray},
      {"DiseaseHistoryArray", &T::DiseaseHistoryArray},
      {"AddictionHistoryArray", &T::AddictionHistoryArray},
      {"EmigrationHistoryArray", &T::EmigrationHistoryArray},
  };
  return table;
}

namespace kestrum {

void SaveCodec<std::shared_ptr<PalimorSimPast>>::Write(MessagePackWriter& w,
                                                       const std::shared_ptr<PalimorSimPast>& past) {
  SaveTable(SaveTag<PalimorSimPast>{}).WriteShared(w, past.get());
}

std::shared_ptr<PalimorSimPast> SaveCodec<std::shared_ptr<PalimorSimPast>>::Read(MessagePackReader& r) {
  std::shared_ptr<PalimorSimPast> past = SaveTable(SaveTag<PalimorSimPast>{}).ReadShared(r);
  // Runs after ReadShared has returned, so an exception thrown while reading leaves the manager's
  // past unchanged. Without a manager the past is still returned to the caller; with one, both
  // refer to the same object.
  if (past && GameManager::Inst) GameManager::Inst->_past_ = past;
  return past;
}

}  // namespace kestrum
