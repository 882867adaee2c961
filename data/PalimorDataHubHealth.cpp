// Disease types, drugs, foods and drinks: their loaders, lookups and draws.
#include <array>
#include <cctype>
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"

using kestrum::CsvLines;

namespace {

// Unlike the insults' cell, an unknown or misspelt word here means both, so such a disease is open
// to everyone.
int GenderForCell(const std::string& trimmed) {
  if (trimmed == "female") return GENDER::_FEMALE;
  if (trimmed == "male") return GENDER::_MALE;
  return GENDER::_BOTH;
}

// The draw's upper bound is exclusive, so a list of 5 gives indexes 0 to 4. The empty test comes
// first because there is no valid index to draw from an empty list.
template <typename T>
std::shared_ptr<T> PickUniform(const std::vector<std::shared_ptr<T>>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(list.size())))];
}

// Whether a person of that age and gender catches the disease on their own; a career's own
// diseases need no organic score.
bool CanCatch(const PalimorDataDiseaseType& type, int age, int gender, bool fromCareer) {
  // A limit of 0 means no limit on that side, and both limits are inclusive: with 18 and 30, ages
  // 18 and 30 can still catch it.
  if (type.MinAge != 0 && age < type.MinAge) return false;
  if (type.MaxAge != 0 && age > type.MaxAge) return false;
  // A score of 0 or less keeps a disease out of the general draw, yet a career that lists it can
  // still cause it.
  if (!fromCareer && type.ContractsOrganicallyScore <= 0) return false;
  if (type.Gender == GENDER::_MALE) return gender == GENDER::_MALE;
  if (type.Gender == GENDER::_FEMALE) return gender == GENDER::_FEMALE;
  return true;
}

// The array size must follow the list. A name too many won't compile, while one too few leaves a
// null pointer at the end that AlcoholNames would try to turn into a string.
const std::array<const char*, 14> kAlcohols = {"gin",    "vodka",  "whiskey", "tequila",   "rum",
                                               "wine",   "cognac", "beer",    "scotch",    "bourbon",
                                               "brandy", "lager",  "alize",   "craft beer"};

const std::array<const char*, 26> kCocktails = {"bloody mary",         "margarita",       "white russian",
                                                "gin & tonic",         "rum & coke",      "extra dry martini",
                                                "barrel-aged negroni", "mojito",          "daiquiri",
                                                "Red Bull vodka",      "mai tai",         "Moscow mule",
                                                "cosmopolitan",        "whiskey sour",    "piña colada",
                                                "long island ice tea", "appletini",       "lemon drop",
                                                "tequila sunrise",     "Singapore sling", "mimosa",
                                                "strawberry daiquiri", "vodka shot",      "tequila shot",
                                                "manhattan",           "bahama mama"};

}  // namespace

// Each yes/no column is marked with "x". The cell numbers follow the asset's column order and must
// change along with it.
void PalimorDataHub::LoadDiseaseTypeSet() {
  _diseaseTypeSet.clear();
  ForEachRecordLine("ENC_disease-types", [](AssetRow& row) {
    auto type = std::make_shared<PalimorDataDiseaseType>();
    // Trimmed because GetDiseaseTypeForString compares the whole name, and a stray space would
    // make the disease impossible to find.
    type->Name = row.Trimmed(0);
    type->UsesIndefiniteArticle = row.Flag(1, "x");
    type->UsesDefiniteArticle = row.Flag(2, "x");
    type->ImpactsBodyPart = row.Flag(3, "x");
    type->Gender = GenderForCell(row.Trimmed(4));
    type->SingleYearDisease = row.Flag(5, "x");
    type->ContractsOrganicallyScore = row.Int(6);
    type->CuresOrganicallyScore = row.Int(7);
    type->TreatmentEffectivenessScore = row.Int(8);
    type->CanBeFatal = row.Flag(9, "x");
    type->MinAge = row.Int(10);
    type->MaxAge = row.Int(11);
    type->HealthImpactScore = row.Int(12);
    type->HappinessImpactScore = row.Int(13);
    type->AppearanceImpactScore = row.Int(14);
    type->CostScore = row.Int(15);
    type->SeriousnessScore = row.Int(16);
    type->TreatedByChiropractor = row.Flag(17, "x");
    type->TreatedByAcupuncture = row.Flag(18, "x");
    _diseaseTypeSet.push_back(std::move(type));
  });
}

