// The save tables of the catalogue records: properties in declaration order, then the list fields.
#include "save/CatalogueRecords.h"

#include "data/CarTypes.h"
#include "data/CareerTypes.h"
#include "data/LeisureTypes.h"
#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWeddingVenue.h"
#include "data/PalimorDataWitchRemedy.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "model/PersonTypes.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;

// Hands the save code one table for each catalogue record type, with each entry pairing a quoted
// key with a pointer to member and, where one is given, a value rule. The unnamed tag argument
// carries no data; its type alone picks the overload, and no function here reads or changes a
// record. A field left out of its table is neither written nor read through it, so a new field
// needs its entry here. The key is a plain string, so renaming a member in C++ leaves the saved
// name as it was until the literal is edited too.
const RecordTable<PalimorDataCareer>& SaveTable(SaveTag<PalimorDataCareer>) {
  using T = PalimorDataCareer;
  // A function-local static is built on the first call and shared by later ones, and the language
  // makes that first build happen once even when two threads arrive together. CompanyType takes a
  // Range, which covers whatever lies between its two ends, so an enumerator valued above
  // _HALLOWEEN needs the upper end moved. RequiredEducation takes a OneOf of 14 named values
  // instead, so a new school type stays outside the rule until it is added to the list.
  static const RecordTable<T> table{
      {"Career", &T::Career, R::Name()},
      {"CompanyType", &T::CompanyType, kestrum::SaveValueRule::Range(0, COMPANY_TYPE::_HALLOWEEN)},
      {"RequiredWorkingYears", &T::RequiredWorkingYears},
      {"RequiredEducation", &T::RequiredEducation, kestrum::SaveValueRule::OneOf({SCHOOL_TYPE::_NONE, SCHOOL_TYPE::_ELEMENTARY, SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_GED, SCHOOL_TYPE::_COMMUNITY_COLLEGE, SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_TYPE::_PHARMACY, SCHOOL_TYPE::_LAW, SCHOOL_TYPE::_VETERINARY, SCHOOL_TYPE::_DENTAL, SCHOOL_TYPE::_MEDICAL, SCHOOL_TYPE::_GRADUATE, SCHOOL_TYPE::_NURSING, SCHOOL_TYPE::_BUSINESS})},
      {"SeniorityTrackType", &T::SeniorityTrackType, kestrum::SaveValueRule::Range(SENIORITY_TRACK::_NONE, SENIORITY_TRACK::_CUSTOM)},
      {"SeniorityTrackYears", &T::SeniorityTrackYears},
      {"SeniorityTrackCanSkipPositions", &T::SeniorityTrackCanSkipPositions},
      {"StartingSalary", &T::StartingSalary},
      {"SalaryCap", &T::SalaryCap},
      {"SuccessDefiningAttribute", &T::SuccessDefiningAttribute, kestrum::SaveValueRule::Range(SUCCESS_DEFINING_ATTRIBUTE::_DISCIPLINE, SUCCESS_DEFINING_ATTRIBUTE::_HEALTH)},
      {"HasSupervisor", &T::HasSupervisor},
      {"Stress", &T::Stress, R::Percent()},
      {"CommonnessScore", &T::CommonnessScore, R::Score()},
      {"Gender", &T::Gender, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"MaxAge", &T::MaxAge, R::Age()},
      {"MinIntelligence", &T::MinIntelligence, R::Percent()},
      {"MinAppearance", &T::MinAppearance, R::Percent()},
      {"MinHealth", &T::MinHealth, R::Percent()},
      {"HasDrugTests", &T::HasDrugTests},
      {"RequiresCleanCriminalRecord", &T::RequiresCleanCriminalRecord},
      {"RequiresDrivingLicense", &T::RequiresDrivingLicense},
      {"RequiresVehicle", &T::RequiresVehicle},
      {"CouldUpsetParents", &T::CouldUpsetParents},
      {"CanBeOutsourced", &T::CanBeOutsourced},
      {"SocialMediaFans", &T::SocialMediaFans},
      {"Holiday", &T::Holiday},
      {"HolidayDateString", &T::HolidayDateString},
      {"RequiredMajorArray", &T::RequiredMajorArray, R::Name()},
      {"SeniorityTrackArray", &T::SeniorityTrackArray, R::Name()},
      {"DiseaseArray", &T::DiseaseArray},
  };
  // Returning a reference is sound because the table has static storage: it outlives the call, and
  // callers neither copy nor own it.
  return table;
}

