// A child's broken item: admitted or denied.
#include "scenarios/dilemmas/PalimorScenarioEthicsBreakSomething.h"

#include "data/PalimorDataChildBreakItem.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/TextReplace.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"

namespace {

// Confronts a child with something broken that belongs to a parent and settles the answer. A
// refresh draws the item and decides whose it was; both are kept in the scenario, so that the
// choice handler logs the same item and parent the dialog named. Showing refreshes first, so each
// showing starts from a new draw. The parent tests here serve the eligibility check, the wording
// and the penalties alike.
bool MotherAlive(const PalimorLife& life) {
  return life.Mother && life.Mother->Alive;
}

bool FatherAlive(const PalimorLife& life) {
  return life.Father && life.Father->Alive;
}

// Both parents only while they are together; a father of a fling is not spoken of.
bool ParentsTogether(const PalimorLife& life) {
  // Two living parents are not enough: with any other father type the answer is false, and
  // RefreshScenario then names the mother alone.
  return MotherAlive(life) && FatherAlive(life) &&
         (life.FatherType == FATHER_TYPE::_MARRIED || life.FatherType == FATHER_TYPE::_RELATIONSHIP);
}

// Answers a reference into the item, so it is good only while the item lives; the empty fallback
// is static for the same reason.
const std::string& ItemName(const std::shared_ptr<PalimorDataChildBreakItem>& item) {
  static const std::string kNothing;
  return item ? item->Name : kNothing;
}

}  // namespace

PalimorScenarioEthicsBreakSomething::PalimorScenarioEthicsBreakSomething() {
  ExteriorTitle = "Childhood";
  Title = "Integrity";
  HasDismissButton = false;
}

bool PalimorScenarioEthicsBreakSomething::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Ages 4 and 12 both count. One living parent is enough, whatever the father type.
  return hero.Age >= 4 && hero.Age <= 12 && (MotherAlive(*life) || FatherAlive(*life)) && presented == 0;
}

// Age and the presented count are left to the draw; only what the dialog's wording and penalties
// rest on is asked again.
bool PalimorScenarioEthicsBreakSomething::ScenarioStillApplies() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Hero && (MotherAlive(*life) || FatherAlive(*life));
}

void PalimorScenarioEthicsBreakSomething::RefreshScenario() {
  _brokenItem = PalimorDataHub::GetRandomChildBreakItem();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The order matters: the couple first, then the mother, then the father. With both alive but not
  // together, the item is the mother's. The last branch also catches a missing life, so the two
  // strings are never left unset.
  if (life && ParentsTogether(*life)) {
    _parentsString = "parents";
    _parentsPronoun = "their";
  } else if (life && MotherAlive(*life)) {
    _parentsString = "mother";
    _parentsPronoun = "her";
  } else {
    _parentsString = "father";
    _parentsPronoun = "his";
  }
  // Without an item the story is empty and the body is only the closing question.
  const std::string story = _brokenItem ? _brokenItem->Scenario : "";
  Body =
      ReplaceEvery(ReplaceEvery(story, "<who>", PalimorReference::AddPossessionToNameString(_parentsString)),
                   "<what>", ItemName(_brokenItem)) +
      "\n\nWhat will you do?";
  // Each showing refreshes again, so without the clearing the choices would pile up.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Admit that I broke it", false, true);
  ChoiceArray.emplace_back("It wasn't me", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsBreakSomething::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsBreakSomething::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEthicsBreakSomething::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string& item = ItemName(_brokenItem);
  std::string line;
  // The key's text decides, not the index itself, and whatever lacks "admit" counts as a denial.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("admit") != std::string::npos) {
    hero.ImpactKarma(2);
    hero.ImpactDiscipline(2);
    line = "I admitted to my " + _parentsString + " that I broke " + _parentsPronoun + " " + item + ".";
  } else {
    hero.ImpactKarma(-3);
    hero.ImpactDiscipline(-3);
    // Each living parent is affected, even when the dialog named only one of them.
    if (MotherAlive(*life)) life->Mother->ImpactRelationshipStrength(-2);
    if (FatherAlive(*life)) life->Father->ImpactRelationshipStrength(-2);
    line = "I broke my " + PalimorReference::AddPossessionToNameString(_parentsString) + " " + item +
           " and then lied about it.";
  }
  ScenarioKit::RefreshAndLog(line);
}
