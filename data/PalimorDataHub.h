// The process-wide catalogue of the game's fixed data. Each data set is read from its asset the
// first time a lookup needs it and kept for the run; every lookup and weighted pick is static.
//
// [SECTION] assets and reading   [SECTION] countries   [SECTION] careers   [SECTION] health
// [SECTION] schools, military and companies
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetProblem.h"
#include "platform/random/RandomGenerator.h"

namespace kestrum {
class ResourceLoader;
class SystemInfo;
}  // namespace kestrum

class AssetRow;
class PalimorDataCareer;
class PalimorDataCollege;
class PalimorDataCompanyNameStructure;
class PalimorDataCountry;
class PalimorDataDiseaseType;
class PalimorDataDrug;
class PalimorDataFood;
class PalimorDataMilitaryRank;

class PalimorDataHub {
 public:
  PalimorDataHub() = default;  // never instantiated; every member is static

  // ---------------------------------------------------------------------------------------------
  // [SECTION] assets and reading
  // ---------------------------------------------------------------------------------------------

  // One entry of the asset table: asset name -> list -> record. A set whose loader is not built
  // yet has no functions; adding a set is its record, its list with its loader and lazy accessor,
  // and these three functions here.
  struct AssetEntry {
    std::string_view AssetName;
    std::string_view ListName;    // empty for the names asset, which is read into the countries
    std::string_view RecordName;  // "text" for the lists of plain texts
    bool Enciphered = true;
    void (*Load)() = nullptr;     // ensures the set is loaded (the lazy load)
    size_t (*Count)() = nullptr;  // records in the set now, without loading it
    void (*Unload)() = nullptr;   // empties the set, so the next lookup reads it again
  };
  // All 33 assets, in list order, the names asset after the countries.
  static const std::vector<AssetEntry>& AssetTable();

  // Where the assets come from; by default the folders next to the executable and the build's.
  static void SetResourceLoader(std::shared_ptr<const kestrum::ResourceLoader> loader);
  // Device language and today's date; without one the language is unknown and the date is the
  // system clock's.
  static void SetSystemInfo(std::shared_ptr<const kestrum::SystemInfo> systemInfo);
  // Drops every loaded set and the recorded problems, so the next lookup reads its asset again.
  static void UnloadAllSets();
  // Loads every set that has a loader (the data check and the benchmark).
  static void LoadAllSets();
  // What the reader could not read since the last UnloadAllSets, oldest first.
  static const std::vector<AssetProblem>& ReadProblems();

  // The asset's plain text: deciphered, or as it stands for the plain asset. Nothing (and a
  // problem) when it is missing or does not decipher.
  static std::optional<std::string> ReadAssetText(const std::string& assetName);

  // Hub generator: min <= n < max; min when max <= min.
  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();

  // Every double quote removed, then trimmed.
  static std::string GetSafeString(std::string_view cell);
  // Trimmed; empty is 0; an optional sign and digits are parsed; anything else is 0.
  static int GetSafeInt(std::string_view cell);

  // Dormant: the two flags are set and never read, the asset encipher runs in the build instead,
  // and pictures come from the emoji tables.
  static inline bool EncryptOnRead = true;
  static inline bool DecryptOnRead = true;
  static void EncryptAllTextAssets() {}
  static int GetEmojiIndexByString(const std::string&) { return 0; }

  // ---------------------------------------------------------------------------------------------
  // [SECTION] countries, names, languages and income tax
  // ---------------------------------------------------------------------------------------------

  // Upper-case two-letter code of the device language; "EN" for an unknown one.
  static std::string Get2LetterISOCodeFromSystemLanguage();
  // The same for a language number of the device (0 Afrikaans ... 39 Vietnamese).
  static std::string Get2LetterISOCodeForSystemLanguage(int language);
  // The device language as a number: its place in the language table, or 42 when unknown.
  static int SystemLanguageNumber();

  static std::shared_ptr<PalimorDataCountry> GetRandomCountry();
  static const std::vector<std::shared_ptr<PalimorDataCountry>>& GetAllCountries();
  static std::vector<std::shared_ptr<PalimorDataCountry>> GetCountriesAlphabetized();
  static std::vector<std::string> GetCountryNamesAlphabetized();
  // Letter case ignored on both sides; the first match in file order.
  static std::shared_ptr<PalimorDataCountry> GetCountryForCountryCode(const std::string& code);
  static std::shared_ptr<PalimorDataCountry> GetCountryForCountryName(const std::string& name);
  // The birth country of a new life, by the lives-started counter: the device's own country, "us",
  // or a draw from "gb", "ca" and "au", or one weighted by city count. None when the data lack it.
  static std::shared_ptr<PalimorDataCountry> GetRandomBirthCountryForNewLife();