// The rule is chosen by what the value means, not by its C++ type: life expectancies, retirement
// ages, DrivingAge and SchoolLeavingAge share R::Age(), while TravelAppeal, Volatility and
// Strictness share R::Percent(). PriceOfCoke, Hdi and TopTaxRate are listed without a rule.
const RecordTable<PalimorDataCountry>& SaveTable(SaveTag<PalimorDataCountry>) {
  using T = PalimorDataCountry;
  // Population has a range of its own, with its upper end at 1e11, or 100,000,000,000. A count of
  // 1,400,000,000 lies inside it and 200,000,000,000 outside. That end is far above what 32 bits
  // can hold, so it must not be narrowed to such a type. The name lists and Cities carry
  // R::Name(), the same rule as the single Name, whereas Disasters carries none.
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"Continent", &T::Continent, R::Name()},
      {"Code", &T::Code, R::Name()},
      {"DefiniteArticle", &T::DefiniteArticle},
      {"Demonym", &T::Demonym, R::Name()},
      {"ReversesNames", &T::ReversesNames},
      {"Religion", &T::Religion, R::Name()},
      {"TravelAppeal", &T::TravelAppeal, R::Percent()},
      {"Volatility", &T::Volatility, R::Percent()},
      {"Strictness", &T::Strictness, R::Percent()},
      {"Population", &T::Population, kestrum::SaveValueRule::Range(0, 1e11)},
      {"PriceOfCoke", &T::PriceOfCoke},
      {"Hdi", &T::Hdi},
      {"TopTaxRate", &T::TopTaxRate},
      {"LifeExpectancyMale", &T::LifeExpectancyMale, R::Age()},
      {"LifeExpectancyFemale", &T::LifeExpectancyFemale, R::Age()},
      {"RetirementAgeMale", &T::RetirementAgeMale, R::Age()},
      {"RetirementAgeFemale", &T::RetirementAgeFemale, R::Age()},
      {"DrivingAge", &T::DrivingAge, R::Age()},
      {"SchoolLeavingAge", &T::SchoolLeavingAge, R::Age()},
      {"DeathPenalty", &T::DeathPenalty},
      {"Prostitution", &T::Prostitution},
      {"Cities", &T::Cities, R::Name()},
      {"Disasters", &T::Disasters},
      {"MaleNames", &T::MaleNames, R::Name()},
      {"FemaleNames", &T::FemaleNames, R::Name()},
      {"LastNames", &T::LastNames, R::Name()},
  };
  return table;
}

// Each rule looks at one member. MinAge and MaxAge both get R::Age(), but no entry ties them
// together, so their order relative to each other is not something this table expresses. The same
// record type serves a person's disease and the FatalDisease of a death record, so a change to
// these entries alters the saved form of both.
const RecordTable<PalimorDataDiseaseType>& SaveTable(SaveTag<PalimorDataDiseaseType>) {
  using T = PalimorDataDiseaseType;
  // The nine score members share R::Score(), so a new score should take the same rule to be
  // treated alike. The yes-or-no members need no rule argument.
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"UsesIndefiniteArticle", &T::UsesIndefiniteArticle},
      {"UsesDefiniteArticle", &T::UsesDefiniteArticle},
      {"ImpactsBodyPart", &T::ImpactsBodyPart},
      {"Gender", &T::Gender, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"MinAge", &T::MinAge, R::Age()},
      {"MaxAge", &T::MaxAge, R::Age()},
      {"SingleYearDisease", &T::SingleYearDisease},
      {"CanBeFatal", &T::CanBeFatal},
      {"ContractsOrganicallyScore", &T::ContractsOrganicallyScore, R::Score()},
      {"CuresOrganicallyScore", &T::CuresOrganicallyScore, R::Score()},
      {"TreatmentEffectivenessScore", &T::TreatmentEffectivenessScore, R::Score()},
      {"HealthImpactScore", &T::HealthImpactScore, R::Score()},
      {"HappinessImpactScore", &T::HappinessImpactScore, R::Score()},
      {"AppearanceImpactScore", &T::AppearanceImpactScore, R::Score()},
      {"CostScore", &T::CostScore, R::Score()},
      {"SeriousnessScore", &T::SeriousnessScore, R::Score()},
      {"TreatedByChiropractor", &T::TreatedByChiropractor},
      {"TreatedByAcupuncture", &T::TreatedByAcupuncture},
  };
  return table;
}

