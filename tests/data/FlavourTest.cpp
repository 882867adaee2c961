// The scenarios' flavour sets: the columns as read, the father type and birth draw, the gender and
// clean filters of the stories and insults, child demands, wars and weapons, and the filled texts of
// break-ups, hook-ups and news.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataBreakupScenario.h"
#include "data/PalimorDataBullyScenario.h"
#include "data/PalimorDataChildBreakItem.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHookupScenario.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataInsult.h"
#include "data/PalimorDataNewsEvent.h"
#include "data/PalimorDataWarScenario.h"
#include "data/PalimorDataWeapon.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimPersonName.h"
#include "tests/data/DataTestSupport.h"

namespace {

class FlavourTest : public CatalogueTest {
 protected:
  // Clean mode comes from a device in Britain; a debug build never keeps it clean.
  bool TurnOnCleanMode() {
    PalimorReference::SetDeviceLanguageCode("GB");
    return PalimorReference::KeepItClean();
  }

  std::shared_ptr<PalimorDataCountry> Country(const std::string& code) {
    auto country = PalimorDataHub::GetCountryForCountryCode(code);
    EXPECT_NE(country, nullptr) << code;
    return country;
  }

  static std::string News(const std::string& scenario, const std::shared_ptr<PalimorDataCountry>& country) {
    PalimorDataNewsEvent event;
    event.Scenario = scenario;
    return event.FormatScenarioForCountry(country);
  }
};

template <typename T>
std::multiset<std::string> Stories(const std::vector<std::shared_ptr<T>>& records) {
  std::multiset<std::string> stories;
  for (const auto& record : records) {
    EXPECT_NE(record, nullptr);
    if (record) stories.insert(record->Scenario);
  }
  return stories;
}

TEST(FatherTypeTest, ScriptedDrawsGiveTheAllowedKindsWithMarriedFavoured) {
  struct Case {
    std::vector<std::string> kinds;
    std::vector<int> draws;  // the kind draws, then the married coin when it is tossed
    int result;
  };
  const std::vector<Case> cases = {
      {{"All"}, {0}, FATHER_TYPE::_MARRIED},
      {{"All"}, {2, 0}, FATHER_TYPE::_MARRIED},  // the coin turns a fling into married
      {{"All"}, {2, 1}, FATHER_TYPE::_FLING},
      {{"Married", "Fling"}, {1, 3, 2, 1}, FATHER_TYPE::_FLING},
      {{"Married", "Fling"}, {1, 3, 2, 0}, FATHER_TYPE::_MARRIED},
      {{"Relationship"}, {0, 3, 1}, FATHER_TYPE::_RELATIONSHIP},  // no coin: married is not allowed
      {{"Stranger"}, {0, 1, 2, 3}, FATHER_TYPE::_UNKNOWN},
      {{"All", "Married"}, {1, 2, 3, 1}, FATHER_TYPE::_UNKNOWN},  // "All" beside another kind is unknown
      {{"All", "Married"}, {1, 3, 0}, FATHER_TYPE::_MARRIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.kinds) + " " + testing::PrintToString(c.draws));
    PalimorDataBirthCircumstance circumstance;
    circumstance.FatherTypeArray = c.kinds;
    ScriptNextDraws(c.draws);
    EXPECT_EQ(circumstance.GetFatherType(), c.result);
    kestrum::RandomGenerator::SetScript(nullptr);
  }
}

TEST(FatherTypeTest, NoAllowedKindAfterFiveHundredDrawsIsUnknown) {
  PalimorDataBirthCircumstance circumstance;
  circumstance.FatherTypeArray = {"Married"};
  // Every kind draw gives 1 (not allowed): after 500 the result is unknown, and then the coin
  // (also answered with 1) keeps it so.
  int draws = 0;
  kestrum::RandomGenerator::SetScript([&draws](int min, int max) {
    ++draws;
    return max - min == 4 ? 1 : min + 1;
  });
  EXPECT_EQ(circumstance.GetFatherType(), FATHER_TYPE::_UNKNOWN);
  EXPECT_EQ(draws, PalimorDataBirthCircumstance::kMaxFatherTypeDraws + 1);
  kestrum::RandomGenerator::SetScript(nullptr);
}