  // Average US income-tax rate for an income; 0 for an income of 0 or less.
  static float GetUSTaxRateForUnadjustedIncome(float income);
  // The US rate scaled by the country's top rate against the "us" country's (unscaled when "us" is
  // missing or has no rate, or no country is given).
  static float GetTaxRateForUnadjustedIncomeInCountry(float income,
                                                      const std::shared_ptr<PalimorDataCountry>& country);

  // ---------------------------------------------------------------------------------------------
  // [SECTION] careers
  // ---------------------------------------------------------------------------------------------

  // Weighted by CommonnessScore; holiday careers and weight 0 never come. None when nothing weighs.
  static std::shared_ptr<PalimorDataCareer> GetRandomCareer();
  // A career that suits a finished school: uniform among the non-holiday careers that require that
  // school type (and, for a university, accept the major). None when none suits.
  static std::shared_ptr<PalimorDataCareer> GetRandomCareerForSchoolTypeAndMajor(int schoolType, int major);
  // Uniform among the non-holiday careers with MinAppearance from 50 up to `appearance`.
  static std::shared_ptr<PalimorDataCareer> GetRandomCareerForAppearance(int appearance);
  // Uniform among the holiday careers dated today ("MM-dd"); none on other days.
  static std::shared_ptr<PalimorDataCareer> GetHolidayCareer();
  static std::shared_ptr<PalimorDataCareer> GetCareerForName(const std::string& title);
  // A new executive record at every call.
  static std::shared_ptr<PalimorDataCareer> GetCorporateManagementCareer();
  static const std::vector<std::shared_ptr<PalimorDataCareer>>& GetAllCareers();

  // Exact names; any other name reads as 1 (corporate).
  static int GetCompanyTypeForString(const std::string& name);
  // Empty text outside 1..42.
  static std::string GetStringForCompanyType(int type);
  // Lower case except "English"; empty text outside 1..16.
  static std::string GetStringForMajor(int major);
  // Capitalised names; any other name reads as 1 (English).
  static int GetMajorForString(const std::string& name);

  // ---------------------------------------------------------------------------------------------
  // [SECTION] health: disease types, drugs, foods, drinks
  // ---------------------------------------------------------------------------------------------

  // Letter case ignored; the last of equal names wins; none for an unknown or empty name.
  static std::shared_ptr<PalimorDataDiseaseType> GetDiseaseTypeForString(const std::string& diseaseString);
  // A disease a person of that age and gender catches on their own; a career's own diseases come a
  // third of the time. None when nothing fits.
  static std::shared_ptr<PalimorDataDiseaseType> GetRandomOrganicDiseaseForAgeAndGenderAndCareer(
      int age, int gender, const std::shared_ptr<PalimorDataCareer>& career);
  static std::shared_ptr<PalimorDataDiseaseType> GetRandomSTDDiseaseType();
  static std::shared_ptr<PalimorDataDiseaseType> GetRandomFoodDiseaseType();
  static std::shared_ptr<PalimorDataDiseaseType> GetRandomGymDiseaseType();
  static std::shared_ptr<PalimorDataDiseaseType> GetRandomModelDiseaseType();
  static const std::vector<std::shared_ptr<PalimorDataDiseaseType>>& GetAllDiseaseTypes();

  // Weighted by commonness; none when no drug weighs anything.
  static std::shared_ptr<PalimorDataDrug> GetRandomDrug();
  // A new built-in alcohol record at every call; it has no nickname list.
  static std::shared_ptr<PalimorDataDrug> GetAlcoholDrug();
  // Uniform among the illegal drugs, whatever their commonness; none when there is none.
  static std::shared_ptr<PalimorDataDrug> GetRandomIllegalDrug();
  // Uniform among the drugs with an overdose score of 2 or more; none when there is none.
  static std::shared_ptr<PalimorDataDrug> GetRandomOverdoseDrug();
  static std::shared_ptr<PalimorDataDrug> GetDrugForName(const std::string& name);
  static const std::vector<std::shared_ptr<PalimorDataDrug>>& GetAllDrugs();

