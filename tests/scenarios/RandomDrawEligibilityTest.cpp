// The random draw's classes answer whether they may be this year's scenario: lives built to sit just
// inside and just outside each rule's ages, counts and flags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioRegistry.h"
#include "platform/random/RandomGenerator.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using LifeSetup = std::function<void(PalimorLife&, PalimorSimHero&)>;

// Describes small lives that sit just inside or just outside a bound of a scenario class's rule
// for the random draw, and checks the class's yes or no against them. A row carries a function
// instead of a finished life, because the life needs a game first: the test makes a fresh game,
// settles it, runs the row's setup, creates the scenario by its full name and asks it. Two further
// tests cover a rule that tosses a coin and the clean-content switch, which is global and has to
// be put back afterwards.
struct EligibilityCase {
  const char* className;
  const char* situation;
  LifeSetup setup;
  bool eligible;
};

// The rows drop the common prefix, but the registry and the count of showings need it: "OfferFood"
// becomes "PalimorScenarioOfferFood".
std::string Full(const char* shortName) {
  return std::string("PalimorScenario") + shortName;
}

// Sets the age and, for `presented` above 0, logs that many showings of the class.
LifeSetup At(int age, const LifeSetup& more = nullptr) {
  // The age and the extra step are copied into the lambda because it runs after this function has
  // returned. The extra step comes last, so it finds the age already set. It may be empty, as in
  // At(18), and calling an empty std::function would throw, hence the check below.
  return [age, more](PalimorLife& life, PalimorSimHero& hero) {
    hero.Age = age;
    if (more) more(life, hero);
  };
}
LifeSetup Shown(const char* shortName, int times, int age, const LifeSetup& more = nullptr) {
  // Built on At, so the age is set first, then the showings are logged, then the extra step runs.
  // LoveHookup shows what the count is for: still eligible after 2 showings, no longer after 3.
  return At(age, [=](PalimorLife& life, PalimorSimHero& hero) {
    Presented(life, Full(shortName), times);
    if (more) more(life, hero);
  });
}
// Used both where prison rules a class out and where it must make no difference, as for InsultHero
// and OfferDrug.
const LifeSetup kPrison = [](PalimorLife&, PalimorSimHero& hero) { PutInPrison(hero); };

