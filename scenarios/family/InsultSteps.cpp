// The answers and outcomes both insult dialogs share.
#include "scenarios/family/InsultSteps.h"

#include <memory>

#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"

// Builds the answers of an insult dialog, queues what follows an insult thrown back, and draws
// words for the obituary. The answers are appended to ChoiceArray without clearing it, so a dialog
// that refreshes must empty the array first or they appear twice.
void InsultSteps::SetAnswers(PalimorScenario& scenario, int insulterGender) {
  const std::string him = ScenarioKit::HimOrHer(insulterGender);
  scenario.ChoiceArray.emplace_back(ScenarioKit::Fill("Forgive {0}", {him}), false, true);
  scenario.ChoiceArray.emplace_back(ScenarioKit::Fill("Insult {0} back", {him}), false, true);
  scenario.ChoiceArray.emplace_back(ScenarioKit::Fill("Assault {0}", {him}), false, true);
}

void InsultSteps::InsultBack(PalimorScenario& scenario, int insulterGender, const std::string& insultBack,
                             int odds) {
  // The draw excludes its upper bound: odds of 4 draw 0 to 3, giving one attack in four, and odds
  // of 1 always bring the attack.
  if (PalimorReference::GetRandomNumber(0, odds) == 0)
    ScenarioKit::InsertAhead(
        scenario,
        std::make_shared<PalimorScenarioAttackInbound>(
            insulterGender,
            PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(insulterGender)),
            false));
  // Inserted after the attack, so it shows first.
  ScenarioKit::InsertResult(
      scenario, "Take that",
      ScenarioKit::Fill("You called {0} {1}!", {ScenarioKit::HimOrHer(insulterGender), insultBack}));
}

std::string InsultSteps::ProneOrStruggled() {
  return PalimorReference::GetRandomNumber(0, 2) == 1 ? "was prone to" : "struggled with";
}

// Drawn separately from ProneOrStruggled, so either adjective can meet either verb.
std::string InsultSteps::SevereOrSerious() {
  return PalimorReference::GetRandomNumber(0, 2) == 1 ? "severe" : "serious";
}
