// A small model of saved records shaped like the game's (nested records, a person base with kinds,
// an occupation union, loan terms held by value, lists, optional texts, an enumeration) and their
// tables, for the save tests, the fuzz target and the benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "save/RecordTable.h"
#include "save/UnionTable.h"

namespace savetest {

using kestrum::RecordTable;
using kestrum::SaveTag;
using kestrum::UnionTable;

// These records test the codec, not the model: every value the file can hold comes back as it was.
inline const kestrum::SaveValueRule kAnyValue = kestrum::SaveValueRule::None();

// Constructor side effects are counted here, standing in for the controller's current hero.
struct SideEffects {
  std::vector<std::string> made;  // "hero" and "life", in the order constructed
  const void* currentHero = nullptr;
  bool failNextHero = false;  // the next hero's constructor throws std::bad_alloc
};
// One shared instance for the whole program. Nothing here resets it, so made keeps growing over
// heroes and lives made by earlier tests until a test clears it.
inline SideEffects& Effects() {
  static SideEffects effects;
  return effects;
}

struct Name {
  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  bool ReversesNames = false;
  bool IsCustom = false;
};

struct Company {
  int CompanyType = 0;
  std::optional<std::string> CompanyName;
  float CompensationCoef = 0;
  float ProfitMarginCoef = 0;
};

// An aggregate filled by position, as in {0.04f, 30, 0.10f}, so reordering the members changes
// what such lists mean.
struct Terms {
  float InterestRate = 0;
  int Years = 0;
  float DownPaymentPercent = 0;
};

struct Loan {
  savetest::Terms Terms;  // declared first, written last
  int LoanType = 0;
  bool Active = false;
  float Balance = 0;
};

struct Country {
  std::optional<std::string> Name;
  int64_t Population = 0;
  std::vector<std::string> Cities;                              // never missing in the model
  std::optional<std::vector<std::optional<std::string>>> Nicknames;  // null and null entries kept
};

struct Place {
  std::optional<std::string> City;
  std::shared_ptr<savetest::Country> Country;
};

struct Crime {
  int CrimeType = 0;
  int HeroAge = 0;
};

// The occupation base, non-polymorphic like the game's: the concrete kind is told by Kind().
class Occupation {
public:
  // Starts as the kind but is an ordinary saved member that a file can overwrite; code that has to
  // know the concrete class must ask Kind().
  int OccupationType = 0;
  float Salary = 0;
  int Kind() const { return m_kind; }

protected:
  explicit Occupation(int kind) : m_kind(kind) { OccupationType = kind; }
  // Protected and not virtual, so a kind can't be deleted through an Occupation pointer.
  // shared_ptr<Occupation> still works, because a pointer made by make_shared<Employee> remembers
  // how to destroy the Employee.
  ~Occupation() = default;

private:
  // In no table, so reading a record can't change it; in a file the kind is told by the union key
  // or by the list's element type.
  int m_kind;
};

class Student : public Occupation {
public:
  // kKind and the keys in the union table are separate numberings: Student is kind 1 under key 3,
  // Employee is kind 2 under key 0.
  static constexpr int kKind = 1;
  Student() : Occupation(kKind) {}
  int YearsLeft = 0;
  std::shared_ptr<Loan> StudentLoan;
};

class Employee : public Occupation {
public:
  static constexpr int kKind = 2;
  Employee() : Occupation(kKind) {}
  int YearsCompleted = 0;
  std::shared_ptr<savetest::Company> Company;
};

class Military : public Occupation {
public:
  static constexpr int kKind = 3;
  Military() : Occupation(kKind) {}
  int Rank = 0;
};

class Prisoner : public Occupation {
public:
  static constexpr int kKind = 4;
  Prisoner() : Occupation(kKind) {}
  int YearsLeft = 0;
  std::vector<std::shared_ptr<Crime>> CrimeArray;  // a field: written after the base members
};

class Person {
public:
  std::vector<std::shared_ptr<Crime>> RecordArray;  // a field: written last
  std::shared_ptr<savetest::Name> Name;
  std::shared_ptr<Place> PlaceOfResidence;
  int Age = 0;
  bool Alive = false;
  std::shared_ptr<savetest::Occupation> Occupation;
  float Att_happiness = 0;

protected:
  // Overrides the false above, so a new person is alive until something writes the member.
  Person() { Alive = true; }
  ~Person() = default;
};

class Hero : public Person {
public:
  Hero() {
    // Checked before anything is recorded, so a failed hero leaves made and currentHero as they
    // were.
    if (Effects().failNextHero) {
      // Cleared before the throw, so one request fails one hero and the next is built normally.
      Effects().failNextHero = false;
      throw std::bad_alloc();
    }
    Effects().made.push_back("hero");
    Effects().currentHero = this;
  }
};

class Child : public Person {
public:
  int RelationshipStatus = 0;
  float RelationshipStrength = 0;
  std::string FatherNameString;
};

// The fixed int base lets the enumeration hold any int, so a number outside 0 to 3 is still a
// valid value of the type.
enum LogCategory : int { News = 0, Push = 1, Pull = 2, Event = 3 };

struct Log {
  // A new log has an empty history, which is different from nullopt: the first is an empty list
  // and the second no list.
  Log() : EntireLogHistory(std::vector<std::optional<std::string>>()) {}
  bool BlankLineQueued = false;
  LogCategory LifeLogCategory = News;
  std::optional<std::vector<std::optional<std::string>>> EntireLogHistory;
};

struct Life {
  // A new life already has a log, so LifeLog can be used at once, while Hero and Lover start null.
  // The 1.05 differs from the 0.95 of the sample life, so a test can tell a read value from the
  // default.
  Life() : LifeLog(std::make_shared<savetest::Log>()), DeterministicCostAdjustmentPercent(1.05f) {
    Effects().made.push_back("life");
  }
  std::shared_ptr<savetest::Log> LifeLog;
  std::shared_ptr<savetest::Hero> Hero;
  std::shared_ptr<Child> Lover;
  float DeterministicCostAdjustmentPercent;
  int FatherType = 0;
  std::optional<std::string> ObituaryString;
  std::vector<std::shared_ptr<Child>> ChildArray;
  std::vector<int> DeterministicPossibleMajorArray;
  std::optional<std::vector<std::shared_ptr<Place>>> DeterministicEmigrationPlaceArray;
};

// A record that can refer to itself, for the writer's depth guard and the reader's depth cap.
struct Chain {
  int Index = 0;
  // A chain linked back to itself never reaches a use count of zero. Whoever builds such a ring
  // must reset one Next to free it.
  std::shared_ptr<Chain> Next;
};

// --- tables ------------------------------------------------------------------------------------

inline const RecordTable<Name>& SaveTable(SaveTag<Name>) {
  using T = Name;
  // Built on the first call and then shared by reference. The order of the entries is the order of
  // the keys in the file, so moving one changes the bytes the golden tests compare.
  static const RecordTable<T> table{
      {"FirstName", &T::FirstName, kAnyValue},
      {"LastName", &T::LastName, kAnyValue},
      {"ReversesNames", &T::ReversesNames, kAnyValue},
      {"IsCustom", &T::IsCustom, kAnyValue},
  };
  return table;
}

inline const RecordTable<Company>& SaveTable(SaveTag<Company>) {
  using T = Company;
  static const RecordTable<T> table{
      {"CompanyType", &T::CompanyType, kAnyValue},
      {"CompanyName", &T::CompanyName, kAnyValue},
      {"CompensationCoef", &T::CompensationCoef, kAnyValue},
      {"ProfitMarginCoef", &T::ProfitMarginCoef, kAnyValue},
  };
  return table;
}

inline const RecordTable<Terms>& SaveTable(SaveTag<Terms>) {
  using T = Terms;
  static const RecordTable<T> table{
      {"InterestRate", &T::InterestRate, kAnyValue},
      {"Years", &T::Years, kAnyValue},
      {"DownPaymentPercent", &T::DownPaymentPercent, kAnyValue},
  };
  return table;
}

inline const RecordTable<Loan>& SaveTable(SaveTag<Loan>) {
  using T = Loan;
  static const RecordTable<T> table{
      {"LoanType", &T::LoanType, kAnyValue},
      {"Active", &T::Active, kAnyValue},
      {"Balance", &T::Balance, kAnyValue},
      {"Terms", &T::Terms, kAnyValue},
  };
  return table;
}

inline const RecordTable<Country>& SaveTable(SaveTag<Country>) {
  using T = Country;
  static const RecordTable<T> table{
      {"Name", &T::Name, kAnyValue},
      {"Population", &T::Population, kAnyValue},
      {"Cities", &T::Cities, kAnyValue},
      {"Nicknames", &T::Nicknames, kAnyValue},
  };
  return table;
}

inline const RecordTable<Place>& SaveTable(SaveTag<Place>) {
  using T = Place;
  static const RecordTable<T> table{
      {"City", &T::City, kAnyValue},
      {"Country", &T::Country, kAnyValue},
  };
  return table;
}

inline const RecordTable<Crime>& SaveTable(SaveTag<Crime>) {
  using T = Crime;
  static const RecordTable<T> table{
      {"CrimeType", &T::CrimeType, kAnyValue},
      {"HeroAge", &T::HeroAge, kAnyValue},
  };
  return table;
}

// The occupation base's members, spliced into each kind after the kind's own properties.
inline const RecordTable<Occupation>& OccupationBaseProperties() {
  using T = Occupation;
  // Kept under a name of its own because SaveTable(SaveTag<Occupation>) is taken by the union
  // below.
  static const RecordTable<T> table{
      {"OccupationType", &T::OccupationType, kAnyValue},
      {"Salary", &T::Salary, kAnyValue},
  };
  return table;
}

inline const RecordTable<Student>& SaveTable(SaveTag<Student>) {
  using T = Student;
  // A spliced table adds its entries at that place, giving YearsLeft, StudentLoan, OccupationType,
  // Salary: four pairs, the 84 of the golden test.
  static const RecordTable<T> table{
      {"YearsLeft", &T::YearsLeft, kAnyValue},
      {"StudentLoan", &T::StudentLoan, kAnyValue},
      OccupationBaseProperties(),
  };
  return table;
}

inline const RecordTable<Employee>& SaveTable(SaveTag<Employee>) {
  using T = Employee;
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted, kAnyValue},
      {"Company", &T::Company, kAnyValue},
      OccupationBaseProperties(),
  };
  return table;
}