// The helpers each return a setup, and the rows combine them, often in pairs around a bound:
// LoveDate holds at 18 and 65 and fails at 17 and 66. In a row that expects false, the rest of the
// life should satisfy the rule, or the row passes for the wrong reason; keep to that when adding
// one.
std::vector<EligibilityCase> Cases() {
  // The hero is male unless a row changes it, so gender 1 is the partner that suits LoverCheats
  // and 0 the one that does not. Earlier affairs raise the craziness it asks for: 50 with none, 60
  // after one, 95 after four. A relationship of 4.9 lets even a calm partner through, but with one
  // affair behind them it fails even at craziness 99.
  const auto lover = [](int gender, int status, float strength, float craziness, int cheated = 0) {
    return LifeSetup([=](PalimorLife& life, PalimorSimHero&) {
      AddLover(life, gender, status, strength, craziness)->TimesCheatedOnHero = cheated;
    });
  };
  const auto married = LOVER_RELATIONSHIP_STATUS::_MARRIED;
  const auto dating = LOVER_RELATIONSHIP_STATUS::_DATING;
  // Looks and smarts default to 50, where SchoolBully still says no: it takes looks of 49 or
  // smarts of 51. A row therefore names only the values it depends on.
  const auto inSchool = [](int type, float looks = 50, float smarts = 50) {
    return LifeSetup([=](PalimorLife&, PalimorSimHero& hero) {
      PutInSchool(hero, type);
      hero.Att_appearance = looks;
      hero.Att_intelligence = smarts;
    });
  };
  const LifeSetup mother = [](PalimorLife& life, PalimorSimHero&) { AddParent(life, GENDER::_FEMALE); };
  // ChildDemands takes a strength of 6 and refuses 5. The rows about a child who is dead, abroad
  // or moved out use 60, so that the strength cannot be what turns them down.
  const auto child = [](int age, float strength) {
    return LifeSetup([=](PalimorLife& life, PalimorSimHero&) { AddChild(life, age, strength); });
  };
  // The pointer to member chooses which of the life's lists to fill, so one helper serves drinks,
  // drugs and food. The entries are all "x" because the rows turn on the number of offers: 4 still
  // passes, 5 does not.
  const auto offered = [](std::vector<std::string> PalimorLife::*list, int count) {
    return LifeSetup(
        [=](PalimorLife& life, PalimorSimHero&) { (life.*list).assign(static_cast<size_t>(count), "x"); });
  };
  const LifeSetup car = [](PalimorLife& life, PalimorSimHero&) { AddCar(life); };
  // Alcohol is added with false and still makes CarDUI eligible, while caffeine with false does
  // not and cannabis with true does. The flag says whether a drug test finds the substance, and
  // alcohol counts without it.
  const LifeSetup alcoholic = [](PalimorLife& life, PalimorSimHero& hero) {
    AddCar(life);
    AddAddiction(hero, "alcohol", false);
  };

  // Some limits depend on a second value. SexualityChallenge is finished after one showing at a
  // leaning of 80, but at 81 it passes after 4 and stops at 5. JobTeamBuilding goes by a flag on
  // the job, so an earlier showing does not block it once the hero has a new job.
  return {
      // --- family ---------------------------------------------------------------------------
      {"LoveDate", "18 without a partner", At(18), true},
      {"LoveDate", "17", At(17), false},
      {"LoveDate", "65", At(65), true},
      {"LoveDate", "66", At(66), false},
      {"LoveDate", "with a partner", At(30, lover(1, dating, 50, 0)), false},
      {"LoveDate", "in prison", At(30, kPrison), false},
      {"SexualityDeclare", "14 and undecided", At(14), true},
      {"SexualityDeclare", "13", At(13), false},
      {"SexualityDeclare", "24", At(24), true},
      {"SexualityDeclare", "25", At(25), false},
      {"SexualityDeclare", "24 and straight",
       At(24, [](PalimorLife&, PalimorSimHero& hero) { hero.Sexuality = SEXUALITY::_HETERO; }), false},
      {"LoverCheats", "calm partner in a sound relationship", At(30, lover(1, dating, 50, 49.9f)), false},
      {"LoverCheats", "craziness 50, never cheated", At(30, lover(1, dating, 50, 50)), true},
      {"LoverCheats", "craziness 59, cheated once", At(30, lover(1, dating, 50, 59, 1)), false},
      {"LoverCheats", "craziness 60, cheated once", At(30, lover(1, dating, 50, 60, 1)), true},
      {"LoverCheats", "craziness 94, cheated 4 times", At(30, lover(1, dating, 50, 94, 4)), false},
      {"LoverCheats", "craziness 95, cheated 4 times", At(30, lover(1, dating, 50, 95, 4)), true},
      {"LoverCheats", "weak relationship, calm partner", At(30, lover(1, dating, 4.9f, 0)), true},
      {"LoverCheats", "weak relationship, cheated once", At(30, lover(1, dating, 4.9f, 99, 1)), false},
      {"LoverCheats", "same gender", At(30, lover(0, dating, 50, 99)), false},
      {"LoverCheats", "hero of 17", At(17, lover(1, dating, 50, 99)), false},
      {"LoverCheats", "no partner", At(30), false},
      {"LoverDemandsStuff", "spouse, no car yet", At(30, lover(1, married, 50, 0)), true},
      {"LoverDemandsStuff", "spouse, car demanded, no house",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            // The car has been asked for, but with no house owned or demanded there is still
            // something left to want.
            AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_MARRIED)->DemandedCar = true;
          }),
       true},
      {"LoverDemandsStuff", "spouse, both demanded",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            auto partner = AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_MARRIED);
            // With both demands made even a spouse has nothing left to ask for, although one of
            // the two alone still passes.
            partner->DemandedCar = partner->DemandedHouse = true;
          }),
       false},
      {"LoverDemandsStuff", "spouse, owns a car and a house",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_MARRIED);
            // Owning a thing closes that demand just as having asked for it does.
            AddCar(life);
            AddHouse(life);
          }),
       false},
      {"LoverDemandsStuff", "dating, craziness 85", At(30, lover(1, dating, 50, 85)), false},
      {"LoverDemandsStuff", "dating, craziness 86", At(30, lover(1, dating, 50, 86)), true},
      {"LoverDemandsStuff", "dating, their child of 18",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            // A partner who is only dating needs a further reason: craziness of 86, where 85 is
            // too little, or a shared child of at most 18.
            auto partner = AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_DATING);
            // The child is tied to its mother by name, so this full name is what makes it the
            // couple's child. Without it the row would lose its reason to pass.
            AddChild(life, 18)->MotherNameString = partner->Name->FullName();
          }),
       true},
      {"LoverDemandsStuff", "dating, their child of 19",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            auto partner = AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_DATING);
            AddChild(life, 19)->MotherNameString = partner->Name->FullName();
          }),
       false},
      {"LoverDemandsStuff", "spouse, hero in prison",
       At(30,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            AddLover(life, 1, LOVER_RELATIONSHIP_STATUS::_MARRIED);
            // The spouse alone would make this row eligible, so prison is what rules it out.
            PutInPrison(hero);
          }),
       false},
      {"LoveFirstKiss", "10 in elementary school", At(10, inSchool(SCHOOL_TYPE::_ELEMENTARY)), true},
      {"LoveFirstKiss", "9 in elementary school", At(9, inSchool(SCHOOL_TYPE::_ELEMENTARY)), false},
      {"LoveFirstKiss", "15 in high school", At(15, inSchool(SCHOOL_TYPE::_HIGH)), true},
      {"LoveFirstKiss", "15 at university", At(15, inSchool(SCHOOL_TYPE::_UNDERGRADUATE)), false},
      {"LoveFirstKiss", "with a former partner",
       At(15,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            PutInSchool(hero, SCHOOL_TYPE::_HIGH);
            // A blank former partner will do, since the row turns on there having been one.
            life.Past->ExLoverArray.push_back(std::make_shared<PalimorSimLover>());
          }),
       false},
      {"LoveFirstKiss", "after a sexual partner",
       At(15,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            PutInSchool(hero, SCHOOL_TYPE::_HIGH);
            life.NumSexualPartners = 1;
          }),
       false},
      {"LoveFirstKiss", "shown before", Shown("LoveFirstKiss", 1, 15, inSchool(SCHOOL_TYPE::_HIGH)), false},
      {"ChildDemands", "child of 4", At(30, child(4, 6)), true},
      {"ChildDemands", "child of 3", At(30, child(3, 6)), false},
      {"ChildDemands", "child of 18", At(40, child(18, 6)), true},
      {"ChildDemands", "child of 19", At(40, child(19, 6)), false},
      {"ChildDemands", "relationship 5", At(30, child(10, 5)), false},
      {"ChildDemands", "child moved out",
       At(40, [](PalimorLife& life, PalimorSimHero&) { AddChild(life, 10, 60)->MovedOut = true; }), false},
      {"ChildDemands", "child abroad",
       At(40, [](PalimorLife& life,
                 PalimorSimHero&) { AddChild(life, 10, 60)->PlaceOfResidence = PlaceIn("Abroad"); }),
       false},
      {"ChildDemands", "dead child",
       At(40, [](PalimorLife& life, PalimorSimHero&) { AddChild(life, 10, 60)->Alive = false; }), false},
      {"ChildDemands", "shown twice", Shown("ChildDemands", 2, 30, child(10, 60)), true},
      {"ChildDemands", "shown three times", Shown("ChildDemands", 3, 30, child(10, 60)), false},
      {"LoveHookup", "18, shown twice", Shown("LoveHookup", 2, 18), true},
      {"LoveHookup", "shown three times", Shown("LoveHookup", 3, 30), false},
      {"LoveHookup", "17", At(17), false},
      {"LoveHookup", "55", At(55), true},
      {"LoveHookup", "56", At(56), false},
      {"LoveHookup", "in prison", At(30, kPrison), false},
      {"InsultHero", "18, shown 9 times", Shown("InsultHero", 9, 18), true},
      {"InsultHero", "shown 10 times", Shown("InsultHero", 10, 30), false},
      {"InsultHero", "17", At(17), false},
      {"InsultHero", "in prison", At(30, kPrison), true},
      {"SexualityChallenge", "16, leaning 16",
       At(16, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 16; }), true},
      {"SexualityChallenge", "leaning 15", At(16, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 15; }),
       false},
      {"SexualityChallenge", "15", At(15, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 50; }), false},
      {"SexualityChallenge", "leaning 80, shown once",
       Shown("SexualityChallenge", 1, 30, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 80; }), false},
      {"SexualityChallenge", "leaning 81, shown 4 times",
       Shown("SexualityChallenge", 4, 30, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 81; }), true},
      {"SexualityChallenge", "leaning 81, shown 5 times",
       Shown("SexualityChallenge", 5, 30, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 81; }), false},
      {"SexualityChallenge", "straight",
       At(30,
          [](PalimorLife&, PalimorSimHero& h) {
            h.Att_homo = 50;
            // Declaring himself straight does not settle the question at a leaning of 50, while
            // declaring himself gay, in the next row, does.
            h.Sexuality = SEXUALITY::_HETERO;
          }),
       true},
      {"SexualityChallenge", "gay",
       At(30,
          [](PalimorLife&, PalimorSimHero& h) {
            h.Att_homo = 50;
            h.Sexuality = SEXUALITY::_HOMO;
          }),
       false},
      {"SexualityChallenge", "in prison",
       At(30,
          [](PalimorLife&, PalimorSimHero& h) {
            h.Att_homo = 50;
            PutInPrison(h);
          }),
       false},
      {"InsultRelative", "18 with a mother, shown 4 times", Shown("InsultRelative", 4, 18, mother), true},
      {"InsultRelative", "shown 5 times", Shown("InsultRelative", 5, 30, mother), false},
      {"InsultRelative", "17", At(17, mother), false},
      {"InsultRelative", "only dead parents",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            // The last argument makes the parents dead. They are still on record, so the rule has
            // to look at whether they live and not just at whether they exist.
            AddParent(life, GENDER::_FEMALE, false);
            AddParent(life, GENDER::_MALE, false);
          }),
       false},
      {"InsultRelative", "a child at home", At(30, [](PalimorLife& life, PalimorSimHero&) { AddChild(life, 5); }),
       true},
      {"InsultRelative", "only a dead child",
       At(30, [](PalimorLife& life, PalimorSimHero&) { AddChild(life, 5)->Alive = false; }), false},
      {"InsultRelative", "only an abandoned child",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            // This child is alive, unlike the one in the row before, so the status is what stops
            // it from counting as a relative.
            AddChild(life, 5)->RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_ABANDONED;
          }),
       false},
      {"InsultRelative", "in prison",
       At(30,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            AddParent(life, GENDER::_FEMALE);
            PutInPrison(hero);
          }),
       false},
      // --- career -----------------------------------------------------------------------------
      {"RoadRage", "a car, shown once", Shown("RoadRage", 1, 30, car), true},
      {"RoadRage", "shown twice", Shown("RoadRage", 2, 30, car), false},
      {"RoadRage", "only a car under repair",
       At(30, [](PalimorLife& life, PalimorSimHero&) { AddCar(life, true); }), false},
      {"RoadRage", "no car", At(30), false},
      {"CarDUI", "a car and drinking", At(30, alcoholic), true},
      {"CarDUI", "a drug tests do not find",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddCar(life);
            AddAddiction(hero, "caffeine", false);
          }),
       false},
      {"CarDUI", "a drug tests find",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddCar(life);
            AddAddiction(hero, "cannabis", true);
          }),
       true},
      {"CarDUI", "sober", At(30, car), false},
      {"CarDUI", "shown twice", Shown("CarDUI", 2, 30, alcoholic), false},
      {"CarDUI", "car under repair",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddCar(life, true);
            AddAddiction(hero, "alcohol", false);
          }),
       false},
      {"JobUpsetsParent", "son, mother alive, 10 years",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddParent(life, GENDER::_FEMALE);
            GiveJob(hero, "Stripper", true, 4);
            // GiveJob sets the hero's current job and also returns it. The past job is therefore
            // made first and the present one after it, or the past one would stay current. 6 years
            // before plus 4 now make 10, which still passes; 6 + 5 = 11 in the next row does not.
            life.Past->EmployeeHistoryArray.push_back(GiveJob(hero, "Stripper", true, 6));
            GiveJob(hero, "Stripper", true, 4);
          }),
       true},
      {"JobUpsetsParent", "son, 11 years in the career",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddParent(life, GENDER::_FEMALE);
            life.Past->EmployeeHistoryArray.push_back(GiveJob(hero, "Stripper", true, 6));
            GiveJob(hero, "Stripper", true, 5);
          }),
       false},
      {"JobUpsetsParent", "years in another career do not count",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddParent(life, GENDER::_FEMALE);
            // 20 years as a clerk would be far over the limit if they counted, so the yes shows
            // that only the 1 year in the present career does.
            life.Past->EmployeeHistoryArray.push_back(GiveJob(hero, "Clerk", false, 20));
            GiveJob(hero, "Stripper", true, 1);
          }),
       true},
      {"JobUpsetsParent", "daughter with only a mother",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            hero.Gender = GENDER::_FEMALE;
            // In these rows a mother objects for a son and a father for a daughter, so the mother
            // who is enough for the son gives a no here.
            AddParent(life, GENDER::_FEMALE);
            GiveJob(hero, "Stripper", true, 1);
          }),
       false},
      {"JobUpsetsParent", "daughter with a father",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            hero.Gender = GENDER::_FEMALE;
            AddParent(life, GENDER::_MALE);
            GiveJob(hero, "Stripper", true, 1);
          }),
       true},
      {"JobUpsetsParent", "a career no parent minds",
       At(30,
          [](PalimorLife& life, PalimorSimHero& hero) {
            AddParent(life, GENDER::_FEMALE);
            // A son with a living mother and few years in the job would pass; the career is what
            // differs.
            GiveJob(hero, "Clerk", false, 1);
          }),
       false},
      {"SchoolBully", "boy in elementary school, looks 49", At(8, inSchool(SCHOOL_TYPE::_ELEMENTARY, 49, 50)),
       true},
      {"SchoolBully", "looks 50 and smarts 50", At(8, inSchool(SCHOOL_TYPE::_ELEMENTARY, 50, 50)), false},
      {"SchoolBully", "smarts 51", At(8, inSchool(SCHOOL_TYPE::_HIGH, 90, 51)), true},
      {"SchoolBully", "not in school", At(8), false},
      {"SchoolBully", "shown before", Shown("SchoolBully", 1, 8, inSchool(SCHOOL_TYPE::_ELEMENTARY, 10, 50)),
       false},
      {"SchoolBully", "gender 2",
       At(8,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            inSchool(SCHOOL_TYPE::_ELEMENTARY, 10, 50)(life, hero);
            // Looks of 10 are low enough for a boy, who passes at 49, so the gender is what turns
            // this row down.
            hero.Gender = 2;
          }),
       false},
      {"SchoolDance", "10 in elementary school", At(10, inSchool(SCHOOL_TYPE::_ELEMENTARY)), true},
      {"SchoolDance", "9", At(9, inSchool(SCHOOL_TYPE::_ELEMENTARY)), false},
      {"SchoolDance", "with a partner",
       At(15,
          [&](PalimorLife& life, PalimorSimHero& hero) {
            PutInSchool(hero, SCHOOL_TYPE::_HIGH);
            AddLover(life, 1);
          }),
       false},
      {"SchoolDance", "shown before", Shown("SchoolDance", 1, 15, inSchool(SCHOOL_TYPE::_HIGH)), false},
      {"SchoolTeacherFlirts", "13 in high school, looks 80", At(13, inSchool(SCHOOL_TYPE::_HIGH, 80)), true},
      {"SchoolTeacherFlirts", "looks 79.9", At(13, inSchool(SCHOOL_TYPE::_HIGH, 79.9f)), false},
      {"SchoolTeacherFlirts", "12", At(12, inSchool(SCHOOL_TYPE::_HIGH, 90)), false},
      {"SchoolTeacherFlirts", "elementary school", At(13, inSchool(SCHOOL_TYPE::_ELEMENTARY, 90)), false},
      {"JobTeamBuilding", "21 with a job", At(21, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero); }),
       true},
      {"JobTeamBuilding", "20", At(20, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero); }), false},
      {"JobTeamBuilding", "already offered",
       At(30, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero)->TeamBuildingOffered = true; }), false},
      {"JobTeamBuilding", "shown before, new job",
       Shown("JobTeamBuilding", 1, 30, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero); }), true},
      {"JobTeamBuilding", "in the military",
       At(30, [](PalimorLife&, PalimorSimHero& hero) { PutInMilitary(hero); }), false},
      {"JobSocializeBoss", "with a job", At(30, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero); }),
       true},
      {"JobSocializeBoss", "shown before",
       Shown("JobSocializeBoss", 1, 30, [](PalimorLife&, PalimorSimHero& hero) { GiveJob(hero); }), false},
      {"JobSocializeBoss", "no job", At(30), false},
      // --- health -----------------------------------------------------------------------------
      {"CrimeCapture", "an open crime in the country of residence",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            // Another city of the same country counts.
            auto elsewhere = PlaceIn("Home");
            life.Past->OpenCrimeArray.push_back(std::make_shared<PalimorSimCrime>());
            life.Past->OpenCrimeArray.back()->PlaceOfCrime = elsewhere;
          }),
       true},
      {"CrimeCapture", "an open crime abroad",
       At(30,
          [](PalimorLife& life, PalimorSimHero&) {
            life.Past->OpenCrimeArray.push_back(std::make_shared<PalimorSimCrime>());
            // Only the country differs from the row before, so an open crime abroad does not lead
            // to a capture at home.
            life.Past->OpenCrimeArray.back()->PlaceOfCrime = PlaceIn("Abroad");
          }),
       false},
      {"CrimeCapture", "no open crime", At(30), false},
      {"EthicsBreakSomething", "4 with a mother", At(4, mother), true},
      {"EthicsBreakSomething", "3", At(3, mother), false},
      {"EthicsBreakSomething", "12", At(12, mother), true},
      {"EthicsBreakSomething", "13", At(13, mother), false},
      {"EthicsBreakSomething", "only a father",
       At(8, [](PalimorLife& life, PalimorSimHero&) { AddParent(life, GENDER::_MALE); }), true},
      {"EthicsBreakSomething", "no living parent",
       At(8, [](PalimorLife& life, PalimorSimHero&) { AddParent(life, GENDER::_FEMALE, false); }), false},
      {"EthicsBreakSomething", "shown before", Shown("EthicsBreakSomething", 1, 8, mother), false},
      {"OfferAlcohol", "18, offered 4 drinks", At(18, offered(&PalimorLife::OfferedAlcoholArray, 4)), true},
      {"OfferAlcohol", "offered 5 drinks", At(30, offered(&PalimorLife::OfferedAlcoholArray, 5)), false},
      {"OfferAlcohol", "17", At(17), false},
      {"OfferAlcohol", "in prison", At(30, kPrison), false},
      {"EthicsWitnessCrime", "18, shown once", Shown("EthicsWitnessCrime", 1, 18), true},
      {"EthicsWitnessCrime", "shown twice", Shown("EthicsWitnessCrime", 2, 30), false},
      {"EthicsWitnessCrime", "17", At(17), false},
      {"OfferDrug", "14, offered 4 drugs", At(14, offered(&PalimorLife::OfferedDrugsArray, 4)), true},
      {"OfferDrug", "13", At(13), false},
      {"OfferDrug", "offered 5 drugs", At(30, offered(&PalimorLife::OfferedDrugsArray, 5)), false},
      {"OfferDrug", "in prison", At(30, kPrison), true},
      {"OpportunityClub", "21", At(21), true},
      {"OpportunityClub", "20", At(20), false},
      {"OpportunityClub", "49, shown twice", Shown("OpportunityClub", 2, 49), true},
      {"OpportunityClub", "50", At(50), false},
      {"OpportunityClub", "shown three times", Shown("OpportunityClub", 3, 30), false},
      {"EncounterProstitute", "18, shown once", Shown("EncounterProstitute", 1, 18), true},
      {"EncounterProstitute", "shown twice", Shown("EncounterProstitute", 2, 30), false},
      {"EncounterPerson", "18, shown 4 times", Shown("EncounterPerson", 4, 18), true},
      {"EncounterPerson", "shown 5 times", Shown("EncounterPerson", 5, 30), false},
      {"EncounterPerson", "17", At(17), false},
      {"EncounterPerson", "in prison", At(30, kPrison), false},
      {"EthicsFindObject", "18, shown once", Shown("EthicsFindObject", 1, 18), true},
      {"EthicsFindObject", "shown twice", Shown("EthicsFindObject", 2, 30), false},
      {"OfferFood", "16, offered 4 foods", At(16, offered(&PalimorLife::OfferedFoodArray, 4)), true},
      {"OfferFood", "15", At(15), false},
      {"OfferFood", "offered 5 foods", At(30, offered(&PalimorLife::OfferedFoodArray, 5)), false},
      {"OpportunitySmuggle", "18, shown 4 times", Shown("OpportunitySmuggle", 4, 18), true},
      {"OpportunitySmuggle", "shown 5 times", Shown("OpportunitySmuggle", 5, 30), false},
      {"EthicsFindDrugs", "21", At(21), true},
      {"EthicsFindDrugs", "20", At(20), false},
      {"EthicsFindDrugs", "shown before", Shown("EthicsFindDrugs", 1, 30), false},
      {"EthicsFriendConfession", "21", At(21), true},
      {"EthicsFriendConfession", "20", At(20), false},
      {"EthicsSaveLife", "21", At(21), true},
      {"EthicsSaveLife", "in prison", At(30, kPrison), false},
      {"EthicsFriendAddiction", "25", At(25), true},
      {"EthicsFriendAddiction", "24", At(24), false},
      {"EncounterAnimal", "18, shown once", Shown("EncounterAnimal", 1, 18), true},
      {"EncounterAnimal", "shown twice", Shown("EncounterAnimal", 2, 30), false},
  };
}