// The Drug of an addiction and the OverdoseDrug of a death record are both saved through this
// table. A drug therefore carries its nicknames and scores along into each place that holds it,
// and an edit here reaches all of those places.
const RecordTable<PalimorDataDrug>& SaveTable(SaveTag<PalimorDataDrug>) {
  using T = PalimorDataDrug;
  // NicknameArray stands second, directly after Name, and not at the end of the table. It takes
  // R::Name() just as the single name does.
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"NicknameArray", &T::NicknameArray, R::Name()},
      {"AddictivenessScore", &T::AddictivenessScore, R::Score()},
      {"OverdoseLikelinessScore", &T::OverdoseLikelinessScore, R::Score()},
      {"CommonnessScore", &T::CommonnessScore, R::Score()},
      {"HealthDamageScore", &T::HealthDamageScore, R::Score()},
      {"EnlightenmentLikelinessScore", &T::EnlightenmentLikelinessScore, R::Score()},
      {"SusceptibleToDrugTests", &T::SusceptibleToDrugTests},
      {"Illegal", &T::Illegal},
  };
  return table;
}

// Procedure is bounded as a name, while DescriptionString has no rule argument. MaxSurgeries and
// Cost are plain amounts without one too, unlike OptimalAge, which goes through R::Age() like the
// other ages in these tables.
const RecordTable<PalimorDataPlasticSurgery>& SaveTable(SaveTag<PalimorDataPlasticSurgery>) {
  using T = PalimorDataPlasticSurgery;
  static const RecordTable<T> table{
      {"Procedure", &T::Procedure, R::Name()},
      {"DescriptionString", &T::DescriptionString},
      {"UsesIndefiniteArticle", &T::UsesIndefiniteArticle},
      {"AppendSurgery", &T::AppendSurgery},
      {"Gender", &T::Gender, kestrum::SaveValueRule::Range(GENDER::_MALE, GENDER::_BOTH)},
      {"MaxSurgeries", &T::MaxSurgeries},
      {"Cost", &T::Cost},
      {"OptimalAge", &T::OptimalAge, R::Age()},
      {"SuccessScore", &T::SuccessScore, R::Score()},
      {"DangerScore", &T::DangerScore, R::Score()},
      {"AppearanceScore", &T::AppearanceScore, R::Score()},
  };
  return table;
}

// The bedroom, bathroom and age limits are saved as separate minimum and maximum members, so both
// halves of a pair must stay listed for a loaded house type to keep its span. Both lists at the
// end take R::Name().
const RecordTable<PalimorDataHouseType>& SaveTable(SaveTag<PalimorDataHouseType>) {
  using T = PalimorDataHouseType;
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"RequiresHomeAfterName", &T::RequiresHomeAfterName},
      {"MinBedrooms", &T::MinBedrooms},
      {"MaxBedrooms", &T::MaxBedrooms},
      {"MinBathrooms", &T::MinBathrooms},
      {"MaxBathrooms", &T::MaxBathrooms},
      {"MinAge", &T::MinAge, R::Age()},
      {"MaxAge", &T::MaxAge, R::Age()},
      {"AppreciatesInValue", &T::AppreciatesInValue},
      {"PriceScore", &T::PriceScore, R::Score()},
      {"CommonnessScore", &T::CommonnessScore, R::Score()},
      {"AlternateNameArray", &T::AlternateNameArray, R::Name()},
      {"DescriptorArray", &T::DescriptorArray, R::Name()},
  };
  return table;
}