  static std::shared_ptr<PalimorDataFood> GetRandomFood();
  static const std::vector<std::shared_ptr<PalimorDataFood>>& GetAllFoods();
  static std::string GetRandomAlcohol();
  static std::string GetRandomCocktail();
  static const std::vector<std::string>& AlcoholNames();
  static const std::vector<std::string>& CocktailNames();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] schools, military and companies
  // ---------------------------------------------------------------------------------------------

  static std::shared_ptr<PalimorDataCollege> CollegeForSchoolType(int type);
  static const std::vector<std::shared_ptr<PalimorDataCollege>>& GetAllColleges();
  static std::shared_ptr<PalimorDataMilitaryRank> GetMilitaryRankForRankAndStatus(int rank, int status);
  // The grade's title in the branch (1 army, 2 air force, 3 navy, 4 marines, 5 coast guard); empty
  // for another branch or a missing grade.
  static std::string GetMilitaryRankStringForRankAndStatusAndBranch(int rank, int status, int branch);
  static const std::vector<std::shared_ptr<PalimorDataMilitaryRank>>& GetAllMilitaryRanks();

  static std::string GetStringForSchoolType(int type);
  static std::string GetStringForSchoolFundSource(int source);
  static std::string GetStringForMilitaryBranch(int branch);
  static int CostForGED() { return 1000; }
  static int MaximumAgeForStudentLoanEligibility() { return 50; }
  static int MandatoryMilitaryRetirementAge() { return 62; }
  static int MinimumMilitaryYearsBeforeDischarge() { return 4; }
  // How many companies of a type every place has (128 over the 42 types).
  static int PerPlaceNumberOfCompaniesOfType(int type);

  // A company name for a company of that type in a city of the country. Names of the player's
  // custom persons may stand in it; inserted names are never read again for tokens.
  static std::string GetRandomCompanyNameForCompanyTypeInCity(
      int type, const std::string& city, const std::shared_ptr<PalimorDataCountry>& country);
  static const std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>>& GetAllCompanyNameStructures();
  static const std::vector<std::string>& GetCompanyNameColors();
  static const std::vector<std::string>& GetCompanyNameTypes();

 private:
  // Runs `fill` for every record line of the asset's plain text (the header skipped), in order.
  static void ForEachRecordLine(const std::string& assetName, std::string_view text,
                                const std::function<void(AssetRow&)>& fill);
  // The same, reading the asset first; nothing happens when it cannot be read.
  static void ForEachRecordLine(const std::string& assetName, const std::function<void(AssetRow&)>& fill);
  static void Report(AssetProblem problem);
  // The system facts given by SetSystemInfo; null when none were given.
  static std::shared_ptr<const kestrum::SystemInfo> CurrentSystemInfo();

  static void LoadCountrySet();
  static void LoadCareerSet();
  static void LoadDiseaseTypeSet();
  static void LoadDrugSet();
  static void LoadFoodSet();
  static void LoadCollegeSet();
  static void LoadMilitarySet();
  static void LoadCompanyNameStructureSet();
  static void LoadCompanyNameColorSet();
  static void LoadCompanyNameTypeSet();

  static const std::vector<std::shared_ptr<PalimorDataCountry>>& Countries();
  static const std::vector<std::shared_ptr<PalimorDataCareer>>& Careers();
  static const std::vector<std::shared_ptr<PalimorDataDiseaseType>>& DiseaseTypes();
  static const std::vector<std::shared_ptr<PalimorDataDrug>>& Drugs();
  static const std::vector<std::shared_ptr<PalimorDataFood>>& Foods();
  static const std::vector<std::shared_ptr<PalimorDataCollege>>& Colleges();
  static const std::vector<std::shared_ptr<PalimorDataMilitaryRank>>& MilitaryRanks();
  static const std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>>& CompanyNameStructures();
  static const std::vector<std::string>& CompanyNameColors();
  static const std::vector<std::string>& CompanyNameTypes();

  static std::vector<std::shared_ptr<PalimorDataCountry>> _countrySet;
  static std::vector<std::shared_ptr<PalimorDataDrug>> _drugSet;
  static std::vector<std::shared_ptr<PalimorDataFood>> _foodSet;
  static std::vector<std::shared_ptr<PalimorDataCollege>> _collegeSet;
  static std::vector<std::shared_ptr<PalimorDataMilitaryRank>> _militarySet;
  static std::vector<std::shared_ptr<PalimorDataCareer>> _careerSet;
  static std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>> _companyNameStructureSet;
  static std::vector<std::string> _companyNameColorSet;
  static std::vector<std::string> _companyNameTypeSet;
  static std::vector<std::shared_ptr<PalimorDataDiseaseType>> _diseaseTypeSet;
};
