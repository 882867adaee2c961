// The model records as the save file's reader first meets them: every header builds on its own terms,
// a freshly made record has empty lists and null references, and each record knows its concrete kind.
#include "model/CarRepairTypes.h"
#include "model/CrimeTypes.h"
#include "model/DeathTypes.h"
#include "model/FinanceTypes.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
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
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPerson.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWar.h"
#include "model/PalimorSimWorld.h"
#include "model/PersonTypes.h"
#include "model/TravelTypes.h"
#include "model/loanTerms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

// Makes a T in storage filled with a junk byte first, so a member that its constructor leaves
// uninitialised reads as junk instead of a lucky zero.
template <class T>
void CheckFresh(const std::function<void(const T&)>& check) {
  // Placement new needs storage aligned for T, which a plain byte array does not promise.
  alignas(T) unsigned char storage[sizeof(T)];
  // The fill has to come before the construction, since afterwards it would overwrite the very
  // members under test.
  std::memset(storage, 0xA5, sizeof storage);
  // The parentheses value-initialise the record. A T without a user-provided default constructor
  // is zeroed first, while a T with one keeps the junk wherever that constructor sets nothing.
  T* record = new (storage) T();
  check(*record);
  // The record lives in a local buffer, so it is destroyed by hand and never deleted. This
  // releases whatever its members own. A failed EXPECT in the check does not return early, so this
  // line is still reached.
  record->~T();
}

using Kind = PalimorSimPerson::PersonKind;

// A flag left uninitialised holds a junk byte that a plain bool test may still read as false, so the
// flag's byte itself is compared.
void ExpectClear(const bool& flag) {
  // The byte starts out nonzero, so the comparison can pass only on what was copied from the flag.
  // Junk shows up as 0xA5, which is 165.
  unsigned char byte = 0xFF;
  std::memcpy(&byte, &flag, 1);
  EXPECT_EQ(byte, 0u);
}

// The base reference lets one set of checks serve the hero, generic person, parent, child and
// lover records. The caller passes the kind it expects, because that is the one value here that
// differs between them.
void ExpectFreshPerson(const PalimorSimPerson& person, Kind kind) {
  EXPECT_EQ(person.Kind(), kind);
  EXPECT_TRUE(person.AddictionArray.empty());
  EXPECT_TRUE(person.DiseaseArray.empty());
  EXPECT_FALSE(person.Name);
  EXPECT_FALSE(person.PlaceOfResidence);
  EXPECT_FALSE(person.Occupation);
  EXPECT_FALSE(person.PlaceOfBirth);
  EXPECT_FALSE(person.NameAtBirth);
  EXPECT_FALSE(person.Death);
  // A fresh person is not alive until something sets the flag.
  ExpectClear(person.Alive);
}

