// Colleges, military grades and company names: their loaders and lookups, and the fixed school and
// military vocabularies.
#include <array>

#include "data/AssetRow.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCompanyNameStructure.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "data/TemplateFiller.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimPersonName.h"

using kestrum::CsvLines;

namespace {

// Keeps five lists in static members of the hub, each filled from its own asset by a Load method
// that clears the list and appends one entry per record. Readers go through accessors such as
// Colleges(), which load a list that is still empty, so no set-up call is needed. The lookups scan
// front to back and take the first match, while the fixed vocabularies are switches that answer an
// unknown code with empty text. The company name draw ties the name lists together: it picks a
// format for the type, expands its tokens and falls back on a plain numbered name when data is
// lacking.
int CollegeTypeForString(const std::string& text) {
  // The words as the colleges asset spells them. They are compared whole and with case, so "law"
  // or "Law School" would not match "Law".
  static const std::array<std::pair<const char*, int>, 9> kTypes = {{
      {"Undergraduate", SCHOOL_TYPE::_UNDERGRADUATE},
      {"Pharmacy", SCHOOL_TYPE::_PHARMACY},
      {"Law", SCHOOL_TYPE::_LAW},
      {"Veterinary", SCHOOL_TYPE::_VETERINARY},
      {"Dental", SCHOOL_TYPE::_DENTAL},
      {"Medical", SCHOOL_TYPE::_MEDICAL},
      {"Graduate", SCHOOL_TYPE::_GRADUATE},
      {"Nursing", SCHOOL_TYPE::_NURSING},
      {"Business", SCHOOL_TYPE::_BUSINESS},
  }};
  for (const auto& [name, type] : kTypes) {
    if (text == name) return type;
  }
  // Text outside the table still gives a usable value: the loader keeps such a college, filed
  // under _NONE. Elementary, high school, GED and community college have no row here, so a college
  // record can't take those types.
  return SCHOOL_TYPE::_NONE;
}

// One entry at equal odds, or empty text for an empty list. The random range ends before its
// second argument, which is why the size can be passed as it is: three entries give index 0, 1 or
// 2.
std::string DrawFrom(const std::vector<std::string>& list) {
  if (list.empty()) return "";
  return list[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(list.size())))];
}

// A company name when the name data cannot give one (a damaged install): the city and the kind
// of company, numbered at random so that a place's many companies of one kind can tell apart.
std::string PlainCompanyName(int type, const std::string& city) {
  constexpr int kNumbers = 100;
  // Gives 1 to 99. A 1 is left unwritten below, so one name in 99 carries no number.
  const int number = PalimorDataHub::GetRandomNumber(1, kNumbers);
  std::string name;
  for (const std::string& word : {city, PalimorDataHub::GetStringForCompanyType(type),
                                  number > 1 ? std::to_string(number) : std::string()}) {
    // An empty part is skipped together with its space. City "Oslo", kind "Law Firm" and number 7
    // give "Oslo Law Firm 7"; with no city the result is "Law Firm 7", without a leading space.
    if (word.empty()) continue;
    if (!name.empty()) name += ' ';
    name += word;
  }
  return name;
}

// Puts the same value in place of each occurrence of the token. The token must not be empty, since
// an empty one is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
  size_t at = 0;
  while ((at = text.find(token, at)) != std::string::npos) {
    text.replace(at, token.size(), value);
    // Continues behind the inserted value. Were the search to start over, a value that contains
    // its own token would be replaced again and again without end.
    at += value.size();
  }
  return text;
}

