// Careers: the loader, the career picks, the built-in executive, and the company-type and major
// vocabularies.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "data/AssetRow.h"
#include "data/CareerTypes.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "model/PersonTypes.h"
#include "platform/services/SystemInfo.h"

using kestrum::CsvLines;

namespace {

// The position in this table is the company type number, so "Bank" is 21 and "Haunted House" is
// 42. Moving or removing an entry shifts the numbers that GetCompanyTypeForString hands out. Slot
// 0 is a blank, so real types start at 1.
constexpr std::array<const char*, 43> kCompanyTypeNames = {
    "",
    "Corporate",
    "Newspaper",
    "Television",
    "Police Department",
    "Fire Department",
    "Restaurant",
    "Law Firm",
    "Municipal",
    "Strip Club",
    "Ride Sharing App",
    "Car Dealer",
    "Real Estate",
    "Mortuary",
    "Dental Office",
    "Publisher",
    "Film Studio",
    "Library",
    "School District",
    "Small Business",
    "Medical Office",
    "Bank",
    "Retailer",
    "Airline",
    "Travel Agency",
    "Hospital",
    "Salon",
    "Veterinary Clinic",
    "Grocery Store",
    "Farm",
    "Insurance Agency",
    "Church",
    "Circus",
    "Nightclub",
    "Fishery",
    "Fast Food",
    "Escort Agency",
    "Gym",
    "Colony",
    "Workshop",
    "Treasure",
    "Egg",
    "Haunted House",
};

// Reading and showing use different spellings of a major: GetMajorForString matches `capitalised`,
// while GetStringForMajor returns `text`.
struct MajorNames {
  const char* text;         // as shown in texts
  const char* capitalised;  // as read
};
// Indexed by major number, with 0 left blank: "mathematics" is 2 and "finance" is 16. New majors
// belong at the end, or the existing numbers change meaning.
constexpr std::array<MajorNames, 17> kMajorNames = {{
    {"", ""},
    {"English", "English"},
    {"mathematics", "Mathematics"},
    {"psychology", "Psychology"},
    {"engineering", "Engineering"},
    {"information systems", "Information Systems"},
    {"computer science", "Computer Science"},
    {"arts", "Arts"},
    {"dance", "Dance"},
    {"education", "Education"},
    {"nursing", "Nursing"},
    {"biology", "Biology"},
    {"chemistry", "Chemistry"},
    {"music", "Music"},
    {"history", "History"},
    {"political science", "Political Science"},
    {"finance", "Finance"},
}};

// Compares the whole cell, letter case included. A blank cell or a spelling the table lacks gives
// _NONE, the same as "None".
int RequiredEducationForString(const std::string& text) {
  static const std::array<std::pair<const char*, int>, 12> kEducation = {{
      {"None", SCHOOL_TYPE::_NONE},
      {"High School", SCHOOL_TYPE::_HIGH},
      {"Community College", SCHOOL_TYPE::_COMMUNITY_COLLEGE},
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
  for (const auto& [name, type] : kEducation) {
    if (text == name) return type;
  }
  return SCHOOL_TYPE::_NONE;
}

// Discipline is the fallback, so it needs no test of its own: "Discipline", a blank cell and an
// unlisted word end there alike.
int SuccessAttributeForString(const std::string& text) {
  if (text == "Intelligence") return SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE;
  if (text == "Appearance") return SUCCESS_DEFINING_ATTRIBUTE::_APPEARANCE;
  if (text == "Karma") return SUCCESS_DEFINING_ATTRIBUTE::_KARMA;
  if (text == "Health") return SUCCESS_DEFINING_ATTRIBUTE::_HEALTH;
  return SUCCESS_DEFINING_ATTRIBUTE::_DISCIPLINE;
}

// Only the two lower-case words restrict the career; "Female" with a capital, like a blank, means
// both.
int GenderForString(const std::string& text) {
  if (text == "female") return GENDER::_FEMALE;
  if (text == "male") return GENDER::_MALE;
  return GENDER::_BOTH;
}

// Works on its own copy of the text and changes only the bytes a to z, so accented letters pass
// through as they are.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A uniform pick among the candidates; none when there are none. The first match in a freshly
// shuffled set would give every match the same chance too; this is that draw without the shuffle.
std::shared_ptr<PalimorDataCareer> PickUniform(
    const std::vector<std::shared_ptr<PalimorDataCareer>>& matches) {
  if (matches.empty()) return nullptr;
  // The draw is used directly as an index, which relies on GetRandomNumber leaving out its upper
  // bound: three matches need 0, 1 or 2.
  return matches[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(matches.size())))];
}

// Gives the local date as two-digit month and day, the form in which GetHolidayCareer compares
// holidays. tm_mon counts from 0, hence the + 1: 25 December has tm_mon 11 and becomes "12-25".
std::string TodayAsMonthAndDay(std::chrono::system_clock::time_point now) {
  const std::time_t time = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d", local.tm_mon + 1, local.tm_mday);
  return text;
}

}  // namespace

