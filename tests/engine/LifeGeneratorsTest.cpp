// The life's generators: dating candidates by the hero's sexuality and age, newborns of two parents,
// adoption children, random people, planned deaths, custom names, and the job search by score (with
// pinned careers whose every value the test chooses).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "data/AssetCipher.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "kestrum/BuildConfig.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/ResourceLoader.h"
#include "shell/CustomPerson.h"
#include "shell/GameManager.h"
#include "tests/model/DrawsByRange.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace {

// The shipped assets, with the careers replaced when a test pins its own.
class CareersPinned final : public kestrum::ResourceLoader {
 public:
  // Only the careers can be replaced, and only after Pin has been called. Until then, and for
  // every other name, the shipped asset is read.
  std::optional<std::string> LoadTextAsset(const std::string& name) const override {
    if (name == "ENC_careers" && m_careers) return m_careers;
    return m_shipped.LoadTextAsset(name);
  }
  // The text is enciphered like a shipped asset, with a fresh IV each time, so pinned careers take
  // the same way through the hub as real ones. The function returns nothing because the ASSERT
  // macros need that.
  void Pin(const std::string& plain) {
    const auto iv = kestrum::AssetCipher::RandomIv();
    ASSERT_TRUE(iv);
    m_careers = kestrum::AssetCipher::EncipherAsset(plain, kestrum::build::kAssetKey, *iv);
    ASSERT_TRUE(m_careers);
  }

 private:
  kestrum::FolderResourceLoader m_shipped{std::vector<std::string>{kestrum::build::kAssetDir}};
  std::optional<std::string> m_careers;
};

// Careers writes its rows in exactly this column order, so a column added or moved here has to be
// added or moved there too.
constexpr const char* kCareerHeader =
    "Career,CompanyType,RequiredWorkingYears,RequiredEducation,RequiredMajors,SeniorityTrack,"
    "SeniorityTrackCanSkipPositions,SeniorityTrackYears,StartingSalary,SalaryCap,SuccessDefiningAttribute,"
    "Diseases,Stress,CommonnessScore,Gender,MaxAge,MinIntelligence,MinAppearance,MinHealth,HasDrugTests,"
    "RequiresCleanCriminalRecord,RequiresDrivingLicense,RequiresVehicle,CouldUpsetParents,CanBeOutsourced,"
    "SocialMedia,Holiday\n";

// The defaults describe a career open to everybody: a limit of 0 means there is none, and a
// commonness of 1 lets it be drawn. The tests fill rows by position, so the order of the fields
// matters.
struct CareerRow {
  std::string name;
  std::string education = "High School";
  int commonness = 1;
  std::string gender = "both";
  int maxAge = 0, minSmarts = 0, minLooks = 0;
};

// Joins the fields without quoting, so a name or schooling with a comma in it would shift all the
// columns after it. The columns that no test varies are fixed, and those after MinHealth stay
// empty.
std::string Careers(const std::vector<CareerRow>& rows) {
  std::string text = kCareerHeader;
  for (const CareerRow& r : rows) {
    text += r.name + ",Restaurant,0," + r.education + ",,Corporate,0,30,20000,90000,Discipline,,1," +
            std::to_string(r.commonness) + "," + r.gender + "," + std::to_string(r.maxAge) + "," +
            std::to_string(r.minSmarts) + "," + std::to_string(r.minLooks) + ",0,,,,,,,,\n";
  }
  return text;
}

class LifeGeneratorsTest : public testing::Test {
 protected:
  void SetUp() override {
    kestrum::RandomGenerator::SeedAll(20240612);
    // Sets loaded by an earlier test are dropped before the new loader goes in; otherwise lists
    // read through the old one could still be served.
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(assets);
    manager._MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
    manager._currentLife_ = std::make_shared<PalimorLife>();
    // The generators are static and take no hero, so they find theirs through this instance and
    // its current life. It must be in place before any of them is called.
    GameManager::Inst = &manager;

    // A tiny country with known numbers, from which the expected ages and names below are worked
    // out. Men and women differ in life expectancy and retirement age, so using the wrong gender's
    // value would show.
    country = std::make_shared<PalimorDataCountry>();
    country->Name = "Testland";
    country->Code = "tl";
    country->Continent = "Testinent";
    country->LifeExpectancyMale = 70;
    country->LifeExpectancyFemale = 80;
    country->RetirementAgeMale = 65;
    country->RetirementAgeFemale = 60;
    country->MaleNames = {"Adam", "Ben"};
    country->FemaleNames = {"Cora", "Dina"};
    country->LastNames = {"Doe", "Roe", "Poe"};
    place = std::make_shared<PalimorSimPlace>();
    place->Country = country;
    place->City = "Testville";

    hero = PalimorSimHero::MakeSavedHero();
    hero->Alive = true;
    hero->Age = 30;
    hero->Sexuality = SEXUALITY::_HETERO;
    // A family name of no one in Testland, so that no draw below has to be made again.
    hero->Name = std::make_shared<PalimorSimPersonName>("Sam", "Zed", false);
    hero->PlaceOfResidence = place;
    hero->PlaceOfBirth = place;
    manager._currentLife_->Hero = hero;
  }

