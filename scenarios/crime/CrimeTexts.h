// The texts the arrest, the sentence and the prison dialogs share: the crimes row, the word for a
// number of years and the people of the country the hero lives in.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorSimCrime;
class ScenarioTable;

class CrimeTexts {
 public:
  CrimeTexts() = delete;

  // "Crime" for fewer than two crimes, else "Crimes" (it counts crimes), with the distinct crime
  // texts in first-seen order, joined by ", " and title-cased.
  static void SetCrimesRow(ScenarioTable& table, const std::vector<std::shared_ptr<PalimorSimCrime>>& crimes);
  // "year" below 2, else "years".
  static std::string YearWord(int years);
  // The demonym of the hero's country of residence; empty without one.
  static std::string ResidenceDemonym();
};
