// Turns the game's vocabulary (persons, belongings, countries, careers, diseases, scenario classes...)
// into positions in the controller's picture list. Every lookup is a pure function of its argument;
// an unknown value gets the lookup's default. The tables are data, listed in the .cpp.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class PalimorDataAnimal;
class PalimorDataCareer;
class PalimorDataDiseaseType;
class PalimorDataDrug;
class PalimorDataFood;
class PalimorDataPlasticSurgery;
class PalimorSimCar;
class PalimorSimHouse;
class PalimorSimPerson;

class PalimorEmojiHub {
 public:
  struct ALTERNATIVE_DOCTOR {
    enum : int { _ACUPUNCTURE = 1, _CHIROPRACTOR = 2, _HOMEOPATHIC_DOCTOR = 3, _COLON_HYDROTHERAPIST = 4 };
  };

  // One key of a text-keyed table and its picture index. Keys compare exactly, case included.
  struct KeyedIndex {
    std::string_view Key;
    int Index;
  };
  struct NumberedIndex {
    int Key;
    int Index;
  };
  // A living person of at least `FromAge` years, until the next band.
  struct AgeBand {
    int FromAge;
    int Male;
    int Female;
  };
  // A house whose whole-dollar value is above `AboveValue`, checked highest band first.
  struct ValueBand {
    int AboveValue;
    int Index;
  };
  struct KeyedPicture {
    std::string_view Key;
    std::string_view Picture;
  };

  static constexpr int kDeadPersonIndex = 66;
  static constexpr int kOtherGenderIndex = 187;
  static constexpr int kPlasticSurgeryDefault = 83;
  static constexpr int kMilitaryBranchDefault = 287;
  static constexpr int kSchoolTypeDefault = 103;
  static constexpr int kAlternativeDoctorDefault = 0;
  static constexpr int kCruiseIndex = 288;
  static constexpr int kVacationIndex = 84;
  static constexpr int kFoodDefault = 254;
  static constexpr int kAnimalDefault = 75;
  static constexpr int kDiseaseSeriousnessFallback = 0;
  static constexpr int kCareerDefault = 223;
  static constexpr int kCountryDefault = 94;
  static constexpr int kCarColorDefault = 272;
  static constexpr int kHouseLowestBandIndex = 126;
  static constexpr int kDrugDefault = 205;
  static constexpr int kOccupationDefault = 0;
  static constexpr int kScenarioClassDefault = 85;
  // In the occupation-label table: "take the current hero's person picture".
  static constexpr int kHeroPersonIndex = -1;

  // Dead: 66; else by gender and age (ages below 0 count as the youngest band); any gender but
  // 0 and 1 gives 187.
  static int EmojiForPersonState(bool alive, int gender, int age);
  // The same for a person's Alive, Gender and Age.
  static int EmojiForPerson(const PalimorSimPerson& person);
  // The procedure is lower-cased before the lookup.
  static int EmojiForPlasticSurgeryProcedure(const std::string& procedure);
  static int EmojiForMilitaryBranch(int branch);
  static int EmojiForSchoolType(int schoolType);
  static int EmojiForAlternativeDoctorType(int type);
  static int EmojiForVacationAndIsCruise(bool isCruise);
  static int EmojiForFoodName(const std::string& name);
  static int EmojiForAnimalName(const std::string& animal);
  // A name not in the table falls back on the disease's seriousness score.
  static int EmojiForDiseaseTypeName(const std::string& name, int seriousnessScore);
  static int EmojiForCareerTitle(const std::string& career);
  // Lower-case codes only, as the countries carry them.
  static int EmojiForCountryCode(const std::string& code);
  // Colours 1 to 21 are the car pictures 0 to 20.
  static int EmojiForCarColor(int color);
  // The value is truncated to whole dollars first (an out-of-range or NaN value is clamped, not
  // undefined).
  static int EmojiForHouseValue(float propertyValue);
  // The car's Color and the house's PropertyValue, through the two lookups above.
  static int EmojiForCar(const PalimorSimCar& car);
  static int EmojiForHouse(const PalimorSimHouse& house);
  static int EmojiForDrugName(const std::string& name);
  // "Retired" and "Infant" give the hero's person picture, asked of `heroPersonIndex` only then.
  static int EmojiForOccupationString(const std::string& label, const std::function<int()>& heroPersonIndex);
  static int EmojiForScenarioClassName(const std::string& className);

  // The typed forms: each reads its record's key and asks the keyed lookup above.
  static int EmojiForPlasticSurgery(const PalimorDataPlasticSurgery& surgery);
  static int EmojiForFood(const PalimorDataFood& food);
  static int EmojiForAnimal(const PalimorDataAnimal& animal);
  static int EmojiForDiseaseType(const PalimorDataDiseaseType& diseaseType);
  static int EmojiForCareer(const PalimorDataCareer& career);
  static int EmojiForDrug(const PalimorDataDrug& drug);
  // "Retired" and "Infant" give the person picture of the current life's hero; 0 without one.
  static int EmojiForOccupationString(const std::string& label);

  // The tables themselves, in lookup order.
  static std::span<const AgeBand> PersonAgeBands();
  static std::span<const KeyedIndex> PlasticSurgeryKeys();
  static std::span<const NumberedIndex> MilitaryBranchKeys();
  static std::span<const NumberedIndex> SchoolTypeKeys();
  static std::span<const NumberedIndex> AlternativeDoctorKeys();
  static std::span<const KeyedIndex> FoodKeys();
  static std::span<const KeyedIndex> AnimalKeys();
  static std::span<const KeyedIndex> DiseaseTypeKeys();
  static std::span<const NumberedIndex> DiseaseSeriousnessDefaults();
  static std::span<const KeyedIndex> CareerKeys();
  static std::span<const KeyedIndex> CountryCodeKeys();
  static std::span<const ValueBand> HouseValueBands();
  static std::span<const KeyedIndex> DrugKeys();
  static std::span<const KeyedIndex> OccupationLabelKeys();
  static std::span<const KeyedIndex> ScenarioClassKeys();
  static std::span<const KeyedPicture> AchievementPictures();

 private:
  // The picture of an achievement key; a trophy for any other key.
  static std::string EmojiForAchievementKey(const std::string& key);
};
