// The process-wide catalogue of the game's fixed data. Each data set is read from its asset the
// first time a lookup needs it and kept for the run; every lookup and weighted pick is static.
//
// [SECTION] assets and reading   [SECTION] countries   [SECTION] careers   [SECTION] health
// [SECTION] schools, military and companies   [SECTION] cars   [SECTION] flavour texts
// [SECTION] deaths and bodies   [SECTION] houses and travel   [SECTION] word lists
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
class PalimorDataAnimal;
class PalimorDataBirthCircumstance;
class PalimorDataBodyPart;
class PalimorDataBreakupScenario;
class PalimorDataBullyScenario;
class PalimorDataCarModel;
class PalimorDataCarPart;
class PalimorDataCareer;
class PalimorDataChildBreakItem;
class PalimorDataChildDemand;
class PalimorDataCollege;
class PalimorDataCompanyNameStructure;
class PalimorDataCountry;
class PalimorDataCruise;
class PalimorDataDeathType;
class PalimorDataDiseaseType;
class PalimorDataDrug;
class PalimorDataFood;
class PalimorDataHookupScenario;
class PalimorDataHouseType;
class PalimorDataInsult;
class PalimorDataMilitaryRank;
class PalimorDataMovie;
class PalimorDataNewsEvent;
class PalimorDataPlasticSurgery;
class PalimorDataStreetPerson;
class PalimorDataWarScenario;
class PalimorDataWeapon;
class PalimorDataWeddingVenue;
class PalimorDataWitchRemedy;
class PalimorSimOccupationStudent;
class PalimorSimPlace;

class PalimorDataHub {
 public:
  PalimorDataHub() = default;  // never instantiated; every member is static

  // ---------------------------------------------------------------------------------------------
  // [SECTION] assets and reading
  // ---------------------------------------------------------------------------------------------

  // One entry of the asset table: asset name -> list -> record. Only the names asset, read into the
  // countries, has no functions; adding a set is its record, its list with its loader and lazy
  // accessor, and these three functions here.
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
  // A new place in that birth country with a random city and its full economy. None when the data
  // lack a birth country.
  static std::shared_ptr<PalimorSimPlace> GetRandomBirthPlaceForNewLife();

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
  // GetRandomCareer for many draws in a row (one random number each, the same odds): the weights
  // are summed once. The career set must stay as it is while the draw lives.
  class CareerDraw {
  public:
    CareerDraw();
    // The career drawn, from the set (valid while the draw lives), or an empty pointer.
    const std::shared_ptr<PalimorDataCareer>& Next() const;