  void TearDown() override {
    // The manager is a member of the fixture and goes away with it, so the global pointer must not
    // be left on it.
    GameManager::Inst = nullptr;
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(nullptr);
    kestrum::RandomGenerator::ResetTestHook();
  }

  void PinCareers(const std::vector<CareerRow>& rows) {
    assets->Pin(Careers(rows));
    // Careers that were already read stay in use until the sets are unloaded, so pinning alone
    // would not reach a test that pins more than once.
    PalimorDataHub::UnloadAllSets();
  }

  // Sets only what a newborn can take over from a parent, namely the name, gender, smarts, looks
  // and discipline.
  static std::shared_ptr<PalimorSimGenericPerson> Person(const std::string& first, const std::string& last,
                                                         int gender, float smarts, float looks, float discipline) {
    auto person = std::make_shared<PalimorSimGenericPerson>();
    person->Name = std::make_shared<PalimorSimPersonName>(first, last, false);
    person->Gender = gender;
    person->Att_intelligence = smarts;
    person->Att_appearance = looks;
    person->Att_discipline = discipline;
    return person;
  }

  // A grown-up in the hero's place for the job search.
  std::shared_ptr<PalimorSimGenericPerson> Worker(int age, int gender = GENDER::_MALE) {
    auto person = std::make_shared<PalimorSimGenericPerson>();
    person->Age = age;
    person->Gender = gender;
    // Smarts and looks of exactly 50 let the tests place a limit right on the person, at 50, or
    // one above, at 51.
    person->Att_intelligence = 50;
    person->Att_appearance = 50;
    person->PlaceOfResidence = Town();
    return person;
  }

  // A city with its full economy, made once: the employers of the job search.
  std::shared_ptr<PalimorSimPlace> Town() {
    if (!town) town = std::make_shared<PalimorSimPlace>("Chicago", PalimorDataHub::GetCountryForCountryCode("us"));
    return town;
  }

  std::string CareerOf(const std::shared_ptr<PalimorSimJob>& job) {
    // No job and a job without a career both come out as "none", so the tests can compare names
    // without checking for null first.
    return job && job->Career ? job->Career->Career : "none";
  }

  std::shared_ptr<CareersPinned> assets = std::make_shared<CareersPinned>();
  GameManager manager;
  std::shared_ptr<PalimorDataCountry> country;
  std::shared_ptr<PalimorSimPlace> place;
  std::shared_ptr<PalimorSimHero> hero;
  std::shared_ptr<PalimorSimPlace> town;
};

// --- dating candidates ------------------------------------------------------------------------------

