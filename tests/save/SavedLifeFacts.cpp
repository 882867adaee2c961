// Facts of a life for comparing decodes: floats as their bit patterns, so that nothing is rounded
// away, and long texts as a digest.
#include "tests/save/SavedLifeFacts.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHouseType.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"

namespace lifesave {
namespace {

// Copying the bytes keeps differences that == hides: 0.0f gives 0 and -0.0f gives 2147483648,
// though they compare equal. A NaN also gets a number that can be compared.
uint32_t Bits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// FNV-1a over the texts, each with its length, so that moving a byte between texts shows.
template <class Texts>
uint64_t Digest(const Texts& texts) {
  uint64_t hash = 1469598103934665603ULL;
  // Each byte is mixed in before the multiplication, so the order of the bytes matters. The
  // product wraps modulo 2^64, which is well defined for an unsigned type.
  auto add = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  };
  for (const std::string_view text : texts) {
    // The length goes in as eight bytes, lowest first. {"ab", "c"} feeds 2, a, b, 1, c while {"a",
    // "bc"} feeds 1, a, 2, b, c. An empty text still feeds eight zero bytes, so it differs from no
    // text at all.
    for (int shift = 0; shift < 64; shift += 8) add(static_cast<unsigned char>(text.size() >> shift));
    for (char c : text) add(static_cast<unsigned char>(c));
  }
  return hash;
}

// Person() and Place() append to one stream, and SavedLifeFacts() writes to the same stream
// directly. The order of the calls is therefore the order of the lines.
class Facts {
 public:
  std::string Text() const { return m_out.str(); }

  void Place(const std::string& what, const std::shared_ptr<PalimorSimPlace>& place) {
    // A missing place still gets its line, so a place lost in decoding shows as a changed line.
    if (!place) {
      m_out << what << ": none\n";
      return;
    }
    m_out << what << ": " << place->City << ", " << (place->Country ? place->Country->Name : "-") << "; companies "
          << place->CompanyArray.size() << ", doctors " << place->DoctorArray.size() << ", escorts "
          << place->EscortArray.size() << ", cruises " << place->CruiseArray.size() << "\n";
    // Null companies are left out of this digest but counted in the size above. The order of the
    // companies matters, since the digest runs through them in sequence.
    std::vector<std::string> companies;
    for (const auto& company : place->CompanyArray)
      if (company)
        companies.push_back(std::to_string(company->CompanyType) + " " + company->CompanyName + " " +
                            std::to_string(Bits(company->CompensationCoef)) + " " +
                            std::to_string(Bits(company->ProfitMarginCoef)));
    m_out << "  companies " << Digest(companies) << "\n";
    // The line above has only the country's name, or "-" without one. This adds its figures and
    // name lists, and is left out when there is no country.
    if (const auto& country = place->Country)
      m_out << "  country " << country->Code << " " << country->Population << " " << Bits(country->PriceOfCoke)
            << " cities " << Digest(country->Cities) << " names " << Digest(country->MaleNames) << " "
            << Digest(country->FemaleNames) << " " << Digest(country->LastNames) << "\n";
  }

  // Takes a plain pointer to the base class so that the hero, parents, lover and children share
  // one format. It calls Place() for the residence and the birthplace, with `what` telling whose
  // they are.
  void Person(const std::string& what, const PalimorSimPerson* person) {
    if (!person) {
      m_out << what << ": none\n";
      return;
    }
    m_out << what << ": ";
    if (person->Name) m_out << person->Name->FirstName << " " << person->Name->LastName;
    m_out << "; gender " << person->Gender << "/" << person->GenderAtBirth << ", age " << person->Age
          << (person->Alive ? " alive" : " dead") << ", sexuality " << person->Sexuality << ", pregnant "
          << person->Pregnant << "\n  attributes";
    // The values are printed without labels, so their position in this list is all that tells one
    // attribute from another.
    for (float a : {person->Att_happiness, person->Att_health, person->Att_intelligence, person->Att_appearance,
                    person->Att_discipline, person->Att_karma, person->Att_homo, person->Att_fertility,
                    person->Att_willpower})
      m_out << " " << Bits(a);
    m_out << "\n";
    // A missing occupation or death leaves its line out instead of printing "none".
    if (person->Occupation)
      m_out << "  occupation " << person->Occupation->OccupationType << " " << Bits(person->Occupation->Salary)
            << "\n";
    if (person->Death)
      m_out << "  death " << person->Death->AgeAtDeath << " " << person->Death->DeathType << " "
            << person->Death->DescriptiveSentence << "\n";
    // Only the numbers of diseases and addictions are compared here, not their contents.
    m_out << "  diseases " << person->DiseaseArray.size() << ", addictions " << person->AddictionArray.size() << "\n";
    Place(what + " residence", person->PlaceOfResidence);
    Place(what + " birthplace", person->PlaceOfBirth);
  }

