// Crimes and the hero's past: sentences by strictness and earlier terms, and the past's questions
// about experience, schooling, ranks, records, open crimes, illnesses, moves and marriages.
#include <gtest/gtest.h>

#include "data/CareerTypes.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Builds small hand-made histories on the fixture's shared hero and past, then checks what the
// past and its crimes answer from them. Each test fills one or more of the past's history arrays,
// and sometimes the hero's current occupation or partner, and compares the answers with values
// worked out by hand. Many questions combine the finished records with the current state, so the
// two are set separately to show which of them counts. Array order matters as well: records are
// pushed oldest first, and several answers depend on the newest match. Places and types are often
// rebuilt as equal copies, so matching has to work by value and not by pointer.
class CrimeAndPastTest : public ModelTest {
 protected:
  // Appends to the past's move history, so the order in which a test calls this is the order of
  // the moves, the last call being the newest.
  std::shared_ptr<PalimorSimEmigration> Move(int type, std::shared_ptr<PalimorSimPlace> to) {
    auto move = std::make_shared<PalimorSimEmigration>();
    move->Type = type;
    move->ToPlace = std::move(to);
    past->EmigrationHistoryArray.push_back(move);
    return move;
  }
  // Only builds the record. The caller decides whether it becomes a finished service in the
  // history or the hero's current occupation. Each one carries two completed years, which the year
  // total in MilitaryHistory relies on.
  std::shared_ptr<PalimorSimOccupationMilitary> Service(int status, int rank, int discharge) {
    auto service = std::make_shared<PalimorSimOccupationMilitary>();
    service->MilitaryStatus = status;
    service->Rank = rank;
    service->MilitaryDischargeType = discharge;
    service->YearsCompleted = 2;
    return service;
  }
};

TEST_F(CrimeAndPastTest, SentenceYearsByCrimeAndStrictness) {
  struct Case {
    int crime, strictness, years;
  };
  // The years depend on both columns: assault drops from 4 to 2 when strictness goes from 5 to 3,
  // and manslaughter rises from 7 to 21 between 2 and 4. The last two rows expect 0 even at
  // strictness 5, so strictness alone never produces a sentence.
  const Case cases[] = {{CRIME_TYPE::_ASSAULT, 5, 4},
                        {CRIME_TYPE::_ASSAULT, 3, 2},
                        {CRIME_TYPE::_MANSLAUGHTER, 2, 7},
                        {CRIME_TYPE::_MANSLAUGHTER, 4, 21},
                        {CRIME_TYPE::_DRUG_TRAFFICKING, 1, 5},
                        {CRIME_TYPE::_DESERTION, 6, 5},
                        {CRIME_TYPE::_ESCAPE, 3, 4},
                        {CRIME_TYPE::_DATING_A_MINOR, 5, 4},
                        {CRIME_TYPE::_NONE, 5, 0},
                        {13, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.crime) + " at strictness " + std::to_string(c.strictness));
    // The prisoner history stays empty here, so the expected years are the plain sentence without
    // the multiplier that earlier terms bring.
    const auto crime = Crime(c.crime, Place(Country("Strictland", "sl", c.strictness), "Jailtown"));
    EXPECT_EQ(crime->SentenceYears(), c.years);
  }
}

