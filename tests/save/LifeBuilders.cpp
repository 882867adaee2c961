// Lives built by hand for the life save file's tests and benchmark. Members are set directly, so
// nothing here depends on the model's operations.
#include "tests/save/LifeBuilders.h"

#include <optional>
#include <utility>
#include <vector>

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
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWar.h"
#include "model/PalimorSimWorld.h"

namespace lifesave {
namespace {

using Texts = std::vector<std::string>;

// Appends the indices 0 to count - 1 to the stem, so Numbered("Jo", 2) gives "Jo0" and "Jo1". A
// count of zero gives an empty list. The entries are distinct and the same on each run.
Texts Numbered(const std::string& stem, int count) {
  Texts texts;
  for (int i = 0; i < count; ++i)
    texts.push_back(stem + std::to_string(i));
  return texts;
}

// listSize sets the length of four lists: cities, male names, female names and last names.
// Disasters keeps two entries whatever the size. Each call allocates a separate record, so two
// places share a country only when the caller passes them the same pointer.
std::shared_ptr<PalimorDataCountry> MakeCountryWithLists(const std::string& name, const std::string& code,
                                                         int64_t population, int listSize) {
  auto country = std::make_shared<PalimorDataCountry>();
  country->Name = name;
  country->Continent = "Europe";
  country->Code = code;
  // True only for code "nl", just as ReversesNames below is true only for "hu". MakeRichLife uses
  // both codes for its warring countries, so that life holds both values of each flag. Changing a
  // code there also changes these flags.
  country->DefiniteArticle = code == "nl";
  country->Demonym = name + "ian";
  country->ReversesNames = code == "hu";
  country->Religion = "Christianity";
  country->TravelAppeal = 7;
  country->Volatility = 2;
  country->Strictness = 3;
  country->Population = population;
  country->PriceOfCoke = 1.85f;
  country->Hdi = 0.902f;
  country->TopTaxRate = 45.5f;
  country->LifeExpectancyMale = 79;
  country->LifeExpectancyFemale = 84;
  country->RetirementAgeMale = 66;
  country->RetirementAgeFemale = 65;
  country->DrivingAge = 18;
  country->SchoolLeavingAge = 16;
  country->DeathPenalty = false;
  country->Prostitution = true;
  country->Cities = Numbered(name + " City ", listSize);
  country->Disasters = {"flood", "earthquake"};
  country->MaleNames = Numbered("Jo", listSize);
  country->FemaleNames = Numbered("Ana", listSize);
  country->LastNames = Numbered("Silva", listSize);
  return country;
}

// Each call allocates its own object. Fill relies on this to give a person a current name and a
// birth name that start with the same text but can be edited separately.
std::shared_ptr<PalimorSimPersonName> Name(const std::string& first, const std::string& last,
                                           bool custom = false) {
  auto name = std::make_shared<PalimorSimPersonName>();
  name->FirstName = first;
  name->LastName = last;
  name->IsCustom = custom;
  return name;
}

std::shared_ptr<PalimorSimDoctor> Doctor(const std::string& first, int gender, float cost, float competence) {
  auto doctor = std::make_shared<PalimorSimDoctor>();
  doctor->Name = Name(first, "Costa");
  doctor->Gender = gender;
  doctor->Att_cost = cost;
  doctor->Att_competence = competence;
  return doctor;
}

std::shared_ptr<PalimorSimCompany> Company(int type, const std::string& name, float pay, float margin) {
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyType = type;
  company->CompanyName = name;
  company->CompensationCoef = pay;
  company->ProfitMarginCoef = margin;
  return company;
}

// The companies count also decides whether the place has any economy. Zero gives a bare place with
// a city and a country, while a positive count adds the companies plus a fixed set of doctors,
// surgeons, cruises, venues and movies.
std::shared_ptr<PalimorSimPlace> MakePlaceWithCompanies(const std::string& city,
                                                        std::shared_ptr<PalimorDataCountry> country,
                                                        int companies) {
  auto place = std::make_shared<PalimorSimPlace>();
  place->City = city;
  place->Country = std::move(country);
  // Leaves before any economy field is touched, so a bare place keeps the defaults of
  // PalimorSimPlace for the ages, movies and arrays set below. A field that bare places also need
  // must be set above this line.
  if (companies == 0) return place;
  place->LastEmigrationPermission = true;
  place->AgeAtLastEmigrationPermission = 29;
  place->AgeAtLastVacationView = 30;
  place->AgeAtLastWeddingVenueView = 28;
  place->AgeAtLastAvailableMovieView = 30;
  place->AvailableMovie = std::make_shared<PalimorDataMovie>();
  // The movie record keeps its placeholder, while AvailableMovieTitle below holds the text with
  // the name put in. The two strings differ on purpose of the data: a writer that stored just one
  // of them could not restore the other from it alone. The children's title has no placeholder, so
  // there both strings are equal.
  place->AvailableMovie->Title = "Night of <first name>";
  place->AvailableMovie->Genre = 4;
  place->AvailableMovieTitle = "Night of Rui";
  place->AvailableChildrensMovie = std::make_shared<PalimorDataMovie>();
  place->AvailableChildrensMovie->Title = "The Little Boat";
  place->AvailableChildrensMovie->Genre = 1;
  place->AvailableChildrensMovieTitle = "The Little Boat";
  place->BestFriendFirstName = "Marta";
  for (int i = 0; i < companies; ++i) {
    // Types run from 1 to 42 and then start again. The pay and margin steps repeat after 40 and 10
    // companies, so neighbouring companies differ. For i = 45 the type is 4, the pay coefficient
    // about 0.86 and the margin about 1.11. With 128 companies types 1 and 2 occur four times and
    // the others three times.
    const int type = i % 42 + 1;
    place->CompanyArray.push_back(Company(type, city + " Works " + std::to_string(i),
                                          0.81f + 0.01f * static_cast<float>(i % 40),
                                          1.06f + 0.01f * static_cast<float>(i % 10)));
  }
  place->DoctorArray = {Doctor("Ines", 1, 80.0f, 91.5f), Doctor("Tiago", 0, 25.0f, 40.0f)};
  place->PlasticSurgeonArray = {Doctor("Rita", 1, 99.0f, 75.0f), Doctor("Nuno", 0, 10.0f, 12.25f)};
  // The cruise records are allocated per place, and so are the venues below. Two places with an
  // economy therefore hold equal but separate objects, unlike the disease types and the drug that
  // MakeRichLife hands to several holders.
  for (const char* name : {"Baltic Breeze", "Sun Route", "Fjord Line"}) {
    auto cruise = std::make_shared<PalimorDataCruise>();
    cruise->Name = name;
    cruise->Continent = "Europe";
    cruise->CostScore = 3;
    cruise->AppealScore = 4;
    place->CruiseArray.push_back(cruise);
  }
  // The order of this list fixes the order of the venues: "Old Chapel", with the article, is first
  // and "Rosewood Gardens" second. One flag picks the name and both scores, so the two records
  // differ in each field set here.
  for (bool article : {true, false}) {
    auto venue = std::make_shared<PalimorDataWeddingVenue>();
    venue->Name = article ? "Old Chapel" : "Rosewood Gardens";
    venue->UsesDefiniteArticle = article;
    venue->CostScore = article ? 2 : 5;
    venue->LoverHappinessScore = article ? 60 : 95;
    place->WeddingVenueArray.push_back(venue);
  }
  return place;
}

// impactsBodyPart drives four flags at once. The true case gives a type that can be fatal, takes
// no indefinite article and is not treated by acupuncture; the false case reverses all of that.
// The cancer and flu types made from it thus differ in these flags while their scores are equal.
std::shared_ptr<PalimorDataDiseaseType> DiseaseType(const std::string& name, bool impactsBodyPart) {
  auto type = std::make_shared<PalimorDataDiseaseType>();
  type->Name = name;
  type->UsesIndefiniteArticle = !impactsBodyPart;
  type->ImpactsBodyPart = impactsBodyPart;
  type->Gender = 2;
  type->MinAge = 18;
  type->CanBeFatal = impactsBodyPart;
  type->ContractsOrganicallyScore = 3;
  type->CuresOrganicallyScore = 2;
  type->TreatmentEffectivenessScore = 4;
  type->HealthImpactScore = -5;
  type->HappinessImpactScore = -3;
  type->AppearanceImpactScore = -1;
  type->CostScore = 4;
  type->SeriousnessScore = 5;
  type->TreatedByAcupuncture = !impactsBodyPart;
  return type;
}

// The type is held by pointer, so several diseases can refer to one type record. The body part is
// optional: callers here name one for cancer, whose type impacts a body part, and pass no value
// for flu. Keep that pairing when adding a disease.
std::shared_ptr<PalimorSimDisease> Disease(std::shared_ptr<PalimorDataDiseaseType> type, int years,
                                           std::optional<std::string> bodyPart) {
  auto disease = std::make_shared<PalimorSimDisease>();
  disease->YearsSuffered = years;
  disease->DiseaseType = std::move(type);
  disease->BodyPart = std::move(bodyPart);
  return disease;
}

// The alcohol drug the catalogue makes in code: no nickname list at all.
std::shared_ptr<PalimorDataDrug> Alcohol() {
  // Each call makes a separate record, so the hero, the father and the fling in MakeRichLife hold
  // three equal alcohol objects. Fields not assigned here, such as Illegal, keep the defaults of
  // PalimorDataDrug.
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = "alcohol";
  drug->AddictivenessScore = 2;
  drug->HealthDamageScore = 2;
  return drug;
}

// NicknameArray is assigned here even when the caller passes an empty list, as for the first
// cigarettes record in MakeRichLife. That is the difference from Alcohol, which leaves the member
// untouched.
std::shared_ptr<PalimorDataDrug> Drug(const std::string& name, std::vector<std::string> nicknames) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = name;
  drug->NicknameArray = std::move(nicknames);
  drug->AddictivenessScore = 8;
  drug->OverdoseLikelinessScore = 6;
  drug->CommonnessScore = 3;
  drug->HealthDamageScore = 7;
  drug->EnlightenmentLikelinessScore = 1;
  drug->SusceptibleToDrugTests = true;
  drug->Illegal = true;
  return drug;
}

std::shared_ptr<PalimorSimAddiction> Addiction(std::shared_ptr<PalimorDataDrug> drug, int years) {
  auto addiction = std::make_shared<PalimorSimAddiction>();
  addiction->YearsSuffered = years;
  addiction->Drug = std::move(drug);
  return addiction;
}

// Supplies the death record that Fill attaches to people who are still alive as well. Kill later
// overwrites the type, the sentence and the age in the same object, so this one must exist first.
std::shared_ptr<PalimorSimDeath> PlannedDeath(int age) {
  auto death = std::make_shared<PalimorSimDeath>();
  death->DeathType = 0;
  death->DescriptiveSentence = "<pronoun> died peacefully.";
  death->AgeAtDeath = age;
  return death;
}

// Only the title and the diseases vary; the requirements and scores are fixed. The track is built
// from the title, so "Engineer" gives "Junior Engineer", "Engineer" and "Senior Engineer". The
// disease pointers are stored as passed, which keeps them shared with the caller's other holders.
std::shared_ptr<PalimorDataCareer> Career(const std::string& title,
                                          std::vector<std::shared_ptr<PalimorDataDiseaseType>> diseases) {
  auto career = std::make_shared<PalimorDataCareer>();
  career->Career = title;
  career->CompanyType = 7;
  career->RequiredWorkingYears = 2;
  career->RequiredEducation = 12;
  career->SeniorityTrackType = 1;
  career->SeniorityTrackYears = 20;
  career->SeniorityTrackCanSkipPositions = 1;
  career->StartingSalary = 38'000;
  career->SalaryCap = 145'000;
  career->SuccessDefiningAttribute = 1;
  career->Stress = 6;
  career->CommonnessScore = 5;
  career->Gender = 2;
  career->MaxAge = 60;
  career->MinIntelligence = 55;
  career->MinAppearance = 10;
  career->MinHealth = 20;
  career->HasDrugTests = true;
  career->RequiresCleanCriminalRecord = true;
  career->RequiresDrivingLicense = false;
  career->RequiresVehicle = false;
  career->CouldUpsetParents = false;
  career->CanBeOutsourced = true;
  career->SocialMediaFans = false;
  career->Holiday = false;
  career->HolidayDateString = "";
  career->RequiredMajorArray = {"ENGINEERING", "MATH"};
  career->SeniorityTrackArray = {"Junior " + title, title, "Senior " + title};
  career->DiseaseArray = std::move(diseases);
  return career;
}

// The built-in executive career: a supervisor, seven titles and no holiday date at all.
std::shared_ptr<PalimorDataCareer> ExecutiveCareer(int startingSalary) {
  // Starts from Career and then overrides, so the scores, limits and flags not named below stay
  // those of an ordinary career. The overrides have to follow this call, which fills in two majors
  // and a three-title track that the executive career replaces.
  auto career = Career("Executive", {});
  career->HasSupervisor = true;
  career->HolidayDateString = std::nullopt;
  career->RequiredMajorArray = {};
  career->SeniorityTrackArray = {"Director",
                                 "Senior Director",
                                 "Vice President",
                                 "Senior Vice President",
                                 "Executive Vice President",
                                 "Chief Operating Officer",
                                 "Chief Executive Officer"};
  career->StartingSalary = startingSalary;
  return career;
}

// Builds the job and the employment around it. Callers pass termination 1 for jobs that go into
// EmployeeHistoryArray and 0 for the occupation a person still holds. The company is normally an
// entry of a place's CompanyArray, so the job and the place refer to the same object.
std::shared_ptr<PalimorSimOccupationEmployee> Employment(std::shared_ptr<PalimorDataCareer> career,
                                                         std::shared_ptr<PalimorSimCompany> company,
                                                         float salary, int termination) {
  auto job = std::make_shared<PalimorSimJob>();
  job->Career = std::move(career);
  // Position 1 is in range for both kinds of track used here, the three titles from Career and the
  // seven from ExecutiveCareer. A career with a shorter track would need another value.
  job->SeniorityTrackPositionZI = 1;
  job->Company = std::move(company);
  auto employee = std::make_shared<PalimorSimOccupationEmployee>();
  employee->YearsCompleted = 6;
  employee->AgeAtLastPromotion = 27;
  employee->AgeAtLastRaise = 28;
  employee->LastRaisePercentage = 4.5f;
  employee->RequestsForRaiseOrPromotion = 2;
  employee->RequestsToAttendRehab = 1;
  employee->TeamBuildingOffered = true;
  employee->AgeLastImpressedSupervisor = 26;
  employee->AgeLastDisappointedSupervisor = 25;
  employee->Job = std::move(job);
  employee->TerminationType = termination;
  employee->Salary = salary;
  return employee;
}

// The type picks the terms and the rest is derived from them. Callers use type 1 for School, 2 for
// Car and 3 for House, and a type without its own case gets the same terms as type 1.
std::shared_ptr<PalimorSimLoan> Loan(int type, float amount) {
  auto loan = std::make_shared<PalimorSimLoan>();
  loan->LoanType = type;
  switch (type) {
    case 3:
      loan->Terms = {0.04f, 30, 0.10f};
      break;
    case 2:
      loan->Terms = {0.03f, 5, 0.10f};
      break;
    default:
      loan->Terms = {0.05f, 10, 0.0f};
      break;
  }
  // Each amount needs the one before it, so the order matters and Terms must already be set. With
  // a down payment share of 0.10, an amount of 310,000 splits into 31,000 paid down and 279,000
  // financed, leaving a balance of 209,250.
  loan->DownPayment = amount * loan->Terms.DownPaymentPercent;
  loan->FinancedAmount = amount - loan->DownPayment;
  loan->Balance = loan->FinancedAmount * 0.75f;
  loan->YearsCompleted = 2;
  // Together with YearsCompleted this adds up to the full term, so 30 years leave 28 and 5 years
  // leave 3. A term under two years would make it negative.
  loan->YearsLeft = loan->Terms.Years - 2;
  // False only for type 1, so the loans attached to schooling are inactive while those for cars
  // and houses are active.
  loan->Active = type != 1;
  return loan;
}

// The loan pointer may be null and also chooses the funding: with a loan the fund source is 1 and
// the tuition 12,500, without one both are zero. Only status 1 leaves a year to go. The hero of
// MakeRichLife is the one caller with that status; the schools in the histories pass 2 or 3.
std::shared_ptr<PalimorSimOccupationStudent> School(int type, int status, int major,
                                                    std::shared_ptr<PalimorSimLoan> loan) {
  auto student = std::make_shared<PalimorSimOccupationStudent>();
  student->YearsCompleted = 3;
  student->YearsLeft = status == 1 ? 1 : 0;
  student->SchoolType = type;
  student->SchoolMajor = major;
  student->SchoolStatus = status;
  student->SchoolFundSource = loan ? 1 : 0;
  student->AnnualTuition = loan ? 12'500.0f : 0.0f;
  // The move must stay after the two tests of loan above. Once moved from, the pointer is null,
  // and a student with a loan would get a fund source and tuition of zero.
  student->StudentLoan = std::move(loan);
  return student;
}

// Only the discharge type varies: 1 for service kept in the history and 0 for the soldier child
// who is still serving. Rank, pay and years are the same in both cases.
std::shared_ptr<PalimorSimOccupationMilitary> Service(int discharge) {
  auto military = std::make_shared<PalimorSimOccupationMilitary>();
  military->YearsCompleted = 4;
  military->Promotions = 2;
  military->MilitaryBranch = 3;
  military->MilitaryStatus = 1;
  military->MilitaryDischargeType = discharge;
  military->Rank = 4;
  military->RankString = "Petty Officer Third Class";
  military->LastRaisePercentage = 7.25f;
  military->RehabsAttended = 1;
  military->Salary = 31'200.0f;
  return military;
}

std::shared_ptr<PalimorSimCrime> Crime(int type, int age, std::shared_ptr<PalimorSimPlace> place) {
  auto crime = std::make_shared<PalimorSimCrime>();
  crime->CrimeType = type;
  crime->AgeAtTimeOfCrime = age;
  crime->PlaceOfCrime = std::move(place);
  return crime;
}

// A discharge of 0 stands for a term still running and leaves three years; any other value leaves
// none. The mother in MakeRichLife is serving such a term, while the terms in the histories pass
// 1. The attempt ages are constants and do not follow the ages in the crimes.
std::shared_ptr<PalimorSimOccupationPrisoner> PrisonTerm(std::vector<std::shared_ptr<PalimorSimCrime>> crimes,
                                                         int discharge) {
  auto term = std::make_shared<PalimorSimOccupationPrisoner>();
  term->CrimeArray = std::move(crimes);
  term->YearsCompleted = 2;
  term->YearsLeft = discharge == 0 ? 3 : 0;
  term->PrisonerDischargeType = discharge;
  term->Appealed = true;
  term->AppealCost = 4'950.0f;
  term->AgeAtLastEscapeAttempt = 21;
  term->AgeAtLastRiotAttempt = 22;
  return term;
}

// Callers fill this with positional brace lists, so the field order is part of its use. residence
// and birthplace have the same type, and swapping them would still compile but exchange the two
// places without an error. Add a field at the end, with a default, to keep the existing lists
// valid.
struct PersonFacts {
  std::string first;
  std::string last;
  int gender = 0;
  int age = 0;
  bool alive = true;
  std::shared_ptr<PalimorSimPlace> residence;
  std::shared_ptr<PalimorSimPlace> birthplace;
};

// Sets the members shared by the different kinds of person; the builders for lovers, children and
// parents add their own afterwards. The places are stored by pointer, so people given the same
// place refer to one object. Occupation, diseases and addictions are left for the caller.
void Fill(PalimorSimPerson& person, const PersonFacts& facts) {
  person.Name = Name(facts.first, facts.last);
  person.NameAtBirth = Name(facts.first, facts.last);
  person.PlaceOfResidence = facts.residence;
  person.PlaceOfBirth = facts.birthplace;
  person.Gender = facts.gender;
  person.GenderAtBirth = facts.gender;
  person.Alive = facts.alive;
  person.Age = facts.age;
  person.Sexuality = 1;
  person.Att_happiness = 62.0f;
  person.Att_health = 80.5f;
  person.Att_intelligence = 71.0f;
  person.Att_appearance = 55.0f;
  person.Att_discipline = 48.0f;
  person.Att_karma = 66.0f;
  person.Att_homo = 12.0f;
  person.Att_fertility = 70.0f;
  person.Att_willpower = 51.0f;
  // A person of 30 gets a planned death at 70. This runs for the living too, and it is what lets
  // Kill write through Death without a null check. Passing alive as false in the facts does not
  // alter this record; only Kill does.
  person.Death = PlannedDeath(facts.age + 40);
}

// P must be default constructible and derive from PalimorSimPerson, since Fill takes that base by
// reference. Returning a pointer to P itself lets the caller set members of the derived type
// without a cast. P appears in no parameter, so it has to be named in the call.
template <class P>
std::shared_ptr<P> Person(const PersonFacts& facts) {
  auto person = std::make_shared<P>();
  Fill(*person, facts);
  return person;
}

// Turns the planned death into an actual one at the person's present age: Lia, aged 31, goes from
// a planned 71 to 31. The person must have been through Fill, because Death is used unchecked. The
// object tied to the cause, such as a disease, drug or animal, is set by the caller afterwards.
void Kill(PalimorSimPerson& person, int deathType, const std::string& sentence) {
  person.Alive = false;
  person.Death->DeathType = deathType;
  person.Death->DescriptiveSentence = sentence;
  person.Death->AgeAtDeath = person.Age;
}

// Only status 3 gets marriage years; the exes pass 4 and the one-night stand 0. The career text is
// a default that callers overwrite after the call, and the occupation is left alone, so a caller
// who wants one sets it.
std::shared_ptr<PalimorSimLover> Lover(const PersonFacts& facts, int status) {
  auto lover = Person<PalimorSimLover>(facts);
  lover->RelationshipAge = 6;
  lover->MarriageYears = status == 3 ? 3 : 0;
  lover->EngagementYears = 1;
  lover->RelationshipStatus = status;
  lover->RelationshipStrength = 77.5f;
  lover->CareerString = "Dentist";
  lover->HeroAgeAtLastSpendTime = 29;
  lover->TimesCheatedOnHero = 1;
  lover->TimesHadThreesome = 1;
  lover->TimesHeroBeggedToStay = 0;
  lover->DemandedWedding = true;
  lover->DemandedCar = true;
  lover->Att_craziness = 35.0f;
  lover->Att_money = 85.0f;
  return lover;
}

// An empty father name gives ChildType 1 and any other name gives 0. Only the father is tested,
// not the mother. The remaining relationship members start out as for a child still close to the
// hero, so a caller who wants otherwise changes RelationshipStatus afterwards.
std::shared_ptr<PalimorSimChild> Child(const PersonFacts& facts, const std::string& father,
                                       const std::string& mother) {
  auto child = Person<PalimorSimChild>(facts);
  child->RelationshipStatus = 0;
  child->RelationshipStrength = 90.0f;
  child->ChildType = father.empty() ? 1 : 0;
  // Strictly above 18: a child of 19 has moved out and one of 18 has not.
  child->MovedOut = facts.age > 18;
  child->HeroAgeAtLastSpendTime = 29;
  // A child whose facts say not alive was last mourned when the hero was 30; for a living one the
  // value stays 0. It reads the facts rather than the person, so calling Kill later on a child
  // created alive would not update it.
  child->HeroAgeAtLastMourn = facts.alive ? 0 : 30;
  child->FatherNameString = father;
  child->MotherNameString = mother;
  child->LastNameAtBirth = facts.last;
  return child;
}

// CareerString and Occupation are not set here, so callers assign them where they want a value.
// The mourning age is 0 for a dead parent as well, unlike in Child.
std::shared_ptr<PalimorSimParent> Parent(const PersonFacts& facts) {
  auto parent = Person<PalimorSimParent>(facts);
  parent->RelationshipStrength = 70.0f;
  parent->Retired = true;
  parent->TimesAskedForMoney = 2;
  parent->HeroAgeAtLastSpendTime = 28;
  parent->HeroAgeAtLastMourn = 0;
  parent->Att_generosity = 60.0f;
  parent->Att_money = 85.0f;
  parent->Att_religiousness = 20.0f;
  return parent;
}

// treats may be null, which leaves a remedy with no disease attached. MakeRichLife has both forms:
// "toad broth" with none and "moon water" with the shared cancer type.
std::shared_ptr<PalimorDataWitchRemedy> Remedy(const std::string& name,
                                               std::shared_ptr<PalimorDataDiseaseType> treats) {
  auto remedy = std::make_shared<PalimorDataWitchRemedy>();
  remedy->Name = name;
  remedy->EffectivenessScore = 3;
  remedy->RiskScore = 2;
  remedy->CostScore = 4;
  remedy->TreatsDisease = std::move(treats);
  remedy->RandomCostComponent = 57;
  return remedy;
}

std::shared_ptr<PalimorDataCarModel> CarModel(const std::string& make, const std::string& model) {
  auto car = std::make_shared<PalimorDataCarModel>();
  car->Make = make;
  car->Model = model;
  car->CarType = 3;
  car->Cost = 24'000.0f;
  car->DepreciationScore = 3;
  car->ReliabilityScore = 4;
  car->LongevityScore = 2;
  car->CoolScore = 3;
  return car;
}

// The loan and the repair may both be null, and the calls use that to get cars with either, both
// or neither. The dealer is meant to be an entry of a place's CompanyArray, so that the car points
// to the same company object as the place.
std::shared_ptr<PalimorSimCar> Car(std::shared_ptr<PalimorDataCarModel> model,
                                   std::shared_ptr<PalimorSimCompany> dealer,
                                   std::shared_ptr<PalimorSimLoan> loan,
                                   std::shared_ptr<PalimorSimCarRepair> repair) {
  auto car = std::make_shared<PalimorSimCar>();
  car->Age = 3;
  car->Condition = 81.5f;
  car->Model = std::move(model);
  car->Color = 7;
  car->DealerPrice = 26'400.0f;
  car->Dealer = std::move(dealer);
  car->CarLoan = std::move(loan);
  car->AgeAtLastRepair = 2;
  car->AgeAtLastSellAttempt = 0;
  car->RepossessionWarningInEffect = false;
  car->ActiveRepair = std::move(repair);
  car->NeedsToBeScrapped = false;
  return car;
}

// A repair of type 1 names the part that broke, and its term is one of the part's BrokenTerms. The
// term is stored as separate text, so an edit to that list has to be repeated in BrokenPartTerm.
// AccidentRepair makes the other form, type 0, with no part and no term set.
std::shared_ptr<PalimorSimCarRepair> BreakdownRepair() {
  auto part = std::make_shared<PalimorDataCarPart>();
  part->Name = "alternator";
  part->NumParts = 1;
  part->BaseCost = 450.0f;
  part->BreakCommonnessScore = 3;
  part->BrokenTerms = {"burnt out", "seized"};
  part->OptionalDescriptions = {"The lights flickered all the way home."};
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = 1;
  repair->Cost = 612.0f;
  repair->Part = part;
  repair->BrokenPartTerm = "burnt out";
  return repair;
}

std::shared_ptr<PalimorSimCarRepair> AccidentRepair(float cost) {
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = 0;
  repair->Cost = cost;
  return repair;
}

// The mortgage may be null, and a house without one gets the repossession warning. The chosen type
// name comes from the alternate names listed here, so keep the two in step when changing either.
std::shared_ptr<PalimorSimHouse> House(std::shared_ptr<PalimorSimPlace> place,
                                       std::shared_ptr<PalimorSimLoan> mortgage,
                                       std::optional<std::string> descriptor) {
  auto type = std::make_shared<PalimorDataHouseType>();
  type->Name = "townhouse";
  type->RequiresHomeAfterName = false;
  type->MinBedrooms = 2;
  type->MaxBedrooms = 4;
  type->MinBathrooms = 1;
  type->MaxBathrooms = 3;
  type->MinAge = 0;
  type->MaxAge = 80;
  type->AppreciatesInValue = true;
  type->PriceScore = 6;
  type->CommonnessScore = 4;
  type->AlternateNameArray = {"row house", ""};
  type->DescriptorArray = {"charming", "cosy"};
  // Taken before mortgage is moved into the house. Tested at the end instead, the pointer would be
  // null in each case and the warning would be set for mortgaged houses too.
  const bool warned = mortgage == nullptr;
  auto house = std::make_shared<PalimorSimHouse>();
  house->Age = 35;
  house->YearsOwnedByHero = 4;
  house->Condition = 72.25f;
  house->Place = std::move(place);
  house->Type = type;
  house->ChosenTypeName = "row house";
  house->ChosenDescriptor = std::move(descriptor);
  house->Bedrooms = 3;
  house->Bathrooms = 2;
  house->ValueAdj = 1.07f;
  house->Mortgage = std::move(mortgage);
  house->PartiesThrown = 2;
  house->AgeAtLastHouseParty = 29;
  house->AgeAtLastSellAttempt = 0;
  house->RepossessionWarningInEffect = warned;
  return house;
}

std::shared_ptr<PalimorDataPlasticSurgery> Surgery() {
  auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
  surgery->Procedure = "liposuction";
  surgery->DescriptionString = "";
  surgery->UsesIndefiniteArticle = false;
  surgery->AppendSurgery = false;
  surgery->Gender = 2;
  surgery->MaxSurgeries = 0;
  surgery->Cost = 7'000.0f;
  surgery->OptimalAge = 35;
  surgery->SuccessScore = 4;
  surgery->DangerScore = 3;
  surgery->AppearanceScore = 2;
  return surgery;
}

std::shared_ptr<PalimorDataAnimal> Bear() {
  auto animal = std::make_shared<PalimorDataAnimal>();
  animal->Animal = "bear";
  animal->DangerScore = 9;
  animal->AggressionScore = 6;
  animal->SkittishnessScore = 2;
  animal->RabidScore = 1;
  animal->AttackString = "mauled";
  return animal;
}

// from and to have the same type, so a swapped call compiles and reverses the move. Both are
// shared with the caller, which lets the history entry point to the same birthplace and residence
// objects as the hero.
std::shared_ptr<PalimorSimEmigration> Move(int type, std::shared_ptr<PalimorSimPlace> from,
                                           std::shared_ptr<PalimorSimPlace> to, int age) {
  auto move = std::make_shared<PalimorSimEmigration>();
  move->Type = type;
  move->FromPlace = std::move(from);
  move->ToPlace = std::move(to);
  move->HeroAgeAtEmigration = age;
  return move;
}

// Creates the parts that the public builders write through without a null check: the interface,
// log, finances, world and past. Hero, parents, lover and social media are not created here, so a
// caller must assign them before using them.
std::shared_ptr<PalimorLife> EmptyLife() {
  auto life = std::make_shared<PalimorLife>();
  life->LifeInterface = std::make_shared<PalimorLifeInterface>();
  life->LifeLog = std::make_shared<PalimorLifeLog>();
  life->Finances = std::make_shared<PalimorSimFinances>();
  life->World = std::make_shared<PalimorSimWorld>();
  life->Past = std::make_shared<PalimorSimPast>();
  life->DeterministicCostAdjustmentPercent = 0.95f;
  life->DeterministicPossibleMajorArray = {3, 5, 8, 12, 16};
  return life;
}

}  // namespace