  private:
    const std::vector<std::shared_ptr<PalimorDataCareer>>& m_careers;
    // The weights summed through each career; a holiday or weightless one adds nothing.
    std::vector<int64_t> m_weightThrough;
  };
  // A career that suits a finished school: uniform among the non-holiday careers that require that
  // school type (and, for a university, accept the major). None when none suits.
  static std::shared_ptr<PalimorDataCareer> GetRandomCareerForSchoolTypeAndMajor(int schoolType, int major);
  // The same for a finished school record; none without one.
  static std::shared_ptr<PalimorDataCareer> GetRandomCareerForEducation(
      const std::shared_ptr<PalimorSimOccupationStudent>& student);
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
  // The same for a company in that place's city and country.
  static std::string GetRandomCompanyNameForCompanyTypeInPlace(int type, const PalimorSimPlace& place);
  static const std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>>& GetAllCompanyNameStructures();
  static const std::vector<std::string>& GetCompanyNameColors();
  static const std::vector<std::string>& GetCompanyNameTypes();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] cars: models, parts, colours, types, accident text
  // ---------------------------------------------------------------------------------------------

  // Cheaper models stand more often in the draw (5 times up to $30,000 ... once above $100,000).
  // None when there is no model.
  static std::shared_ptr<PalimorDataCarModel> GetRandomCarModel();
  // First exact match of both; nothing in the game calls it.
  static std::shared_ptr<PalimorDataCarModel> GetCarModelForMakeAndModel(const std::string& make,
                                                                         const std::string& model);
  static const std::vector<std::shared_ptr<PalimorDataCarModel>>& GetAllCarModels();
  // A CAR_COLOR that suits the body type; white for a number outside 1..8, without a draw.
  static int GetRandomColorForCarType(int carType);
  // Empty text outside 1..21.
  static std::string GetStringForCarColor(int color);
  // Empty text outside 1..8.
  static std::string GetStringForCarType(int carType);
  // `numSentences` lines "<pronoun> <body part> is <verb>." for a victim of that gender, each with its
  // own body part and verb, joined by line feeds; "<pronoun>" stays for the caller. Fewer lines when
  // the body parts or verbs run out.
  static std::string GetAccidentStringWithSentencesAndGenderVictim(int numSentences, int gender);
  static std::string GetRandomAccidentVerb();
  static const std::vector<std::string>& AccidentVerbs();
  // Weighted by BreakCommonnessScore; none when no part can break.
  static std::shared_ptr<PalimorDataCarPart> GetRandomCarPartToBreak();
  // First exact match; nothing in the game calls it.
  static std::shared_ptr<PalimorDataCarPart> GetCarPartForName(const std::string& name);
  static const std::vector<std::shared_ptr<PalimorDataCarPart>>& GetAllCarParts();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] flavour texts: animals, births, break-ups, bullies, children, insults, news, wars,
  // weapons, hook-ups
  // ---------------------------------------------------------------------------------------------
  // The uniform picks return none (or empty text) when nothing fits.

  static std::shared_ptr<PalimorDataAnimal> GetRandomAnimal();
  // Exact, letter case included; none when no animal bears the name.
  static std::shared_ptr<PalimorDataAnimal> GetAnimalForName(const std::string& name);
  static const std::vector<std::shared_ptr<PalimorDataAnimal>>& GetAllAnimals();
  // Weighted by commonness class; only clean ones in clean mode, and in a release build before the
  // first completed life.
  static std::shared_ptr<PalimorDataBirthCircumstance> GetRandomBirthCircumstance();
  static const std::vector<std::shared_ptr<PalimorDataBirthCircumstance>>& GetAllBirthCircumstances();
  // Uniform among those of the gender or of gender 2.
  static std::shared_ptr<PalimorDataBullyScenario> GetRandomBullyScenarioForGender(int gender);
  static std::shared_ptr<PalimorDataBreakupScenario> GetRandomBreakupScenarioForGender(int gender);
  // The same, and only clean ones in clean mode.
  static std::shared_ptr<PalimorDataHookupScenario> GetRandomHookupScenarioForGender(int gender);
  static const std::vector<std::shared_ptr<PalimorDataBullyScenario>>& GetAllBullyScenarios();
  static const std::vector<std::shared_ptr<PalimorDataBreakupScenario>>& GetAllBreakupScenarios();
  static const std::vector<std::shared_ptr<PalimorDataHookupScenario>>& GetAllHookupScenarios();
  static std::shared_ptr<PalimorDataChildBreakItem> GetRandomChildBreakItem();
  static const std::vector<std::shared_ptr<PalimorDataChildBreakItem>>& GetAllChildBreakItems();
  // From the first record of the age: a girl's wish for any gender but 0. Empty text (and an amount
  // of 0) for an age without a record.
  static std::string GetChildDemandForAgeAndGender(int age, int gender);
  static int GetChildDemandAmountForAge(int age);
  static const std::vector<std::shared_ptr<PalimorDataChildDemand>>& GetAllChildDemands();
  // Gender 0 takes insults of gender 0 or 2, gender 1 of 1 or 2, gender 2 only of 2; only clean ones
  // in clean mode (always, for the clean pick).
  static std::string GetRandomInsultForGender(int gender);
  static std::string GetRandomCleanInsultForGender(int gender);
  static const std::vector<std::shared_ptr<PalimorDataInsult>>& GetAllInsults();
  static std::shared_ptr<PalimorDataNewsEvent> GetRandomNewsEvent();
  static const std::vector<std::shared_ptr<PalimorDataNewsEvent>>& GetAllNewsEvents();
  static std::shared_ptr<PalimorDataWarScenario> GetRandomWarScenarioForStage(int stage);
  static const std::vector<std::shared_ptr<PalimorDataWarScenario>>& GetAllWarScenarios();
  // Any weapon, or one found in prison.
  static std::shared_ptr<PalimorDataWeapon> GetRandomAssaultWeaponAndIsInPrison(bool inPrison);
  static const std::vector<std::shared_ptr<PalimorDataWeapon>>& GetAllWeapons();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] deaths and bodies: death sentences, body parts, plastic surgeries, witch remedies
  // ---------------------------------------------------------------------------------------------

  // A sentence of the kind, "<pronoun>" left in it, "<drug>" and "<body part>" filled; kind 3 is
  // always "<pronoun> was murdered.". Empty text when no sentence of the kind can be drawn.
  static std::string GetDescriptiveDeathForDeathType(int deathType);
  static const std::vector<std::shared_ptr<PalimorDataDeathType>>& GetAllDeathTypes();
  // Names as stored, of that gender or of everyone; empty text when none fits.
  static std::string GetRandomDiseasedBodyPartForGender(int gender);
  static std::string GetRandomAssaultableBodyPartForGender(int gender);
  // Letter case ignored; the last of equal names wins.
  static std::shared_ptr<PalimorDataBodyPart> GetBodyPartForString(const std::string& bodyPartString);
  static const std::vector<std::shared_ptr<PalimorDataBodyPart>>& GetAllBodyParts();
  // A new list of the procedures of the gender or of everyone, by procedure name.
  static std::vector<std::shared_ptr<PalimorDataPlasticSurgery>> GetPlasticSurgeryArrayForGender(int gender);
  // Letter case ignored, of the gender or of everyone; the last match wins. Nothing in the game calls it.
  static std::shared_ptr<PalimorDataPlasticSurgery> GetPlasticSurgeryForProcedureStringAndGender(
      const std::string& procedure, int gender);
  // First exact match; nothing in the game calls it.
  static std::shared_ptr<PalimorDataPlasticSurgery> GetPlasticSurgeryForProcedureString(
      const std::string& procedure);
  static const std::vector<std::shared_ptr<PalimorDataPlasticSurgery>>& GetAllPlasticSurgeries();
  // A uniform remedy whose shared record gets a fresh price factor of 1 to 100.
  static std::shared_ptr<PalimorDataWitchRemedy> GetRandomWitchRemedy();
  // First exact match; nothing in the game calls it.
  static std::shared_ptr<PalimorDataWitchRemedy> GetWitchRemedyForName(const std::string& name);
  static const std::vector<std::shared_ptr<PalimorDataWitchRemedy>>& GetAllWitchRemedies();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] houses and travel: house types, cruises, wedding venues, movies, pastimes
  // ---------------------------------------------------------------------------------------------

  // Weighted by commonness, by name: the first kind of the drawn name.
  static std::shared_ptr<PalimorDataHouseType> GetRandomHouseType();
  // First exact match; nothing in the game calls it.
  static std::shared_ptr<PalimorDataHouseType> GetHouseTypeForName(const std::string& name);
  static const std::vector<std::shared_ptr<PalimorDataHouseType>>& GetAllHouseTypes();
  static std::shared_ptr<PalimorDataCruise> GetRandomCruise();
  static const std::vector<std::shared_ptr<PalimorDataCruise>>& GetAllCruises();
  static std::shared_ptr<PalimorDataWeddingVenue> GetRandomWeddingVenue();
  static const std::vector<std::shared_ptr<PalimorDataWeddingVenue>>& GetAllWeddingVenues();
  static std::shared_ptr<PalimorDataMovie> GetRandomNonChildrenMovie();
  static std::shared_ptr<PalimorDataMovie> GetRandomMovieForChildren();
  static const std::vector<std::shared_ptr<PalimorDataMovie>>& GetAllMovies();
  static std::string GetRandomPastime();
  static const std::vector<std::string>& GetAllPastimes();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] word lists: street persons, quarrels, encounters, crimes, assault text
  // ---------------------------------------------------------------------------------------------
  // Texts with "<pronoun>" leave it for the caller.

  static std::shared_ptr<PalimorDataStreetPerson> GetRandomStreetPersonInNeed(bool inNeed);
  static std::string GetRandomActionForStreetPersonInNeed(bool inNeed);
  // Gender 1 the female words, any other gender the male words.
  static std::string GetRandomProstituteTermForGender(int gender);
  static std::string GetRandomProstituteAction();
  static std::string GetRandomEmotion();
  static std::string GetRandomFoundObject();
  static std::string GetRandomArguerAction();
  static std::string GetRandomArgueeAction();
  static std::string GetRandomCircumstance();
  static std::string GetRandomGrossTaste();
  // Two of the sentences only for gender 1.
  static std::string GetRandomCoworkerReactionToBossSocializeForGender(int gender);
  static std::string GetRandomSmuggleMedium();
  static std::string GetRandomCrimeToWitness();
  // CRIME_TYPE 1..12; empty text otherwise.
  static std::string GetStringForCrime(int crimeType);
  static std::string GetRandomAssaultVerb();
  static const std::vector<std::string>& AssaultVerbs();
  // `numSentences` lines "{attacker} {verb} {attackee} {part}.", each with a verb and a body part of
  // the victim's gender not used before in the text; the weapon's verb on every line when a weapon
  // is given. Fewer lines when the verbs or body parts run out.
  static std::string
  GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
      int numSentences, int gender, const std::string& attackerProunoun, const std::string& attackeePronoun,
      const std::shared_ptr<PalimorDataWeapon>& weapon);

 private:
  // Runs `fill` for every record line of the asset's plain text (the header skipped), in order.
  static void ForEachRecordLine(const std::string& assetName, std::string_view text,
                                const std::function<void(AssetRow&)>& fill);
  // The same, reading the asset first; nothing happens when it cannot be read.
  static void ForEachRecordLine(const std::string& assetName, const std::function<void(AssetRow&)>& fill);
  // For the plain asset whose quoted cells may span lines: the records are cut at line feeds
  // outside quotes. Blank records (a trailing line feed, an empty line) are passed over.
  static void ForEachMultiLineRecord(const std::string& assetName, std::string_view text,
                                     const std::function<void(AssetRow&)>& fill);
  // Whether this build or device is a debug one: the system facts' flag, else the build's.
  static bool IsDebugBuild();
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
  static void LoadCarModelSet();
  static void LoadCarPartSet();
  static void LoadAnimalSet();
  static void LoadBirthCircumstanceSet();
  static void LoadBreakupScenarioSet();
  static void LoadBullyScenarioSet();
  static void LoadChildBreakItemSet();
  static void LoadChildDemandSet();
  static void LoadInsultSet();
  static void LoadNewsEventSet();
  static void LoadWarScenarioSet();
  static void LoadWeaponSet();
  static void LoadHookupScenarioSet();
  static void LoadBodyPartSet();
  static void LoadDeathSet();
  static void LoadPlasticSurgerySet();
  static void LoadWitchRemedySet();
  static void LoadHouseTypeSet();
  static void LoadCruiseSet();
  static void LoadWeddingVenueSet();
  static void LoadMovieSet();
  static void LoadPastimeSet();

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
  static const std::vector<std::shared_ptr<PalimorDataCarModel>>& CarModels();
  static const std::vector<std::shared_ptr<PalimorDataCarPart>>& CarParts();
  static const std::vector<std::shared_ptr<PalimorDataAnimal>>& Animals();
  static const std::vector<std::shared_ptr<PalimorDataBirthCircumstance>>& BirthCircumstances();
  static const std::vector<std::shared_ptr<PalimorDataBreakupScenario>>& BreakupScenarios();
  static const std::vector<std::shared_ptr<PalimorDataBullyScenario>>& BullyScenarios();
  static const std::vector<std::shared_ptr<PalimorDataChildBreakItem>>& ChildBreakItems();
  static const std::vector<std::shared_ptr<PalimorDataChildDemand>>& ChildDemands();
  static const std::vector<std::shared_ptr<PalimorDataInsult>>& Insults();
  static const std::vector<std::shared_ptr<PalimorDataNewsEvent>>& NewsEvents();
  static const std::vector<std::shared_ptr<PalimorDataWarScenario>>& WarScenarios();
  static const std::vector<std::shared_ptr<PalimorDataWeapon>>& Weapons();
  static const std::vector<std::shared_ptr<PalimorDataHookupScenario>>& HookupScenarios();
  static const std::vector<std::shared_ptr<PalimorDataBodyPart>>& BodyParts();
  static const std::vector<std::shared_ptr<PalimorDataDeathType>>& Deaths();
  static const std::vector<std::shared_ptr<PalimorDataPlasticSurgery>>& PlasticSurgeries();
  static const std::vector<std::shared_ptr<PalimorDataWitchRemedy>>& WitchRemedies();
  static const std::vector<std::shared_ptr<PalimorDataHouseType>>& HouseTypes();
  static const std::vector<std::shared_ptr<PalimorDataCruise>>& Cruises();
  static const std::vector<std::shared_ptr<PalimorDataWeddingVenue>>& WeddingVenues();
  static const std::vector<std::shared_ptr<PalimorDataMovie>>& Movies();
  static const std::vector<std::string>& Pastimes();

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
  static std::vector<std::shared_ptr<PalimorDataBodyPart>> _bodyPartSet;
  static std::vector<std::shared_ptr<PalimorDataAnimal>> _animalSet;
  static std::vector<std::shared_ptr<PalimorDataInsult>> _insultSet;
  static std::vector<std::shared_ptr<PalimorDataDeathType>> _deathSet;
  static std::vector<std::shared_ptr<PalimorDataCarModel>> _carModelSet;
  static std::vector<std::shared_ptr<PalimorDataHouseType>> _houseTypeSet;
  static std::vector<std::string> _pastimeSet;
  static std::vector<std::shared_ptr<PalimorDataWitchRemedy>> _witchRemedySet;
  static std::vector<std::shared_ptr<PalimorDataPlasticSurgery>> _plasticSurgerySet;
  static std::vector<std::shared_ptr<PalimorDataWeddingVenue>> _weddingVenueSet;
  static std::vector<std::shared_ptr<PalimorDataCruise>> _cruiseSet;
  static std::vector<std::shared_ptr<PalimorDataCarPart>> _carPartSet;
  static std::vector<std::shared_ptr<PalimorDataMovie>> _movieSet;
  static std::vector<std::shared_ptr<PalimorDataChildDemand>> _childDemandSet;
  static std::vector<std::shared_ptr<PalimorDataChildBreakItem>> _childBreakItemSet;
  static std::vector<std::shared_ptr<PalimorDataWeapon>> _weaponSet;
  static std::vector<std::shared_ptr<PalimorDataBullyScenario>> _bullyScenarioSet;
  static std::vector<std::shared_ptr<PalimorDataHookupScenario>> _hookupScenarioSet;
  static std::vector<std::shared_ptr<PalimorDataBreakupScenario>> _breakupScenarioSet;
  static std::vector<std::shared_ptr<PalimorDataNewsEvent>> _newsEventSet;
  static std::vector<std::shared_ptr<PalimorDataWarScenario>> _warScenarioSet;
  static std::vector<std::shared_ptr<PalimorDataBirthCircumstance>> _birthCircumstanceSet;
};