TEST_F(LifeGeneratorsTest, ACandidatesGenderFollowsTheHerosSexuality) {
  struct Case {
    int heroGender, heroSexuality, coin;  // coin: the bisexual hero's draw of 0..2
    int gender, sexuality;
  };
  // An undecided hero is matched like a hetero one. For the bisexual heroine, 0 gives a woman and
  // 1 a man, and the candidate is bisexual as well. The last row uses 9, which is none of the
  // named sexualities: a male hero then gets a hetero man.
  const Case cases[] = {
      {GENDER::_MALE, SEXUALITY::_UNDECIDED, 0, GENDER::_FEMALE, SEXUALITY::_HETERO},
      {GENDER::_FEMALE, SEXUALITY::_HETERO, 0, GENDER::_MALE, SEXUALITY::_HETERO},
      {GENDER::_MALE, SEXUALITY::_HOMO, 1, GENDER::_MALE, SEXUALITY::_HOMO},
      {GENDER::_FEMALE, SEXUALITY::_HOMO, 1, GENDER::_FEMALE, SEXUALITY::_HOMO},
      {GENDER::_FEMALE, SEXUALITY::_BI, 0, GENDER::_FEMALE, SEXUALITY::_BI},
      {GENDER::_FEMALE, SEXUALITY::_BI, 1, GENDER::_MALE, SEXUALITY::_BI},
      {GENDER::_MALE, 9, 0, GENDER::_MALE, SEXUALITY::_HETERO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroGender << "/" << c.heroSexuality << "/" << c.coin);
    hero->Gender = c.heroGender;
    hero->Sexuality = c.heroSexuality;
    DrawsByRange draws;
    draws.Always(0, 2, c.coin);
    const auto lover = PalimorLife::GenerateLoverCandidate();
    EXPECT_EQ(lover->Gender, c.gender);
    EXPECT_EQ(lover->Sexuality, c.sexuality);
    EXPECT_EQ(lover->PlaceOfResidence, place);  // the very place object
    EXPECT_TRUE(lover->Alive);
  }
}

TEST_F(LifeGeneratorsTest, ACandidatesAgeLiesNearTheHerosAndAnAdultsIsNeverUnderSixteen) {
  struct Case {
    int heroAge;
    DrawsByRange::Others draws;
    int age;
  };
  using O = DrawsByRange::Others;
  // From 17 the ages run from 15 to 18, and from 25 they run from 25 - 8 = 17 to 25 + 7 = 32. From
  // 18 the same step down would give 10, which is raised to 16. At 85 the ages are counted from 75
  // and not from the hero's own, so 65 is 75 - 10 and 94 is 75 + 19.
  const Case cases[] = {
      {17, O::AtMinimum, 15}, {17, O::AtTop, 18}, {16, O::AtMinimum, 14},  // a teenager's stay near
      {25, O::AtMinimum, 17}, {25, O::AtTop, 32}, {18, O::AtMinimum, 16},  // an adult's never under 16
      {40, O::AtMinimum, 30}, {40, O::AtTop, 59},                          // the narrow and the wide band
      {85, O::AtMinimum, 65}, {85, O::AtTop, 94},                          // around 75 past 80
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroAge << (c.draws == O::AtTop ? " top" : " bottom"));
    hero->Age = c.heroAge;
    DrawsByRange draws(c.draws);
    EXPECT_EQ(PalimorLife::GenerateLoverCandidate()->Age, c.age);
  }
}

TEST_F(LifeGeneratorsTest, ACandidateNeverSharesTheHerosFamilyName) {
  hero->Name->LastName = "Doe";
  // The family-name draws are the country's only draws of 0..3: "Doe" twice, then "Poe".
  DrawsByRange draws;
  draws.Answer(0, 3, 0, 0).Answer(0, 3, 0, 1).Answer(0, 3, 2, 2);
  const auto lover = PalimorLife::GenerateLoverCandidate();
  EXPECT_EQ(lover->Name->LastName, "Poe");
  // Exactly three draws: two turned down for being the hero's own name, one accepted, and none
  // after that.
  EXPECT_EQ(draws.Count(0, 3), 3);
}

TEST_F(LifeGeneratorsTest, ACountryOfTheHerosFamilyNameAloneIsReportedAndTheNameStands) {
  // Every draw now gives the hero's own family name, so drawing again can never help. The
  // generator has to give up, keep the name and report it once, not once for each try.
  country->LastNames = {"Zed"};
  kestrum::ExpectPlatformErrors expected;
  const auto lover = PalimorLife::GenerateLoverCandidate();
  EXPECT_EQ(lover->Name->LastName, "Zed");
  EXPECT_EQ(expected.Errors().size(), 1u);
}

TEST_F(LifeGeneratorsTest, ACandidateRetiresByTheRetirementAgeOfItsOwnGender) {
  country->RetirementAgeMale = 200;  // never reached: the candidates here are women
  struct Case {
    int heroAge;
    DrawsByRange::Others draws;
    bool retired;
  };
  // Women of Testland retire at 60. A hero of 68 gives a candidate of 58, who still works, and one
  // of 70 gives a candidate of exactly 60, who has retired. If the men's age of 200 were used,
  // nobody here would be retired, not even at 94.
  const Case cases[] = {{85, DrawsByRange::Others::AtTop, true},  // 94
                        {68, DrawsByRange::Others::AtMinimum, false},  // 58
                        {70, DrawsByRange::Others::AtMinimum, true}};  // 60
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroAge);
    hero->Age = c.heroAge;
    DrawsByRange draws(c.draws);
    EXPECT_EQ(PalimorLife::GenerateLoverCandidate()->Retired, c.retired);
  }
}