TEST(RandomDrawEligibilityTest, EachRuleHoldsJustInsideItsBoundsAndNotJustOutside) {
  const std::vector<EligibilityCase> cases = Cases();
  // An empty table would let the loop pass without having checked anything.
  ASSERT_FALSE(cases.empty());
  for (const EligibilityCase& c : cases) {
    // Names the class and the situation in a failure message. A wrong answer does not stop the
    // loop, so one run reports all the broken bounds; a class missing from the registry does stop
    // it, because the code after that assert uses the pointer.
    SCOPED_TRACE(std::string(c.className) + ": " + c.situation);
    // Each row gets a game of its own, as showings, offers, partners or jobs left by one row would
    // change the answer of the next.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE);
    Settle(life);
    c.setup(life, game.Hero());
    // Created after the setup, so the candidate meets the finished life whether it reads it on
    // creation or when asked.
    const std::shared_ptr<PalimorScenario> scenario = ScenarioRegistry::Game().Create(Full(c.className));
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->ScenarioIsEligibleForRandomPush(), c.eligible);
    // The candidate is asked but not opened, so the test itself has to let go of it and of the
    // hidden dialog it made.
    scenario->Destroy();
  }
}

TEST(RandomDrawEligibilityTest, AGirlIsBulliedOnlyWhenTheCoinSaysSo) {
  for (const int draw : {0, 1}) {
    SCOPED_TRACE(draw);
    TestGame game;
    PalimorLife& life = game.NewLife(8, GENDER::_FEMALE);
    Settle(life);
    PutInSchool(game.Hero(), SCHOOL_TYPE::_ELEMENTARY);
    // Well under the looks that get a boy bullied, so for a girl the coin is the one thing left to
    // decide: 0 is a yes, 1 a no.
    game.Hero().Att_appearance = 10;
    // Answers any range with the same number, so the bounds the rule asks for do not matter. It is
    // in place before the candidate is created, and draw is captured by value because the
    // generator keeps the function.
    RandomGenerator::SetScript([draw](int, int) { return draw; });
    const auto scenario = ScenarioRegistry::Game().Create("PalimorScenarioSchoolBully");
    EXPECT_EQ(scenario->ScenarioIsEligibleForRandomPush(), draw == 0);
    scenario->Destroy();
  }
}