TEST(FatherTypeTest, EveryKindAllowedGivesMarriedFiveTimesInEight) {
  // All four kinds and both sides of the coin, each pair once.
  PalimorDataBirthCircumstance circumstance;
  circumstance.FatherTypeArray = {"All"};
  std::map<int, int> outcomes;
  for (int kind = 0; kind < 4; ++kind) {
    for (int coin = 0; coin < 2; ++coin) {
      ScriptNextDraws({kind, coin});
      ++outcomes[circumstance.GetFatherType()];
    }
  }
  kestrum::RandomGenerator::SetScript(nullptr);
  EXPECT_EQ(outcomes, (std::map<int, int>{{0, 5}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(FlavourTest, BirthColumnsAndMotherAgeDefaults) {
  const auto& all = PalimorDataHub::GetAllBirthCircumstances();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->MinMotherAge, 16);  // 0 and 0 read as 16 to 50
  EXPECT_EQ(all[0]->MaxMotherAge, 50);
  EXPECT_EQ(all[1]->FatherTypeArray, (std::vector<std::string>{"Fling", "Relationship"}));
  EXPECT_EQ(all[1]->MinMotherAge, 18);
  EXPECT_EQ(all[1]->MaxMotherAge, 30);
  EXPECT_FALSE(all[1]->Clean);
  EXPECT_TRUE(all[2]->Clean);  // quotes and blanks around the x are read past
  EXPECT_EQ(all[2]->CommonnessScore, 7);
}

TEST_F(FlavourTest, BirthDrawWeightsAndWhoIsToldTheUncleanOnes) {
  auto entries = [] {
    std::map<std::string, int> counts;
    for (const auto& c : ForEachFirstDraw([] { return PalimorDataHub::GetRandomBirthCircumstance(); })) {
      EXPECT_NE(c, nullptr);
      if (c) ++counts[c->Circumstance];
    }
    return counts;
  };
  const std::string quiet = "A quiet birth at home.";           // commonness 5, clean
  const std::string wild = "A wild night in a festival tent.";  // commonness 1, not clean
  const std::string awaited = "A long-awaited baby.";           // commonness 7, clean

  // A release build before the first completed life: clean ones only.
  EXPECT_EQ(entries(), (std::map<std::string, int>{{quiet, 25}, {awaited, 1}}));
  // A debug build tells all; so does a player who completed a life.
  system->debug = true;
  EXPECT_EQ(entries(), (std::map<std::string, int>{{quiet, 25}, {wild, 1}, {awaited, 1}}));
  system->debug = false;
  manager._MissionVarsPalimor_->LivesCompleted = 1;
  EXPECT_EQ(entries(), (std::map<std::string, int>{{quiet, 25}, {wild, 1}, {awaited, 1}}));
  if (TurnOnCleanMode()) {
    EXPECT_EQ(entries(), (std::map<std::string, int>{{quiet, 25}, {awaited, 1}}));
  }
}

TEST_F(FlavourTest, StoriesSuitTheGenderOrEither) {
  using Set = std::multiset<std::string>;
  const std::string either = "you both agreed it was over.";
  EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomBreakupScenarioForGender(0); })),
            (Set{"<he/she> left <his/her> ring behind and told you to forget <him/her>.", either}));
  EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomBreakupScenarioForGender(1); })),
            (Set{"<he/she> moved to Peru without a word.", either}));
  EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomBullyScenarioForGender(1); })),
            (Set{"A girl spread rumours about you.", "Someone drew on your backpack."}));
  EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomHookupScenarioForGender(0); })),
            (Set{"you met <name> at a bar and took <him/her> home.", "you kissed <name> at a wedding."}));
  if (TurnOnCleanMode()) {
    // Of the women's stories only the clean one; the men's hold none, so there is nothing to tell.
    EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomHookupScenarioForGender(1); })),
              (Set{"you and <name> shared a taxi."}));
    EXPECT_EQ(PalimorDataHub::GetRandomHookupScenarioForGender(0), nullptr);
  }
}

TEST_F(FlavourTest, BreakupTextTakesThePartnersPronouns) {
  PalimorDataBreakupScenario breakup;
  breakup.Scenario = "<he/she> took <his/her> cat; tell <him/her> <he/she> can keep it.";
  EXPECT_EQ(breakup.GetScenarioStringForGender(0), "He took his cat; tell him he can keep it.");
  EXPECT_EQ(breakup.GetScenarioStringForGender(1), "She took her cat; tell her she can keep it.");
  EXPECT_EQ(breakup.GetScenarioStringForGender(2), "She took her cat; tell her she can keep it.");
}

