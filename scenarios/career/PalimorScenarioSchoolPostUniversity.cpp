// The application to a post-graduate school.
#include "scenarios/career/PalimorScenarioSchoolPostUniversity.h"

#include <algorithm>

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "scenarios/career/PalimorScenarioSchoolFund.h"
#include "scenarios/career/SchoolSteps.h"

// The school type is fixed here for the life of the dialog. Title, Body and the choice depend on
// it too, but they are filled in by RefreshScenario, which has to run before the dialog is shown.
PalimorScenarioSchoolPostUniversity::PalimorScenarioSchoolPostUniversity(int theType) : _schoolType(theType) {
  HasDismissButton = true;
  ExteriorTitle = "Education";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForSchoolType(_schoolType);
}

// Prison is the only bar. Unlike the university application, a job or a current enrolment does not
// stop this one.
bool PalimorScenarioSchoolPostUniversity::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && SchoolSteps::CanEnrol(*hero);
}

// Majors are compared as text: the number of the first completed degree's major becomes its name,
// is capitalized, and must equal an entry of PrerequisiteArray exactly. An entry spelled or
// capitalized differently never matches. A second degree in an admitted major does not help, since
// only the first is read.
bool PalimorScenarioSchoolPostUniversity::FulfillsEducationalPrerequisites() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  const std::shared_ptr<PalimorDataCollege> college = PalimorDataHub::CollegeForSchoolType(_schoolType);
  if (!past || !college || !past->HasCompletedSchoolType(SCHOOL_TYPE::_UNDERGRADUATE)) return false;
  const std::string major = PalimorReference::CapitalizeString(
      PalimorDataHub::GetStringForMajor(SchoolSteps::FirstUniversityMajor(past.get())));
  const std::vector<std::string>& admitted = college->PrerequisiteArray;
  return std::find(admitted.begin(), admitted.end(), major) != admitted.end();
}

// Only reads the current state and draws nothing at random, so the refresh and the later choice
// agree unless the hero changed in between. With a required score of 60, 59.9 is rejected and 60
// goes on to the prerequisites.
bool PalimorScenarioSchoolPostUniversity::WillBeAccepted() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::shared_ptr<PalimorDataCollege> college = PalimorDataHub::CollegeForSchoolType(_schoolType);
  return hero && college &&
         hero->EducationalAbilityScore() >= static_cast<float>(college->RequiredEducationalAbilityScoreForAdmission()) &&
         FulfillsEducationalPrerequisites();
}

void PalimorScenarioSchoolPostUniversity::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolPostUniversity::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolPostUniversity::RefreshScenario() {
  const std::string school = SchoolSteps::LowerTypeName(_schoolType);
  Title = PalimorReference::CapitalizeString(PalimorDataHub::GetStringForSchoolType(_schoolType));
  Body = "Apply to " + school + " today!";
  ChoiceArray.clear();
  // The choice is listed even when the hero would be rejected; the answer only sets its last flag.
  ChoiceArray.emplace_back("Apply to " + school, false, WillBeAccepted());
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolPostUniversity::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  // The choice is recognised by a word of its text, not by its position, so a new label in
  // RefreshScenario must keep "apply" or the click does nothing.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("apply") == std::string::npos) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string school = SchoolSteps::LowerTypeName(_schoolType);

  std::string line;
  // Admission is worked out afresh here instead of being remembered from the refresh.
  if (WillBeAccepted()) {
    // Applying again in the year of an acceptance makes the hero no happier.
    if (life->AgeAtLastAcceptanceToPostUniversity != hero.Age) {
      // Accepted at 22, the hero gains 2 happiness and 22 is stored; a second acceptance at 22
      // adds nothing, and one at 23 adds 2 again.
      life->AgeAtLastAcceptanceToPostUniversity = hero.Age;
      hero.ImpactHappiness(2);
    }
    line = "I applied to " + school + " and was accepted.";
    // Accepted means the school's record exists; what was to follow stays behind the funding dialog.
    ScenarioKit::InsertAhead(*this,
                             std::make_shared<PalimorScenarioSchoolFund>(PalimorDataHub::CollegeForSchoolType(_schoolType)));
  } else {
    // There is no yearly limit on this side: each rejection takes 2 happiness.
    hero.ImpactHappiness(-2);
    line = "I applied to " + school + " but my application was rejected.";
    // A low score alone gives no reason.
    SchoolSteps::InsertRejection(*this, "Your application to " + school + " was rejected.",
                                 FulfillsEducationalPrerequisites() ? "" : SchoolSteps::kNotQualified);
  }
  ScenarioKit::RefreshAndLog(line);
}
