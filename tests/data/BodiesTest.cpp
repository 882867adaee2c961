// Death sentences, body parts, plastic surgeries and witch remedies: the columns as read, the
// weighted and filled death sentence, the body-part draws and lookup, the surgery lists, names and
// limits, and the remedy's price factor.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataDeathType.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorReference.h"
#include "model/DeathTypes.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Checks PalimorDataHub's answers on deaths, body parts, surgeries and remedies against text
// assets held by the fixture. A test that needs other rows sets the asset text and calls
// UnloadAllSets, so that the next query reads it. Random picks become exact expectations through
// scripted draws: SentenceEntries walks the first draw to count weights, Outcomes walks the last
// to collect what can come. Eligibility and price also depend on state outside the row, namely the
// current life and the latest random factor.
const char* kDeathHeader = "DeathType,CommonnessScore,DescriptiveSentence\n";
const char* kDrugHeader =
    "Name,Nicknames,Addictiveness,OverdoseLikeliness,Commonness,HealthDamage,Enlightenment,DrugTests,"
    "Illegal\n";

class BodiesTest : public CatalogueTest {
 protected:
  // The lines go straight behind the header, so each needs its own newline; an empty string leaves
  // an asset without rows. Unloading follows the new text, or the next query could answer from
  // rows read earlier.
  void ServeDeaths(const std::string& lines) {
    assets->Set("ENC_death-types", kDeathHeader + lines);
    PalimorDataHub::UnloadAllSets();
  }

  // The first draw picks the sentence by weight, so running the call once for each of its values
  // makes a sentence's count equal its weight. Later draws, which fill in a drug or body part, are
  // not walked through.
  static std::map<std::string, int> SentenceEntries(int kind) {
    std::map<std::string, int> entries;
    for (const auto& sentence :
         ForEachFirstDraw([kind] { return PalimorDataHub::GetDescriptiveDeathForDeathType(kind); }))
      ++entries[sentence];
    return entries;
  }

  // Walks the last draw, which picks the filler when a single sentence is served. The set drops
  // the counts: it tells what can come, not how often.
  template <typename Pick>
  static std::set<std::string> Outcomes(Pick pick) {
    std::set<std::string> all;
    for (const auto& outcome : ForEachLastDraw(pick))
      all.insert(outcome);
    return all;
  }
};

TEST_F(BodiesTest, AMurderIsAlwaysTheSameSentence) {
  EXPECT_EQ(DrawsMadeBy([] {
              EXPECT_EQ(PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_KILLED),
                        "<pronoun> was murdered.");
            }),
            0);
  ServeDeaths("");  // whatever the data hold, none at all included
  EXPECT_EQ(PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_KILLED), "<pronoun> was murdered.");
}

// A sentence's weight is the sum over the rows with its text, whatever their kind; the asked kind
// only decides which sentences take part. The sleep sentence weighs 1 + 3 = 4 in both requests: 4
// of 8 tickets among natural deaths, 4 of 7 among flukes.
TEST_F(BodiesTest, SentencesWeighWhateverKindCarriesThemAndAreTakenForTheAskedKind) {
  const std::string sleep = "<pronoun> died in <pronoun> sleep.";  // natural 1 and fluke 3
  // Within natural deaths the shared sentence weighs 4, as much as old age.
  EXPECT_EQ(SentenceEntries(DEATH_TYPE::_NATURAL),
            (std::map<std::string, int>{{sleep, 4}, {"<pronoun> died of old age.", 4}}));
  // An unknown kind word ("Mystery") is a fluke; a blank line is no record.
  EXPECT_EQ(SentenceEntries(DEATH_TYPE::_FLUKE),
            (std::map<std::string, int>{
                {sleep, 4}, {"<pronoun> slipped on a banana peel.", 2}, {"<pronoun> vanished.", 1}}));
  EXPECT_EQ(PalimorDataHub::GetAllDeathTypes().size(), 8u);
  // Weight 0 never comes; the drug and body part are filled in.
  std::map<std::string, int> disease;
  for (const auto& [sentence, count] : SentenceEntries(DEATH_TYPE::_DISEASE)) {
    // The search starts at 1 to pass over the leading pronoun tag. The next tag, if there is one,
    // must be a pronoun too, which stays in the text; a drug or body part tag found first would
    // make the positions differ.
    EXPECT_EQ(sentence.find('<', 1), sentence.find("<pronoun>", 1)) << sentence;
    disease[sentence.substr(0, 24)] += count;
  }
  EXPECT_EQ(disease,
            (std::map<std::string, int>{{"<pronoun> died of a brok", 1}, {"<pronoun> died of an ove", 2}}));
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
}