// The classes the clean-content switch keeps out of the draw, each with a life that is otherwise
// eligible. The switch only turns on in a release build, so under a debug build the second half of
// the check cannot be made.
TEST(RandomDrawEligibilityTest, TheCleanContentSwitchKeepsItsClassesOut) {
  // These lives are accepted with the switch off, which the first pass proves, so a no in the
  // second pass comes from the switch. A class newly put under the switch belongs here together
  // with such a life.
  const std::vector<std::pair<const char*, LifeSetup>> classes = {
      {"SexualityChallenge", At(30, [](PalimorLife&, PalimorSimHero& h) { h.Att_homo = 50; })},
      {"CarDUI", At(30,
                    [](PalimorLife& life, PalimorSimHero& hero) {
                      AddCar(life);
                      AddAddiction(hero, "alcohol", false);
                    })},
      {"EthicsWitnessCrime", At(30)},
      {"OfferDrug", At(30)},
      {"EncounterProstitute", At(30)},
      {"OpportunitySmuggle", At(30)},
      {"EthicsFindDrugs", At(30)},
      {"EthicsFriendAddiction", At(30)},
  };
  // The order matters: with the switch off first, a debug build still makes that half of the check
  // before the second pass skips.
  for (const bool clean : {false, true}) {
    // The code belongs to the process and not to a game, so setting it once here holds for the
    // games that this pass creates.
    PalimorReference::SetDeviceLanguageCode(clean ? "GB" : "EN");
    if (clean && !PalimorReference::KeepItClean()) {
      // GTEST_SKIP leaves the test at once and never gets to the reset at the end, so without this
      // line later tests would run with the GB code.
      PalimorReference::SetDeviceLanguageCode("EN");
      GTEST_SKIP() << "the clean-content switch stays off in a debug build";
    }
    for (const auto& [name, setup] : classes) {
      SCOPED_TRACE(std::string(name) + (clean ? " with the switch on" : " with the switch off"));
      TestGame game;
      PalimorLife& life = game.NewLife(30, GENDER::_MALE);
      Settle(life);
      setup(life, game.Hero());
      const auto scenario = ScenarioRegistry::Game().Create(Full(name));
      EXPECT_EQ(scenario->ScenarioIsEligibleForRandomPush(), !clean);
      scenario->Destroy();
    }
  }
  // Puts the code back for tests that run later in the same process.
  PalimorReference::SetDeviceLanguageCode("EN");
}

}  // namespace
}  // namespace kestrum::test