TEST_F(FlavourTest, HookupTextFillsNameAndPronounsAndAppendsAsItStands) {
  PalimorDataHookupScenario hookup;
  hookup.Scenario =
      "you met <name>, a <gender> who liked <his/her> drink; you kissed <him/her>, <he/she> kept to "
      "<himself/herself>, and the taxi was <his/hers>.";
  const auto name = std::make_shared<PalimorSimPersonName>("Ana", "Silva", false);
  EXPECT_EQ(
      hookup.GetScenarioStringForLoverNameAndGenderAppendedToString(name, 1, ""),
      "You met Ana Silva, a female who liked her drink; you kissed her, she kept to herself, and the taxi "
      "was hers.");
  EXPECT_EQ(
      hookup.GetScenarioStringForLoverNameAndGenderAppendedToString(name, 0, "Even so, "),
      "Even so, you met Ana Silva, a male who liked his drink; you kissed him, he kept to himself, and the "
      "taxi was his.");
  // A name the player typed is inserted as it stands, never read for placeholders.
  hookup.Scenario = "you met <name> and <he/she> smiled.";
  const auto typed = std::make_shared<PalimorSimPersonName>("<he/she>", "<name>", false);
  EXPECT_EQ(hookup.GetScenarioStringForLoverNameAndGenderAppendedToString(typed, 0, "So "),
            "So you met <he/she> <name> and he smiled.");
}

TEST_F(FlavourTest, InsultGenderCellIsOnlyTrimmedAndTheFiltersFollowIt) {
  std::map<std::string, int> gender;
  for (const auto& insult : PalimorDataHub::GetAllInsults())
    gender[insult->Insult] = insult->Gender;
  EXPECT_EQ(gender.size(), 9u);     // the empty line makes no insult
  EXPECT_EQ(gender["a lout"], 0);   // "Male"
  EXPECT_EQ(gender["a goon"], 0);   // quoted "male"
  EXPECT_EQ(gender["a shrew"], 0);  // quoted "female" reads as male too
  EXPECT_EQ(gender["a nag"], 1);
  EXPECT_EQ(gender["a dimwit"], 2);

  auto drawn = [](auto pick) {
    std::set<std::string> all;
    for (const auto& insult : ForEachFirstDraw(pick))
      all.insert(insult);
    return all;
  };
  using Set = std::set<std::string>;
  EXPECT_EQ(drawn([] { return PalimorDataHub::GetRandomInsultForGender(2); }),
            (Set{"a dimwit", "a scumbag"}));
  EXPECT_EQ(drawn([] { return PalimorDataHub::GetRandomInsultForGender(1); }),
            (Set{"a harpy", "a nag", "a dimwit", "a scumbag"}));
  EXPECT_EQ(drawn([] { return PalimorDataHub::GetRandomCleanInsultForGender(0); }),
            (Set{"a brute", "a dimwit", "a lout", "a goon", "a shrew"}));
  EXPECT_EQ(drawn([] { return PalimorDataHub::GetRandomCleanInsultForGender(2); }), (Set{"a dimwit"}));
  if (TurnOnCleanMode()) {
    EXPECT_EQ(drawn([] { return PalimorDataHub::GetRandomInsultForGender(1); }), (Set{"a nag", "a dimwit"}));
  }
}

TEST_F(FlavourTest, ChildDemandsComeFromTheFirstRecordOfTheAge) {
  using Set = std::set<std::string>;
  auto wishes = [](int age, int gender) {
    Set all;
    for (const auto& wish :
         ForEachFirstDraw([=] { return PalimorDataHub::GetChildDemandForAgeAndGender(age, gender); }))
      all.insert(wish);
    return all;
  };
  EXPECT_EQ(wishes(6, 0), (Set{"buy a kite", "get a yo-yo"}));
  EXPECT_EQ(wishes(6, 1), (Set{"buy a doll"}));
  EXPECT_EQ(wishes(10, 2), (Set{"buy skates", "buy a bike"}));  // anyone but a boy asks as a girl
  EXPECT_EQ(PalimorDataHub::GetChildDemandAmountForAge(6), 20);
  EXPECT_EQ(PalimorDataHub::GetChildDemandAmountForAge(10), 50);
  // An age without a record asks for nothing.
  EXPECT_EQ(PalimorDataHub::GetChildDemandForAgeAndGender(7, 0), "");
  EXPECT_EQ(PalimorDataHub::GetChildDemandAmountForAge(7), 0);
}