// --- planned deaths -----------------------------------------------------------------------------------

TEST_F(LifeGeneratorsTest, ACandidatesPlannedDeathByLifeExpectancyOrByAFluke) {
  // Women of Testland expect 80 years.
  struct Case {
    DrawsByRange::Others draws;
    bool fluke;
    int age, ageAtDeath, type;
  };
  using O = DrawsByRange::Others;
  // Without a fluke the death is planned around the expectancy: 80 - 8 = 72 is put down to disease
  // and 80 + 7 = 87 to natural causes. A fluke falls between the next year of life, 17 + 1 = 18,
  // and the expectancy of 80.
  const Case cases[] = {
      {O::AtMinimum, false, 17, 72, DEATH_TYPE::_DISEASE},  // eight years early
      {O::AtTop, false, 32, 87, DEATH_TYPE::_NATURAL},      // seven years late
      {O::AtMinimum, true, 17, 18, DEATH_TYPE::_FLUKE},     // the next year
      {O::AtTop, true, 32, 80, DEATH_TYPE::_FLUKE},         // at the latest by the expectancy
  };
  hero->Age = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.age << (c.fluke ? " fluke" : ""));
    DrawsByRange draws(c.draws);
    // This draw alone decides whether the death is a fluke, and 0 means yes. It is fixed for each
    // case so that the other draws can be held at their lowest or highest value.
    draws.Always(0, 15, c.fluke ? 0 : 1);
    const auto lover = PalimorLife::GenerateLoverCandidate();
    EXPECT_EQ(lover->Age, c.age);
    ASSERT_TRUE(lover->Death);
    EXPECT_EQ(lover->Death->AgeAtDeath, c.ageAtDeath);
    EXPECT_EQ(lover->Death->DeathType, c.type);
  }
}

TEST_F(LifeGeneratorsTest, EveryNewPersonsPlannedDeathLiesAtLeastAYearAhead) {
  const std::map<std::string, std::function<std::shared_ptr<PalimorSimPerson>()>> generators = {
      {"lover", [] { return PalimorLife::GenerateLoverCandidate(); }},
      {"newborn", [&] { return PalimorLife::GenerateChildWithParents({hero, Person("Ann", "Roe", 1, 50, 50, 50)}); }},
      {"adoptee", [] { return PalimorLife::GenerateAdoptionChild(); }},
  };
  int checked = 0;
  for (const auto& [what, generate] : generators) {
    // The expectancies 0 and 12 lie below the age of many of the people made here. A candidate of
    // 17 in a country that expects 12 years would be planned to die in the past, so the plan has
    // to be moved to 18 at the earliest.
    for (const int lifeExpectancy : {0, 12, 80}) {
      for (const int heroAge : {17, 60, 85}) {
        for (const int flukeDraw : {0, 1}) {
          for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
            SCOPED_TRACE(testing::Message() << what << " expectancy " << lifeExpectancy << " hero " << heroAge
                                            << " fluke draw " << flukeDraw);
            // Set for both genders, because which one the new person gets depends on the draws.
            country->LifeExpectancyMale = country->LifeExpectancyFemale = lifeExpectancy;
            hero->Age = heroAge;
            DrawsByRange draws(others);
            draws.Always(0, 15, flukeDraw);
            const auto person = generate();
            ASSERT_TRUE(person->Death);
            EXPECT_GE(person->Death->AgeAtDeath, person->Age + 1);
            ++checked;
          }
        }
      }
    }
  }
  // Three generators, three expectancies, three hero ages, two fluke draws and two ends of the
  // other draws make 108 people. The count shows that no combination was passed over.
  EXPECT_EQ(checked, 3 * 3 * 3 * 2 * 2);
}

// --- newborns and adoption children ---------------------------------------------------------------