TEST_F(BodiesTest, DrugIsOneThatCanOverdoseWithItsArticleInLowerCase) {
  ServeDeaths("Disease,1,<pronoun> took too much <drug>.\n");
  // A drug needs both overdose and commonness above 0. Weed has 0 and 10, Heroin 4 and 0, which
  // leaves Ecstasy with 2 and 4.
  assets->Set("ENC_drugs", std::string(kDrugHeader) +
                               "Weed,,2,0,10,1,0,,x\n"
                               "Ecstasy,,3,2,4,2,1,x,x\n"
                               "Heroin,,5,4,0,5,1,x,x\n");  // can overdose, but is never drawn
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_DISEASE); }),
            (std::set<std::string>{"<pronoun> took too much an ecstasy."}));

  // With no drug that is drawn and can overdose, the sentence is never taken (rather than drawing
  // drugs for ever).
  assets->Set("ENC_drugs", std::string(kDrugHeader) + "Weed,,2,0,10,1,0,,x\nHeroin,,5,4,0,5,1,x,x\n");
  PalimorDataHub::UnloadAllSets();
  EXPECT_EQ(PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_DISEASE), "");
  ServeDeaths("Disease,1,<pronoun> took too much <drug>.\nDisease,1,<pronoun> caught a cold.\n");
  // The drug sentence is left out before the draw, not redrawn after it: one ticket remains
  // instead of two.
  EXPECT_EQ(SentenceEntries(DEATH_TYPE::_DISEASE),
            (std::map<std::string, int>{{"<pronoun> caught a cold.", 1}}));
}

TEST_F(BodiesTest, BodyPartOfASentenceIsEveryonesWhoeverDied) {
  // The query is given the kind of death but not the gender of the dead, so a part of gender 0 or
  // 1 might not fit the person. Parts of gender 2 fit both.
  ServeDeaths("Fluke,1,<pronoun> broke <pronoun> <body part>.\n");
  // Of the parts that can be hurt, only those of gender 2, lower-cased ("Shin" is stored so).
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_FLUKE); }),
            (std::set<std::string>{"<pronoun> broke <pronoun> nose.", "<pronoun> broke <pronoun> shin."}));
  // No kind asked for has a sentence: nothing to tell.
  EXPECT_EQ(PalimorDataHub::GetDescriptiveDeathForDeathType(DEATH_TYPE::_NATURAL), "");
}

TEST_F(BodiesTest, CleanModeNeverTellsOfAnOverdose) {
  PalimorReference::SetDeviceLanguageCode("gb");
  if (!PalimorReference::KeepItClean()) GTEST_SKIP() << "a debug build is never kept clean";
  EXPECT_EQ(SentenceEntries(DEATH_TYPE::_DISEASE),
            (std::map<std::string, int>{{"<pronoun> died of a broken nose.", 1}}));
}

TEST_F(BodiesTest, BodyPartDrawsFollowTheFlagsAndTheGender) {
  using Set = std::set<std::string>;
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetRandomDiseasedBodyPartForGender(0); }),
            (Set{"Lung", "liver", "prostate"}));
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetRandomDiseasedBodyPartForGender(1); }),
            (Set{"Lung", "liver", "ovary", "breast"}));  // "x" is no in this asset
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetRandomAssaultableBodyPartForGender(1); }),
            (Set{"nose", "Shin", "breast", "ear"}));
  EXPECT_EQ(Outcomes([] { return PalimorDataHub::GetRandomAssaultableBodyPartForGender(0); }),
            (Set{"nose", "Shin", "testicle"}));
}