TEST_F(FlavourTest, WarStagesWeaponsAnimalsAndBreakItems) {
  using Set = std::multiset<std::string>;
  EXPECT_EQ(Stories(ForEachFirstDraw([] { return PalimorDataHub::GetRandomWarScenarioForStage(2); })),
            (Set{"The fighting spread to <city>.", "<full name> sent more troops."}));
  EXPECT_EQ(PalimorDataHub::GetRandomWarScenarioForStage(5), nullptr);

  std::set<std::string> prison;
  for (const auto& weapon :
       ForEachFirstDraw([] { return PalimorDataHub::GetRandomAssaultWeaponAndIsInPrison(true); }))
    prison.insert(weapon->Name + " " + weapon->Verb);
  EXPECT_EQ(prison, (std::set<std::string>{"shiv shanked"}));
  EXPECT_EQ(
      ForEachFirstDraw([] { return PalimorDataHub::GetRandomAssaultWeaponAndIsInPrison(false); }).size(), 3u);

  const auto rat = PalimorDataHub::GetAnimalForName("Rat");
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(rat->DangerScore, 1);
  EXPECT_EQ(rat->AggressionScore, 2);
  EXPECT_EQ(rat->SkittishnessScore, 5);
  EXPECT_EQ(rat->AttackString, "nibbled");
  EXPECT_EQ(rat->RabidScore, 9);
  EXPECT_EQ(PalimorDataHub::GetAnimalForName("rat"), nullptr);
  // The reader trims the name, so the picture key with its trailing blank never names it.
  EXPECT_EQ(PalimorDataHub::GetAnimalForName("pit bull "), nullptr);
  EXPECT_NE(PalimorDataHub::GetAnimalForName("pit bull"), nullptr);
  // Without any animal (a damaged install) an encounter still meets one.
  assets->Set("ENC_animals", "Animal,DangerScore,AggressionScore,SkittishnessScore,AttackString,RabidScore\n");
  PalimorDataHub::UnloadAllSets();
  const auto plain = PalimorDataHub::GetRandomAnimal();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Animal + " " + plain->AttackString, "alley cat scratched");
  ServeFixtures();
  PalimorDataHub::UnloadAllSets();

  std::set<std::string> items;
  for (const auto& item : ForEachFirstDraw([] { return PalimorDataHub::GetRandomChildBreakItem(); }))
    items.insert(item->Name + ": " + item->Scenario);
  EXPECT_EQ(items, (std::set<std::string>{"vase: You knocked over your <who> favorite <what>.",
                                          "laptop: You spilled juice on your <who> <what>."}));
}

TEST_F(FlavourTest, NewsNamesTheCountryItsPlacesAndASecondCountry) {
  const auto us = Country("us");
  const std::string line = News("<country possessive> capital and <city> cheered as <country> won.", us);
  const std::set<std::string> cities = {"New York", "Chicago", "Houston"};
  const std::string prefix = "The United States's capital and ";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  const std::string suffix = " cheered as the United States won.";
  ASSERT_GE(line.size(), prefix.size() + suffix.size());
  EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix);
  EXPECT_TRUE(cities.count(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()))) << line;

  // The second country is never the very record passed in, whichever the draw gives.
  const auto france = Country("fr");
  for (const auto& text : ForEachLastDraw([&] { return News("<country> met <country2>.", france); })) {
    EXPECT_EQ(text.find("France met France"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("France met ", 0), 0u) << text;
  }
  EXPECT_EQ(ForEachLastDraw([&] { return News("<country2>", france); }).size(),
            PalimorDataHub::GetAllCountries().size() - 1);
}