// CarType's range starts at a literal 0, as CompanyType's does in the career table, and ends at
// _TRUCK. A car type numbered above _TRUCK would fall outside it until that end is moved.
const RecordTable<PalimorDataCarModel>& SaveTable(SaveTag<PalimorDataCarModel>) {
  using T = PalimorDataCarModel;
  static const RecordTable<T> table{
      {"Make", &T::Make, R::Name()},
      {"Model", &T::Model, R::Name()},
      {"CarType", &T::CarType, kestrum::SaveValueRule::Range(0, CAR_TYPE::_TRUCK)},
      {"Cost", &T::Cost},
      {"DepreciationScore", &T::DepreciationScore, R::Score()},
      {"ReliabilityScore", &T::ReliabilityScore, R::Score()},
      {"LongevityScore", &T::LongevityScore, R::Score()},
      {"CoolScore", &T::CoolScore, R::Score()},
  };
  return table;
}

// Only Name has a name rule here: BrokenTerms and OptionalDescriptions are listed without one,
// unlike the lists of the house type. NumParts and BaseCost are likewise left without a rule.
const RecordTable<PalimorDataCarPart>& SaveTable(SaveTag<PalimorDataCarPart>) {
  using T = PalimorDataCarPart;
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"NumParts", &T::NumParts},
      {"BaseCost", &T::BaseCost},
      {"BreakCommonnessScore", &T::BreakCommonnessScore, R::Score()},
      {"BrokenTerms", &T::BrokenTerms},
      {"OptionalDescriptions", &T::OptionalDescriptions},
  };
  return table;
}

// The name of the animal is kept under the key "Animal", not "Name" as in most tables here. A
// death record's KillerAnimal is saved through this table.
const RecordTable<PalimorDataAnimal>& SaveTable(SaveTag<PalimorDataAnimal>) {
  using T = PalimorDataAnimal;
  static const RecordTable<T> table{
      {"Animal", &T::Animal, R::Name()},
      {"DangerScore", &T::DangerScore, R::Score()},
      {"AggressionScore", &T::AggressionScore, R::Score()},
      {"SkittishnessScore", &T::SkittishnessScore, R::Score()},
      {"RabidScore", &T::RabidScore, R::Score()},
      {"AttackString", &T::AttackString},
  };
  return table;
}

const RecordTable<PalimorDataCruise>& SaveTable(SaveTag<PalimorDataCruise>) {
  using T = PalimorDataCruise;
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"Continent", &T::Continent, R::Name()},
      {"CostScore", &T::CostScore, R::Score()},
      {"AppealScore", &T::AppealScore, R::Score()},
  };
  return table;
}

// Genre must lie between _ADVENTURE and _SCIFI, both ends given by name, so reordering the
// enumerators can change which genres the range covers.
const RecordTable<PalimorDataMovie>& SaveTable(SaveTag<PalimorDataMovie>) {
  using T = PalimorDataMovie;
  static const RecordTable<T> table{
      {"Title", &T::Title, R::Name()},
      {"Genre", &T::Genre, kestrum::SaveValueRule::Range(MOVIE_GENRE::_ADVENTURE, MOVIE_GENRE::_SCIFI)},
  };
  return table;
}

const RecordTable<PalimorDataWeddingVenue>& SaveTable(SaveTag<PalimorDataWeddingVenue>) {
  using T = PalimorDataWeddingVenue;
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"UsesDefiniteArticle", &T::UsesDefiniteArticle},
      {"CostScore", &T::CostScore, R::Score()},
      {"LoverHappinessScore", &T::LoverHappinessScore, R::Score()},
  };
  return table;
}

// RandomCostComponent and TreatsDisease are saved with the remedy, so a loaded remedy keeps the
// values it had when the life was saved. The life's CurrentWitchRemedy and a death record's
// FatalWitchRemedy both go through this table.
const RecordTable<PalimorDataWitchRemedy>& SaveTable(SaveTag<PalimorDataWitchRemedy>) {
  using T = PalimorDataWitchRemedy;
  static const RecordTable<T> table{
      {"Name", &T::Name, R::Name()},
      {"EffectivenessScore", &T::EffectivenessScore, R::Score()},
      {"RiskScore", &T::RiskScore, R::Score()},
      {"CostScore", &T::CostScore, R::Score()},
      {"TreatsDisease", &T::TreatsDisease},
      {"RandomCostComponent", &T::RandomCostComponent},
  };
  return table;
}
