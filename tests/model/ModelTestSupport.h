// The model tests' stage: a controller with a life, a current hero and a current past, the shipped
// catalogue behind the lookups, seeded generators, scripted draws, and small hand-made records
// (careers, countries, places, jobs, terms) whose every value the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "shell/GameManager.h"

class PalimorSimCompany;
class PalimorSimCrime;
class PalimorSimJob;
class PalimorSimOccupationEmployee;
class PalimorSimOccupationPrisoner;
class PalimorSimOccupationStudent;
class PalimorSimPlace;

// Answers every draw of every generator from a queue, in order, while it is alive; once the queue
// is empty the draws come from a fixed-seed engine, so later draws still vary (a name drawn until it
// is free must find one). Each answer is clamped into its draw's range.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<int> answers = {});
  ~ScriptedDraws();
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  void Push(int answer) { m_answers->push_back(answer); }
  // The ranges asked so far, as "min..max" with max exclusive.
  const std::vector<std::string>& Asked() const { return *m_asked; }

 private:
  std::shared_ptr<std::deque<int>> m_answers;
  std::shared_ptr<std::vector<std::string>> m_asked;
};

class ModelTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // From now on the catalogue reads `asset` as this plain text ("ENC_..." names are enciphered on the
  // way in) instead of the shipped data, and reloads.
  void PinAsset(const std::string& asset, const std::string& plainText);

  std::shared_ptr<PalimorLife> Life() const { return manager._currentLife_; }

  // A career with the values the salary, title and job-test rules read; everything else empty.
  static std::shared_ptr<PalimorDataCareer> Career(const std::string& name, int positions,
                                                   int startingSalary = 30000, int salaryCap = 200000);
  static std::shared_ptr<PalimorSimCompany> Company(const std::string& name, float compensationCoef = 1.0f,
                                                    int type = 1);
  static std::shared_ptr<PalimorSimJob> Job(std::shared_ptr<PalimorDataCareer> career, int position = 0,
                                            std::shared_ptr<PalimorSimCompany> company = nullptr);
  // An employment that lasted `years` (for the past's history or the hero's current job).
  static std::shared_ptr<PalimorSimOccupationEmployee> Employment(std::shared_ptr<PalimorSimJob> job,
                                                                  int years);
  static std::shared_ptr<PalimorDataCountry> Country(const std::string& name, const std::string& code,
                                                     int strictness = 0);
  // A place without companies: only its country and city.
  static std::shared_ptr<PalimorSimPlace> Place(std::shared_ptr<PalimorDataCountry> country,
                                                const std::string& city);
  static std::shared_ptr<PalimorSimCrime> Crime(int type, std::shared_ptr<PalimorSimPlace> place);
  // A finished prison term for crimes at these places, in order.
  static std::shared_ptr<PalimorSimOccupationPrisoner> Term(
      const std::vector<std::shared_ptr<PalimorSimPlace>>& places, int dischargeType);
  static std::shared_ptr<PalimorSimOccupationStudent> School(int type, int status, int major = 0);
  static std::shared_ptr<PalimorDataDiseaseType> DiseaseType(const std::string& name);
  static std::shared_ptr<PalimorDataDrug> Drug(const std::string& name, int addictiveness = 1,
                                               bool foundByTests = false);

  GameManager manager;
  std::shared_ptr<class PinnedAssets> assets;
  std::shared_ptr<PalimorSimHero> hero;  // the current hero: 30 years old, every attribute 50
  std::shared_ptr<PalimorSimPast> past;  // the current past, empty
};