// The person, place and word tokens of a company name, in the order their values are drawn. The
// whole-name token comes first so that it is read before its two halves.
enum NameToken : size_t {
  kFullName,
  kSurname,
  kSurname2,
  kSurnamePossessive,
  kFirstNamePossessive,
  kFirstName,
  kCity,
  kColor,
  kType,
  // Has to stay last: the enumerators count up from zero, so it equals the number of tokens and
  // sizes both kTokens and the array of drawn values.
  kTokenCount
};
// The text of each NameToken, at that enumerator's index, so the two lists must change together. A
// token added to the enum without a text here would leave a null pointer at the end of the array,
// and a std::string can't be built from that. The closing bracket keeps "<surname>" from matching
// inside "<surname2>".
constexpr std::array<const char*, kTokenCount> kTokens = {"<first name> <surname>",
                                                          "<surname>",
                                                          "<surname2>",
                                                          "<surname possessive>",
                                                          "<first name possessive>",
                                                          "<first name>",
                                                          "<city>",
                                                          "<color>",
                                                          "<type>"};

}  // namespace

void PalimorDataHub::LoadCollegeSet() {
  _collegeSet.clear();
  // The lambda captures nothing and can still append, because the list is a static member. The
  // other loaders here rely on the same thing.
  ForEachRecordLine("ENC_colleges", [](AssetRow& row) {
    auto college = std::make_shared<PalimorDataCollege>();
    college->SchoolType = CollegeTypeForString(row.SafeString(0));
    // Prerequisites are parted by a bar within their one cell.
    college->PrerequisiteArray = CsvLines::SplitList(row.SafeString(1), '|', false);
    college->Years = row.Int(2);
    college->Tuition = row.Int(3);
    college->DifficultyScore = row.Int(4);
    _collegeSet.push_back(std::move(college));
  });
}

void PalimorDataHub::LoadMilitarySet() {
  _militarySet.clear();
  ForEachRecordLine("ENC_military-ranks", [](AssetRow& row) {
    auto rank = std::make_shared<PalimorDataMilitaryRank>();
    const std::string code = row.Trimmed(0);  // a letter and a number, as "E4"
    // Drops the letter and parses the rest, so "E4" gives 4. The empty test is needed because
    // substr(1) on an empty view throws; a lone letter merely leaves empty text to parse. The
    // second argument repeats the column the text came from, here as for the salary.
    rank->Rank = row.ParseInt(code.empty() ? std::string_view() : std::string_view(code).substr(1), 0);
    // The status comes from its own column, not from the letter of the code. Anything but exactly
    // "Enlisted", an empty cell included, makes an officer. As the letter is dropped from Rank,
    // Status is what keeps "E4" and "O4" apart.
    rank->Status = row.Trimmed(1) == "Enlisted" ? MILITARY_STATUS::_ENLISTED : MILITARY_STATUS::_OFFICER;
    rank->AirForceRankString = row.Trimmed(2);
    rank->ArmyRankString = row.Trimmed(3);
    rank->CoastGuardRankString = row.Trimmed(4);
    rank->MarinesRankString = row.Trimmed(5);
    rank->NavyRankString = row.Trimmed(6);
    // The separators and the currency sign go first so that the rest is plain digits: "$31,500" is
    // parsed as 31500.
    rank->Salary = row.ParseInt(CsvLines::RemoveChars(row.SafeString(7), ",$"), 7);
    rank->Stress = row.Int(8);
    rank->MinMilitaryYears = row.Int(9);
    rank->MinIntelligence = row.Int(10);
    rank->MinDiscipline = row.Int(11);
    rank->MinKarma = row.Int(12);
    rank->MinHealth = row.Int(13);
    _militarySet.push_back(std::move(rank));
  });
}

// One record per company type: its name formats, the words for their prefix and suffix tokens, and
// whole names to use when no format is drawn. Each list sits in one cell, split at commas.
void PalimorDataHub::LoadCompanyNameStructureSet() {
  _companyNameStructureSet.clear();
  ForEachRecordLine("ENC_company-name-structure", [](AssetRow& row) {
    auto structure = std::make_shared<PalimorDataCompanyNameStructure>();
    structure->CompanyType = GetCompanyTypeForString(row.SafeString(0));
    structure->FormatArray = CsvLines::SplitList(row.SafeString(1), ',', true);
    structure->PrefixArray = CsvLines::SplitList(row.SafeString(2), ',', true);
    structure->SuffixArray = CsvLines::SplitList(row.SafeString(3), ',', true);
    structure->PredefinedArray = CsvLines::SplitList(row.SafeString(4), ',', true);
    _companyNameStructureSet.push_back(std::move(structure));
  });
}

