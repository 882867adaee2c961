// The funding dialog of a university or post-graduate programme, and the enrolment it makes.
#include "scenarios/career/PalimorScenarioSchoolFund.h"

#include <utility>
#include <vector>

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

constexpr int kOldestScholarshipAge = 29;
constexpr float kUniversityWillingness = 75;
constexpr float kOtherSchoolWillingness = 90;
constexpr float kScholarshipAbility = 90;
constexpr float kNeedyFatherMoney = 10;

// What one answer works with.
struct Funding {
  PalimorScenario& dialog;
  PalimorLife& life;
  PalimorSimHero& hero;
  const std::shared_ptr<PalimorDataCollege>& college;
  std::string school;  // the school's name in lower case: "university", "law school"
};

// What the answer comes to: its log line, and the way of paying when it enrols the hero.
struct Outcome {
  std::string line;
  int enrolWith = SCHOOL_FUND_SOURCE::_NONE;
};

bool IsAlive(const std::shared_ptr<PalimorSimParent>& parent) {
  return parent && parent->Alive;
}

// "parents" when both live, else the one who does; empty when neither does.
std::string ParentsWord(const PalimorLife& life) {
  const bool mother = IsAlive(life.Mother);
  const bool father = IsAlive(life.Father);
  if (mother && father) return "parents";
  if (mother) return "mother";
  if (father) return "father";
  return "";
}

// The living parents' mean willingness to pay for school.
float ParentsWillingness(const PalimorLife& life) {
  float sum = 0;
  int count = 0;
  for (const std::shared_ptr<PalimorSimParent>& parent : {life.Mother, life.Father})
    if (IsAlive(parent)) {
      sum += parent->WillingnessToFundSchoolScore();
      ++count;
    }
  return count == 0 ? 0 : sum / static_cast<float>(count);
}

bool HasCriminalRecordAtHome() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past && past->HasCriminalRecordInPlaceOfResidence();
}

float TotalCost(const PalimorDataCollege& college) {
  return college.TuitionAdjustedForThisLife() * static_cast<float>(college.Years);
}

// Graduate school continues the first university degree; university takes the major just picked.
int MajorFor(const PalimorDataCollege& college, const PalimorLife& life) {
  if (college.SchoolType == SCHOOL_TYPE::_UNDERGRADUATE) return life.LastSelectedMajor;
  if (college.SchoolType == SCHOOL_TYPE::_GRADUATE) return SchoolSteps::FirstUniversityMajor(ScenarioKit::CurrentPast().get());
  return SCHOOL_MAJOR::_NONE;
}

// The enrolment card, then the outcome card ahead of it, so the outcome shows first.
void InsertEnrolmentCards(Funding& f, const std::string& enrolmentTitle, const std::vector<std::string>& outcomeQuips,
                          const std::string& outcomeBody) {
  ScenarioKit::InsertResult(f.dialog, enrolmentTitle, "You are now enrolled in " + f.school + ".");
  if (!outcomeQuips.empty()) ScenarioKit::InsertResultWithQuip(f.dialog, outcomeQuips, outcomeBody);
}

// A fresh funding dialog for the same school ahead of whatever was to follow (the rest of the year
// when the application was pushed); the refusal's card goes ahead of it.
void Reopen(Funding& f) {
  ScenarioKit::InsertAhead(f.dialog, std::make_shared<PalimorScenarioSchoolFund>(f.college));
}

Outcome ApplyForLoan(Funding& f, const std::string& quip) {
  const bool tooOld = f.hero.Age >= PalimorDataHub::MaximumAgeForStudentLoanEligibility();
  if (!tooOld && !HasCriminalRecordAtHome()) {
    InsertEnrolmentCards(f, quip, {"Approved", "My wallet's gonna\nfeel that later", "Personal investment"},
                         "You took out a student loan to pay for your " + f.school + " tuition.");
    return {"I took out a student loan to pay for my " + f.school + " tuition.", SCHOOL_FUND_SOURCE::_LOAN};
  }
  f.hero.ImpactHappiness(-2);
  // Age is the reason given when both hold.
  SchoolSteps::InsertRejection(f.dialog, "Your application for a student loan was rejected.",
                               tooOld ? "Age" : "Criminal Record");
  return {std::string("My application for a student loan was rejected because of my ") +
          (tooOld ? "age" : "criminal record") + "."};
}

Outcome AskParents(Funding& f, const std::string& quip) {
  const std::string parents = ParentsWord(f.life);
  if (parents.empty()) return {};
  const float needed = f.college->SchoolType == SCHOOL_TYPE::_UNDERGRADUATE ? kUniversityWillingness
                                                                            : kOtherSchoolWillingness;
  if (ParentsWillingness(f.life) > needed) {
    f.hero.ImpactHappiness(3);
    // One parent is thanked: the mother while she lives.
    (IsAlive(f.life.Mother) ? f.life.Mother : f.life.Father)->ImpactRelationshipStrength(3);
    InsertEnrolmentCards(f, quip, {"True love", "Phew...", "They got your back"},
                         "Your " + parents + " agreed to pay your " + f.school + " tuition!");
    return {"My " + parents + " agreed to pay my " + f.school + " tuition.", SCHOOL_FUND_SOURCE::_PARENTS};
  }
  f.life.AgeAtLastParentsRefusalToPayTuition = f.hero.Age;
  f.hero.ImpactHappiness(-2);
  Reopen(f);
  ScenarioKit::InsertResultWithQuip(f.dialog, {"Denied", "\"Unconditional love\"", "Gee, thanks"},
                                    "Your " + parents + " refused to pay your " + f.school + " tuition.");
  return {"My " + parents + " refused to pay my " + f.school + " tuition."};
}

