// One country of the catalogue: its cities and name lists, life expectancy and legal ages, price
// level, tax rate and courts, and the drawing of person names from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/random/RandomGenerator.h"
#include "platform/text/SharedTextList.h"

class PalimorSimPersonName;

// The name lists are shared by the copies of a country (each place read from a save holds its own
// copy) until one is changed.
class PalimorDataCountry {
 public:
  kestrum::SharedTextList Cities;
  kestrum::SharedTextList Disasters;
  kestrum::SharedTextList MaleNames;
  kestrum::SharedTextList FemaleNames;
  kestrum::SharedTextList LastNames;

  std::string Name;
  std::string Continent;
  std::string Code;  // two letters, lower case
  bool DefiniteArticle = false;
  std::string Demonym;
  bool ReversesNames = false;
  std::string Religion;
  int TravelAppeal = 0;
  int Volatility = 0;
  int Strictness = 0;
  int64_t Population = 0;
  float PriceOfCoke = 0;  // dollars: the price level that scales living and travel costs
  float Hdi = 0;
  float TopTaxRate = 0;  // percent; scales the income tax against the "us" country's
  int LifeExpectancyMale = 0;
  int LifeExpectancyFemale = 0;
  int RetirementAgeMale = 0;
  int RetirementAgeFemale = 0;
  int DrivingAge = 0;
  int SchoolLeavingAge = 0;
  bool DeathPenalty = false;
  bool Prostitution = false;  // legal

  // "the " + Name when the name takes the article.
  std::string FullName() const;
  // Gender 0 male, 1 female, anything else either (a coin toss first). Empty text for an empty list.
  std::string GetRandomFirstNameForGender(int gender) const;
  // A surname: a custom person's last name (sometimes, when allowed), a rare double surname in the
  // countries that have them, or one of LastNames.
  std::string GetRandomLastNameAndCanBeCustom(bool canBeCustom) const;
  // A new name; gender 2 means either. With `canBeCustom` it may be a custom person's whole name not
  // yet used in this life; `block` then marks that name as used.
  std::shared_ptr<PalimorSimPersonName> GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(
      int gender, bool canBeCustom, bool block) const;

  bool CountryHasHyphenatedNames() const;
  int GetLifeExpectancyForGender(int gender) const;
  int GetRetirementAgeForGender(int gender) const;
  int SchoolStartingAge() const { return 6; }
  std::string ElementarySchoolString() const;
  std::string HighSchoolString() const;
  int AdjustForCostOfLiving(float amount) const;
  std::string Description() const;

  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();

  // Tries of the double-surname draw before it settles for a single surname.
  static constexpr int kMaxHyphenatedSurnameTries = 10000;
  // Draws of a custom person before the name is generated instead.
  static constexpr int kMaxCustomPersonDraws = 50;

 private:
  std::string DrawFrom(const std::vector<std::string>& list) const;
};