void PalimorDataHub::LoadCompanyNameColorSet() {
  _companyNameColorSet.clear();
  ForEachRecordLine("ENC_company-name-color",
                    [](AssetRow& row) { _companyNameColorSet.push_back(row.SafeString(0)); });
}

// These are the words that stand in for "<type>" in a name, not the numeric company types that the
// structures are looked up by.
void PalimorDataHub::LoadCompanyNameTypeSet() {
  _companyNameTypeSet.clear();
  ForEachRecordLine("ENC_company-name-type",
                    [](AssetRow& row) { _companyNameTypeSet.push_back(row.SafeString(0)); });
}

// Emptiness is the sign for "not loaded yet", so an asset that yields no records is read again at
// each call. The reference is to the shared list itself; calling the Load method later clears that
// list and invalidates iterators and element references still held.
const std::vector<std::shared_ptr<PalimorDataCollege>>& PalimorDataHub::Colleges() {
  if (_collegeSet.empty()) LoadCollegeSet();
  return _collegeSet;
}

const std::vector<std::shared_ptr<PalimorDataMilitaryRank>>& PalimorDataHub::MilitaryRanks() {
  if (_militarySet.empty()) LoadMilitarySet();
  return _militarySet;
}

const std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>>& PalimorDataHub::CompanyNameStructures() {
  if (_companyNameStructureSet.empty()) LoadCompanyNameStructureSet();
  return _companyNameStructureSet;
}

const std::vector<std::string>& PalimorDataHub::CompanyNameColors() {
  if (_companyNameColorSet.empty()) LoadCompanyNameColorSet();
  return _companyNameColorSet;
}

const std::vector<std::string>& PalimorDataHub::CompanyNameTypes() {
  if (_companyNameTypeSet.empty()) LoadCompanyNameTypeSet();
  return _companyNameTypeSet;
}

const std::vector<std::shared_ptr<PalimorDataCollege>>& PalimorDataHub::GetAllColleges() {
  return Colleges();
}
const std::vector<std::shared_ptr<PalimorDataMilitaryRank>>& PalimorDataHub::GetAllMilitaryRanks() {
  return MilitaryRanks();
}
const std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>>&
PalimorDataHub::GetAllCompanyNameStructures() {
  return CompanyNameStructures();
}
const std::vector<std::string>& PalimorDataHub::GetCompanyNameColors() {
  return CompanyNameColors();
}
const std::vector<std::string>& PalimorDataHub::GetCompanyNameTypes() {
  return CompanyNameTypes();
}

// Null when no college has the type. The pointer leads to the catalogue's own object, so a change
// made through it is seen by all later readers.
std::shared_ptr<PalimorDataCollege> PalimorDataHub::CollegeForSchoolType(int type) {
  for (const auto& college : Colleges()) {
    if (college->SchoolType == type) return college;
  }
  return nullptr;
}

// Both values are needed, since enlisted and officer grades can share a number: 4 with _ENLISTED
// and 4 with _OFFICER are different records.
std::shared_ptr<PalimorDataMilitaryRank> PalimorDataHub::GetMilitaryRankForRankAndStatus(int rank,
                                                                                         int status) {
  for (const auto& grade : MilitaryRanks()) {
    if (grade->Rank == rank && grade->Status == status) return grade;
  }
  return nullptr;
}