// Rebuilds the set from the asset, then adds the built-in executive. The order of the rows is
// kept, and the lookups by name depend on it because they return the first match.
void PalimorDataHub::LoadCareerSet() {
  _careerSet.clear();
  DiseaseTypes();  // the disease column names disease types
  ForEachRecordLine("ENC_careers", [](AssetRow& row) {
    auto career = std::make_shared<PalimorDataCareer>();
    career->Career = row.SafeString(0);
    career->CompanyType = GetCompanyTypeForString(row.SafeString(1));
    career->RequiredWorkingYears = row.Int(2);
    career->RequiredEducation = RequiredEducationForString(row.SafeString(3));
    // These names are stored as written. GetRandomCareerForSchoolTypeAndMajor looks for an
    // upper-case major among them, so only upper-case entries can match there.
    career->RequiredMajorArray = CsvLines::SplitList(row.SafeString(4), ',', true);
    career->PopulateSeniorityTrackArrayWithRawString(row.SafeString(5));
    career->SeniorityTrackCanSkipPositions = row.Int(6);
    career->SeniorityTrackYears = row.Int(7);
    // The dollar sign and thousands commas have to go before parsing: "$45,000" is read as 45000.
    // The column number is passed along because the text handed over is no longer the cell itself.
    career->StartingSalary = row.ParseInt(CsvLines::RemoveChars(row.SafeString(8), "$,"), 8);
    career->SalaryCap = row.ParseInt(CsvLines::RemoveChars(row.SafeString(9), "$,"), 9);
    career->SuccessDefiningAttribute = SuccessAttributeForString(row.SafeString(10));
    const std::string diseases = row.SafeString(11);
    if (!diseases.empty()) {
      std::vector<std::shared_ptr<PalimorDataDiseaseType>> found;
      for (const std::string& name : CsvLines::SplitList(diseases, ',', true)) {
        if (auto type = GetDiseaseTypeForString(name)) {
          found.push_back(std::move(type));
        } else {
          // An unknown disease is reported with its row and column, then skipped; the career and
          // its other diseases are still loaded.
          Report({"ENC_careers", row.Line(), 11,
                  "career \"" + career->Career + "\" names unknown disease \"" + name + "\""});
        }
      }
      // DiseaseArray is assigned only when at least one name was recognised, so a cell of unknown
      // names leaves it just as a blank cell does.
      if (!found.empty()) career->DiseaseArray = std::move(found);
    }
    career->Stress = row.Int(12);
    career->CommonnessScore = row.Int(13);
    career->Gender = GenderForString(row.SafeString(14));
    career->MaxAge = row.Int(15);
    career->MinIntelligence = row.Int(16);
    career->MinAppearance = row.Int(17);
    career->MinHealth = row.Int(18);
    career->HasDrugTests = row.Flag(19, "x");
    career->RequiresCleanCriminalRecord = row.Flag(20, "x");
    career->RequiresDrivingLicense = row.Flag(21, "x");
    career->RequiresVehicle = row.Flag(22, "x");
    career->CouldUpsetParents = row.Flag(23, "x");
    career->CanBeOutsourced = row.Flag(24, "x");
    career->SocialMediaFans = row.Flag(25, "x");
    career->HolidayDateString = row.SafeString(26);
    // A career is a holiday career exactly when its date cell has text. The ordinary random picks
    // leave such careers out, and GetHolidayCareer considers no others.
    career->Holiday = !career->HolidayDateString->empty();
    career->HasSupervisor = false;
    _careerSet.push_back(std::move(career));
  });
  // Added after the rows, so the set holds at least this one career even when the asset yields
  // none.
  _careerSet.push_back(GetCorporateManagementCareer());
}