// The std::function hides the record type, so checks for unrelated types can sit in one list. The
// name is there for the failure message.
struct FreshRecordCase {
  const char* name;
  std::function<void()> check;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new record type is covered only once it has an entry here.
const std::vector<FreshRecordCase>& FreshRecordCases() {
  static const std::vector<FreshRecordCase> cases = {
      {"PalimorSimHero",
       [] { CheckFresh<PalimorSimHero>([](const auto& r) { ExpectFreshPerson(r, Kind::Hero); }); }},
      {"PalimorSimGenericPerson",
       [] {
         // The record type must be spelled out: a lambda is not a std::function, so the compiler
         // cannot deduce T from it. The generic lambda then receives a const T&.
         CheckFresh<PalimorSimGenericPerson>(
             [](const auto& r) { ExpectFreshPerson(r, Kind::GenericPerson); });
       }},
      {"PalimorSimParent",
       [] {
         CheckFresh<PalimorSimParent>([](const auto& r) {
           ExpectFreshPerson(r, Kind::Parent);
           EXPECT_FALSE(r.CareerString.has_value());  // null until a career has been looked for
         });
       }},
      {"PalimorSimChild",
       [] {
         CheckFresh<PalimorSimChild>([](const auto& r) {
           ExpectFreshPerson(r, Kind::Child);
           // These two are plain strings, so their fresh state is empty. The CareerString of a
           // parent or a lover is optional, and its fresh state is having no value at all.
           EXPECT_TRUE(r.FatherNameString.empty());
           EXPECT_TRUE(r.MotherNameString.empty());
         });
       }},
      {"PalimorSimLover",
       [] {
         CheckFresh<PalimorSimLover>([](const auto& r) {
           ExpectFreshPerson(r, Kind::Lover);
           EXPECT_FALSE(r.CareerString.has_value());
         });
       }},
      {"PalimorSimOccupationStudent",
       [] {
         CheckFresh<PalimorSimOccupationStudent>([](const auto& r) {
           // Each occupation's constructor must write its own type number. The cast test further
           // down overwrites that number and expects the casts not to follow it.
           EXPECT_EQ(r.OccupationType, OCCUPATION_TYPE::_STUDENT);
           EXPECT_FALSE(r.StudentLoan);
         });
       }},
      {"PalimorSimOccupationEmployee",
       [] {
         CheckFresh<PalimorSimOccupationEmployee>([](const auto& r) {
           EXPECT_EQ(r.OccupationType, OCCUPATION_TYPE::_EMPLOYEE);
           EXPECT_FALSE(r.Job);
         });
       }},
      {"PalimorSimOccupationMilitary",
       [] {
         CheckFresh<PalimorSimOccupationMilitary>([](const auto& r) {
           EXPECT_EQ(r.OccupationType, OCCUPATION_TYPE::_MILITARY);
           EXPECT_TRUE(r.RankString.empty());
         });
       }},
      {"PalimorSimOccupationPrisoner",
       [] {
         CheckFresh<PalimorSimOccupationPrisoner>([](const auto& r) {
           EXPECT_EQ(r.OccupationType, OCCUPATION_TYPE::_PRISONER);
           EXPECT_TRUE(r.CrimeArray.empty());
         });
       }},
      {"PalimorSimJob",
       [] {
         CheckFresh<PalimorSimJob>([](const auto& r) {
           EXPECT_FALSE(r.Career);
           EXPECT_FALSE(r.Company);
           // Where int has 32 bits, one that the constructor missed would read 0xA5A5A5A5, a large
           // negative number, so the comparison with zero catches it.
           EXPECT_EQ(r.SeniorityTrackPositionZI, 0);
         });
       }},
      {"PalimorSimCompany",
       [] {
         CheckFresh<PalimorSimCompany>([](const auto& r) {
           EXPECT_TRUE(r.CompanyName.empty());
           // The reader's constructor draws no factors.
           EXPECT_EQ(r.CompensationCoef, 0.0f);
           // The comparison must be exact. Junk bytes read as a 32-bit IEEE float give about
           // -2.9e-16, which a check with a tolerance, such as EXPECT_NEAR, would accept as zero.
           EXPECT_EQ(r.ProfitMarginCoef, 0.0f);
         });
       }},
      {"PalimorSimPlace",
       [] {
         CheckFresh<PalimorSimPlace>([](const auto& r) {
           EXPECT_TRUE(r.CompanyArray.empty());
           EXPECT_TRUE(r.DoctorArray.empty());
           EXPECT_TRUE(r.PlasticSurgeonArray.empty());
           EXPECT_TRUE(r.AvailableJobArray.empty());
           // Each dealer and each broker has a list of its own, so each needs its own line.
           EXPECT_TRUE(r.AvailableCarsDealer1Array.empty());
           EXPECT_TRUE(r.AvailableCarsDealer2Array.empty());
           EXPECT_TRUE(r.AvailableCarsDealer3Array.empty());
           EXPECT_TRUE(r.AvailableHousesBroker1Array.empty());
           EXPECT_TRUE(r.AvailableHousesBroker2Array.empty());
           EXPECT_TRUE(r.EscortArray.empty());
           EXPECT_TRUE(r.VacationArray.empty());
           EXPECT_TRUE(r.CruiseArray.empty());
           EXPECT_TRUE(r.WeddingVenueArray.empty());
           EXPECT_TRUE(r.City.empty());
           EXPECT_FALSE(r.Country);
           EXPECT_FALSE(r.AdopteeCandidate);
           EXPECT_FALSE(r.AvailableMovie);
           // The object and its title are separate members, so each is checked. For the optional
           // title an empty string would not do, because it would count as a value.
           EXPECT_FALSE(r.AvailableMovieTitle.has_value());
           EXPECT_FALSE(r.AvailableChildrensMovie);
           EXPECT_FALSE(r.AvailableChildrensMovieTitle.has_value());
           EXPECT_FALSE(r.BestFriendFirstName.has_value());
           EXPECT_EQ(r.AgeAtLastVacationView, 0);
         });
       }},
      {"PalimorSimHouse",
       [] {
         CheckFresh<PalimorSimHouse>([](const auto& r) {
           EXPECT_FALSE(r.Place);
           EXPECT_FALSE(r.Type);
           EXPECT_FALSE(r.ChosenTypeName.has_value());
           EXPECT_FALSE(r.ChosenDescriptor.has_value());
           EXPECT_FALSE(r.Mortgage);
           // Flags go through ExpectClear, since EXPECT_FALSE could pass on a junk byte.
           ExpectClear(r.RepossessionWarningInEffect);
         });
       }},
      {"PalimorSimCar",
       [] {
         CheckFresh<PalimorSimCar>([](const auto& r) {
           EXPECT_FALSE(r.Model);
           EXPECT_FALSE(r.Dealer);
           EXPECT_FALSE(r.CarLoan);
           // A fresh car has no repair under way, which is told by a null reference and not by a
           // flag.
           EXPECT_FALSE(r.ActiveRepair);
           ExpectClear(r.NeedsToBeScrapped);
         });
       }},
      {"PalimorSimCarRepair",
       [] {
         CheckFresh<PalimorSimCarRepair>([](const auto& r) {
           EXPECT_FALSE(r.Part);
           EXPECT_FALSE(r.BrokenPartTerm.has_value());
         });
       }},
      {"PalimorSimLoan",
       [] {
         CheckFresh<PalimorSimLoan>([](const auto& r) {
           // Terms is a plain value, never null: its fields start at zero.
           EXPECT_EQ(r.Terms.InterestRate, 0.0f);
           EXPECT_EQ(r.Terms.Years, 0);
           EXPECT_EQ(r.Terms.DownPaymentPercent, 0.0f);
           // A fresh loan is inactive as well as empty: the flag and the balance are separate
           // members, and neither implies the other here.
           ExpectClear(r.Active);
           EXPECT_EQ(r.Balance, 0.0f);
         });
       }},
      {"PalimorSimFinances",
       [] { CheckFresh<PalimorSimFinances>([](const auto& r) { EXPECT_EQ(r.BankBalance, 0.0f); }); }},
      {"PalimorSimDeath",
       [] {
         CheckFresh<PalimorSimDeath>([](const auto& r) {
           EXPECT_TRUE(r.DescriptiveSentence.empty());
           // Each possible cause has its own reference. All of them start null, so a fresh death
           // points to no cause.
           EXPECT_FALSE(r.OverdoseDrug);
           EXPECT_FALSE(r.FatalDisease);
           EXPECT_FALSE(r.KillerAnimal);
           EXPECT_FALSE(r.FatalWitchRemedy);
           EXPECT_FALSE(r.FatalPlasticSurgery);
           EXPECT_EQ(r.Inheritence, 0.0f);
         });
       }},
      {"PalimorSimDisease",
       [] {
         CheckFresh<PalimorSimDisease>([](const auto& r) {
           EXPECT_FALSE(r.DiseaseType);
           // The body part is optional, so a disease without one is told apart from a disease
           // whose part is an empty text.
           EXPECT_FALSE(r.BodyPart.has_value());
         });
       }},
      {"PalimorSimAddiction",
       [] { CheckFresh<PalimorSimAddiction>([](const auto& r) { EXPECT_FALSE(r.Drug); }); }},
      {"PalimorSimDoctor", [] { CheckFresh<PalimorSimDoctor>([](const auto& r) { EXPECT_FALSE(r.Name); }); }},
      {"PalimorSimCrime",
       [] { CheckFresh<PalimorSimCrime>([](const auto& r) { EXPECT_FALSE(r.PlaceOfCrime); }); }},
      {"PalimorSimPast",
       [] {
         CheckFresh<PalimorSimPast>([](const auto& r) {
           // Each kind of history is its own list, and a fresh past has nothing in any of them.
           EXPECT_TRUE(r.ExLoverArray.empty());
           EXPECT_TRUE(r.ExChildArray.empty());
           EXPECT_TRUE(r.StudentHistoryArray.empty());
           EXPECT_TRUE(r.EmployeeHistoryArray.empty());
           EXPECT_TRUE(r.MilitaryHistoryArray.empty());
           EXPECT_TRUE(r.PrisonerHistoryArray.empty());
           EXPECT_TRUE(r.OpenCrimeArray.empty());
           EXPECT_TRUE(r.DiseaseHistoryArray.empty());
           EXPECT_TRUE(r.AddictionHistoryArray.empty());
           EXPECT_TRUE(r.EmigrationHistoryArray.empty());
         });
       }},
      {"PalimorSimWorld", [] { CheckFresh<PalimorSimWorld>([](const auto& r) { EXPECT_FALSE(r.War); }); }},
      {"PalimorSimWar",
       [] {
         CheckFresh<PalimorSimWar>([](const auto& r) {
           // Both sides of the war are checked in full, country and leader, because each is a
           // reference that could be left unset on its own.
           EXPECT_FALSE(r.BelligerentCountryA);
           EXPECT_FALSE(r.BelligerentLeaderA);
           EXPECT_FALSE(r.BelligerentCountryB);
           EXPECT_FALSE(r.BelligerentLeaderB);
           EXPECT_EQ(r.Stage, 0);
         });
       }},
      {"PalimorSimSocialMedia",
       [] {
         CheckFresh<PalimorSimSocialMedia>([](const auto& r) {
           EXPECT_EQ(r.YearsOnSocialMedia, 0);
           EXPECT_EQ(r.Followers, 0);
         });
       }},
      {"PalimorSimEmigration",
       [] {
         CheckFresh<PalimorSimEmigration>([](const auto& r) {
           EXPECT_FALSE(r.FromPlace);
           EXPECT_FALSE(r.ToPlace);
         });
       }},
  };
  return cases;
}

TEST(ModelRecordsTest, FreshRecordsHaveEmptyListsAndNoReferences) {
  const auto& cases = FreshRecordCases();
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    // Many checks sit in shared helpers such as ExpectFreshPerson, where the failing line alone
    // does not say which record it was.
    SCOPED_TRACE(c.name);
    c.check();
  }
}