TEST_F(LifeGeneratorsTest, ANewbornTakesItsNamesFromTheParentsAndIsTheHerosOnlyWhenTheHeroIsItsParent) {
  const auto partner = Person("Bob", "Ray", GENDER::_MALE, 40, 61, 70);
  const auto girlfriend = Person("Eve", "Ray", GENDER::_FEMALE, 40, 61, 70);
  const auto stranger = Person("Max", "Fox", GENDER::_MALE, 60, 60, 30);
  struct Case {
    const char* what;
    int heroGender;
    std::vector<std::shared_ptr<PalimorSimPerson>> parents;
    const char *father, *mother, *lastName;
    int childType;
  };
  hero->Att_intelligence = 60;
  hero->Att_appearance = 60;
  hero->Att_discipline = 30;
  // The family name is the father's in every row, wherever he stands in the list: a hero mother
  // listed first still has a child named Ray. The child is natural if the hero is one of the two
  // parents. When neither parent is the hero, as in the third row, it counts as adopted.
  const Case cases[] = {
      {"a hero mother and her partner", GENDER::_FEMALE, {hero, partner}, "Bob Ray", "Sam Zed", "Ray",
       CHILD_TYPE::_NATURAL},
      {"a hero father and his partner", GENDER::_MALE, {hero, girlfriend}, "Sam Zed", "Eve Ray", "Zed",
       CHILD_TYPE::_NATURAL},
      {"the partner and a stranger, to a male hero", GENDER::_MALE, {girlfriend, stranger}, "Max Fox", "Eve Ray",
       "Fox", CHILD_TYPE::_ADOPTED},
      {"a hero mother and a stranger", GENDER::_FEMALE, {hero, stranger}, "Max Fox", "Sam Zed", "Fox",
       CHILD_TYPE::_NATURAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The hero is always listed first, so it is the gender and not the position that makes the
    // hero the father in one case and the mother in another.
    hero->Gender = c.heroGender;
    const auto child = PalimorLife::GenerateChildWithParents(c.parents);
    EXPECT_EQ(child->FatherNameString, c.father);
    EXPECT_EQ(child->MotherNameString, c.mother);
    EXPECT_EQ(child->LastNameAtBirth, c.lastName);
    EXPECT_EQ(child->ChildType, c.childType);
    EXPECT_EQ(child->Name, nullptr);  // the birth names it
    EXPECT_EQ(child->Age, 0);
    EXPECT_TRUE(child->Alive);
    EXPECT_EQ(child->RelationshipStrength, 100.0f);
    EXPECT_EQ(child->RelationshipStatus, CHILD_RELATIONSHIP_STATUS::_NORMAL);
    EXPECT_EQ(child->PlaceOfBirth, place);
    EXPECT_EQ(child->PlaceOfResidence, place);
    EXPECT_EQ(child->Att_happiness, 100.0f);
    EXPECT_EQ(child->Att_health, 100.0f);
    EXPECT_EQ(child->Att_karma, 50.0f);
  }
  // The mean of the two parents' smarts, looks and discipline.
  const auto child = PalimorLife::GenerateChildWithParents({hero, partner});
  // Smarts are (60 + 40) / 2 = 50 and discipline (30 + 70) / 2 = 50. Looks are (60 + 61) / 2 =
  // 60.5, which shows that the mean is not rounded to a whole number.
  EXPECT_EQ(child->Att_intelligence, 50.0f);
  EXPECT_EQ(child->Att_appearance, 60.5f);
  EXPECT_EQ(child->Att_discipline, 50.0f);
}

TEST_F(LifeGeneratorsTest, ANewbornIsAGirlTwiceInThreeDrawsOfTheCoin) {
  const auto partner = Person("Bob", "Ray", GENDER::_MALE, 50, 50, 50);
  for (const auto& [coin, gender] : std::vector<std::pair<int, int>>{{0, GENDER::_MALE}, {1, GENDER::_FEMALE}}) {
    SCOPED_TRACE(coin);
    DrawsByRange draws;
    draws.Answer(0, 2, coin);
    EXPECT_EQ(PalimorLife::GenerateChildWithParents({hero, partner})->Gender, gender);
  }
}

TEST_F(LifeGeneratorsTest, ANewbornNeedsTwoParents) {
  // Too few parents, or a null in either place, must throw before a child is made. The last two
  // lists have the right length, so checking the size alone would let them through.
  const std::vector<std::vector<std::shared_ptr<PalimorSimPerson>>> invalid = {{}, {hero}, {hero, nullptr},
                                                                              {nullptr, hero}};
  for (const auto& parents : invalid) {
    SCOPED_TRACE(parents.size());
    EXPECT_THROW(PalimorLife::GenerateChildWithParents(parents), std::invalid_argument);
  }
}

TEST_F(LifeGeneratorsTest, AnAdoptionChildIsOneToSevenNamedWithoutItsBirthParentsNames) {
  for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
    const bool top = others == DrawsByRange::Others::AtTop;
    SCOPED_TRACE(top ? "top" : "bottom");
    DrawsByRange draws(others);
    const auto child = PalimorLife::GenerateAdoptionChild();
    EXPECT_EQ(child->Age, top ? 7 : 1);
    ASSERT_TRUE(child->Name);
    // A name of the child's own gender; the family name is the random father's, from Testland.
    const auto& firstNames = child->Gender == GENDER::_FEMALE ? country->FemaleNames : country->MaleNames;
    EXPECT_NE(std::find(firstNames.begin(), firstNames.end(), child->Name->FirstName), firstNames.end());
    EXPECT_NE(std::find(country->LastNames.begin(), country->LastNames.end(), child->LastNameAtBirth),
              country->LastNames.end());
    // The father is made only for his family name. Unlike a newborn, the adopted child keeps no
    // record of who its birth parents were.
    EXPECT_EQ(child->FatherNameString, "");
    EXPECT_EQ(child->MotherNameString, "");
    EXPECT_EQ(child->ChildType, CHILD_TYPE::_ADOPTED);
    EXPECT_EQ(child->PlaceOfResidence, place);
  }
}