Outcome ApplyForScholarship(Funding& f, const std::string& quip) {
  // Awarded on merit or on need; a father who has died still tells of the family's means.
  const bool needy = f.life.Father && f.life.Father->Att_money < kNeedyFatherMoney;
  if (!HasCriminalRecordAtHome() && (f.hero.EducationalAbilityScore() >= kScholarshipAbility || needy)) {
    f.hero.ImpactHappiness(5);
    InsertEnrolmentCards(f, quip, {"Lucky day", "Paid in full", "They have one <br>for everything"},
                         "Your application for a scholarship to " + f.school + " has been awarded!");
    return {"I was awarded a scholarship to " + f.school + ".", SCHOOL_FUND_SOURCE::_SCHOLARSHIP};
  }
  f.life.AgeAtLastScholarshipRejection = f.hero.Age;
  f.hero.ImpactHappiness(-2);
  Reopen(f);
  SchoolSteps::InsertRejection(f.dialog, "Your application for a scholarship to " + f.school + " was rejected.", "");
  return {"My application for a scholarship to " + f.school + " was rejected."};
}

Outcome PayWithCash(Funding& f, const std::string& quip) {
  if (!ScenarioKit::ChargeOrChainCannotAfford(f.dialog, TotalCost(*f.college), "to pay your " + f.school + " tuition"))
    return {};
  f.hero.ImpactHappiness(2);
  f.hero.ImpactDiscipline(4);
  InsertEnrolmentCards(f, quip, {}, "");
  return {"", SCHOOL_FUND_SOURCE::_CASH};
}

// The new enrolment becomes the hero's occupation; answers its log line.
std::string StartSchool(Funding& f, int fundSource) {
  auto student = std::make_shared<PalimorSimOccupationStudent>();
  student->SchoolType = f.college->SchoolType;
  student->YearsCompleted = 0;
  student->YearsLeft = f.college->Years;
  student->SchoolMajor = MajorFor(*f.college, f.life);
  student->SchoolFundSource = fundSource;
  // The year step adds each year's tuition to the loan.
  if (fundSource == SCHOOL_FUND_SOURCE::_LOAN) student->StudentLoan = std::make_shared<PalimorSimLoan>(false, true);
  student->AnnualTuition = f.college->TuitionAdjustedForThisLife();
  const std::string line = "I started " + kestrum::AsciiLower(student->SchoolTypeString()) + ".";
  f.hero.StartSchoolAsStudent(student);
  return line;
}

}  // namespace

PalimorScenarioSchoolFund::PalimorScenarioSchoolFund(std::shared_ptr<PalimorDataCollege> theCollege)
    : _college(std::move(theCollege)) {
  HasDismissButton = true;
  ExteriorTitle = "Education";
  if (_college) CustomEmojiIndex = PalimorEmojiHub::EmojiForSchoolType(_college->SchoolType);
}

bool PalimorScenarioSchoolFund::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && _college && SchoolSteps::CanEnrol(*hero);
}

void PalimorScenarioSchoolFund::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolFund::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolFund::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (_college && life && life->Hero) {
    const PalimorSimHero& hero = *life->Hero;
    const std::string school = SchoolSteps::LowerTypeName(_college->SchoolType);
    const float tuition = _college->TuitionAdjustedForThisLife();
    Title = PalimorDataHub::GetStringForSchoolType(_college->SchoolType);
    Body = "How will you pay for your " + school + " program?";
    TableDictionary.Set("Annual Tuition", SchoolSteps::MoneyText(tuition));
    TableDictionary.Set("Years", std::to_string(_college->Years));
    TableDictionary.Set("Total Cost", SchoolSteps::MoneyText(TotalCost(*_college)));

    ChoiceArray.emplace_back("Apply for a student loan", false, true);
    const std::string parents = ParentsWord(*life);
    if (!parents.empty() && hero.Age != life->AgeAtLastParentsRefusalToPayTuition)
      ChoiceArray.emplace_back("Ask my " + parents + " to pay", false, true);
    if (hero.Age <= kOldestScholarshipAge && hero.Age != life->AgeAtLastScholarshipRejection)
      ChoiceArray.emplace_back("Apply for a scholarship", false, true);
    // Past scholarship age cash is always offered, affordable or not.
    if (hero.Age > kOldestScholarshipAge || ScenarioKit::BankBalance() >= TotalCost(*_college))
      ChoiceArray.emplace_back("Pay with cash", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolFund::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_college || !SchoolSteps::CanEnrol(*life->Hero)) return;
  Funding f{*this, *life, *life->Hero, _college, SchoolSteps::LowerTypeName(_college->SchoolType)};
  const std::vector<std::string> quips = {"Scholar", "Am I smart yet", "Fresh meat"};
  const std::string quip = quips[static_cast<size_t>(PalimorReference::GetRandomNumber(0, static_cast<int>(quips.size())))];
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);

  Outcome outcome;
  if (key.find("student loan") != std::string::npos)
    outcome = ApplyForLoan(f, quip);
  else if (key.find("ask") != std::string::npos)
    outcome = AskParents(f, quip);
  else if (key.find("scholarship") != std::string::npos)
    outcome = ApplyForScholarship(f, quip);
  else if (key.find("cash") != std::string::npos)
    outcome = PayWithCash(f, quip);

  // The outcome's line comes before the start of school.
  ScenarioKit::RefreshAndLog(outcome.line);
  if (outcome.enrolWith != SCHOOL_FUND_SOURCE::_NONE) ScenarioKit::RefreshAndLog(StartSchool(f, outcome.enrolWith));
}