// Assault at strictness 5 is 4 years, as in the table above. Of the six terms pushed here two
// count, the one at the equal copy and the escaped one, so the result is 4 × (1 + 2) = 12. The
// overturned term, the one in another city, the one whose first crime was elsewhere and the one
// without crimes add nothing.
TEST_F(CrimeAndPastTest, EarlierTermsAtTheSamePlaceMultiplyTheSentenceAlsoAfterASaveAndLoad) {
  const auto country = Country("Strictland", "sl", 5);
  const auto place = Place(country, "Jailtown");
  // Equal copies of the place, as a loaded life holds them: matched by country code and city.
  past->PrisonerHistoryArray.push_back(Term({Place(Country("Strictland", "sl", 5), "Jailtown")}, 1));
  past->PrisonerHistoryArray.push_back(Term({place}, PRISONER_DISCHARGE_TYPE::_ESCAPED));
  past->PrisonerHistoryArray.push_back(Term({place}, PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED));
  past->PrisonerHistoryArray.push_back(Term({Place(country, "Othertown")}, 1));  // another city
  past->PrisonerHistoryArray.push_back(
      Term({Place(Country("Other", "ot"), "Far"), place}, 1));  // second crime only
  past->PrisonerHistoryArray.push_back(std::make_shared<PalimorSimOccupationPrisoner>());  // no crimes
  EXPECT_EQ(Crime(CRIME_TYPE::_ASSAULT, place)->SentenceYears(), 12);
}

// Pins the answers for empty histories: zero, false, null or an empty list. The two questions
// about residence differ, because without any recorded move a place counts as legal and the last
// legal residence falls back to the birthplace.
TEST_F(CrimeAndPastTest, ANewPastAnswersNothing) {
  EXPECT_EQ(past->WorkingExperienceYears(), 0);
  EXPECT_FALSE(past->HasCompletedSchoolType(SCHOOL_TYPE::_HIGH));
  EXPECT_FALSE(past->HasCompletedPostUniversitySchool());
  EXPECT_EQ(past->GetUndergraduateMajor(), 0);
  EXPECT_FALSE(past->HighestSchoolCompleted());
  EXPECT_EQ(past->HighestMilitaryEnlistedRankAchieved(), 0);
  EXPECT_EQ(past->HighestMilitaryOfficerRankAchieved(), 0);
  EXPECT_FALSE(past->HasEverBeenDishonorablyDischarged());
  EXPECT_EQ(past->MilitaryYearsServed(), 0);
  EXPECT_FALSE(past->HasCriminalRecordInPlaceOfResidence());
  EXPECT_FALSE(past->HasCriminalRecordInAnyCountry());
  EXPECT_TRUE(past->GetOpenCrimesInPlaceOfResidence().empty());
  EXPECT_EQ(past->PrisonYearsServed(), 0);
  EXPECT_FALSE(past->HasAchievedCorporateManagement());
  EXPECT_FALSE(past->HasPreviouslySufferedFromDiseaseType(DiseaseType("flu")));
  EXPECT_FALSE(past->HasSufferedFromAddiction());
  EXPECT_TRUE(past->IsImmigrationLegalInPlace(hero->PlaceOfResidence));
  EXPECT_EQ(past->LastLegalPlaceOfResidence(), hero->PlaceOfBirth);
  EXPECT_EQ(past->NumMarriages(), 0);
}

// The attributes are floats while the past stores whole numbers, and 77.9 becomes 77, so the
// fraction is cut off and not rounded. Make(false) also installs the new past in the manager.
// Make(true) leaves the birth value at 0 although the hero still has the same attributes.
TEST_F(CrimeAndPastTest, ANewLifesPastKeepsTheHerosSmartsAndLooksAtBirth) {
  hero->Att_intelligence = 77.9f;
  hero->Att_appearance = 12.0f;
  const auto newPast = PalimorSimPast::Make(false);
  EXPECT_EQ(manager._past_, newPast);
  EXPECT_EQ(newPast->IntelligenceAtBirth, 77);
  EXPECT_EQ(newPast->AppearanceAtBirth, 12);
  const auto saved = PalimorSimPast::Make(true);
  EXPECT_EQ(saved->IntelligenceAtBirth, 0);
}