inline const RecordTable<Military>& SaveTable(SaveTag<Military>) {
  using T = Military;
  static const RecordTable<T> table{
      {"Rank", &T::Rank, kAnyValue},
      OccupationBaseProperties(),
  };
  return table;
}

inline const RecordTable<Prisoner>& SaveTable(SaveTag<Prisoner>) {
  using T = Prisoner;
  // The base goes in the middle to keep CrimeArray last: YearsLeft, OccupationType, Salary,
  // CrimeArray.
  static const RecordTable<T> table{
      {"YearsLeft", &T::YearsLeft, kAnyValue},
      OccupationBaseProperties(),
      {"CrimeArray", &T::CrimeArray, kAnyValue},
  };
  return table;
}

inline const UnionTable<Occupation>& SaveTable(SaveTag<Occupation>) {
  // The numbers are what a file stores, so an existing key must keep its kind, and a new kind
  // needs a new number. They do not follow kKind. The text is the type name shown when a union is
  // malformed.
  static const UnionTable<Occupation> table{
      "global::TestOccupation",
      {{0, SaveTag<Employee>{}}, {1, SaveTag<Military>{}}, {2, SaveTag<Prisoner>{}}, {3, SaveTag<Student>{}}}};
  return table;
}

inline const RecordTable<Person>& PersonBaseProperties() {
  using T = Person;
  // The base is split into two tables because a kind's fields come after all properties;
  // RecordArray is therefore left out here and spliced in last.
  static const RecordTable<T> table{
      {"Name", &T::Name, kAnyValue},
      {"PlaceOfResidence", &T::PlaceOfResidence, kAnyValue},
      {"Age", &T::Age, kAnyValue},
      {"Alive", &T::Alive, kAnyValue},
      {"Occupation", &T::Occupation, kAnyValue},
      {"Att_happiness", &T::Att_happiness, kAnyValue},
  };
  return table;
}