TEST_F(BodiesTest, BodyPartLookupIgnoresCaseAndTheLastOfEqualNamesWins) {
  const auto lung = PalimorDataHub::GetBodyPartForString("LUNG");
  ASSERT_NE(lung, nullptr);
  EXPECT_EQ(lung->Name, "lung");
  // Two rows differ in case: "Lung" can be diseased, "lung" cannot. The later row hides the
  // earlier one from this lookup but not from the random draw, so the two can disagree about the
  // same part.
  EXPECT_FALSE(lung->DiseasePossible);
  EXPECT_EQ(lung->Gender, 2);
  const auto breast = PalimorDataHub::GetBodyPartForString("Breast");
  ASSERT_NE(breast, nullptr);
  EXPECT_TRUE(breast->DiseasePossible);
  EXPECT_TRUE(breast->AssaultPossible);
  EXPECT_EQ(breast->Gender, 1);
  EXPECT_EQ(PalimorDataHub::GetBodyPartForString("testicle")->Gender, 0);
  EXPECT_EQ(PalimorDataHub::GetBodyPartForString("elbow"), nullptr);
}

TEST_F(BodiesTest, SurgeryListsAreNewSortedListsOfTheGenderAndEveryone) {
  auto names = [](int gender) {
    std::vector<std::string> procedures;
    for (const auto& surgery : PalimorDataHub::GetPlasticSurgeryArrayForGender(gender))
      procedures.push_back(surgery->Procedure + " " + std::to_string(static_cast<int>(surgery->Cost)));
    return procedures;
  };
  // The order ignores case, or "Breast augmentation" would come before "botox". Gender 1 sees both
  // tummy tucks, the 7000 one for everyone and its own at 7200; gender 0 sees only the first.
  EXPECT_EQ(names(1), (std::vector<std::string>{"botox 400", "Breast augmentation 6500", "face lift 12000",
                                                "nose job 5500", "Tummy Tuck 7000", "tummy tuck 7200"}));
  EXPECT_EQ(names(0), (std::vector<std::string>{"botox 400", "face lift 12000", "nose job 5500",
                                                "penis enlargement 9000", "Tummy Tuck 7000"}));
  auto first = PalimorDataHub::GetPlasticSurgeryArrayForGender(1);
  first.clear();
  EXPECT_EQ(PalimorDataHub::GetPlasticSurgeryArrayForGender(1).size(), 6u);
  EXPECT_EQ(PalimorDataHub::GetAllPlasticSurgeries().size(), 7u);

  EXPECT_FLOAT_EQ(PalimorDataHub::GetPlasticSurgeryForProcedureStringAndGender("TUMMY TUCK", 1)->Cost, 7200);
  EXPECT_FLOAT_EQ(PalimorDataHub::GetPlasticSurgeryForProcedureStringAndGender("TUMMY TUCK", 0)->Cost, 7000);
  EXPECT_EQ(PalimorDataHub::GetPlasticSurgeryForProcedureStringAndGender("penis enlargement", 1), nullptr);
  // Without a gender the spelling must match exactly, unlike the lookup above, so "Nose job" finds
  // nothing.
  EXPECT_FLOAT_EQ(PalimorDataHub::GetPlasticSurgeryForProcedureString("tummy tuck")->Cost, 7200);
  EXPECT_EQ(PalimorDataHub::GetPlasticSurgeryForProcedureString("Nose job"), nullptr);
}

TEST_F(BodiesTest, SurgeryColumnsAndNames) {
  struct Case {
    std::string procedure;
    std::string name;
    std::string descriptive;
  };
  // Name adds " surgery" unless the row is marked with an x. A quoted x counts, so "Tummy Tuck"
  // stays bare; an x behind a blank does not, so "tummy tuck" gets the suffix. DescriptiveName
  // puts "a " in front, except for botox, which becomes injections.
  const std::vector<Case> cases = {
      {"nose job", "nose job", "a nose job"},
      {"face lift", "face lift surgery", "a face lift surgery"},
      {"botox", "botox", "botox injections"},
      {"Breast augmentation", "Breast augmentation surgery", "a Breast augmentation surgery"},
      {"Tummy Tuck", "Tummy Tuck", "a Tummy Tuck"},                  // a quoted "x"
      {"tummy tuck", "tummy tuck surgery", "a tummy tuck surgery"},  // " x" with its blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    const auto surgery = PalimorDataHub::GetPlasticSurgeryForProcedureString(c.procedure);
    ASSERT_NE(surgery, nullptr);
    EXPECT_EQ(surgery->Name(), c.name);
    EXPECT_EQ(surgery->DescriptiveName(), c.descriptive);
    EXPECT_EQ(surgery->Emoji(), "");
  }
  const auto nose = PalimorDataHub::GetPlasticSurgeryForProcedureString("nose job");
  EXPECT_EQ(nose->Gender, 2);
  EXPECT_EQ(nose->MaxSurgeries, 2);
  EXPECT_EQ(nose->OptimalAge, 25);
  EXPECT_EQ(nose->SuccessScore, 3);
  EXPECT_EQ(nose->DangerScore, 2);
  EXPECT_EQ(nose->AppearanceScore, 3);
}

