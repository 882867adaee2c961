// The university application with its choice of major, and the yearly test that pushes it.
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/TextTrim.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioSchoolFund.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// Added to the ability score in WillBeAccepted once community college is completed.
constexpr int kCommunityCollegeBonus = 30;

// May give null, so both callers test the result before using it.
std::shared_ptr<PalimorDataCollege> University() {
  return PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_UNDERGRADUATE);
}

// Applied to the picked text and to each shown name, so differences in case or surrounding spaces
// do not prevent a match.
std::string ComparableMajor(const std::string& text) {
  return kestrum::AsciiLower(TrimWhiteSpace(text));
}

// The major the player picked: its place among the shown names gives the life's major; 0 for none.
int SelectedMajor(const PalimorLife& life, const std::vector<std::string>& shown,
                  const std::vector<std::string>& dropDownStrings) {
  if (dropDownStrings.empty()) return SCHOOL_MAJOR::_NONE;
  const std::string picked = ComparableMajor(dropDownStrings.front());
  // The two lists run in parallel: place i in the shown names stands for place i in the life's
  // majors. If the pick equals the second shown name, the second major is returned. Stopping at
  // the shorter list keeps the index valid in both, and of two equal names the first wins.
  for (size_t i = 0; i < shown.size() && i < life.DeterministicPossibleMajorArray.size(); ++i)
    if (ComparableMajor(shown[i]) == picked) return life.DeterministicPossibleMajorArray[i];
  return SCHOOL_MAJOR::_NONE;
}

}  // namespace

PalimorScenarioSchoolUniversity::PalimorScenarioSchoolUniversity() {
  HasDismissButton = true;
  ExteriorTitle = "Education";
  Title = "University";
}

// Decides whether the year pushes the offer. The presented count is looked up by class name
// because no object exists yet, and any earlier showing rules the push out.
bool PalimorScenarioSchoolUniversity::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  if (presented != 0 || hero.CurrentlyHasAJob() || hero.CurrentlyInTheMilitary()) return false;
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return false;
  // Both ends are included: with a leaving age of 18, heroes of 18 to 21 qualify. The country was
  // tested just above because its leaving age is read here.
  if (hero.Age < hero.PlaceOfResidence->Country->SchoolLeavingAge || hero.Age > 21) return false;
  const auto highest = life->Past ? life->Past->HighestSchoolCompleted() : nullptr;
  // High school must be the highest school completed. A hero whose highest is another type gets no
  // push, even one who could apply from the education list.
  if (!highest || highest->SchoolType != SCHOOL_TYPE::_HIGH) return false;
  // A fixed floor for the offer, separate from the university's own required score, so a pushed
  // application can still be rejected.
  if (hero.EducationalAbilityScore() < 30) return false;
  return !hero.CurrentlyInSchool() && !hero.CurrentlyInPrison();
}

// Asked without the age, score and history tests of the push, so the dialog also applies to a hero
// who opened it directly.
bool PalimorScenarioSchoolUniversity::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison() && !hero->CurrentlyInSchool() && !hero->CurrentlyHasAJob() &&
         !hero->CurrentlyInTheMilitary();
}

bool PalimorScenarioSchoolUniversity::WillBeAccepted() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::shared_ptr<PalimorDataCollege> university = University();
  if (!hero || !university) return false;
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  const int bonus = past && past->HasCompletedSchoolType(SCHOOL_TYPE::_COMMUNITY_COLLEGE) ? kCommunityCollegeBonus : 0;
  // The score is cut to a whole number before the bonus is added: 42.7 becomes 42, or 72 with
  // community college. A required score of 70 then admits the second hero and rejects the first.
  const int ability = PalimorReference::SafeTruncateToInt(hero->EducationalAbilityScore());
  return bonus + ability >= university->RequiredEducationalAbilityScoreForAdmission() &&
         SchoolSteps::HasHighSchoolQualifications(past.get());
}

void PalimorScenarioSchoolUniversity::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolUniversity::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Rebuilds choices, majors and the drop-down from the current life, so it can run again after an
// acceptance and switch the dialog to funding.
void PalimorScenarioSchoolUniversity::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  ChoiceArray.clear();
  // A queued offer must be answered; one the player opened can be dismissed.
  HasDismissButton = !PushScenario;
  // The acceptance holds for as long as the hero stays the same age. Accepted at 18, the hero sees
  // the funding choice until turning 19, then the application again.
  if (life && life->Hero && life->Hero->Age == life->AgeAtLastAcceptanceToUniversity) {
    Body = "You have already been accepted to university.";
    ChoiceArray.emplace_back("Fund this program", false, true);
  } else {
    Body = "Apply to university today!";
    ChoiceArray.emplace_back("Apply to university", false, WillBeAccepted());
    if (PushScenario) ChoiceArray.emplace_back("College is not for me", false, true);
  }

  // Filled in the order of the life's majors, without skipping any; SelectedMajor relies on that
  // order to turn a name back into a major.
  _majorArray.clear();
  if (life)
    for (int major : life->DeterministicPossibleMajorArray)
      _majorArray.push_back(PalimorReference::CapitalizeString(PalimorDataHub::GetStringForMajor(major)));
  PalimorScenarioDropDown majors;
  majors.Title = "Pick a major";
  majors.ContentsArray = _majorArray;
  majors.DefaultSelectedIndexZI = 0;
  // Replaces the list instead of adding to it, so there is exactly one drop-down, as the "apply"
  // branch requires.
  DropDownArray = {majors};
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolUniversity::ChoiceSelectedAtIndex(int indexZI,
                                                            const std::vector<std::string>& /*inputFieldStrings*/,
                                                            const std::vector<std::string>& dropDownStrings) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  // Stored for whichever choice was made, and before a funding dialog is created. A text that
  // matches no shown major stores none.
  life->LastSelectedMajor = SelectedMajor(*life, _majorArray, dropDownStrings);
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);

  bool toFunding = false;
  std::string line;
  // Without exactly one drop-down text the application is not handled at all: no acceptance, no
  // rejection and an empty log line.
  if (key.find("apply") != std::string::npos && dropDownStrings.size() == 1) {
    if (WillBeAccepted()) {
      // This age is what RefreshScenario compares to offer "Fund this program" for the rest of the
      // year.
      life->AgeAtLastAcceptanceToUniversity = hero.Age;
      hero.ImpactHappiness(2);
      line = "I applied to university and was accepted.";
      toFunding = true;
    } else {
      hero.ImpactHappiness(-2);
      // Only missing high school qualifications are named as a reason; a hero who has them but
      // scores too low gets a card without one.
      const bool qualified = SchoolSteps::HasHighSchoolQualifications(ScenarioKit::CurrentPast().get());
      SchoolSteps::InsertRejection(*this, "Your application to university was rejected.",
                                   qualified ? "" : SchoolSteps::kNotQualified);
      line = "I applied to university but my application was rejected.";
    }
  } else if (key.find("fund") != std::string::npos) {
    // Reopens funding for an acceptance already logged, so there is no second happiness gain and
    // the line stays empty.
    toFunding = true;
  } else if (key.find("not for me") != std::string::npos) {
    line = "I decided that college is not for me.";
  }
  // The funding dialog goes ahead of what was to follow (a pushed dialog has the rest of the
  // year's pushes behind it), and is never made without the university's record.
  if (toFunding)
    if (const std::shared_ptr<PalimorDataCollege> university = University())
      ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioSchoolFund>(university));
  ScenarioKit::RefreshAndLog(line);
}