std::string PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(int rank, int status, int branch) {
  const auto grade = GetMilitaryRankForRankAndStatus(rank, status);
  // A grade missing from the data and a branch outside the five below both end as empty text, so
  // the caller can't tell them apart.
  if (!grade) return "";
  switch (branch) {
    case MILITARY_BRANCH::_ARMY:
      return grade->ArmyRankString;
    case MILITARY_BRANCH::_AIR_FORCE:
      return grade->AirForceRankString;
    case MILITARY_BRANCH::_NAVY:
      return grade->NavyRankString;
    case MILITARY_BRANCH::_MARINES:
      return grade->MarinesRankString;
    case MILITARY_BRANCH::_COAST_GUARD:
      return grade->CoastGuardRankString;
    default:
      return "";
  }
}

// Wording for display, which differs from the wording of the asset: an undergraduate school is
// "Undergraduate" there and "University" here. The result therefore can't be passed back to
// CollegeTypeForString.
std::string PalimorDataHub::GetStringForSchoolType(int type) {
  switch (type) {
    case SCHOOL_TYPE::_ELEMENTARY:
      return "Elementary School";
    case SCHOOL_TYPE::_HIGH:
      return "High School";
    case SCHOOL_TYPE::_GED:
      return "General Equivalency Diploma";
    case SCHOOL_TYPE::_COMMUNITY_COLLEGE:
      return "Community College";
    case SCHOOL_TYPE::_UNDERGRADUATE:
      return "University";
    case SCHOOL_TYPE::_PHARMACY:
      return "Pharmacy School";
    case SCHOOL_TYPE::_LAW:
      return "Law School";
    case SCHOOL_TYPE::_VETERINARY:
      return "Veterinary School";
    case SCHOOL_TYPE::_DENTAL:
      return "Dental School";
    case SCHOOL_TYPE::_MEDICAL:
      return "Medical School";
    case SCHOOL_TYPE::_GRADUATE:
      return "Graduate School";
    case SCHOOL_TYPE::_NURSING:
      return "Nursing School";
    case SCHOOL_TYPE::_BUSINESS:
      return "Business School";
    default:
      return "";
  }
}

std::string PalimorDataHub::GetStringForSchoolFundSource(int source) {
  switch (source) {
    case SCHOOL_FUND_SOURCE::_LOAN:
      return "Student Loan";
    case SCHOOL_FUND_SOURCE::_PARENTS:
      return "Parents";
    case SCHOOL_FUND_SOURCE::_SCHOLARSHIP:
      return "Scholarship";
    case SCHOOL_FUND_SOURCE::_CASH:
      return "Cash";
    default:
      return "";
  }
}

std::string PalimorDataHub::GetStringForMilitaryBranch(int branch) {
  switch (branch) {
    case MILITARY_BRANCH::_ARMY:
      return "Army";
    case MILITARY_BRANCH::_AIR_FORCE:
      return "Air Force";
    case MILITARY_BRANCH::_NAVY:
      return "Navy";
    case MILITARY_BRANCH::_MARINES:
      return "Marines";
    case MILITARY_BRANCH::_COAST_GUARD:
      return "Coast Guard";
    default:
      return "";
  }
}

int PalimorDataHub::PerPlaceNumberOfCompaniesOfType(int type) {
  // By company type 1 to 42: restaurants and small businesses are the most numerous, then the
  // corporations and law firms; 128 in all.
  static constexpr std::array<int, 43> kCounts = {
      1,                              // no type
      8, 2, 3, 1, 1, 20, 6, 1, 3, 2,  // 1-10
      3, 2, 2, 2, 2, 2, 1, 1, 20, 3,  // 11-20
      3, 3, 3, 2, 2, 2, 2, 3, 2, 2,  // 21-30
      1, 2, 3, 2, 3, 2, 1, 1, 1, 1,  // 31-40
      1, 1,  // 41-42
  };
  // Index 0 is a filler so that a type is its own index: type 6 reads 20. Types below 1 or above
  // 42 count as one company, and the test must precede the cast, which would turn a negative type
  // into a huge index.
  if (type < 1 || type >= static_cast<int>(kCounts.size())) return 1;
  return kCounts[static_cast<size_t>(type)];
}