TEST_F(BodiesTest, EligibilityCountsThisLifesSurgeriesOfExactlyThatProcedure) {
  const auto nose = PalimorDataHub::GetPlasticSurgeryForProcedureString("nose job");   // at most 2
  const auto face = PalimorDataHub::GetPlasticSurgeryForProcedureString("face lift");  // no limit
  // A reference into the current life, so the next HeroIsEligible call sees each change made here.
  auto& done = manager._currentLife_->PlasticSurgeriesArray;
  EXPECT_TRUE(nose->HeroIsEligible());
  done = {"nose job", "Nose Job", "face lift"};
  EXPECT_TRUE(nose->HeroIsEligible());  // the other spelling does not count
  done.push_back("nose job");
  EXPECT_FALSE(nose->HeroIsEligible());
  done.assign(20, "face lift");
  EXPECT_TRUE(face->HeroIsEligible());
  // With no life nothing was done yet.
  GameManager::Inst = nullptr;
  EXPECT_TRUE(nose->HeroIsEligible());
}

TEST_F(BodiesTest, RemediesFindTheirDiseaseExactlyAndTakeAFreshPriceFactor) {
  const auto tea = PalimorDataHub::GetWitchRemedyForName("a toad tea");
  ASSERT_NE(tea, nullptr);
  EXPECT_EQ(tea->EffectivenessScore, 6);
  EXPECT_EQ(tea->RiskScore, 3);
  EXPECT_EQ(tea->CostScore, 3);
  EXPECT_EQ(tea->RandomCostComponent, 0);
  EXPECT_EQ(tea->TreatsDisease, PalimorDataHub::GetDiseaseTypeForString("flu"));
  // Two nulls would pass the comparison above; this shows that the link was made.
  EXPECT_NE(tea->TreatsDisease, nullptr);
  EXPECT_EQ(PalimorDataHub::GetWitchRemedyForName("a bat broth")->TreatsDisease, nullptr);  // "Flu"
  EXPECT_EQ(PalimorDataHub::GetWitchRemedyForName("a moss paste")->TreatsDisease, nullptr);

  // The remedy is drawn first, the factor second. A drawn 49 becomes factor 49 + 1 = 50, and the
  // price is 2 x cost score 3 x 50 = 300.
  ScriptNextDraws({0, 49});  // the first remedy, factor 50
  const auto drawn = PalimorDataHub::GetRandomWitchRemedy();
  kestrum::RandomGenerator::SetScript(nullptr);
  // Drawing writes the factor into the shared record, so a remedy held from an earlier lookup
  // changes its price when it is drawn again.
  ASSERT_EQ(drawn, tea);  // the catalogue's own record carries the factor
  EXPECT_EQ(tea->RandomCostComponent, 50);
  EXPECT_FLOAT_EQ(tea->Cost(), 300);

  std::set<float> costs;
  for (float cost : ForEachLastDraw([] { return PalimorDataHub::GetRandomWitchRemedy()->Cost(); }))
    costs.insert(cost);
  EXPECT_EQ(costs.size(), 100u);
  EXPECT_FLOAT_EQ(*costs.begin(), 6);
  EXPECT_FLOAT_EQ(*costs.rbegin(), 600);
}

TEST_F(BodiesTest, RemediesLoadedBeforeAnythingElseStillFindTheirDisease) {
  // With everything unloaded the remedies are the first set asked for, so reading them has to
  // bring in the diseases they point to.
  PalimorDataHub::UnloadAllSets();
  const auto& remedies = PalimorDataHub::GetAllWitchRemedies();
  ASSERT_FALSE(remedies.empty());
  ASSERT_NE(remedies.front()->TreatsDisease, nullptr);
  EXPECT_EQ(remedies.front()->TreatsDisease->Name, "flu");
  EXPECT_EQ(remedies.front()->TreatsDisease, PalimorDataHub::GetDiseaseTypeForString("flu"));
}

}  // namespace
