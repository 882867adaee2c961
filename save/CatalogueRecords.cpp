// The save tables of the catalogue records: properties in declaration order, then the list fields.
#include "save/CatalogueRecords.h"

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

using kestrum::RecordTable;
using kestrum::SaveTag;

const RecordTable<PalimorDataCareer>& SaveTable(SaveTag<PalimorDataCareer>) {
  using T = PalimorDataCareer;
  static const RecordTable<T> table{
      {"Career", &T::Career},
      {"CompanyType", &T::CompanyType},
      {"RequiredWorkingYears", &T::RequiredWorkingYears},
      {"RequiredEducation", &T::RequiredEducation},
      {"SeniorityTrackType", &T::SeniorityTrackType},
      {"SeniorityTrackYears", &T::SeniorityTrackYears},
      {"SeniorityTrackCanSkipPositions", &T::SeniorityTrackCanSkipPositions},
      {"StartingSalary", &T::StartingSalary},
      {"SalaryCap", &T::SalaryCap},
      {"SuccessDefiningAttribute", &T::SuccessDefiningAttribute},
      {"HasSupervisor", &T::HasSupervisor},
      {"Stress", &T::Stress},
      {"CommonnessScore", &T::CommonnessScore},
      {"Gender", &T::Gender},
      {"MaxAge", &T::MaxAge},
      {"MinIntelligence", &T::MinIntelligence},
      {"MinAppearance", &T::MinAppearance},
      {"MinHealth", &T::MinHealth},
      {"HasDrugTests", &T::HasDrugTests},
      {"RequiresCleanCriminalRecord", &T::RequiresCleanCriminalRecord},
      {"RequiresDrivingLicense", &T::RequiresDrivingLicense},
      {"RequiresVehicle", &T::RequiresVehicle},
      {"CouldUpsetParents", &T::CouldUpsetParents},
      {"CanBeOutsourced", &T::CanBeOutsourced},
      {"SocialMediaFans", &T::SocialMediaFans},
      {"Holiday", &T::Holiday},
      {"HolidayDateString", &T::HolidayDateString},
      {"RequiredMajorArray", &T::RequiredMajorArray},
      {"SeniorityTrackArray", &T::SeniorityTrackArray},
      {"DiseaseArray", &T::DiseaseArray},
  };
  return table;
}

const RecordTable<PalimorDataCountry>& SaveTable(SaveTag<PalimorDataCountry>) {
  using T = PalimorDataCountry;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"Continent", &T::Continent},
      {"Code", &T::Code},
      {"DefiniteArticle", &T::DefiniteArticle},
      {"Demonym", &T::Demonym},
      {"ReversesNames", &T::ReversesNames},
      {"Religion", &T::Religion},
      {"TravelAppeal", &T::TravelAppeal},
      {"Volatility", &T::Volatility},
      {"Strictness", &T::Strictness},
      {"Population", &T::Population},
      {"PriceOfCoke", &T::PriceOfCoke},
      {"Hdi", &T::Hdi},
      {"TopTaxRate", &T::TopTaxRate},
      {"LifeExpectancyMale", &T::LifeExpectancyMale},
      {"LifeExpectancyFemale", &T::LifeExpectancyFemale},
      {"RetirementAgeMale", &T::RetirementAgeMale},
      {"RetirementAgeFemale", &T::RetirementAgeFemale},
      {"DrivingAge", &T::DrivingAge},
      {"SchoolLeavingAge", &T::SchoolLeavingAge},
      {"DeathPenalty", &T::DeathPenalty},
      {"Prostitution", &T::Prostitution},
      {"Cities", &T::Cities},
      {"Disasters", &T::Disasters},
      {"MaleNames", &T::MaleNames},
      {"FemaleNames", &T::FemaleNames},
      {"LastNames", &T::LastNames},
  };
  return table;
}

const RecordTable<PalimorDataDiseaseType>& SaveTable(SaveTag<PalimorDataDiseaseType>) {
  using T = PalimorDataDiseaseType;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"UsesIndefiniteArticle", &T::UsesIndefiniteArticle},
      {"UsesDefiniteArticle", &T::UsesDefiniteArticle},
      {"ImpactsBodyPart", &T::ImpactsBodyPart},
      {"Gender", &T::Gender},
      {"MinAge", &T::MinAge},
      {"MaxAge", &T::MaxAge},
      {"SingleYearDisease", &T::SingleYearDisease},
      {"CanBeFatal", &T::CanBeFatal},
      {"ContractsOrganicallyScore", &T::ContractsOrganicallyScore},
      {"CuresOrganicallyScore", &T::CuresOrganicallyScore},
      {"TreatmentEffectivenessScore", &T::TreatmentEffectivenessScore},
      {"HealthImpactScore", &T::HealthImpactScore},
      {"HappinessImpactScore", &T::HappinessImpactScore},
      {"AppearanceImpactScore", &T::AppearanceImpactScore},
      {"CostScore", &T::CostScore},
      {"SeriousnessScore", &T::SeriousnessScore},
      {"TreatedByChiropractor", &T::TreatedByChiropractor},
      {"TreatedByAcupuncture", &T::TreatedByAcupuncture},
  };
  return table;
}