// The career total is 2 + 3 + 4 from the history plus 1 from the current job, so 10, and the
// cook's 5 years raise the overall total to 15. The current job is built with a different second
// argument to Job than the earlier ones and still counts for the same career.
TEST_F(CrimeAndPastTest, ExperienceAddsPastEmploymentsAndTheCurrentJob) {
  const auto career = Career("Nurse", 2);
  for (const int years : {2, 3, 4})
    past->EmployeeHistoryArray.push_back(Employment(Job(career, 0), years));
  past->EmployeeHistoryArray.push_back(Employment(Job(Career("Cook", 1), 0), 5));
  hero->Occupation = Employment(Job(career, 1), 1);
  EXPECT_EQ(past->WorkingExperienceYearsInCareer(*career), 10);
  EXPECT_EQ(past->WorkingExperienceYears(), 15);
}

TEST_F(CrimeAndPastTest, SchoolingByNewestCompletedRecord) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<PalimorSimOccupationStudent>> history;
    size_t highestIndex;  // into history; npos for none
    int major;
    bool postUniversity;
  };
  // Index 0 is a valid record, so "none" needs a value no real index reaches; npos is the largest
  // size_t.
  const size_t none = std::string::npos;
  const auto high = School(SCHOOL_TYPE::_HIGH, SCHOOL_STATUS::_COMPLETED);
  // The newest completed record wins, whatever its type: the equivalency taken after a university
  // becomes the highest school. The major is looked up separately, so it stays 4 in that case, and
  // the medical student keeps 11 from the earlier university. Dropped out and expelled records
  // give neither a highest school nor a major.
  const Case cases[] = {
      {"high school, then a university dropped out",
       {high, School(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_STATUS::_DROPPED_OUT, 4)},
       0,
       0,
       false},
      {"two universities", {School(12, 2, 4), School(12, 2, 6)}, 1, 6, false},
      {"a university, then an equivalency", {School(12, 2, 4), School(SCHOOL_TYPE::_GED, 2)}, 1, 4, false},
      {"medical school", {School(12, 2, 11), School(SCHOOL_TYPE::_MEDICAL, 2)}, 1, 11, true},
      {"an expelled law student", {School(SCHOOL_TYPE::_LAW, SCHOOL_STATUS::_EXPELLED)}, none, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the whole history, so no case sees the records of the one before.
    past->StudentHistoryArray = c.history;
    if (c.highestIndex == none) {
      EXPECT_FALSE(past->HighestSchoolCompleted());
    } else {
      // Compares pointers, so the answer has to be the very record from the history, which tells
      // the two university records apart.
      EXPECT_EQ(past->HighestSchoolCompleted(), c.history[c.highestIndex]);
    }
    EXPECT_EQ(past->GetUndergraduateMajor(), c.major);
    EXPECT_EQ(past->HasCompletedPostUniversitySchool(), c.postUniversity);
  }
}

// Enlisted and officer ranks are tracked apart, and the highest rank wins over the newest: 5
// stands although a later enlisted service ended at 2. The years are three finished services plus
// the current one, 4 × 2 = 8.
TEST_F(CrimeAndPastTest, MilitaryHistory) {
  past->MilitaryHistoryArray = {Service(MILITARY_STATUS::_ENLISTED, 5, MILITARY_DISCHARGE_TYPE::_RETIRED),
                                Service(MILITARY_STATUS::_ENLISTED, 2, MILITARY_DISCHARGE_TYPE::_HONORABLE),
                                Service(MILITARY_STATUS::_OFFICER, 3, MILITARY_DISCHARGE_TYPE::_RETIRED)};
  auto current = Service(MILITARY_STATUS::_OFFICER, 9, 0);
  hero->Occupation = current;
  EXPECT_EQ(past->HighestMilitaryEnlistedRankAchieved(), 5);
  EXPECT_EQ(past->HighestMilitaryOfficerRankAchieved(), 3);  // the current service does not count
  EXPECT_EQ(past->MilitaryYearsServed(), 8);                 // but its years do
  EXPECT_FALSE(past->HasEverBeenDishonorablyDischarged());
  past->MilitaryHistoryArray.push_back(
      Service(MILITARY_STATUS::_ENLISTED, 1, MILITARY_DISCHARGE_TYPE::_DISHONORABLE));
  EXPECT_TRUE(past->HasEverBeenDishonorablyDischarged());
}