// --- random people and custom names -------------------------------------------------------------

TEST_F(LifeGeneratorsTest, ARandomPersonIsOfTheGenderNearTheHerosAgeAndAtLeastSixteen) {
  struct Case {
    int gender, heroAge;
    DrawsByRange::Others draws;
    int age;
  };
  using O = DrawsByRange::Others;
  // At 30 the ages run from 30 - 10 = 20 to 30 + 9 = 39. A hero of 17 would give 7, which is
  // raised to 16. The heroes of 26 and 27 sit on either side of that floor: the first lands on 16
  // exactly, the second on 17 without being raised.
  const Case cases[] = {{GENDER::_MALE, 30, O::AtMinimum, 20},
                        {GENDER::_FEMALE, 30, O::AtTop, 39},
                        {GENDER::_FEMALE, 17, O::AtMinimum, 16},
                        {GENDER::_MALE, 26, O::AtMinimum, 16},
                        {GENDER::_MALE, 27, O::AtMinimum, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gender << " " << c.heroAge);
    hero->Age = c.heroAge;
    DrawsByRange draws(c.draws);
    const auto person = PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(c.gender, false);
    EXPECT_EQ(person->Gender, c.gender);
    EXPECT_EQ(person->Age, c.age);
    EXPECT_EQ(person->Sexuality, SEXUALITY::_HETERO);
    EXPECT_EQ(person->PlaceOfBirth, place);
    EXPECT_EQ(person->PlaceOfResidence, place);
    // Unlike a dating candidate or a child, a random person gets no planned death, so code that
    // reads it has to expect null.
    EXPECT_EQ(person->Death, nullptr);
    EXPECT_TRUE(person->Alive);
  }
}

TEST_F(LifeGeneratorsTest, ACustomPersonNamesOneNewPersonWhereAllowedAndIsThenUsedUp) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<PalimorSimPerson>()> generate;
    bool custom;
  };
  hero->Gender = GENDER::_MALE;  // his candidates are women
  const Case cases[] = {
      {"a dating candidate", [] { return PalimorLife::GenerateLoverCandidate(); }, true},
      {"a random person that may be custom", [] { return PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(1, true); },
       true},
      {"a random person that may not", [] { return PalimorLife::GenerateRandomPersonOfGenderAndCanBeCustom(1, false); },
       false},
  };
  // Kim is a woman because all three generators below make one: the male hero's candidates are
  // women and the random people are asked for with gender 1.
  auto kim = std::make_shared<CustomPerson>();
  kim->FirstName = "Kim";
  kim->LastName = "Lark";
  kim->Gender = GENDER::_FEMALE;
  manager.CustomPersonArray = {kim};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list of used names belongs to the life and all the cases share one, so it is emptied to
    // make Kim available again. Within a case it must not be touched, as the second person is
    // there to show that the name is used up.
    manager._currentLife_->CustomPersonsNameUsedArray.clear();
    DrawsByRange draws;
    draws.Always(0, 6, 0);  // the custom-person odds always say yes
    const auto first = c.generate();
    EXPECT_EQ(first->Name->IsCustom, c.custom);
    EXPECT_EQ(first->Name->FullName() == "Kim Lark", c.custom);
    // A name once used stays used for the rest of the life.
    EXPECT_FALSE(c.generate()->Name->IsCustom);
  }
}