// Gives each name list two entries, such as "Portugal City 0" and "Portugal City 1". That keeps
// the tests' lives small, while MakeLongLife calls the underlying builder directly for lists of
// 60.
std::shared_ptr<PalimorDataCountry> MakeCountry(const std::string& name, const std::string& code,
                                                int64_t population) {
  return MakeCountryWithLists(name, code, population, 2);
}

// With an economy the place has exactly two companies, so indices 0 and 1 of CompanyArray are
// valid and higher ones are not. Without one the array is left at its default and must not be
// indexed.
std::shared_ptr<PalimorSimPlace> MakePlace(const std::string& city,
                                           std::shared_ptr<PalimorDataCountry> country, bool withEconomy) {
  return MakePlaceWithCompanies(city, std::move(country), withEconomy ? 2 : 0);
}

// Fills the life by hand with contrasting cases: null and set pointers, missing and present texts,
// people alive and dead, running and finished occupations. Shared records and places are made
// first because later parts store pointers to them. A test that compares object identity depends
// on reusing these variables rather than calling the builders again.
std::shared_ptr<PalimorLife> MakeRichLife() {
  auto life = EmptyLife();
  const auto portugal = MakeCountry("Portugal", "pt", 10'300'000);
  const auto spain = MakeCountry("Spain", "es", 47'400'000);
  const auto birthplace = MakePlace("Porto", portugal, true);
  const auto residence = MakePlace("Madrid", spain, true);
  // The catalogue hands out one record to every holder while the game runs.
  const auto cancer = DiseaseType("cancer", true);
  const auto flu = DiseaseType("flu", false);
  // One object with three holders: the hero's addiction, the addiction of the last threesome
  // person and the fatal overdose of the child Caio. Calling Drug again for any of them would give
  // equal contents but lose the shared identity.
  const auto heroin = Drug("heroin", {"smack", "", "horse"});

  life->LifeInterface->T1ButtonState = 2;
  life->LifeLog->BlankLineQueued = true;
  life->LifeLog->WasLastLogAgeLog = false;
  life->LifeLog->LifeLogCategory = PalimorLifeLog::Event;
  life->LifeLog->PreviousLifeLogCategory = PalimorLifeLog::Pull;
  // The bytes C3 AB are the UTF-8 form of one accented letter, so the byte length exceeds the
  // number of characters. The space after the escape matters: a hex escape takes in each hex digit
  // that follows, so a letter from a to f placed there would change the byte.
  life->LifeLog->EntireLogHistory = {"0", "I was born in Porto.", "", "1", "My brother Zo\xC3\xAB was born."};

  auto hero = Person<PalimorSimHero>({"Rui", "Silva", 0, 30, true, residence, birthplace});
  hero->Occupation = School(25, 1, 0, Loan(1, 50'000.0f));
  hero->DiseaseArray = {Disease(cancer, 2, "lung"), Disease(flu, 0, std::nullopt)};
  hero->AddictionArray = {Addiction(Alcohol(), 5), Addiction(heroin, 1)};
  life->Hero = hero;

  // Refers into life->Past, so that pointer must not be replaced while the reference is in use.
  auto& past = *life->Past;
  past.IntelligenceAtBirth = 50;
  past.AppearanceAtBirth = 60;
  auto byDisease = Lover({"Lia", "Moreira", 1, 31, false, residence, birthplace}, 4);
  byDisease->Occupation = nullptr;
  // Removes the "Dentist" text that Lover set, leaving no value. It has to come after the Lover
  // call, which would otherwise overwrite it.
  byDisease->CareerString = std::nullopt;
  Kill(*byDisease, 1, "<pronoun> died of cancer of the liver.");
  byDisease->Death->FatalDisease = Disease(cancer, 3, "liver");
  byDisease->Death->Inheritence = 1'250.5f;
  // The fatal disease and the entry in the list are one and the same object, not two equal ones.
  // FatalDisease must be assigned first, or the list would hold a null pointer.
  byDisease->DiseaseArray = {byDisease->Death->FatalDisease};
  auto bySurgery = Lover({"Eva", "Lopes", 1, 33, false, residence, residence}, 4);
  Kill(*bySurgery, 8, "<pronoun> died during liposuction.");
  bySurgery->Death->FatalPlasticSurgery = Surgery();
  past.ExLoverArray = {byDisease, bySurgery};
  auto givenAway = Child({"Tomas", "Silva", 0, 8, false, residence, residence}, "Rui Silva", "Lia Moreira");
  givenAway->RelationshipStatus = 4;
  Kill(*givenAway, 6, "<pronoun> was poisoned by a witch doctor's potion.");
  givenAway->Death->FatalWitchRemedy = Remedy("toad broth", nullptr);
  past.ExChildArray = {givenAway};
  past.StudentHistoryArray = {School(1, 2, 0, nullptr), School(12, 2, 4, Loan(1, 40'000.0f))};
  // Kept in a variable because two jobs use it: the hero's past employment and the present job of
  // the last threesome person. Its disease list points to the same flu and cancer types as the
  // people's diseases.
  auto engineer = Career("Engineer", {flu, cancer});
  past.EmployeeHistoryArray = {Employment(engineer, residence->CompanyArray[0], 52'000.0f, 1)};
  past.MilitaryHistoryArray = {Service(1)};
  past.PrisonerHistoryArray = {PrisonTerm({Crime(1, 20, residence), Crime(7, 20, residence)}, 1)};
  past.OpenCrimeArray = {Crime(4, 23, birthplace)};
  past.DiseaseHistoryArray = {Disease(flu, 1, std::nullopt)};
  past.AddictionHistoryArray = {Addiction(Drug("cigarettes", {}), 6)};
  past.EmigrationHistoryArray = {Move(0, birthplace, residence, 24)};

  auto war = std::make_shared<PalimorSimWar>();
  // The population is 2 to the power of 32, one more than an unsigned 32-bit integer can hold. Cut
  // to 32 bits it would become 0, so a narrowing anywhere on the way shows up at once.
  war->BelligerentCountryA = MakeCountry("Northland", "nl", 4'294'967'296LL);
  war->BelligerentLeaderA = Name("Ivo", "Brand");
  war->BelligerentCountryB = MakeCountry("Hungary", "hu", 9'600'000);
  war->BelligerentLeaderB = Name("Zsofia", "Kovacs", true);
  war->Age = 1;
  war->Stage = 2;
  life->World->War = war;

  auto lover = Lover({"Marta", "Gil", 1, 29, true, residence, birthplace}, 3);
  // Uses the second company, index 1, which exists because the residence was made with an economy.
  // The car dealer below is the same company object.
  lover->Occupation = Employment(ExecutiveCareer(230'000), residence->CompanyArray[1], 241'500.0f, 0);
  life->Lover = lover;

  auto father = Parent({"Jorge", "Silva", 0, 58, false, birthplace, birthplace});
  // Must come before the animal and the inheritance are filled in only by convention, as Kill
  // leaves both members alone. It does replace the planned death at 98 with one at 58, the
  // father's own age.
  Kill(*father, 5, "<pronoun> was mauled by a bear.");
  father->Death->KillerAnimal = Bear();
  father->Death->Inheritence = 80'000.0f;
  father->CareerString = "Fisherman";
  father->DiseaseArray = {Disease(flu, 4, std::nullopt)};
  father->AddictionArray = {Addiction(Alcohol(), 30)};
  life->Father = father;
  auto mother = Parent({"Clara", "Silva", 1, 57, true, birthplace, birthplace});
  mother->CareerString = std::nullopt;
  // Discharge 0 makes this a term still running, with three years left, in contrast to the hero's
  // finished term in the history.
  mother->Occupation = PrisonTerm({Crime(3, 55, birthplace)}, 0);
  mother->Pregnant = 0;
  life->Mother = mother;

  life->Finances->BankBalance = -1500.0f;
  life->SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  life->SocialMedia->YearsOnSocialMedia = 1;
  life->SocialMedia->Posts = 2;
  life->SocialMedia->Followers = 100;
  life->SocialMedia->DrunkPictures = 0;
  auto fling = Lover({"Bea", "Ramos", 1, 27, true, residence, residence}, 0);
  fling->CareerString = "";
  fling->Occupation = nullptr;
  fling->AddictionArray = {Addiction(Alcohol(), 2)};
  life->LastOneNightStandLover = fling;
  auto third = Person<PalimorSimGenericPerson>({"Leo", "Mar", 0, 26, true, residence, residence});
  third->Occupation = Employment(engineer, residence->CompanyArray[0], 47'000.0f, 0);
  third->DiseaseArray = {Disease(cancer, 1, "skin")};
  third->AddictionArray = {Addiction(heroin, 3)};
  life->LastThreesomePerson = third;
  life->CurrentWitchRemedy = Remedy("moon water", cancer);

  life->AtLeastOneScenarioWithChoicesShown = false;
  life->FatherType = 0;
  life->DrivingLicense = true;
  life->DrivingTestAttempts = 2;
  life->AgeWhenLicensed = 18;
  life->HasEverRetired = false;
  // 200 fits in an unsigned byte but not in a signed one, whose largest value is 127.
  life->NumSexualPartners = 200;
  life->AgeAtLastThreesomeAttempt = 26;
  life->NumAbortions = 1;
  // 70,000 is above 65,535, so this count needs more than 16 bits.
  life->TimesCheatedOnLovers = 70'000;
  life->LastSelectedMajor = 4;
  life->AgeAtLastAcceptanceToUniversity = 18;
  life->AgeAtLastAcceptanceToPostUniversity = 27;
  life->AgeAtLastParentsRefusalToPayTuition = 18;
  life->AgeAtLastScholarshipRejection = 18;
  life->AgeAtLastDrugOfferAccept = 22;
  life->AgeAtLastStudy = 29;
  life->AgeAtLastJobRejection = 26;
  life->AgeAtLastCompletedRehab = 25;
  life->AgeAtLastGymWorkout = 23;
  life->AgeAtLastMeditation = 24;
  // 127 is the largest signed byte and the 128 on the next line is the first value past it. The
  // pair sits on both sides of that boundary, so these are not meant as believable ages for a hero
  // of 30.
  life->AgeAtLastLibraryVisit = 127;
  life->AgeAtLastSnubLoverForVacation = 128;
  life->AgeAtLastClubVisit = 28;
  life->AgeAtLastLoverArgument = 27;
  life->AgeAtLastTurnDownChildCollegeTuition = 0;
  life->AgeAtLastSocialMediaPost = 30;
  life->NumSocialMediaPosts = 2;
  life->AgeAtLastWitchRemedy = 29;
  life->AttemptsToTreatAddiction = 3;
  life->AgeAtLastNewsEvent = 30;
  life->AgeAtLastWarEnd = 0;
  life->ObituaryString = std::nullopt;
  life->NumKarmaImpacts = 12;
  life->NumKarmaBadImpacts = 3;
  life->NumKarmaGoodImpacts = 5;
  life->TotalKarmaImpactPoints = -200;  // the negative int forms: D1 here, D0 below
  life->NumDisciplineImpacts = 9;
  // -33 fits in a signed byte, whose lowest value is -128, while the -200 above does not. The two
  // negatives therefore need different widths.
  life->TotalDisciplineImpactPoints = -33;

  life->ScenarioLogArray = {std::make_shared<PalimorScenarioTimestamp>("PalimorScenarioGym", 23),
                            std::make_shared<PalimorScenarioTimestamp>("PalimorScenario", 24)};
  life->CustomPersonsNameUsedArray = {"Zo\xC3\xAB Kim"};
  auto soldier = Child({"Ana", "Silva", 1, 19, true, residence, residence}, "Rui Silva", "Marta Gil");
  soldier->Occupation = Service(0);
  soldier->DiseaseArray = {Disease(flu, 0, std::nullopt)};
  soldier->AddictionArray = {Addiction(Drug("cigarettes", {"smokes"}), 1)};
  auto overdosed = Child({"Caio", "Silva", 0, 17, false, residence, residence}, "Rui Silva", "Marta Gil");
  Kill(*overdosed, 4, "<pronoun> died of a heroin overdose.");
  // Set after Kill, which writes only the type, sentence and age. It points to the same heroin
  // record as the hero's addiction.
  overdosed->Death->OverdoseDrug = heroin;
  auto adopted = Child({"Noa", "Silva", 1, 4, true, residence, birthplace}, "", "");
  life->ChildArray = {soldier, overdosed, adopted};
  // The houses stand in freshly made places without an economy. They are separate objects from
  // residence and birthplace even though the city names match, but they share the country records.
  // The second house has no mortgage, so its repossession warning is on.
  life->HouseArray = {House(MakePlace("Madrid", spain, false), Loan(3, 310'000.0f), "charming"),
                      House(MakePlace("Porto", portugal, false), nullptr, "")};
  const auto dealer = residence->CompanyArray[1];
  // The three cars cover a loan with a breakdown repair, an accident repair without a loan, and
  // neither. They share one dealer.
  life->CarArray = {Car(CarModel("Seat", "Leon"), dealer, Loan(2, 26'400.0f), BreakdownRepair()),
                    Car(CarModel("Fiat", "Panda"), dealer, nullptr, AccidentRepair(500.0f)),
                    Car(CarModel("Volvo", "240"), dealer, nullptr, nullptr)};
  // The first entry is the birthplace object itself, not a copy, so the same place is reached from
  // the hero and from this list. Of the two places made here, Lyon has an economy and Ghent has
  // none.
  life->DeterministicEmigrationPlaceArray = {
      birthplace, MakePlace("Lyon", MakeCountry("France", "fr", 68'000'000), true),
      MakePlace("Ghent", MakeCountry("Belgium", "be", 11'600'000), false)};
  life->PlasticSurgeriesArray = {"nose job"};
  life->OfferedDrugsArray = {"heroin"};
  life->OfferedAlcoholArray = {"beer", "absinthe"};
  life->OfferedFoodArray = {"snails"};
  life->WatchedMoviesArray = {"Night of Rui"};
  life->NewsEventStringArray = {"A flood hit {0}."};
  life->ObituaryColorArray = {"<pronoun> loved the sea."};
  return life;
}

// A newborn with two living parents and one birthplace object shared by the three of them and the
// emigration list. No lover, social media, children, houses or cars are assigned, so those members
// stay at their defaults.
std::shared_ptr<PalimorLife> MakeSmallLife() {
  auto life = EmptyLife();
  const auto country = MakeCountry("Chile", "cl", 19'600'000);
  const auto birthplace = MakePlace("Valdivia", country, false);
  life->LifeLog->EntireLogHistory = {"0", "I was born a boy in Valdivia."};
  life->Hero = Person<PalimorSimHero>({"Ian", "Soto", 0, 0, true, birthplace, birthplace});
  life->Past->IntelligenceAtBirth = 50;
  life->Past->AppearanceAtBirth = 60;
  life->Father = Parent({"Raul", "Soto", 0, 31, true, birthplace, birthplace});
  life->Mother = Parent({"Eva", "Soto", 1, 29, true, birthplace, birthplace});
  life->DeterministicEmigrationPlaceArray = {birthplace,
                                             MakePlace("Lima", MakeCountry("Peru", "pe", 34'000'000), false)};
  return life;
}

// Builds a life with much bulk and a fixed size, so runs can be compared. Seven places hold 128
// companies each, 896 in total, and each of the seven countries has four lists of 60 names.
// Changing a count here changes what the benchmark measures.
std::shared_ptr<PalimorLife> MakeLongLife() {
  auto life = EmptyLife();
  const auto home = MakeCountryWithLists("Portugal", "pt", 10'300'000, 60);
  const auto abroad = MakeCountryWithLists("Canada", "ca", 38'900'000, 60);
  const auto birthplace = MakePlaceWithCompanies("Porto", home, 128);
  // The jobs and cars below index this place's companies up to 10, so the count must stay at 11 or
  // more.
  const auto residence = MakePlaceWithCompanies("Toronto", abroad, 128);
  const auto flu = DiseaseType("flu", false);

  auto& log = life->LifeLog->EntireLogHistory;
  // Both ends are included, which makes 81 ages. Each adds eight log entries (the age, six events
  // and a blank) and four timestamps, so the log ends with 648 entries and the scenario list with
  // 324.
  for (int age = 0; age <= 80; ++age) {
    log.push_back(std::to_string(age));
    for (int line = 0; line < 6; ++line) {
      log.push_back("At " + std::to_string(age) + " something happened to me, event number " +
                    std::to_string(line) + ".");
    }
    log.push_back("");
    for (int shown = 0; shown < 4; ++shown) {
      life->ScenarioLogArray.push_back(
          std::make_shared<PalimorScenarioTimestamp>("PalimorScenarioNumber" + std::to_string(shown), age));
    }
  }

  auto hero = Person<PalimorSimHero>({"Rui", "Silva", 0, 80, true, residence, birthplace});
  hero->DiseaseArray = {Disease(flu, 1, std::nullopt)};
  life->Hero = hero;
  auto& past = *life->Past;
  for (int i = 0; i < 4; ++i) {
    auto ex = Lover({"Ex" + std::to_string(i), "Gil", 1, 40 + i, i % 2 == 0, residence, birthplace}, 4);
    // Each pass makes its own career record, so the four teachers share the flu type but not the
    // career. This differs from MakeRichLife, where two jobs hold one engineer record.
    ex->Occupation =
        Employment(Career("Teacher", {flu}), residence->CompanyArray[static_cast<size_t>(i)], 41'000.0f, 0);
    past.ExLoverArray.push_back(ex);
  }
  past.StudentHistoryArray = {School(1, 2, 0, nullptr), School(2, 2, 0, nullptr),
                              School(12, 2, 6, Loan(1, 40'000.0f)), School(22, 3, 0, nullptr)};
  // Five finished jobs at companies 0 to 4, with salaries from 50,000 to 54,000, so the entries
  // can be told apart by both.
  for (int i = 0; i < 5; ++i) {
    past.EmployeeHistoryArray.push_back(Employment(Career("Engineer", {flu}),
                                                   residence->CompanyArray[static_cast<size_t>(i)],
                                                   50'000.0f + 1000.0f * static_cast<float>(i), 1));
  }
  past.MilitaryHistoryArray = {Service(1)};
  past.PrisonerHistoryArray = {PrisonTerm({Crime(1, 20, residence), Crime(10, 20, residence)}, 1)};
  past.DiseaseHistoryArray = {Disease(flu, 1, std::nullopt), Disease(flu, 1, std::nullopt)};
  past.EmigrationHistoryArray = {Move(0, birthplace, residence, 24)};
  life->Lover = Lover({"Marta", "Gil", 1, 78, true, residence, birthplace}, 3);
  life->Father = Parent({"Jorge", "Silva", 0, 108, false, birthplace, birthplace});
  life->Mother = Parent({"Clara", "Silva", 1, 106, false, birthplace, birthplace});
  // The ages come out as 50, 47 and 44 and the genders as 0, 1 and 0. All three are over 18, so
  // Child marks them as moved out.
  for (int i = 0; i < 3; ++i) {
    life->ChildArray.push_back(
        Child({"Kid" + std::to_string(i), "Silva", i % 2, 50 - 3 * i, true, residence, residence},
              "Rui Silva", "Marta Gil"));
  }
  life->HouseArray = {House(MakePlace("Toronto", abroad, false), Loan(3, 600'000.0f), "charming"),
                      House(MakePlace("Porto", home, false), nullptr, "")};
  life->CarArray = {Car(CarModel("Honda", "Civic"), residence->CompanyArray[10], Loan(2, 26'000.0f), nullptr),
                    Car(CarModel("Ford", "Focus"), residence->CompanyArray[10], nullptr, BreakdownRepair()),
                    Car(CarModel("Tesla", "Model 3"), residence->CompanyArray[10], nullptr, nullptr)};
  life->DeterministicEmigrationPlaceArray = {birthplace};
  // Each city gets its own country, such as "Lyonland". The code "xx" matches neither special case
  // in the country builder, so both flags stay false. The std::string is needed because two
  // character pointers cannot be added. With the birthplace already in the list, it ends with six
  // places.
  for (const char* city : {"Lyon", "Ghent", "Graz", "Turku", "Cork"}) {
    life->DeterministicEmigrationPlaceArray.push_back(MakePlaceWithCompanies(
        city, MakeCountryWithLists(city + std::string("land"), "xx", 5'000'000, 60), 128));
  }
  // Adds 30 distinct entries to each of four lists, 120 strings in total. The placeholders in the
  // last two are stored as plain text.
  for (int i = 0; i < 30; ++i) {
    life->OfferedFoodArray.push_back("dish " + std::to_string(i));
    life->WatchedMoviesArray.push_back("Film " + std::to_string(i));
    life->NewsEventStringArray.push_back("News event " + std::to_string(i) + " in {0}.");
    life->ObituaryColorArray.push_back("<pronoun> did thing " + std::to_string(i) + ".");
  }
  return life;
}

}  // namespace lifesave