// The first term lists a crime in each country but gives a record only in Alpha, where its first
// crime took place. Beta stays clear because its other term was overturned. The match goes by
// country, so another Alpha city also answers true, and a null place answers false.
TEST_F(CrimeAndPastTest, ACriminalRecordCountsWhereAnUnoverturnedTermsFirstCrimeWasCommitted) {
  const auto a = Place(Country("Alpha", "aa"), "A1");
  const auto b = Place(Country("Beta", "bb"), "B1");
  past->PrisonerHistoryArray.push_back(Term({a, b}, PRISONER_DISCHARGE_TYPE::_ESCAPED));
  past->PrisonerHistoryArray.push_back(Term({b}, PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED));
  EXPECT_TRUE(past->HasCriminalRecordInPlace(a));
  EXPECT_TRUE(past->HasCriminalRecordInPlace(Place(Country("Alpha", "aa"), "Another city")));
  EXPECT_FALSE(past->HasCriminalRecordInPlace(b));
  EXPECT_FALSE(past->HasCriminalRecordInPlace(nullptr));
  EXPECT_TRUE(past->HasCriminalRecordInAnyCountry());

  // With the history emptied, the answers that follow can come only from the current occupation,
  // including the one prison year.
  past->PrisonerHistoryArray.clear();
  EXPECT_FALSE(past->HasCriminalRecordInAnyCountry());
  hero->Occupation = Term({b}, 0);  // in prison now
  EXPECT_TRUE(past->HasCriminalRecordInAnyCountry());
  EXPECT_TRUE(past->HasCriminalRecordInPlace(b));
  EXPECT_EQ(past->PrisonYearsServed(), 1);
}

TEST_F(CrimeAndPastTest, OpenCrimesAreFoundAndClosedByTheCountryOfResidence) {
  const auto home = hero->PlaceOfResidence;
  const auto abroad = Place(Country("Elsewhere", "el"), "Far");
  const auto homeElsewhere = Place(Country(home->Country->Name, "tl"), "Another city");
  // The crime types 1 to 4 serve as tags here, so the checks after closing can tell which crimes
  // are left. The third crime is in another city under the home country's name and code, so it
  // must count as a crime at home.
  past->OpenCrimeArray = {Crime(1, home), Crime(2, abroad), Crime(3, homeElsewhere), Crime(4, abroad)};
  const auto atHome = past->GetOpenCrimesInPlaceOfResidence();
  ASSERT_EQ(atHome.size(), 2u);
  EXPECT_EQ(atHome[0], past->OpenCrimeArray[0]);
  EXPECT_EQ(atHome[1], past->OpenCrimeArray[2]);
  EXPECT_EQ(past->GetOpenCrimesInPlace(abroad).size(), 2u);

  // Removes crimes 1 and 3 from the past's own array, while the two committed abroad stay in their
  // order.
  past->CloseAnyOpenCrimesInPlaceOfResidence();
  ASSERT_EQ(past->OpenCrimeArray.size(), 2u);
  EXPECT_EQ(past->OpenCrimeArray[0]->CrimeType, 2);
  EXPECT_EQ(past->OpenCrimeArray[1]->CrimeType, 4);
}

TEST_F(CrimeAndPastTest, CorporateManagementIsAnyManagementCareerNowOrBefore) {
  auto management = Career("Executive", 7);
  management->SeniorityTrackType = SENIORITY_TRACK::_CORPORATE_MANAGEMENT;
  past->EmployeeHistoryArray.push_back(Employment(Job(Career("Clerk", 1), 0), 3));
  EXPECT_FALSE(past->HasAchievedCorporateManagement());
  hero->Occupation = Employment(Job(management, 0), 0);
  EXPECT_TRUE(past->HasAchievedCorporateManagement());
  // The same employment moves from current job to history. The cast must run before the occupation
  // is cleared, because it reads its pointer from there.
  past->EmployeeHistoryArray.push_back(
      PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation));
  hero->Occupation = nullptr;
  EXPECT_TRUE(past->HasAchievedCorporateManagement());
}

