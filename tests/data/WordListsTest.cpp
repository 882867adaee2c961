// The built-in word lists: their sizes and a few entries as the game has always spelt them, the
// gendered and clean-mode picks, the crime names and the injury sentences of a fight.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataStreetPerson.h"
#include "data/PalimorDataWeapon.h"
#include "engine/PalimorReference.h"
#include "model/CrimeTypes.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Every list test runs on this fixture, which adds nothing to CatalogueTest. The crime names
// further down use a plain TEST instead, because they are checked without it.
class WordListsTest : public CatalogueTest {};

// Splits at each newline and drops it. An empty text gives no lines at all, and a newline at the
// very end adds no empty last line, so "a\nb" and "a\nb\n" both give two. A test that cares about
// a trailing newline has to count the newlines in the text itself.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Runs the pick once for each value of its first draw and keeps the results in the order of that
// draw, repeats included. The size of the vector is therefore the number of rows the draw can
// reach. Picks that return a person rather than a string call ForEachFirstDraw directly.
template <typename Pick>
std::vector<std::string> Every(Pick pick) {
  return ForEachFirstDraw(pick);
}

// Compares whole entries, so case, spelling and punctuation all have to agree.
bool Holds(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST_F(WordListsTest, EveryListHasItsEntriesOnceSpeltAsEver) {
  // The size is written out by hand rather than taken from the list, so that a row gained or lost
  // shows up even when all the samples are still there.
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    size_t size;
    std::vector<std::string> samples;  // the odd spellings stay
  };
  // All the lists are drawn while this table is being built, before the first check runs. A pick
  // that fails does so outside the trace that names its list.
  const std::vector<Case> cases = {
      {"in-need actions",
       Every([] { return PalimorDataHub::GetRandomActionForStreetPersonInNeed(true); }),
       8,
       {"looking miserable", "asking <pronoun> for money", "leering at <pronoun>"}},
      {"other actions",
       Every([] { return PalimorDataHub::GetRandomActionForStreetPersonInNeed(false); }),
       10,
       {"flipping <pronoun> off", "acting obnoxiously", "disrespecting <pronoun>"}},
      {"female prostitute words",
       Every([] { return PalimorDataHub::GetRandomProstituteTermForGender(1); }),
       8,
       {"hooker", "streetworker", "sex worker"}},
      {"male prostitute words",
       Every([] { return PalimorDataHub::GetRandomProstituteTermForGender(0); }),
       5,
       {"male prostitute", "gigolo", "ladyboy"}},
      {"prostitute actions",
       Every([] { return PalimorDataHub::GetRandomProstituteAction(); }),
       8,
       {"turning tricks on the street", "trying to solicit <pronoun>"}},
      {"emotions", Every([] { return PalimorDataHub::GetRandomEmotion(); }), 6, {"passion", "carelessness"}},
      {"found objects",
       Every([] { return PalimorDataHub::GetRandomFoundObject(); }),
       7,
       {"man purse", "duffle bag", "money clip"}},
      {"arguer actions",
       Every([] { return PalimorDataHub::GetRandomArguerAction(); }),
       8,
       {"verbally abused", "yelled at"}},
      {"arguee actions",
       Every([] { return PalimorDataHub::GetRandomArgueeAction(); }),
       5,
       {"ran away", "stormed off"}},
      {"openings",
       Every([] { return PalimorDataHub::GetRandomCircumstance(); }),
       15,
       {"While out running errands", "During your lunch break", "On your way to the airport"}},
      {"gross tastes",
       Every([] { return PalimorDataHub::GetRandomGrossTaste(); }),
       83,
       {"a laundry detergent pod", "goat's milk", "yesterday's squid dinner", "wasabi"}},
      {"coworker reactions for women",
       Every([] { return PalimorDataHub::GetRandomCoworkerReactionToBossSocializeForGender(1); }),
       11,
       {"Your coworker posted on social media suggesting that you are sexually promiscious.",
        "Everyone at work keeps referring to you as \"boss.\""}},
      {"smuggling",
       Every([] { return PalimorDataHub::GetRandomSmuggleMedium(); }),
       4,
       {"parcel", "duffle bag"}},
      {"crimes to witness",
       Every([] { return PalimorDataHub::GetRandomCrimeToWitness(); }),
       33,
       {"graffitiing a wall", "slanging drugs on the street", "stealing someone's mail"}},
      {"assault verbs",
       Every([] { return PalimorDataHub::GetRandomAssaultVerb(); }),
       44,
       {"whacked", "wallopped", "squashed"}},
      {"accident verbs",
       Every([] { return PalimorDataHub::GetRandomAccidentVerb(); }),
       27,
       {"scraped", "perforated", "squashed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.entries.size(), c.size);
    // The count above can't see a repeat: a list of 8 with one word in it twice still has 8
    // entries, but its set has only 7. Both must give the stated size.
    EXPECT_EQ(std::set<std::string>(c.entries.begin(), c.entries.end()).size(), c.size);
    for (const auto& sample : c.samples)
      EXPECT_TRUE(Holds(c.entries, sample)) << sample;
  }
  // The injury test below looks verbs up in this list, so it has to be as long as the list behind
  // the random verb, which has 44 entries above.
  EXPECT_EQ(PalimorDataHub::AssaultVerbs().size(), 44u);
}

TEST_F(WordListsTest, StreetPeopleAndTheirGenders) {
  // Draws one person for each row of the chosen table and keeps only the description. The gender,
  // which comes from a later draw, is looked at separately below.
  auto kinds = [](bool inNeed) {
    std::vector<std::string> all;
    for (const auto& person :
         ForEachFirstDraw([inNeed] { return PalimorDataHub::GetRandomStreetPersonInNeed(inNeed); }))
      all.push_back(person->DescriptionString);
    return all;
  };
  const auto needy = kinds(true);
  // This has to stop the test, since front, back and the fixed row numbers below would read
  // outside a list that came out empty or short.
  ASSERT_EQ(needy.size(), 11u);
  EXPECT_EQ(needy.front(), "beggar");
  EXPECT_EQ(needy.back(), "drunk");
  const auto others = kinds(false);
  ASSERT_EQ(others.size(), 37u);
  EXPECT_EQ(others[0], "Jehovah's witness");
  EXPECT_EQ(others[15], "local politican");
  EXPECT_EQ(others[34], "Chinese tourist");
  EXPECT_EQ(others[36], "pothead");
  for (const auto& kind : others)
    EXPECT_FALSE(kind.empty());

  // The gender follows the row: fixed, or female on one side of a coin or of a four-sided die.
  struct Case {
    // The length of genders also says how many values of the gender draw are tried. A row of fixed
    // gender lists one value, a coin two and a four-sided die four.
    bool inNeed;
    int row;
    std::vector<int> genders;  // by the value of the gender draw
  };
  const std::vector<Case> cases = {
      {true, 0, {0, 0, 0, 1}},  // beggar: female 1 in 4
      {true, 5, {0, 1}},        // gypsy: female 1 in 2
      {true, 1, {0}},           // homeless person
      {false, 16, {1}},         // old lady
      {false, 15, {0, 0, 0, 1}},
      {false, 30, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.inNeed) + " row " + std::to_string(c.row));
    std::vector<int> genders;
    // Two answers are scripted for each person: the first picks the row and the second the gender.
    // For the beggar, row 0, the values 0, 1 and 2 give gender 0 and the value 3 gives gender 1.
    for (int value = 0; value < static_cast<int>(c.genders.size()); ++value) {
      ScriptNextDraws({c.row, value});  // a draw answered past its range gets its highest value
      genders.push_back(PalimorDataHub::GetRandomStreetPersonInNeed(c.inNeed)->Gender);
    }
    // The script is shared by the generators and would otherwise outlive the case, so it is taken
    // away before the result is compared.
    kestrum::RandomGenerator::SetScript(nullptr);
    EXPECT_EQ(genders, c.genders);
  }
}

TEST_F(WordListsTest, CleanModeRewordsFiveRowsOfStrangers) {
  // The wording depends on the device language, so the code has to be set before any stranger is
  // drawn. Where it doesn't switch clean mode on, there is nothing to test.
  PalimorReference::SetDeviceLanguageCode("GB");
  if (!PalimorReference::KeepItClean()) GTEST_SKIP() << "a debug build is never kept clean";
  // Kinds are counted rather than listed because a reworded row can end up with the same text as
  // another one. Looking up a kind that never came gives 0, which fails the checks for 1 and 2
  // below.
  std::map<std::string, int> kinds;
  for (const auto& person :
       ForEachFirstDraw([] { return PalimorDataHub::GetRandomStreetPersonInNeed(false); }))
    ++kinds[person->DescriptionString];
  EXPECT_EQ(kinds["tourist"], 2);  // rows 3 and 34
  EXPECT_EQ(kinds["sword swallower"], 1);
  EXPECT_EQ(kinds["redneck"], 1);
  EXPECT_EQ(kinds["missionary"], 1);
  EXPECT_EQ(kinds["tap dancer"], 1);
  for (const char* unclean : {"Jehovah's witness", "Mormon missionary", "Amish person", "Chinese tourist"})
    EXPECT_EQ(kinds.count(unclean), 0u) << unclean;
}

TEST_F(WordListsTest, BeingCalledNamesTakesAnInsultForEither) {
  const auto actions = Every([] { return PalimorDataHub::GetRandomActionForStreetPersonInNeed(true); });
  // The pinned insults for either gender are "a dimwit" and "a scumbag"; the insult draw is the
  // minimum here.
  EXPECT_EQ(actions.back(), "calling <pronoun> a dimwit");
}

TEST_F(WordListsTest, CoworkersNeverSayTheWomenOnlyThingsToAnyoneElse) {
  // Women get 11 reactions in the size table above, and the other two genders get 9, so exactly
  // two sentences are held back. Gender 2 is tried as well as 0 to show that the test is for being
  // a woman and not for being a man.
  for (int gender : {0, 2}) {
    SCOPED_TRACE(gender);
    const auto reactions =
        Every([gender] { return PalimorDataHub::GetRandomCoworkerReactionToBossSocializeForGender(gender); });
    EXPECT_EQ(reactions.size(), 9u);
    EXPECT_FALSE(Holds(reactions, "A coworker told everyone you slept with the boss."));
    EXPECT_FALSE(Holds(reactions,
                       "Your coworker posted on social media suggesting that you are sexually promiscious."));
  }
  // For prostitute words, too, gender 2 gets the list of 5 that men get and not the women's list
  // of 8.
  EXPECT_EQ(Every([] { return PalimorDataHub::GetRandomProstituteTermForGender(2); }).size(), 5u);
}

TEST(CrimeNamesTest, NamesOfTheTwelveCrimes) {
  // The last three codes belong to no crime. They must give an empty string, so a caller can pass
  // any number without a check of its own.
  const std::vector<std::pair<int, std::string>> cases = {
      {CRIME_TYPE::_ASSAULT, "assault"},
      {CRIME_TYPE::_MANSLAUGHTER, "manslaughter"},
      {CRIME_TYPE::_DRUG_TRAFFICKING, "drug trafficking"},
      {CRIME_TYPE::_DESERTION, "desertion"},
      {CRIME_TYPE::_ESCAPE, "felony escape"},
      {CRIME_TYPE::_RIOT_INCITEMENT, "inciting a riot"},
      {CRIME_TYPE::_DRUG_POSSESSION, "drug possession"},
      {CRIME_TYPE::_SUPPLYING_ALCOHOL_TO_MINORS, "supplying alcohol to minors"},
      {CRIME_TYPE::_ILLEGAL_IMMIGRATION, "illegal immigration"},
      {CRIME_TYPE::_DUI, "DUI"},
      {CRIME_TYPE::_SOLICITATION, "solicitation"},
      {CRIME_TYPE::_DATING_A_MINOR, "dating a minor"},
      {0, ""},
      {13, ""},
      {-1, ""},
  };
  for (const auto& [crime, name] : cases) {
    SCOPED_TRACE(crime);
    EXPECT_EQ(PalimorDataHub::GetStringForCrime(crime), name);
  }
}

TEST_F(WordListsTest, InjurySentencesUseFreshVerbsAndPartsOfTheVictim) {
  // The draws are left random here, so one round could miss a repeat by luck. With 44 verbs, four
  // independent draws would repeat one in about 13 of 100 rounds, and forty rounds would almost
  // surely show it.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const auto lines =
        Lines(PalimorDataHub::
                  GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
                      4, 1, "He", "her", nullptr));
    ASSERT_EQ(lines.size(), 4u);
    std::set<std::string> verbs;
    std::set<std::string> parts;
    for (const auto& line : lines) {
      // "{attacker} {verb} {attackee} {part}."
      ASSERT_EQ(line.rfind("He ", 0), 0u) << line;
      ASSERT_EQ(line.back(), '.') << line;
      // The victim's pronoun with its spaces marks where the verb ends and the body part begins.
      // In "He whacked her nose." it is found at 10, so the verb is the 7 letters from 3 on. The
      // part starts at 10 + 5 = 15 and has 20 - 10 - 6 = 4 letters, which leaves out the full
      // stop.
      const size_t her = line.find(" her ");
      ASSERT_NE(her, std::string::npos) << line;
      const std::string verb = line.substr(3, her - 3);
      const std::string part = line.substr(her + 5, line.size() - her - 6);
      EXPECT_TRUE(Holds(PalimorDataHub::AssaultVerbs(), verb)) << line;
      const auto record = PalimorDataHub::GetBodyPartForString(part);
      ASSERT_NE(record, nullptr) << line;
      // The victim has gender 1, so a part must carry 1 or 2. A part marked 0 must not turn up in
      // her sentences, nor one that is not open to assault.
      EXPECT_TRUE(record->AssaultPossible && (record->Gender == 1 || record->Gender == 2)) << line;
      verbs.insert(verb);
      parts.insert(part);
    }
    // Four different verbs and four different parts in four sentences mean that neither was used
    // twice within one text.
    EXPECT_EQ(verbs.size(), 4u);
    EXPECT_EQ(parts.size(), 4u);
  }
  // No sentences asked for gives an empty text, without a stray newline.
  EXPECT_EQ(PalimorDataHub::
                GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
                    0, 1, "He", "her", nullptr),
            "");
}