const RecordTable<PalimorDataDrug>& SaveTable(SaveTag<PalimorDataDrug>) {
  using T = PalimorDataDrug;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"NicknameArray", &T::NicknameArray},
      {"AddictivenessScore", &T::AddictivenessScore},
      {"OverdoseLikelinessScore", &T::OverdoseLikelinessScore},
      {"CommonnessScore", &T::CommonnessScore},
      {"HealthDamageScore", &T::HealthDamageScore},
      {"EnlightenmentLikelinessScore", &T::EnlightenmentLikelinessScore},
      {"SusceptibleToDrugTests", &T::SusceptibleToDrugTests},
      {"Illegal", &T::Illegal},
  };
  return table;
}

const RecordTable<PalimorDataPlasticSurgery>& SaveTable(SaveTag<PalimorDataPlasticSurgery>) {
  using T = PalimorDataPlasticSurgery;
  static const RecordTable<T> table{
      {"Procedure", &T::Procedure},
      {"DescriptionString", &T::DescriptionString},
      {"UsesIndefiniteArticle", &T::UsesIndefiniteArticle},
      {"AppendSurgery", &T::AppendSurgery},
      {"Gender", &T::Gender},
      {"MaxSurgeries", &T::MaxSurgeries},
      {"Cost", &T::Cost},
      {"OptimalAge", &T::OptimalAge},
      {"SuccessScore", &T::SuccessScore},
      {"DangerScore", &T::DangerScore},
      {"AppearanceScore", &T::AppearanceScore},
  };
  return table;
}

const RecordTable<PalimorDataHouseType>& SaveTable(SaveTag<PalimorDataHouseType>) {
  using T = PalimorDataHouseType;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"RequiresHomeAfterName", &T::RequiresHomeAfterName},
      {"MinBedrooms", &T::MinBedrooms},
      {"MaxBedrooms", &T::MaxBedrooms},
      {"MinBathrooms", &T::MinBathrooms},
      {"MaxBathrooms", &T::MaxBathrooms},
      {"MinAge", &T::MinAge},
      {"MaxAge", &T::MaxAge},
      {"AppreciatesInValue", &T::AppreciatesInValue},
      {"PriceScore", &T::PriceScore},
      {"CommonnessScore", &T::CommonnessScore},
      {"AlternateNameArray", &T::AlternateNameArray},
      {"DescriptorArray", &T::DescriptorArray},
  };
  return table;
}

const RecordTable<PalimorDataCarModel>& SaveTable(SaveTag<PalimorDataCarModel>) {
  using T = PalimorDataCarModel;
  static const RecordTable<T> table{
      {"Make", &T::Make},
      {"Model", &T::Model},
      {"CarType", &T::CarType},
      {"Cost", &T::Cost},
      {"DepreciationScore", &T::DepreciationScore},
      {"ReliabilityScore", &T::ReliabilityScore},
      {"LongevityScore", &T::LongevityScore},
      {"CoolScore", &T::CoolScore},
  };
  return table;
}

const RecordTable<PalimorDataCarPart>& SaveTable(SaveTag<PalimorDataCarPart>) {
  using T = PalimorDataCarPart;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"NumParts", &T::NumParts},
      {"BaseCost", &T::BaseCost},
      {"BreakCommonnessScore", &T::BreakCommonnessScore},
      {"BrokenTerms", &T::BrokenTerms},
      {"OptionalDescriptions", &T::OptionalDescriptions},
  };
  return table;
}

const RecordTable<PalimorDataAnimal>& SaveTable(SaveTag<PalimorDataAnimal>) {
  using T = PalimorDataAnimal;
  static const RecordTable<T> table{
      {"Animal", &T::Animal},
      {"DangerScore", &T::DangerScore},
      {"AggressionScore", &T::AggressionScore},
      {"SkittishnessScore", &T::SkittishnessScore},
      {"RabidScore", &T::RabidScore},
      {"AttackString", &T::AttackString},
  };
  return table;
}

const RecordTable<PalimorDataCruise>& SaveTable(SaveTag<PalimorDataCruise>) {
  using T = PalimorDataCruise;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"Continent", &T::Continent},
      {"CostScore", &T::CostScore},
      {"AppealScore", &T::AppealScore},
  };
  return table;
}

const RecordTable<PalimorDataMovie>& SaveTable(SaveTag<PalimorDataMovie>) {
  using T = PalimorDataMovie;
  static const RecordTable<T> table{
      {"Title", &T::Title},
      {"Genre", &T::Genre},
  };
  return table;
}

const RecordTable<PalimorDataWeddingVenue>& SaveTable(SaveTag<PalimorDataWeddingVenue>) {
  using T = PalimorDataWeddingVenue;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"UsesDefiniteArticle", &T::UsesDefiniteArticle},
      {"CostScore", &T::CostScore},
      {"LoverHappinessScore", &T::LoverHappinessScore},
  };
  return table;
}

const RecordTable<PalimorDataWitchRemedy>& SaveTable(SaveTag<PalimorDataWitchRemedy>) {
  using T = PalimorDataWitchRemedy;
  static const RecordTable<T> table{
      {"Name", &T::Name},
      {"EffectivenessScore", &T::EffectivenessScore},
      {"RiskScore", &T::RiskScore},
      {"CostScore", &T::CostScore},
      {"TreatsDisease", &T::TreatsDisease},
      {"RandomCostComponent", &T::RandomCostComponent},
  };
  return table;
}