TEST_F(CrimeAndPastTest, IllnessesAndAddictionsBehindTheHero) {
  auto flu = std::make_shared<PalimorSimDisease>();
  flu->DiseaseType = DiseaseType("flu");
  past->DiseaseHistoryArray.push_back(flu);
  EXPECT_TRUE(past->HasPreviouslySufferedFromDiseaseType(DiseaseType("flu")));  // an equal copy of the type
  EXPECT_FALSE(past->HasPreviouslySufferedFromDiseaseType(DiseaseType("gout")));

  hero->BecomeAddictedToDrug(Drug("cigarettes"));
  EXPECT_TRUE(past->HasSufferedFromAddiction());
  // The first check runs with the addiction active and the second after the cure, so the answer
  // must not rest on an active addiction alone.
  hero->CureAddiction(hero->AddictionArray[0]);
  EXPECT_TRUE(past->HasSufferedFromAddiction());
}

TEST_F(CrimeAndPastTest, MovesDecideLegalResidenceByTheNewestMoveToThePlace) {
  const auto b = Place(Country("Beta", "bb"), "B1");
  const auto c = Place(Country("Gamma", "cc"), "C1");
  const auto d = Place(Country("Delta", "dd"), "D1");
  Move(EMIGRATION_TYPE::_LEGAL, b);
  Move(EMIGRATION_TYPE::_LEGAL, c);
  // An illegal move does not change the last legal residence, so the answer stays at Gamma
  // although Delta is newer. Legality is decided per place: the same city in an equal copy is
  // illegal, while D2, in the same country but without a move of its own, is legal.
  Move(EMIGRATION_TYPE::_ILLEGAL, d);
  EXPECT_EQ(past->LastLegalPlaceOfResidence(), c);
  EXPECT_FALSE(past->IsImmigrationLegalInPlace(d));
  EXPECT_FALSE(past->IsImmigrationLegalInPlace(Place(Country("Delta", "dd"), "D1")));  // a loaded copy
  EXPECT_TRUE(past->IsImmigrationLegalInPlace(Place(Country("Delta", "dd"), "D2")));
  EXPECT_TRUE(past->IsImmigrationLegalInPlace(c));
  EXPECT_TRUE(past->IsImmigrationLegalInPlace(hero->PlaceOfBirth));

  Move(EMIGRATION_TYPE::_DEPORTATION, c);
  Move(EMIGRATION_TYPE::_LEGAL, d);  // a later legal move to the same place decides
  EXPECT_TRUE(past->IsImmigrationLegalInPlace(d));
  Move(EMIGRATION_TYPE::_ILLEGAL, b);
  EXPECT_EQ(past->LastLegalPlaceOfResidence(), d);
}

TEST_F(CrimeAndPastTest, MarriagesCountTheMarriedPartnerAndTheDivorcedFormerPartners) {
  const auto lover = [](int status) {
    auto person = std::make_shared<PalimorSimLover>();
    person->RelationshipStatus = status;
    return person;
  };
  Life()->Lover = lover(LOVER_RELATIONSHIP_STATUS::_MARRIED);
  // Only the two divorced partners count among the former ones. The dating one does not, nor does
  // the one still marked as married. The married current partner makes it 2 + 1 = 3, and replacing
  // that partner with an engaged one leaves 2.
  past->ExLoverArray = {
      lover(LOVER_RELATIONSHIP_STATUS::_DIVORCED), lover(LOVER_RELATIONSHIP_STATUS::_DATING),
      lover(LOVER_RELATIONSHIP_STATUS::_DIVORCED), lover(LOVER_RELATIONSHIP_STATUS::_MARRIED)};
  EXPECT_EQ(past->NumMarriages(), 3);
  Life()->Lover = lover(LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  EXPECT_EQ(past->NumMarriages(), 2);
}

}  // namespace
