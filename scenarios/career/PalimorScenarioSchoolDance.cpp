// The first school dance, and whom the hero goes with.
#include "scenarios/career/PalimorScenarioSchoolDance.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// Invents a crush for the evening, then scores how the dance goes depending on whether the hero
// asks them, goes alone or stays home. The refresh makes the crush and the labels together, and
// the choice handler reads that same crush back, so a refresh in between would change who is being
// asked. Going to the dance inserts a card with an enjoyment bar; staying home just logs a line.
constexpr const char* kWentAlone = "You went to the school dance by yourself.";
constexpr float kAlwaysAcceptedGap = 10;

std::string FullName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FullName() : "";
}

std::string FirstName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FirstName : "";
}

// Looks count four times as much as smarts.
float DanceScore(const PalimorSimPerson& person) {
  // Looks 90 and smarts 50 give (360 + 50) / 5 = 82.
  return (4 * person.Att_appearance + person.Att_intelligence) / 5;
}

// Yes when the crush is not far above the hero; else one time in five.
bool AcceptsInvitation(const PalimorSimPerson& crush, const PalimorSimPerson& hero) {
  // The gap must stay below 10: a crush at 82 always accepts a hero at 73, but one at 72 is
  // exactly 10 behind and needs the one-in-five draw. That draw happens just when the gap is too
  // wide.
  return DanceScore(crush) - DanceScore(hero) < kAlwaysAcceptedGap || PalimorReference::GetRandomNumber(0, 5) == 0;
}

void AddEnjoyment(const std::shared_ptr<PalimorScenario>& card, int enjoyment) {
  // The bar is added after the card has been inserted, which works because the pointer refers to
  // the inserted card.
  if (card) card->BarGraphArray.emplace_back("Your Enjoyment", enjoyment);
}

}  // namespace

PalimorScenarioSchoolDance::PalimorScenarioSchoolDance() {
  HasDismissButton = false;
  ExteriorTitle = "School";
  Title = "School Dance";
}

bool PalimorScenarioSchoolDance::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Age > 9 means ten or older, and a count of zero keeps the dance to once per life.
  return SchoolSteps::InElementaryOrHighSchool(hero) && hero.Age > 9 && !life->Lover && presented == 0;
}

bool PalimorScenarioSchoolDance::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Hero && SchoolSteps::InElementaryOrHighSchool(*life->Hero) && !life->Lover;
}

void PalimorScenarioSchoolDance::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolDance::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSchoolDance::RefreshScenario() {
  ChoiceArray.clear();
  // The bars need clearing as well, or each refresh would add another "Looks" row.
  BarGraphArray.clear();
  _crush = PalimorLife::GenerateLoverCandidate();
  if (_crush) {
    // Replaces the candidate's own looks with 75 to 100; the smarts stay as generated and still
    // count in the score.
    _crush->Att_appearance = static_cast<float>(75 + PalimorReference::GetRandomNumber(0, 26));
    Body = ScenarioKit::Fill(
        "It's time to go to your first school dance. You are attracted to a {0} named {1}.\n\nWhat will you do?",
        {ScenarioKit::BoyOrGirl(_crush->Gender), FullName(*_crush)});
    BarGraphArray.emplace_back("Looks", static_cast<int>(_crush->Att_appearance));
    ChoiceArray.emplace_back("Ask " + FirstName(*_crush) + " to go with me", false, true);
  }
  // These two answers need no crush, so the dialog can be answered even when no candidate was
  // generated.
  ChoiceArray.emplace_back("Go by myself", false, true);
  ChoiceArray.emplace_back("School dances are not for me", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolDance::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);

  std::string line;
  if (key.find("ask") != std::string::npos && _crush) {
    // Asking earns discipline and karma whatever the reply; only happiness depends on it.
    hero->ImpactDiscipline(3);
    hero->ImpactKarma(3);
    const std::string crush = FullName(*_crush);
    if (AcceptsInvitation(*_crush, *hero)) {
      hero->ImpactHappiness(3);
      // Gives 50 to 99. Values 50 to 85 are "Good times", and the top 14 of the 50 are "Dream come
      // true".
      const int enjoyment = 50 + PalimorReference::GetRandomNumber(0, 50);
      AddEnjoyment(ScenarioKit::InsertResult(*this, enjoyment < 86 ? "Good times" : "Dream come true",
                                             "You took " + crush + " to the school dance!"),
                   enjoyment);
      line = "I took " + crush + " to the school dance.";
    } else {
      hero->ImpactHappiness(-3);
      // Gives 0 to 49, so a refused hero's evening always ranks below an accepted one's.
      const int enjoyment = PalimorReference::GetRandomNumber(0, 50);
      line = ScenarioKit::Fill("I asked {0} to the school dance. {1} rejected me.",
                               {crush, PalimorReference::CapitalizeFirstLetterOfSentenceString(
                                           ScenarioKit::HeOrShe(_crush->Gender))});
      // A refused hero still goes, alone, which is why the card reuses the text of the solo
      // evening and carries a bar.
      AddEnjoyment(ScenarioKit::InsertResultWithQuip(
                       *this, {"Whatever", "They smell anyways", "I was asking for a friend...", "Oh, okay, cool"},
                       crush + " rejected you.\n\n" + kWentAlone),
                   enjoyment);
    }
  } else if (key.find("myself") != std::string::npos) {
    hero->ImpactHappiness(-2);
    hero->ImpactDiscipline(-2);
    const int enjoyment = PalimorReference::GetRandomNumber(0, 50);
    AddEnjoyment(ScenarioKit::InsertResult(*this, hero->Gender == GENDER::_FEMALE ? "Wallflower" : "Shy guy", kWentAlone),
                 enjoyment);
    line = "I went to the school dance by myself.";
  } else if (key.find("not for me") != std::string::npos) {
    // Staying away costs the same as going alone.
    hero->ImpactHappiness(-2);
    hero->ImpactDiscipline(-2);
    line = "I decided not to go to the school dance.";
  }
  ScenarioKit::RefreshAndLog(line);
}
