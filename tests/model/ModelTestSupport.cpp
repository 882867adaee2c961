// The model tests' stage and record makers.
#include "tests/model/ModelTestSupport.h"

#include <algorithm>
#include <map>
#include <random>

#include "data/AssetCipher.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "kestrum/BuildConfig.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/ResourceLoader.h"

// The script is installed for the whole generator class, not for one generator, so two of these
// objects should not overlap: the later one replaces the script, and whichever dies first removes
// it.
ScriptedDraws::ScriptedDraws(std::vector<int> answers)
    : m_answers(std::make_shared<std::deque<int>>(answers.begin(), answers.end())),
      m_asked(std::make_shared<std::vector<std::string>>()) {
  // The lambda captures shared pointers and not this, so it does not depend on the object's
  // lifetime, while answers added later through Push still reach the same queue.
  auto queue = m_answers;
  auto asked = m_asked;
  // The engine is shared because std::function copies its target: every copy then advances one
  // sequence instead of restarting its own.
  auto engine = std::make_shared<std::minstd_rand>(1);
  kestrum::RandomGenerator::SetScript([queue, asked, engine](int min, int max) {
    // The range is noted before the queue is looked at, so Asked lists scripted and fallback draws
    // alike.
    asked->push_back(std::to_string(min) + ".." + std::to_string(max));
    if (queue->empty()) {
      // An empty range would mean a modulo by zero below, and a reversed one would wrap to a huge
      // unsigned width.
      if (max <= min) return min;
      // For the range 3..8 the width is 5. The engine's first number from seed 1 is 48271, whose
      // remainder is 1, so the draw gives 4. The largest possible result is 7, as max is
      // exclusive.
      return min + static_cast<int>((*engine)() % static_cast<unsigned>(max - min));
    }
    const int answer = queue->front();
    queue->pop_front();
    return answer;
  });
}

// Without this the script would go on answering draws in later tests.
ScriptedDraws::~ScriptedDraws() {
  kestrum::RandomGenerator::SetScript(nullptr);
}

// The shipped assets, with some replaced by pinned fixtures.
class PinnedAssets final : public kestrum::ResourceLoader {
 public:
  std::optional<std::string> LoadTextAsset(const std::string& name) const override {
    // A pinned text wins over the shipped asset of exactly the same name; all other names fall
    // through to the folder.
    const auto it = m_pinned.find(name);
    if (it != m_pinned.end()) return it->second;
    return m_shipped.LoadTextAsset(name);
  }
  void Pin(const std::string& name, const std::string& plain) {
    // With start position 0, rfind can match only at the very beginning, so this is a prefix test.
    if (name.rfind("ENC_", 0) != 0) {
      m_pinned[name] = plain;
      return;
    }
    const auto iv = kestrum::AssetCipher::RandomIv();
    // A failed ASSERT returns from Pin before anything is stored, so the asset keeps the content
    // it had.
    ASSERT_TRUE(iv);
    // The build's own asset key is used, so the pinned text can be deciphered in the same way as a
    // shipped asset.
    const auto text = kestrum::AssetCipher::EncipherAsset(plain, kestrum::build::kAssetKey, *iv);
    ASSERT_TRUE(text);
    m_pinned[name] = *text;
  }

 private:
  kestrum::FolderResourceLoader m_shipped{std::vector<std::string>{kestrum::build::kAssetDir}};
  std::map<std::string, std::string> m_pinned;
};

void ModelTest::PinAsset(const std::string& asset, const std::string& plainText) {
  assets->Pin(asset, plainText);
  // Sets already loaded would still hold the old text, so they are dropped once the new text is in
  // place.
  PalimorDataHub::UnloadAllSets();
}

// The asset loader comes first, then the controller and its life, and the hero and past last,
// because they are hung on that life.
void ModelTest::SetUp() {
  kestrum::RandomGenerator::SeedAll(20240611);
  PalimorDataHub::UnloadAllSets();
  assets = std::make_shared<PinnedAssets>();
  PalimorDataHub::SetResourceLoader(assets);
  manager._MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
  manager._currentLife_ = std::make_shared<PalimorLife>();
  manager._currentLife_->DeterministicCostAdjustmentPercent = 1.0f;
  // This points at a member of the fixture and owns nothing, so TearDown has to clear it before
  // the fixture is destroyed.
  GameManager::Inst = &manager;

  hero = PalimorSimHero::MakeSavedHero();
  hero->Alive = true;
  hero->Age = 30;
  for (float* attribute :
       {&hero->Att_happiness, &hero->Att_health, &hero->Att_intelligence, &hero->Att_appearance,
        &hero->Att_discipline, &hero->Att_karma, &hero->Att_willpower}) {
    *attribute = 50.0f;
  }
  hero->PlaceOfResidence = Place(Country("Testland", "tl"), "Testville");
  // Residence and birthplace are one shared object, so a test that edits one sees the change in
  // both.
  hero->PlaceOfBirth = hero->PlaceOfResidence;
  past = PalimorSimPast::Make();
  // The life and the fixture share the same hero and past, so a test can change them through its
  // own members.
  manager._currentLife_->Hero = hero;
  manager._currentLife_->Past = past;
}