TEST_F(WordListsTest, AWeaponGivesItsVerbToEverySentence) {
  auto shiv = std::make_shared<PalimorDataWeapon>();
  shiv->Name = "shiv";
  shiv->Verb = "shanked";
  const std::string text = PalimorDataHub::
      GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
          3, 0, "<pronoun>", "<pronoun>", shiv);
  const auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 3u);
  // Three sentences are joined by two newlines with none at the end. The line count above would be
  // 3 either way.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  std::set<std::string> parts;
  for (const auto& line : lines) {
    ASSERT_EQ(line.rfind("<pronoun> shanked <pronoun> ", 0), 0u) << line;
    // The opening checked just before is 28 characters long: 9 for each <pronoun>, 7 for the verb
    // and 3 spaces. What is left is the part with its full stop.
    parts.insert(line.substr(28));
  }
  // Three sentences without a repeated part must use up all three parts open to a man, so the
  // whole set is known although its order is random.
  EXPECT_EQ(parts, (std::set<std::string>{"nose.", "Shin.", "testicle."}));
  // A man has only three parts that can be hurt in the pinned set: a fourth sentence is not made.
  EXPECT_EQ(
      Lines(PalimorDataHub::
                GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
                    4, 0, "They", "his", nullptr))
          .size(),
      3u);
}

}  // namespace