// --- the job search -----------------------------------------------------------------------------

TEST_F(LifeGeneratorsTest, TheJobSearchTakesNobodyOfEighteenOrYounger) {
  // With a single career that is open to all, only the age can decide. At 18 there is no job and
  // at 19 there is one.
  PinCareers({{"Cashier"}});
  const auto teen = Worker(18);
  EXPECT_EQ(PalimorLife::GenerateJobForPersonWithCareerAttributeScore(*teen, 40), nullptr);
  const auto adult = Worker(19);
  const auto job = PalimorLife::GenerateJobForPersonWithCareerAttributeScore(*adult, 40);
  ASSERT_TRUE(job);
  EXPECT_EQ(CareerOf(job), "Cashier");
  // The position the career expects at that age, with an employer of its kind in the person's place.
  EXPECT_EQ(job->SeniorityTrackPositionZI, job->Career->EstimatedSeniorityTrackPositionZIForAge(19));
  ASSERT_TRUE(job->Company);
  EXPECT_EQ(job->Company->CompanyType, job->Career->CompanyType);
  // The employer must be one of the companies already in the person's town, the same object and
  // not a new company made for the job.
  const auto employers = adult->PlaceOfResidence->GetCompanyArrayForCompanyType(job->Career->CompanyType);
  EXPECT_NE(std::find(employers.begin(), employers.end(), job->Company), employers.end());
}