TEST_F(FlavourTest, NewsNumbersAlternativesAndStrayPlaceholders) {
  const auto gb = Country("gb");
  struct Case {
    std::string scenario;
    std::set<std::string> lines;  // every line the draws can give
  };
  const std::vector<Case> cases = {
      {"<num7-7> died.", {"7 died."}},
      {"<num1500-1501> fled.", {"1,500 fled.", "1,501 fled."}},
      {"<num3-1> left.", {"1 left.", "2 left.", "3 left."}},  // a reversed range is read the right way round
      {"<numa-5> and <num5> and <num> stay.", {"<numa-5> and <num5> and <num> stay."}},
      {"<decnum2-1>%",
       {"1.0%", "1.1%", "1.2%", "1.3%", "1.4%", "1.5%", "1.6%", "1.7%", "1.8%", "1.9%", "2.0%"}},
      {"prices <rose/fell>", {"Prices rose", "Prices fell"}},
      {"<pronoun> said hi", {"Pronoun said hi"}},  // any other placeholder gives its inner text
      {"a < b and <x <y> z", {"A < b and <x y z"}},
      {"<up/down> and <up/down>", {"Up and up", "Down and down"}},  // one value for both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    std::set<std::string> lines;
    for (const auto& line : ForEachLastDraw([&] { return News(c.scenario, gb); }))
      lines.insert(line);
    EXPECT_EQ(lines, c.lines);
  }
  // Ranges wider than one draw are computed in 64 bits and stay within their bounds, also when
  // every draw gives its highest value.
  EXPECT_EQ(News("<num-5-2000000000>", gb), "<num-5-2000000000>");  // "-5" is no whole number before the dash
  kestrum::RandomGenerator::SetScript([](int, int max) { return max - 1; });
  EXPECT_EQ(News("<num2147483647-0>", gb), "2,147,483,647");
  kestrum::RandomGenerator::SetScript([](int min, int) { return min; });
  EXPECT_EQ(News("<num0-2147483647> <decnum-0-1>", gb), "0 <decnum-0-1>");
  kestrum::RandomGenerator::SetScript(nullptr);
  kestrum::RandomGenerator::SeedAll(7);
  for (int i = 0; i < 50; ++i) {
    for (const char* scenario : {"<decnum0-2000000000>", "<num-2147483648>", "<num0-2147483647>"}) {
      const std::string text = News(scenario, gb);
      SCOPED_TRACE(text);
      if (std::string(scenario) == "<num-2147483648>") {
        EXPECT_EQ(text, scenario);
        continue;
      }
      std::string digits = text;
      digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
      const double value = std::stod(digits);
      EXPECT_GE(value, 0.0);
      EXPECT_LE(value, std::string(scenario) == "<decnum0-2000000000>" ? 2000000000.0 : 2147483647.0);
    }
  }
}

TEST_F(FlavourTest, NewsPeopleAreDrawnFromTheCountryAndACustomNameIsNeverReadAgain) {
  const auto us = Country("us");
  const std::set<std::string> usFirstNames = {"James", "John", "Robert", "Mary", "Patricia"};
  for (int i = 0; i < 30; ++i) {
    const std::string line = News("<first name> and <American name> met <male name>.", us);
    const size_t and_ = line.find(" and ");
    const size_t met = line.find(" met ");
    ASSERT_NE(and_, std::string::npos) << line;
    ASSERT_NE(met, std::string::npos) << line;
    EXPECT_TRUE(usFirstNames.count(line.substr(0, and_))) << line;
    EXPECT_TRUE(usFirstNames.count(line.substr(and_ + 5, met - and_ - 5))) << line;
  }
  // Custom persons may stand in a news line; whatever they are called stays as typed.
  AddCustomPerson("<city>", "<num1-9>", 0);
  bool sawCustom = false;
  for (int i = 0; i < 200 && !sawCustom; ++i) {
    manager._currentLife_->CustomPersonsNameUsedArray.clear();
    const std::string line = News("<full name> spoke.", us);
    sawCustom = line == "<city> <num1-9> spoke.";
    EXPECT_EQ(line.find("New York"), std::string::npos) << line;
  }
  EXPECT_TRUE(sawCustom);
  // The name is blocked from later use in this life.
  EXPECT_EQ(manager._currentLife_->CustomPersonsNameUsedArray, (std::vector<std::string>{"<city> <num1-9>"}));
}

TEST_F(FlavourTest, NewsBodyPartIsOneAManCanHaveHurt) {
  std::set<std::string> parts;
  for (const auto& line : ForEachLastDraw([] {
         PalimorDataNewsEvent event;
         event.Scenario = "a broken <body part>";
         return event.FormatScenarioForCountry(PalimorDataHub::GetCountryForCountryCode("jp"));
       })) {
    parts.insert(line);
  }
  EXPECT_EQ(parts, (std::set<std::string>{"A broken nose", "A broken Shin", "A broken testicle"}));
}

}  // namespace