// Works in a fixed order: find the structure, draw a format, expand prefix and suffix, see which
// tokens are left, draw a value for those, then fill them in together. Both ways out to
// PlainCompanyName come before any person is drawn from the country.
std::string PalimorDataHub::GetRandomCompanyNameForCompanyTypeInCity(
    int type, const std::string& city, const std::shared_ptr<PalimorDataCountry>& country) {
  const auto& structures = CompanyNameStructures();
  const auto& colors = CompanyNameColors();
  const auto& kinds = CompanyNameTypes();
  std::shared_ptr<PalimorDataCompanyNameStructure> structure;
  for (const auto& candidate : structures) {
    if (candidate->CompanyType == type) {
      structure = candidate;
      break;
    }
  }
  if (!structure) return PlainCompanyName(type, city);

  std::string name = DrawFrom(structure->FormatArray);
  // The format is empty when the list is empty or the drawn entry is. A predefined name then takes
  // its place and passes through the same token steps.
  if (name.empty() && !structure->PredefinedArray.empty()) name = DrawFrom(structure->PredefinedArray);
  // The prefix and suffix words are our own data and may carry further tokens.
  if (name.find("<prefix>") != std::string::npos)
    name = ReplaceAll(name, "<prefix>", DrawFrom(structure->PrefixArray));
  // Runs after the prefix step, so a "<suffix>" brought in by a prefix word is expanded too, while
  // a "<prefix>" inside a suffix word is not.
  if (name.find("<suffix>") != std::string::npos)
    name = ReplaceAll(name, "<suffix>", DrawFrom(structure->SuffixArray));

  // Built after the expansion above, so that Has also sees the tokens that came in with a prefix
  // or suffix word.
  TemplateFiller filler(name, std::vector<std::string>(kTokens.begin(), kTokens.end()));
  auto present = [&](NameToken token) { return filler.Has(kTokens[token]); };
  // A missing word list would leave a hole in the name, as DrawFrom gives empty text for it, so
  // the plain name is used instead. An empty list does no harm when the format doesn't ask for it.
  if ((present(kColor) && colors.empty()) || (present(kType) && kinds.empty())) return PlainCompanyName(type, city);
  // One value per token, drawn in token order.
  std::array<std::string, kTokenCount> values;
  // Without a country the person tokens keep empty values and are filled in as such.
  if (country) {
    if (present(kFullName)) {
      values[kFullName] =
          country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(2, true, false)
              ->FullName();
    }
    if (present(kSurname)) values[kSurname] = country->GetRandomLastNameAndCanBeCustom(true);
    // A draw of its own, so "<surname> & <surname2>" can name two families. Nothing here compares
    // the two, and they may coincide.
    if (present(kSurname2)) values[kSurname2] = country->GetRandomLastNameAndCanBeCustom(true);
    if (present(kSurnamePossessive))
      values[kSurnamePossessive] = country->GetRandomLastNameAndCanBeCustom(true) + "'s";
    if (present(kFirstNamePossessive)) {
      const auto person =
          country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(2, true, false);
      // A custom person is shown by full name, others by first name: "Ann Lee's" against "Ann's".
      values[kFirstNamePossessive] = (person->IsCustom ? person->FullName() : person->FirstName) + "'s";
    }
    if (present(kFirstName)) values[kFirstName] = country->GetRandomFirstNameForGender(2);
  }
  // Set without asking whether the token is present, as it costs no random draw.
  values[kCity] = city;
  if (present(kColor)) values[kColor] = DrawFrom(colors);
  if (present(kType)) values[kType] = DrawFrom(kinds);

  // Filled in one pass, so a name the player typed is never read again for tokens.
  for (size_t token = 0; token < kTokenCount; ++token)
    filler.Set(kTokens[token], std::move(values[token]));
  return filler.Result();
}