TEST_F(LifeGeneratorsTest, TheJobSearchGivesOnlyACareerThePersonFits) {
  struct Case {
    const char* what;
    CareerRow career;
    int age, gender;
    bool found;
  };
  // Each case pins one career, so no job means that this career didn't fit. The limits include
  // their own value: 40 still passes a maximum of 40, and smarts or looks of 50 pass a minimum of
  // 50, while 41 and 51 fall on the other side. For the lawyer, a score of 40 does not lead to law
  // school.
  const Case cases[] = {
      {"no limits", {"Cashier"}, 30, GENDER::_MALE, true},
      {"for women only", {"Cashier", "High School", 1, "female"}, 30, GENDER::_MALE, false},
      {"for women, and a woman", {"Cashier", "High School", 1, "female"}, 30, GENDER::_FEMALE, true},
      {"up to 40, at 40", {"Cashier", "High School", 1, "both", 40}, 40, GENDER::_MALE, true},
      {"up to 40, at 41", {"Cashier", "High School", 1, "both", 40}, 41, GENDER::_MALE, false},
      {"smarts of 50", {"Cashier", "High School", 1, "both", 0, 50}, 30, GENDER::_MALE, true},
      {"smarts of 51", {"Cashier", "High School", 1, "both", 0, 51}, 30, GENDER::_MALE, false},
      {"looks of 50", {"Cashier", "High School", 1, "both", 0, 0, 50}, 30, GENDER::_MALE, true},
      {"looks of 51", {"Cashier", "High School", 1, "both", 0, 0, 51}, 30, GENDER::_MALE, false},
      {"no career of the schooling", {"Lawyer", "Law"}, 30, GENDER::_MALE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PinCareers({c.career});
    const auto job = PalimorLife::GenerateJobForPersonWithCareerAttributeScore(*Worker(c.age, c.gender), 40);
    EXPECT_EQ(job != nullptr, c.found);
  }
}

TEST_F(LifeGeneratorsTest, TheScoreAndAgeChooseTheSchooling) {
  // Careers for every school after university, one for a degree that nobody fits, and two for
  // high-school and college leavers.
  std::vector<CareerRow> careers;
  // The school is drawn at random among these eight, so each needs a career, or some runs would
  // find nothing. The shared "Grad " at the start lets the check below accept any of them.
  for (const char* school : {"Pharmacy", "Law", "Veterinary", "Dental", "Medical", "Graduate", "Nursing", "Business"})
    careers.push_back({std::string("Grad ") + school, school});
  // The workers have smarts of 50, so a minimum of 99 shuts them all out. It must never turn up as
  // the result, whatever the draws.
  careers.push_back({"Analyst", "Undergraduate", 1, "both", 0, 99});
  careers.push_back({"Cashier", "High School"});
  careers.push_back({"Technician", "Community College"});
  PinCareers(careers);
  struct Case {
    float score;
    int age;
    bool graduate;
  };
  // Graduate school takes a score above 80 and an age of at least 25. So 81 at 30 and 100 at 25
  // pass, while 80 at 30 and 81 at 24 each miss by one and get a high-school or college job.
  const Case cases[] = {{81, 30, true}, {80, 30, false}, {81, 24, false}, {100, 25, true}, {51, 20, false}, {10, 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " at " << c.age);
    // The choice of career is random, so a single run could be right by chance.
    for (int run = 0; run < 5; ++run) {
      const std::string career =
          CareerOf(PalimorLife::GenerateJobForPersonWithCareerAttributeScore(*Worker(c.age), c.score));
      if (c.graduate) {
        EXPECT_EQ(career.rfind("Grad ", 0), 0u) << career;
      } else {
        EXPECT_TRUE(career == "Cashier" || career == "Technician") << career;
      }
    }
  }
}

TEST_F(LifeGeneratorsTest, GoodLooksUnderThirtyOpenTheCareersThatAskForThem) {
  // A model's career is never drawn by commonness; a cook's is drawn but fits no man.
  PinCareers({{"Model", "None", 0, "both", 0, 0, 60}, {"Cook", "High School", 1, "female"}});
  struct Case {
    int age;
    float looks;
    bool model;
  };
  // Looks must be above 80 and the age below 30. Looks of 80 would meet the model's own minimum of
  // 60, and 90 would too, but the first are too low and the second come at 30. Both men are then
  // left with the cook's career, which is for women only, and so get none.
  const Case cases[] = {{25, 85, true}, {29, 81, true}, {25, 80, false}, {30, 90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.looks << " at " << c.age);
    auto person = Worker(c.age);
    person->Att_appearance = c.looks;
    EXPECT_EQ(CareerOf(PalimorLife::GenerateJobForPersonWithCareerAttributeScore(*person, 0)), c.model ? "Model" : "none");
  }
}

TEST_F(LifeGeneratorsTest, PartnersAreScoredBySmartsAndSanityAndParentsByWealth) {
  // All eight graduate careers have the same name, so the name alone tells whether the score
  // passed 80, whichever school was drawn.
  PinCareers({{"Grad", "Pharmacy"}, {"Grad", "Law"}, {"Grad", "Veterinary"}, {"Grad", "Dental"}, {"Grad", "Medical"},
              {"Grad", "Graduate"}, {"Grad", "Nursing"}, {"Grad", "Business"}, {"Cashier", "High School"}});
  struct Case {
    float smarts, craziness, money;
    const char* career;
  };
  // The lovers' numbers fit a mean of smarts and 100 minus craziness. (100 + 62) / 2 = 81 is
  // enough for graduate school, (100 + 60) / 2 = 80 is not, and 62 and 60 with no craziness give
  // 81 and 80 again. The parent's score is the money itself, where 81 passes and 80 does not.
  const Case cases[] = {{100, 38, 81, "Grad"}, {100, 40, 80, "Cashier"}, {62, 0, 100, "Grad"}, {60, 0, 0, "Cashier"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.smarts << "/" << c.craziness << "/" << c.money);
    PalimorSimLover lover;
    lover.Age = 30;
    lover.PlaceOfResidence = Town();
    lover.Att_intelligence = c.smarts;
    lover.Att_craziness = c.craziness;
    EXPECT_EQ(CareerOf(PalimorLife::GenerateJobForLover(lover)), c.career);
    PalimorSimParent parent;
    // Lover and parent are both past 25, so age never keeps them from a graduate career and only
    // the score counts.
    parent.Age = 50;
    parent.PlaceOfResidence = Town();
    parent.Att_money = c.money;
    EXPECT_EQ(CareerOf(PalimorLife::GenerateJobForParent(parent)), c.career);
  }
}

}  // namespace
