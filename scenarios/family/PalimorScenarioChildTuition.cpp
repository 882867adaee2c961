// A child's college tuition: the degree's price, paying, refusing or not having the money.
#include "scenarios/family/PalimorScenarioChildTuition.h"

#include <vector>

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

namespace {

constexpr float kPaidCardWidth = 1173.1f;
constexpr int kYearsBlockedByARefusal = 4;

std::shared_ptr<PalimorDataCollege> Undergraduate() {
  return PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_UNDERGRADUATE);
}

// The child as the log and cards name it: "daughter, Mia's".
std::string StatusAndPossessive(const PalimorSimChild& child) {
  return child.RelationshipStatusString() + ", " +
         PalimorReference::AddPossessionToNameString(ScenarioKit::FirstName(child));
}

void PaymentEffects(PalimorSimChild& child, PalimorSimHero& hero) {
  child.ImpactRelationshipStrength(5);
  hero.ImpactHappiness(4);
  hero.ImpactDiscipline(4);
  hero.ImpactKarma(5);
}

// A refusal, or a payment the hero cannot make, blocks the next requests for four years.
void RefusalEffects(PalimorSimChild& child, PalimorSimHero& hero) {
  if (const auto life = ScenarioKit::CurrentLife()) life->AgeAtLastTurnDownChildCollegeTuition = hero.Age;
  child.ImpactRelationshipStrength(-4);
  hero.ImpactHappiness(-2);
  hero.ImpactDiscipline(-3);
  hero.ImpactKarma(-3);
}

void InsertPaidCard(PalimorScenarioChildTuition& tuition, const PalimorSimChild& child) {
  const std::shared_ptr<PalimorScenario> card = ScenarioKit::InsertResultWithQuip(
      tuition, {"True love", "You better graduate", "But of course", "Anything for my precious"},
      "You paid for your " + StatusAndPossessive(child) + ", college education.");
  card->CustomWidth = kPaidCardWidth;
  card->BarGraphArray.push_back(ScenarioKit::AttributeBar(
      PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HisOrHer(child.Gender)) +
          " Appreciation",
      static_cast<float>(PalimorReference::GetRandomNumber(0, 101))));
}

}  // namespace

PalimorScenarioChildTuition::PalimorScenarioChildTuition() {
  _child = GetCollegeBoundChild();
  HasDismissButton = false;
  if (_child) {
    ExteriorTitle = ScenarioKit::ChildCaption(*_child);
    Title = ScenarioKit::FullName(*_child);
  }
}

std::shared_ptr<PalimorSimChild> PalimorScenarioChildTuition::GetCollegeBoundChild(
    std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return nullptr;
  std::vector<std::shared_ptr<PalimorSimChild>> candidates;
  for (const auto& child : life->ChildArray) {
    if (!child || !child->Alive || !child->PlaceOfResidence || !child->PlaceOfResidence->Country) continue;
    if (child->Age != child->PlaceOfResidence->Country->SchoolLeavingAge) continue;
    if (child->Att_intelligence > 40 && child->IsLivingWithHero() && child->RelationshipStrength > 5)
      candidates.push_back(child);
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(
      PalimorReference::GetRandomNumber(0, static_cast<int>(candidates.size())))];
}

bool PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  if (!GetCollegeBoundChild(life)) return false;
  return hero.Age - life->AgeAtLastTurnDownChildCollegeTuition > kYearsBlockedByARefusal;
}

bool PalimorScenarioChildTuition::ScenarioStillApplies() {
  return ScenarioKit::ChildStillLivesWithHero(_child) && Undergraduate();
}

void PalimorScenarioChildTuition::RefreshScenario() {
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorDataCollege> college = Undergraduate();
  if (_child && college) {
    const PalimorSimChild& child = *_child;
    const float yearly = college->TuitionAdjustedForThisLife();
    _tuitionCost = yearly * static_cast<float>(college->Years);
    _major = PalimorReference::GetRandomNumber(0, 16) + 1;
    const std::string major = PalimorDataHub::GetStringForMajor(_major);
    const std::string his = ScenarioKit::HisOrHer(child.Gender);
    Body = ScenarioKit::Fill(
        "Your {0}, {1}, is asking you to pay for {2} college education. {3} wants to major in {4}.\n\nWill "
        "you pay "
        "for {5} tuition?",
        {child.RelationshipStatusString(), ScenarioKit::FirstName(child), his,
         PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(child.Gender)), major,
         his});
    TableDictionary.Set("Major", PalimorReference::CapitalizeString(major));
    TableDictionary.Set("Annual Tuition", ScenarioKit::MoneyText(yearly));
    TableDictionary.Set("Years", std::to_string(college->Years));
    TableDictionary.Set("Total Cost", ScenarioKit::MoneyText(_tuitionCost));
    ChoiceArray.emplace_back(ScenarioKit::Fill("Yes, pay {0} tuition", {his}), false, true);
    ChoiceArray.emplace_back("That's not my responsibility", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioChildTuition::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_child) return;
  PalimorSimChild& child = *_child;
  const std::string named = StatusAndPossessive(child);
  std::string line;
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("yes") == std::string::npos) {
    line = "I refused to pay for my " + named + ", college education.";
    RefusalEffects(child, *hero);
  } else if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _tuitionCost,
                                                     "to pay for your " + named + ", college education")) {
    line = "I couldn't afford to pay for my " + named + " college education.";
    RefusalEffects(child, *hero);
  } else {
    line = "I paid for my " + named + ", college education.";
    InsertPaidCard(*this, child);
    ScenarioKit::AppendObituarySentence(
        "Friends say {0} was a generous soul and a loving {1}.",
        {ScenarioKit::HeOrShe(hero->Gender), ScenarioKit::MotherOrFather(hero->Gender)});
    PaymentEffects(child, *hero);
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioChildTuition::ShowFromDerived() {
  Show();
}

void PalimorScenarioChildTuition::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