inline const RecordTable<Person>& PersonBaseFields() {
  using T = Person;
  static const RecordTable<T> table{
      {"RecordArray", &T::RecordArray, kAnyValue},
  };
  return table;
}

inline const RecordTable<Hero>& SaveTable(SaveTag<Hero>) {
  // Hero adds no members, so its seven pairs all come from the two base tables.
  static const RecordTable<Hero> table{PersonBaseProperties(), PersonBaseFields()};
  return table;
}

inline const RecordTable<Child>& SaveTable(SaveTag<Child>) {
  using T = Child;
  static const RecordTable<T> table{
      {"RelationshipStatus", &T::RelationshipStatus, kAnyValue},
      {"RelationshipStrength", &T::RelationshipStrength, kAnyValue},
      {"FatherNameString", &T::FatherNameString, kAnyValue},
      PersonBaseProperties(),
      PersonBaseFields(),
  };
  return table;
}

inline const RecordTable<Log>& SaveTable(SaveTag<Log>) {
  using T = Log;
  static const RecordTable<T> table{
      {"BlankLineQueued", &T::BlankLineQueued, kAnyValue},
      {"LifeLogCategory", &T::LifeLogCategory, kAnyValue},
      {"EntireLogHistory", &T::EntireLogHistory, kAnyValue},
  };
  return table;
}