void PalimorDataHub::LoadDrugSet() {
  _drugSet.clear();
  ForEachRecordLine("ENC_drugs", [](AssetRow& row) {
    auto drug = std::make_shared<PalimorDataDrug>();
    drug->Name = row.SafeString(0);
    // Nicknames are split at '|', not at the comma used for lists in the flavour sets.
    drug->NicknameArray = CsvLines::SplitList(row.SafeString(1), '|', true);
    drug->AddictivenessScore = row.Int(2);
    drug->OverdoseLikelinessScore = row.Int(3);
    drug->CommonnessScore = row.Int(4);
    drug->HealthDamageScore = row.Int(5);
    drug->EnlightenmentLikelinessScore = row.Int(6);
    drug->SusceptibleToDrugTests = row.Flag(7, "x");
    drug->Illegal = row.Flag(8, "x");
    _drugSet.push_back(std::move(drug));
  });
}

void PalimorDataHub::LoadFoodSet() {
  _foodSet.clear();
  ForEachRecordLine("ENC_food", [](AssetRow& row) {
    auto food = std::make_shared<PalimorDataFood>();
    food->Name = row.SafeString(0);
    food->CommonnessScore = row.Int(1);
    food->SicknessProbabilityScore = row.Int(2);
    _foodSet.push_back(std::move(food));
  });
}

// Loads when the set is empty, so a load that brought no records is tried again at the next call.
// Drugs() and Foods() do the same.
const std::vector<std::shared_ptr<PalimorDataDiseaseType>>& PalimorDataHub::DiseaseTypes() {
  if (_diseaseTypeSet.empty()) LoadDiseaseTypeSet();
  return _diseaseTypeSet;
}

const std::vector<std::shared_ptr<PalimorDataDrug>>& PalimorDataHub::Drugs() {
  if (_drugSet.empty()) LoadDrugSet();
  return _drugSet;
}

const std::vector<std::shared_ptr<PalimorDataFood>>& PalimorDataHub::Foods() {
  if (_foodSet.empty()) LoadFoodSet();
  return _foodSet;
}