// Each occupation kind against every other: the saved OccupationType number must not decide a cast,
// because a damaged save file can put any number there.
TEST(ModelRecordsTest, OccupationCastFollowsTheConcreteKindNotTheSavedNumber) {
  struct OccupationCase {
    const char* name;
    // The record is held through its base type, so the compiler knows nothing of the concrete kind
    // and the cast has to find it out at run time.
    std::shared_ptr<PalimorSimOccupation> record;
    int kind;
  };
  const std::vector<OccupationCase> cases = {
      {"student", std::make_shared<PalimorSimOccupationStudent>(), OCCUPATION_TYPE::_STUDENT},
      {"employee", std::make_shared<PalimorSimOccupationEmployee>(), OCCUPATION_TYPE::_EMPLOYEE},
      {"military", std::make_shared<PalimorSimOccupationMilitary>(), OCCUPATION_TYPE::_MILITARY},
      {"prisoner", std::make_shared<PalimorSimOccupationPrisoner>(), OCCUPATION_TYPE::_PRISONER},
  };
  // The casts below are written out for four kinds. A row added to the table without its own cast
  // check stops here.
  ASSERT_EQ(cases.size(), 4u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The kind is read while the saved number is still the constructor's. The casts are tried only
    // after the number has been made wrong.
    EXPECT_EQ(c.record->Kind(), c.kind);
    // A file naming the wrong kind in the record's own number changes nothing.
    c.record->OccupationType =
        c.kind == OCCUPATION_TYPE::_STUDENT ? OCCUPATION_TYPE::_PRISONER : OCCUPATION_TYPE::_STUDENT;
    // The raw pointer is kept for identity: a successful cast must yield this same object, not a
    // copy.
    const auto* base = c.record.get();
    // Both sides are bools, so the line checks a match and a refusal alike. The student record now
    // carries the prisoner number: the student cast must still return the record, and the prisoner
    // cast must not. The other three records carry the student number and must be refused here.
    EXPECT_EQ(PalimorSimOccupation::As<PalimorSimOccupationStudent>(c.record).get() == base,
              c.kind == OCCUPATION_TYPE::_STUDENT);
    EXPECT_EQ(PalimorSimOccupation::As<PalimorSimOccupationEmployee>(c.record).get() == base,
              c.kind == OCCUPATION_TYPE::_EMPLOYEE);
    EXPECT_EQ(PalimorSimOccupation::As<PalimorSimOccupationMilitary>(c.record).get() == base,
              c.kind == OCCUPATION_TYPE::_MILITARY);
    EXPECT_EQ(PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(c.record).get() == base,
              c.kind == OCCUPATION_TYPE::_PRISONER);
  }
  // A null record casts to null, so a caller may cast first and test the result once.
  EXPECT_FALSE(PalimorSimOccupation::As<PalimorSimOccupationStudent>(nullptr));
}

}  // namespace