inline const RecordTable<Life>& SaveTable(SaveTag<Life>) {
  using T = Life;
  // Two of these keys, of 34 and 33 letters, are too long for the one-byte str header, which ends
  // at 31, and are written with D9 and a length byte. DeterministicPossibleMajorArray has exactly
  // 31 and still fits.
  static const RecordTable<T> table{
      {"LifeLog", &T::LifeLog, kAnyValue},
      {"Hero", &T::Hero, kAnyValue},
      {"Lover", &T::Lover, kAnyValue},
      {"DeterministicCostAdjustmentPercent", &T::DeterministicCostAdjustmentPercent, kAnyValue},
      {"FatherType", &T::FatherType, kAnyValue},
      {"ObituaryString", &T::ObituaryString, kAnyValue},
      {"ChildArray", &T::ChildArray, kAnyValue},
      {"DeterministicPossibleMajorArray", &T::DeterministicPossibleMajorArray, kAnyValue},
      {"DeterministicEmigrationPlaceArray", &T::DeterministicEmigrationPlaceArray, kAnyValue},
  };
  return table;
}

inline const RecordTable<Chain>& SaveTable(SaveTag<Chain>) {
  using T = Chain;
  static const RecordTable<T> table{
      {"Index", &T::Index, kAnyValue},
      {"Next", &T::Next, kAnyValue},
  };
  return table;
}

// --- a sample life ------------------------------------------------------------------------------

inline std::shared_ptr<Place> MakePlace(const std::string& city, const std::string& country, int64_t population) {
  auto place = std::make_shared<Place>();
  place->City = city;
  place->Country = std::make_shared<savetest::Country>();
  place->Country->Name = country;
  place->Country->Population = population;
  place->Country->Cities = {city, "Port " + city, ""};
  // A text, a null and an empty text side by side, so a codec that merged null and empty would be
  // noticed.
  place->Country->Nicknames = std::vector<std::optional<std::string>>{"the " + country, std::nullopt, ""};
  return place;
}