const std::vector<std::shared_ptr<PalimorDataCareer>>& PalimorDataHub::Careers() {
  // Loads on first use. Since a load always adds the executive, the set is not empty afterwards
  // and later calls don't read the asset again.
  if (_careerSet.empty()) LoadCareerSet();
  return _careerSet;
}

const std::vector<std::shared_ptr<PalimorDataCareer>>& PalimorDataHub::GetAllCareers() {
  return Careers();
}

// Builds the cumulative weights for a single draw. The result is copied out before the temporary
// CareerDraw goes away. For several draws, keeping one CareerDraw avoids summing the weights each
// time.
std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetRandomCareer() { return CareerDraw().Next(); }

// Stores one running total per career, at the same index as the career. Commonness scores of 3, 5
// on a holiday career, and 2 give the totals 3, 3, 5.
PalimorDataHub::CareerDraw::CareerDraw() : m_careers(Careers()) {
  m_weightThrough.reserve(m_careers.size());
  int64_t total = 0;
  for (const auto& career : m_careers) {
    // A career that adds nothing still gets an entry, equal to the one before it. That keeps the
    // indexes aligned and makes the career impossible to draw. Skipping negative scores keeps the
    // totals in ascending order, which the binary search in Next needs.
    if (!career->Holiday && career->CommonnessScore > 0) total += career->CommonnessScore;
    m_weightThrough.push_back(total);
  }
}

const std::shared_ptr<PalimorDataCareer>& PalimorDataHub::CareerDraw::Next() const {
  // Next returns a reference, so the empty result has to be an object that outlives the call.
  static const std::shared_ptr<PalimorDataCareer> none;
  // One draw over the cumulative weights, the same odds as a list with one entry per point: the
  // ticket falls to the first career whose running total passes it.
  const int64_t total = m_weightThrough.empty() ? 0 : m_weightThrough.back();
  // Zero means there is nothing to draw, and a total above INT32_MAX would not fit the int that
  // GetRandomNumber takes.
  if (total <= 0 || total > INT32_MAX) return none;
  const int64_t ticket = std::max(0, GetRandomNumber(0, static_cast<int>(total)));
  // upper_bound finds the first total strictly greater than the ticket. With totals 3, 3, 5,
  // tickets 0 to 2 land on index 0 and tickets 3 and 4 on index 2, so the middle career is passed
  // over.
  const auto passed = std::upper_bound(m_weightThrough.begin(), m_weightThrough.end(), ticket);
  if (passed == m_weightThrough.end()) return none;
  return m_careers[static_cast<size_t>(passed - m_weightThrough.begin())];
}

// Commonness plays no part here: each career that fits has the same chance. The school type must
// be equal, so a higher one does not cover a lower one. Returns null when nothing fits.
std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetRandomCareerForSchoolTypeAndMajor(int schoolType,
                                                                                        int major) {
  const std::string wantedMajor = UpperAscii(GetStringForMajor(major));
  std::vector<std::shared_ptr<PalimorDataCareer>> matches;
  for (const auto& career : Careers()) {
    if (career->Holiday || career->RequiredEducation != schoolType) continue;
    // Majors count only for undergraduate careers, and one with an empty list accepts any major.
    // For the others the major is compared in upper case, as in "COMPUTER SCIENCE" for 6.
    if (schoolType == SCHOOL_TYPE::_UNDERGRADUATE && !career->RequiredMajorArray.empty()) {
      const auto& majors = career->RequiredMajorArray;
      if (std::find(majors.begin(), majors.end(), wantedMajor) == majors.end()) continue;
    }
    matches.push_back(career);
  }
  return PickUniform(matches);
}