  std::ostringstream m_out;
};

}  // namespace

std::string SavedLifeFacts(const PalimorLife& life) {
  Facts facts;
  // An alias for the stream inside `facts`, so lines written here and lines from Person() and
  // Place() interleave in call order.
  std::ostringstream& out = facts.m_out;
  out << "cost factor " << Bits(life.DeterministicCostAdjustmentPercent) << ", father type " << life.FatherType
      << ", licence " << life.DrivingLicense << ", partners " << life.NumSexualPartners << ", karma "
      << life.NumKarmaImpacts << "/" << life.TotalKarmaImpactPoints << ", discipline " << life.NumDisciplineImpacts
      << "/" << life.TotalDisciplineImpactPoints << ", obituary " << (life.ObituaryString ? *life.ObituaryString : "none")
      << "\n";
  // A life without an interface prints -1 for the screen, and one without finances prints 0 for
  // the money.
  out << "screen " << (life.LifeInterface ? life.LifeInterface->T1ButtonState : -1) << ", money "
      << (life.Finances ? Bits(life.Finances->BankBalance) : 0) << "\n";
  // The line count stands beside the digest so that a lost line can be told from a changed one.
  if (life.LifeLog)
    out << "log " << life.LifeLog->EntireLogHistory.size() << " lines, digest " << Digest(life.LifeLog->EntireLogHistory)
        << ", category " << static_cast<int>(life.LifeLog->LifeLogCategory) << "\n";
  // All presentations are counted, but only the last is described, and only if it exists and is
  // not null.
  out << "presentations " << life.ScenarioLogArray.size();
  if (!life.ScenarioLogArray.empty() && life.ScenarioLogArray.back())
    out << ", last " << life.ScenarioLogArray.back()->ScenarioName << " at " << life.ScenarioLogArray.back()->HeroAge;
  out << "\nnews " << Digest(life.NewsEventStringArray) << ", obituary colours " << Digest(life.ObituaryColorArray)
      << ", offered " << Digest(life.OfferedDrugsArray) << " " << Digest(life.OfferedAlcoholArray)
      << " " << Digest(life.OfferedFoodArray) << ", majors " << life.DeterministicPossibleMajorArray.size() << "\n";
  // A null person is passed on as it is and becomes a "none" line.
  facts.Person("hero", life.Hero.get());
  facts.Person("father", life.Father.get());
  facts.Person("mother", life.Mother.get());
  facts.Person("lover", life.Lover.get());
  // The index is part of the label, so two children who changed places show as a difference.
  for (size_t i = 0; i < life.ChildArray.size(); ++i) facts.Person("child " + std::to_string(i), life.ChildArray[i].get());
  for (size_t i = 0; i < life.DeterministicEmigrationPlaceArray.size(); ++i)
    facts.Place("emigration place " + std::to_string(i), life.DeterministicEmigrationPlaceArray[i]);
  // Null houses are skipped, and no index is printed. Of the mortgage only its presence is told,
  // as 1 or 0.
  for (const auto& house : life.HouseArray)
    if (house)
      out << "house " << (house->Type ? house->Type->Name : "-") << " " << Bits(house->ValueAdj) << " mortgage "
          << (house->Mortgage != nullptr) << "\n";
  for (const auto& car : life.CarArray)
    if (car) out << "car " << (car->Model ? car->Model->Make : "-") << " " << Bits(car->DealerPrice) << "\n";
  // The histories are compared by their lengths, not entry by entry. A life without a past has no
  // such line.
  if (const auto& past = life.Past)
    out << "past: ex-lovers " << past->ExLoverArray.size() << ", ex-children " << past->ExChildArray.size()
        << ", schools " << past->StudentHistoryArray.size() << ", jobs " << past->EmployeeHistoryArray.size()
        << ", services " << past->MilitaryHistoryArray.size() << ", prison terms " << past->PrisonerHistoryArray.size()
        << ", open crimes " << past->OpenCrimeArray.size() << ", cured " << past->DiseaseHistoryArray.size()
        << ", emigrations " << past->EmigrationHistoryArray.size() << ", at birth " << past->IntelligenceAtBirth
        << "/" << past->AppearanceAtBirth << "\n";
  return facts.Text();
}

}  // namespace lifesave