inline std::shared_ptr<Name> MakeName(const std::string& first, const std::string& last) {
  auto name = std::make_shared<savetest::Name>();
  name->FirstName = first;
  name->LastName = last;
  return name;
}

// A life with every kind of member set, and children of every occupation kind. `children` sets
// its size (the benchmark makes large ones).
inline std::shared_ptr<Life> MakeSampleLife(int children = 4) {
  auto life = std::make_shared<Life>();
  life->DeterministicCostAdjustmentPercent = 0.95f;
  life->FatherType = 3;
  life->ObituaryString = std::nullopt;
  life->LifeLog->BlankLineQueued = true;
  life->LifeLog->LifeLogCategory = Event;
  // The letter after "Zo" takes two bytes, so the middle text has 25 characters but 26 bytes, and
  // its header must state 26.
  life->LifeLog->EntireLogHistory = std::vector<std::optional<std::string>>{"0", "I was born in Zo\xC3\xAB's town.", ""};
  life->DeterministicPossibleMajorArray = {1, 5, 9, 12, 16};

  // One object shared by the hero, the first emigration place and every child; a change made
  // through one of them shows in all.
  const auto home = MakePlace("Lisbon", "Portugal", 10'300'000);
  life->Hero = std::make_shared<savetest::Hero>();
  life->Hero->Name = MakeName("Ana", "Ruiz");
  life->Hero->PlaceOfResidence = home;
  life->Hero->Age = 34;
  life->Hero->Att_happiness = 62.5f;
  auto job = std::make_shared<Employee>();
  job->YearsCompleted = 7;
  job->Salary = 48'250.75f;
  job->Company = std::make_shared<savetest::Company>();
  job->Company->CompanyType = 11;
  job->Company->CompanyName = "Ace Motors";
  job->Company->CompensationCoef = 1.0f;
  job->Company->ProfitMarginCoef = 1.1f;
  life->Hero->Occupation = job;
  life->Hero->RecordArray = {std::make_shared<Crime>(Crime{4, 19}), nullptr};

  // The first two populations fit an int, while 4'294'967'296 is 2^32 and needs the nine-byte CF
  // form.
  life->DeterministicEmigrationPlaceArray = std::vector<std::shared_ptr<Place>>{
      home, MakePlace("Chongqing", "China", 1'412'000'000), MakePlace("Big", "Bigland", 4'294'967'296LL)};

  for (int i = 0; i < children; ++i) {
    auto child = std::make_shared<Child>();
    child->Name = MakeName("Kid" + std::to_string(i), "Ruiz");
    child->Age = i;
    // False for child 4, 9, 14 and so on, so the default four children are all alive and at least
    // five are needed for a dead one.
    child->Alive = i % 5 != 4;
    child->RelationshipStrength = 40.0f + static_cast<float>(i);
    child->FatherNameString = i % 2 ? "" : "Rui Ruiz";
    child->PlaceOfResidence = home;
    // Kinds repeat every four children: student, military, prisoner, none. Employee is not among
    // them and occurs only on the hero.
    switch (i % 4) {
      case 0: {
        auto school = std::make_shared<Student>();
        school->YearsLeft = 3;
        school->StudentLoan = std::make_shared<Loan>();
        school->StudentLoan->LoanType = 1;
        school->StudentLoan->Balance = -1500.0f;
        school->StudentLoan->Terms = {0.05f, 10, 0.0f};
        child->Occupation = school;
        break;
      }
      case 1: {
        auto service = std::make_shared<Military>();
        service->Rank = 2;
        service->Salary = 21'000;
        child->Occupation = service;
        break;
      }
      case 2: {
        auto term = std::make_shared<Prisoner>();
        term->YearsLeft = 5;
        // The age grows with the index: child 2 gets 20, child 6 gets 24.
        term->CrimeArray = {std::make_shared<Crime>(Crime{2, 18 + i})};
        child->Occupation = term;
        break;
      }
      default:
        break;  // no occupation
    }
    life->ChildArray.push_back(child);
  }
  return life;
}

}  // namespace savetest
