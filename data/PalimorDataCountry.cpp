// Country texts, ages and the drawing of person names.
#include "data/PalimorDataCountry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/PalimorLife.h"
#include "model/PalimorSimPersonName.h"
#include "shell/GameManager.h"
#include "shell/PalimorCustomPersonInterface.h"

namespace {

// Characters, not bytes: a surname such as "Müller" is six letters long.
size_t Utf8Length(const std::string& text) {
  // In UTF-8 every byte of a character after its first has the form 10xxxxxx. Counting the other
  // bytes counts characters, so "ü", two bytes long, adds 1.
  size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

// Without mission counters the answer is 0, which keeps hyphenated surnames off, since they need
// at least 2 completed lives.
int LivesCompleted() {
  const GameManager* manager = GameManager::Inst;
  return manager && manager->_MissionVarsPalimor_ ? manager->_MissionVarsPalimor_->LivesCompleted : 0;
}

// With no current life nothing has been used yet and nothing can be blocked.
std::vector<std::string>* UsedCustomNames() {
  GameManager* manager = GameManager::Inst;
  // Points at the life's own list, not a copy, so that a name appended through it stays blocked
  // for the rest of that life. Fetch it anew for each use, as it must not outlive the life.
  return manager && manager->_currentLife_ ? &manager->_currentLife_->CustomPersonsNameUsedArray : nullptr;
}

}  // namespace

// One generator serves all countries; it is created on the first draw.
kestrum::RandomGenerator& PalimorDataCountry::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

// The lower bound is included and the upper one is not: 0 and 2 give 0 or 1, and a list's size can
// serve directly as the upper bound.
int PalimorDataCountry::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

std::string PalimorDataCountry::DrawFrom(const std::vector<std::string>& list) const {
  // An empty list has no valid index, so the empty text stands for "no name" and callers must
  // expect it.
  if (list.empty()) return "";
  return list[static_cast<size_t>(GetRandomNumber(0, static_cast<int>(list.size())))];
}

std::string PalimorDataCountry::FullName() const {
  return DefiniteArticle ? "the " + Name : Name;
}

std::string PalimorDataCountry::GetRandomFirstNameForGender(int gender) const {
  // Any value but 0 and 1, such as 2 for either, is settled by an even draw before a list is
  // chosen.
  if (gender != 0 && gender != 1) gender = GetRandomNumber(0, 2);
  return DrawFrom(gender == 0 ? MaleNames : FemaleNames);
}

// Tries three sources in turn: the surname of a custom person, a hyphenated pair, then a single
// surname from the country's list.
std::string PalimorDataCountry::GetRandomLastNameAndCanBeCustom(bool canBeCustom) const {
  if (canBeCustom && PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson()) {
    const auto person = PalimorCustomPersonInterface::GetRandomCustomPerson();
    // A missing person or an empty surname is no failure; the country's own names take over.
    if (person && !person->LastName.empty()) return person->LastName;
  }
  // One name in 20 is tried as a pair. The draw stands before the test of completed lives, so it
  // uses up a random number even when that test then fails; swapping them would shift the later
  // draws.
  if (CountryHasHyphenatedNames() && GetRandomNumber(0, 20) == 0 && LivesCompleted() >= 2) {
    // A list without a fitting pair would keep this loop going for ever; after the bound the name
    // is a single surname instead.
    for (int attempt = 0; attempt < kMaxHyphenatedSurnameTries; ++attempt) {
      const std::string first = DrawFrom(LastNames);
      const std::string second = DrawFrom(LastNames);
      // The 13 characters exclude the hyphen: "Müller" and "Schmidt" have 6 + 7 = 13 and pass.
      // Equal surnames are refused, so a list holding just one name always ends with the single
      // surname.
      if (first != second && Utf8Length(first) + Utf8Length(second) <= 13) return first + "-" + second;
    }
  }
  return DrawFrom(LastNames);
}

std::shared_ptr<PalimorSimPersonName>
PalimorDataCountry::GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(int gender,
                                                                                       bool canBeCustom,
                                                                                       bool block) const {
  if (canBeCustom && PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson()) {
    std::vector<std::string>* used = UsedCustomNames();
    // Bounded because no custom person may fit. A missing person, a wrong gender and a used name
    // each cost one draw, and after the last one the country's lists supply the name.
    for (int draw = 0; draw < kMaxCustomPersonDraws; ++draw) {
      const auto person = PalimorCustomPersonInterface::GetRandomCustomPerson();
      if (!person) continue;
      if (gender != 2 && person->Gender != gender) continue;
      const std::string fullName = person->FullName();
      // Names are compared as full text, so two custom persons with the same full name block each
      // other. Without a current life this check is skipped.
      if (used && std::find(used->begin(), used->end(), fullName) != used->end()) continue;
      // The last argument is false here, while a name drawn from the lists passes the country's
      // ReversesNames.
      auto name = std::make_shared<PalimorSimPersonName>(person->FirstName, person->LastName, false);
      name->IsCustom = true;
      // Without block the name is not recorded, so a later call may return the same person.
      if (block && used) used->push_back(fullName);
      return name;
    }
  }
  // The surname is drawn with custom names switched off, so a listed first name is not paired with
  // a custom person's surname. A hyphenated surname remains possible.
  return std::make_shared<PalimorSimPersonName>(GetRandomFirstNameForGender(gender),
                                                GetRandomLastNameAndCanBeCustom(false), ReversesNames);
}

// The codes are compared exactly, so Code must be in lower case.
bool PalimorDataCountry::CountryHasHyphenatedNames() const {
  return Code == "us" || Code == "gb" || Code == "ca" || Code == "au" || Code == "nz" || Code == "ie";
}

// Any gender other than 0 reads the female figure, as it does for the retirement age.
int PalimorDataCountry::GetLifeExpectancyForGender(int gender) const {
  return gender == 0 ? LifeExpectancyMale : LifeExpectancyFemale;
}

int PalimorDataCountry::GetRetirementAgeForGender(int gender) const {
  return gender == 0 ? RetirementAgeMale : RetirementAgeFemale;
}

std::string PalimorDataCountry::ElementarySchoolString() const {
  return Code == "us" || Code == "ca" ? "elementary school" : "primary school";
}

std::string PalimorDataCountry::HighSchoolString() const {
  return Code == "us" || Code == "ca" ? "high school" : "secondary school";
}

int PalimorDataCountry::AdjustForCostOfLiving(float amount) const {
  // Converting NaN or an infinity to int is undefined, and the clamp below would let NaN through,
  // so both give 0 first.
  if (!std::isfinite(amount)) return 0;
  const float limited = std::clamp(amount, -2147483520.0f, 2147483520.0f);  // largest floats an int holds
  // The fraction is cut toward zero: 19.99 gives 19 and -19.99 gives -19.
  return static_cast<int>(limited);
}

std::string PalimorDataCountry::Description() const {
  // Puts a semicolon between entries and none at the end; an empty list leaves nothing after the
  // equals sign.
  auto joined = [](const std::vector<std::string>& list) {
    std::string out;
    for (const auto& entry : list)
      out += (out.empty() ? "" : ";") + entry;
    return out;
  };
  std::ostringstream text;
  text << "Continent = " << Continent << "\n"
       << "Name = " << Name << "\n"
       << "Code = " << Code << "\n"
       << "DefiniteArticle = " << (DefiniteArticle ? "yes" : "no") << "\n"
       << "Demonym = " << Demonym << "\n"
       << "ReversesNames = " << (ReversesNames ? "yes" : "no") << "\n"
       << "Cities = " << joined(Cities) << "\n"
       << "Religion = " << Religion << "\n"
       << "Disasters = " << joined(Disasters) << "\n"
       << "TravelAppeal = " << TravelAppeal << "\n"
       << "Volatility = " << Volatility << "\n"
       << "Strictness = " << Strictness << "\n"
       << "Population = " << Population << "\n"
       << "PriceOfCoke = " << PriceOfCoke << "\n"
       << "LifeExpectancyMale = " << LifeExpectancyMale << "\n"
       << "LifeExpectancyFemale = " << LifeExpectancyFemale << "\n"
       << "RetirementAgeMale = " << RetirementAgeMale << "\n"
       << "RetirementAgeFemale = " << RetirementAgeFemale << "\n"
       << "DrivingAge = " << DrivingAge << "\n"
       << "SchoolLeavingAge = " << SchoolLeavingAge << "\n"
       << "Hdi = " << Hdi << "\n"
       << "TopTaxRate = " << TopTaxRate << "\n"
       << "DeathPenalty = " << (DeathPenalty ? "yes" : "no") << "\n"
       << "Prostitution = " << (Prostitution ? "yes" : "no") << "\n";
  return text.str();
}