std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetRandomCareerForAppearance(int appearance) {
  std::vector<std::shared_ptr<PalimorDataCareer>> matches;
  for (const auto& career : Careers()) {
    // The floor of 50 keeps out careers that hardly ask for looks. An appearance of 60 admits a
    // career with a minimum of 55, but not one with 40 or 70.
    if (!career->Holiday && career->MinAppearance >= 50 && appearance >= career->MinAppearance) {
      matches.push_back(career);
    }
  }
  return PickUniform(matches);
}

std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetHolidayCareer() {
  const auto& careers = Careers();
  const auto info = CurrentSystemInfo();
  // The platform's clock is preferred when there is one; otherwise the system clock decides the
  // day.
  const std::string today = TodayAsMonthAndDay(info ? info->Now() : std::chrono::system_clock::now());
  std::vector<std::shared_ptr<PalimorDataCareer>> matches;
  for (const auto& career : careers) {
    // This is a plain text comparison, so the date cell needs both leading zeros: "01-01" matches
    // on New Year's Day and "1-1" does not.
    if (career->Holiday && career->HolidayDateString == today) matches.push_back(career);
  }
  return PickUniform(matches);
}

// The first career with exactly this title wins. The built-in "Executive" comes last in the set,
// so a row of the same title would be found before it.
std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetCareerForName(const std::string& title) {
  for (const auto& career : Careers()) {
    if (career->Career == title) return career;
  }
  return nullptr;
}

// Makes a new object on each call. The executive in the set is therefore a different object from
// one obtained here, and the two can't be matched by pointer.
std::shared_ptr<PalimorDataCareer> PalimorDataHub::GetCorporateManagementCareer() {
  auto career = std::make_shared<PalimorDataCareer>();
  career->Career = "Executive";
  career->CompanyType = COMPANY_TYPE::_CORPORATE;
  career->RequiredWorkingYears = 15;
  career->RequiredEducation = SCHOOL_TYPE::_BUSINESS;
  career->StartingSalary = 100123;
  career->SalaryCap = 200234;
  career->HasSupervisor = true;
  career->Stress = 5;
  career->Gender = GENDER::_BOTH;
  career->MinIntelligence = 70;
  career->HasDrugTests = true;
  career->RequiresCleanCriminalRecord = true;
  career->SeniorityTrackYears = 30;
  career->PopulateSeniorityTrackArrayWithRawString("Corporate Management");
  return career;
}

int PalimorDataHub::GetCompanyTypeForString(const std::string& name) {
  // Starts at 1 so that an empty name can't match the blank slot; it falls through to corporate
  // like any other unknown name.
  for (size_t type = 1; type < kCompanyTypeNames.size(); ++type) {
    if (name == kCompanyTypeNames[type]) return static_cast<int>(type);
  }
  return COMPANY_TYPE::_CORPORATE;
}

std::string PalimorDataHub::GetStringForCompanyType(int type) {
  // The type is checked while still signed, because a negative number cast to size_t would become
  // a huge index.
  if (type < 1 || type >= static_cast<int>(kCompanyTypeNames.size())) return "";
  return kCompanyTypeNames[static_cast<size_t>(type)];
}

std::string PalimorDataHub::GetStringForMajor(int major) {
  if (major < 1 || major >= static_cast<int>(kMajorNames.size())) return "";
  return kMajorNames[static_cast<size_t>(major)].text;
}

// Expects the capitalised spelling, so it does not reverse GetStringForMajor: "Biology" gives 11,
// but "biology" is not found and falls back to English.
int PalimorDataHub::GetMajorForString(const std::string& name) {
  for (size_t major = 1; major < kMajorNames.size(); ++major) {
    if (name == kMajorNames[major].capitalised) return static_cast<int>(major);
  }
  return SCHOOL_MAJOR::_ENGLISH;
}