const std::vector<std::shared_ptr<PalimorDataDiseaseType>>& PalimorDataHub::GetAllDiseaseTypes() {
  return DiseaseTypes();
}
const std::vector<std::shared_ptr<PalimorDataDrug>>& PalimorDataHub::GetAllDrugs() {
  return Drugs();
}
const std::vector<std::shared_ptr<PalimorDataFood>>& PalimorDataHub::GetAllFoods() {
  return Foods();
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetDiseaseTypeForString(
    const std::string& diseaseString) {
  // Fetched before the test for an empty name, so even a call that returns null leaves the set
  // loaded.
  const auto& types = DiseaseTypes();
  if (diseaseString.empty()) return nullptr;
  std::shared_ptr<PalimorDataDiseaseType> match;
  for (const auto& type : types) {
    // Letter case is ignored for ASCII letters only, so "hiv" finds "HIV".
    if (kestrum::EqualIgnoringAsciiCase(type->Name, diseaseString)) match = type;  // the last of equal names wins
  }
  return match;
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetRandomOrganicDiseaseForAgeAndGenderAndCareer(
    int age, int gender, const std::shared_ptr<PalimorDataCareer>& career) {
  const auto& all = DiseaseTypes();
  // Drawing until a disease fits would never end when none fits. Filtering first and drawing from
  // the fits gives the same odds: a career's own list is tried a third of the time (an entry drawn
  // uniformly from it), the whole set otherwise, and an attempt that misses is repeated.
  std::vector<std::shared_ptr<PalimorDataDiseaseType>> setFits;
  for (const auto& type : all) {
    if (CanCatch(*type, age, gender, false)) setFits.push_back(type);
  }
  // Without a career, or with one that lists no diseases, the whole set's fits are the only
  // source; null if there are none.
  if (!career || career->DiseaseArray.empty()) return PickUniform(setFits);

  const auto& careerList = career->DiseaseArray;
  std::vector<std::shared_ptr<PalimorDataDiseaseType>> careerFits;
  for (const auto& type : careerList) {
    // A null entry can't be drawn, but it still counts in careerList.size() below, where it acts
    // as an attempt that missed.
    if (type && CanCatch(*type, age, gender, true)) careerFits.push_back(type);
  }
  // One attempt succeeds through the career with (1/3)(a/C) and through the set with (2/3)(b/S);
  // scaled by 3CS these are a*S and 2*b*C.
  const int64_t careerSize = static_cast<int64_t>(careerList.size());
  const int64_t setSize = static_cast<int64_t>(all.size());
  // Suppose 2 of a career's 4 diseases fit and 10 of the set's 50. The career weighs 2*50 = 100
  // and the set 2*10*4 = 80, so the career is the source in 100 of 180 draws. Counting an empty
  // set as size 1 keeps the career's weight above 0 when it has fits.
  const int64_t careerWeight = static_cast<int64_t>(careerFits.size()) * (setSize > 0 ? setSize : 1);
  const int64_t setWeight = 2 * static_cast<int64_t>(setFits.size()) * careerSize;
  const int64_t total = careerWeight + setWeight;
  if (total <= 0 || total > INT32_MAX) return nullptr;
  // In that example tickets 0 to 99 go to the career and 100 to 179 to the set. A side without
  // fits weighs 0 and can't be chosen, so neither pick gets an empty list.
  if (GetRandomNumber(0, static_cast<int>(total)) < careerWeight) return PickUniform(careerFits);
  return PickUniform(setFits);
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetRandomSTDDiseaseType() {
  DiseaseTypes();
  // One draw in ten goes to this pair, 5% for each name. The four names below share the other 90%,
  // 22.5% each. A name missing from the disease set gives null.
  if (GetRandomNumber(0, 10) == 0) {
    return GetDiseaseTypeForString(GetRandomNumber(0, 2) == 0 ? "HIV" : "hepatitis b");
  }
  static const std::array<const char*, 4> kNames = {"gonorrhea", "chlamydia", "syphilis", "genital herpes"};
  return GetDiseaseTypeForString(kNames[static_cast<size_t>(GetRandomNumber(0, 4))]);
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetRandomFoodDiseaseType() {
  DiseaseTypes();
  // Both numbers are drawn before the branch, and p serves either side. The rare names get 1/12
  // each; otherwise p of 0 or 1 makes food poisoning 1/2 overall and diarrhea 1/4.
  const int r = GetRandomNumber(0, 4);
  const int p = GetRandomNumber(0, 3);
  if (r == 0) {
    static const std::array<const char*, 3> kRare = {"constipation", "E. coli", "flatulence"};
    return GetDiseaseTypeForString(kRare[static_cast<size_t>(p)]);
  }
  return GetDiseaseTypeForString(p < 2 ? "food poisoning" : "diarrhea");
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetRandomGymDiseaseType() {
  DiseaseTypes();
  const int r = GetRandomNumber(0, 4);
  const int p = GetRandomNumber(0, 3);
  static const std::array<const char*, 3> kRare = {"common cold", "E. coli", "flu"};
  static const std::array<const char*, 3> kCommon = {"ringworm", "staph infection", "athlete's foot"};
  // One draw in four uses the rare list, so its names come up 1/12 of the time each and the common
  // ones 1/4 each. Both lists need three names, because p indexes either.
  return GetDiseaseTypeForString((r == 0 ? kRare : kCommon)[static_cast<size_t>(p)]);
}

std::shared_ptr<PalimorDataDiseaseType> PalimorDataHub::GetRandomModelDiseaseType() {
  DiseaseTypes();
  // A quarter of the draws are passed on to the STD draw with its own odds; the two names below
  // get 3/8 each.
  if (GetRandomNumber(0, 4) == 0) return GetRandomSTDDiseaseType();
  return GetDiseaseTypeForString(GetRandomNumber(0, 2) == 0 ? "anorexia" : "bulimia");
}

// The commonness score is itself the weight. Scores of 3, 0 and 5 total 8: tickets 0 to 2 give the
// first drug, 3 to 7 the third, and the second can't be drawn.
std::shared_ptr<PalimorDataDrug> PalimorDataHub::GetRandomDrug() {
  const auto& drugs = Drugs();
  int64_t total = 0;
  for (const auto& drug : drugs) {
    if (drug->CommonnessScore > 0) total += drug->CommonnessScore;
  }
  if (total <= 0 || total > INT32_MAX) return nullptr;
  int64_t ticket = GetRandomNumber(0, static_cast<int>(total));
  for (const auto& drug : drugs) {
    // Must match the test in the summing loop; a negative score would otherwise add to the ticket.
    if (drug->CommonnessScore <= 0) continue;
    ticket -= drug->CommonnessScore;
    // The ticket names a drug; two drugs of one name are one drug with both weights.
    if (ticket < 0) return GetDrugForName(drug->Name);
  }
  return nullptr;
}

// Builds a new record on each call without touching the drug set, so a caller may change it
// freely. Fields not set here keep the defaults of PalimorDataDrug.
std::shared_ptr<PalimorDataDrug> PalimorDataHub::GetAlcoholDrug() {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = "alcohol";
  drug->AddictivenessScore = 2;
  drug->HealthDamageScore = 2;
  return drug;
}

std::shared_ptr<PalimorDataDrug> PalimorDataHub::GetRandomIllegalDrug() {
  std::vector<std::shared_ptr<PalimorDataDrug>> matches;
  for (const auto& drug : Drugs()) {
    if (drug->Illegal) matches.push_back(drug);
  }
  return PickUniform(matches);
}

// A score of 2 is the lowest that counts as an overdose risk. Above that the score makes no
// difference, as the pick among the matches is uniform.
std::shared_ptr<PalimorDataDrug> PalimorDataHub::GetRandomOverdoseDrug() {
  std::vector<std::shared_ptr<PalimorDataDrug>> matches;
  for (const auto& drug : Drugs()) {
    if (drug->OverdoseLikelinessScore >= 2) matches.push_back(drug);
  }
  return PickUniform(matches);
}

// Exact comparison with the first match winning, whereas the disease lookup ignores case and takes
// the last.
std::shared_ptr<PalimorDataDrug> PalimorDataHub::GetDrugForName(const std::string& name) {
  for (const auto& drug : Drugs()) {
    if (drug->Name == name) return drug;
  }
  return nullptr;
}

// Each food is equally likely; its CommonnessScore plays no part in this draw.
std::shared_ptr<PalimorDataFood> PalimorDataHub::GetRandomFood() {
  return PickUniform(Foods());
}

// The strings are built once, on the first call, and live until the program ends, so the returned
// reference stays valid.
const std::vector<std::string>& PalimorDataHub::AlcoholNames() {
  static const std::vector<std::string> names(kAlcohols.begin(), kAlcohols.end());
  return names;
}

const std::vector<std::string>& PalimorDataHub::CocktailNames() {
  static const std::vector<std::string> names(kCocktails.begin(), kCocktails.end());
  return names;
}

// The bound comes from the same list that is indexed, so adding a name needs no change here. The
// list is fixed and not empty, hence no empty test.
std::string PalimorDataHub::GetRandomAlcohol() {
  return AlcoholNames()[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(AlcoholNames().size())))];
}

std::string PalimorDataHub::GetRandomCocktail() {
  return CocktailNames()[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(CocktailNames().size())))];
}