void ModelTest::TearDown() {
  GameManager::Inst = nullptr;
  PalimorDataHub::UnloadAllSets();
  PalimorDataHub::SetResourceLoader(nullptr);
  kestrum::RandomGenerator::ResetTestHook();
}

std::shared_ptr<PalimorDataCareer> ModelTest::Career(const std::string& name, int positions,
                                                     int startingSalary, int salaryCap) {
  auto career = std::make_shared<PalimorDataCareer>();
  career->Career = name;
  career->CompanyType = 1;
  career->Gender = 2;
  career->StartingSalary = startingSalary;
  career->SalaryCap = salaryCap;
  // Titles are numbered from 1 but indexed from 0: "Dancer" with 3 positions gives "Dancer 1" at
  // index 0 and "Dancer 3" at index 2. With 0 positions the track stays empty.
  for (int i = 0; i < positions; ++i)
    career->SeniorityTrackArray.push_back(name + " " + std::to_string(i + 1));
  return career;
}

std::shared_ptr<PalimorSimCompany> ModelTest::Company(const std::string& name, float compensationCoef,
                                                      int type) {
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyName = name;
  company->CompensationCoef = compensationCoef;
  company->CompanyType = type;
  return company;
}

std::shared_ptr<PalimorSimJob> ModelTest::Job(std::shared_ptr<PalimorDataCareer> career, int position,
                                              std::shared_ptr<PalimorSimCompany> company) {
  auto job = std::make_shared<PalimorSimJob>();
  job->Career = std::move(career);
  job->SeniorityTrackPositionZI = position;
  // Without a company the job gets "Acme", with compensation factor 1.0 and type 1, the same
  // company type that Career gives its careers.
  job->Company = company ? std::move(company) : Company("Acme");
  return job;
}

std::shared_ptr<PalimorSimOccupationEmployee> ModelTest::Employment(std::shared_ptr<PalimorSimJob> job,
                                                                    int years) {
  auto employee = std::make_shared<PalimorSimOccupationEmployee>();
  employee->Job = std::move(job);
  employee->YearsCompleted = years;
  return employee;
}

std::shared_ptr<PalimorDataCountry> ModelTest::Country(const std::string& name, const std::string& code,
                                                       int strictness) {
  auto country = std::make_shared<PalimorDataCountry>();
  country->Name = name;
  country->Code = code;
  country->Strictness = strictness;
  country->Continent = "Testinent";
  country->LifeExpectancyMale = 70;
  country->LifeExpectancyFemale = 80;
  return country;
}

std::shared_ptr<PalimorSimPlace> ModelTest::Place(std::shared_ptr<PalimorDataCountry> country,
                                                  const std::string& city) {
  auto place = std::make_shared<PalimorSimPlace>();
  place->Country = std::move(country);
  place->City = city;
  return place;
}

std::shared_ptr<PalimorSimCrime> ModelTest::Crime(int type, std::shared_ptr<PalimorSimPlace> place) {
  return std::make_shared<PalimorSimCrime>(type, 20, std::move(place));
}

std::shared_ptr<PalimorSimOccupationPrisoner> ModelTest::Term(
    const std::vector<std::shared_ptr<PalimorSimPlace>>& places, int dischargeType) {
  auto term = std::make_shared<PalimorSimOccupationPrisoner>();
  // Each place yields one crime of type 1, so a place listed twice gives two crimes and an empty
  // list gives a term without any.
  for (const auto& place : places)
    term->CrimeArray.push_back(Crime(1, place));
  term->YearsCompleted = 1;
  term->PrisonerDischargeType = dischargeType;
  return term;
}

std::shared_ptr<PalimorSimOccupationStudent> ModelTest::School(int type, int status, int major) {
  auto school = std::make_shared<PalimorSimOccupationStudent>();
  school->SchoolType = type;
  school->SchoolStatus = status;
  school->SchoolMajor = major;
  return school;
}

std::shared_ptr<PalimorDataDiseaseType> ModelTest::DiseaseType(const std::string& name) {
  auto type = std::make_shared<PalimorDataDiseaseType>();
  type->Name = name;
  return type;
}

std::shared_ptr<PalimorDataDrug> ModelTest::Drug(const std::string& name, int addictiveness,
                                                 bool foundByTests) {
  auto drug = std::make_shared<PalimorDataDrug>();
  drug->Name = name;
  drug->AddictivenessScore = addictiveness;
  drug->SusceptibleToDrugTests = foundByTests;
  return drug;
}
