// The notice of a new addiction and the obituary sentence it leaves.
#include "scenarios/health/PalimorScenarioAddictionContract.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "scenarios/health/HeroAddictions.h"

namespace {

// Tells the player of a new addiction and records it in the obituary and the log. The obituary
// sentence is written while the notice is being constructed, so it stands even if the notice is
// never shown; the log line waits for the dismissal. Showing goes from ShowFromDerived through
// Show, which refreshes the texts before the base class displays them.
constexpr size_t kTroubledHistory = 2;  // cured diseases from which an addiction tells of a hard life

// Counts the entries in the past's disease history. Without a past the count is 0, which leads to
// the sentence that names the drug.
size_t CuredDiseases() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past ? past->DiseaseHistoryArray.size() : 0;
}

// Below 2 cured diseases the sentence names the drug, as in "He once had a serious problem with"
// and the drug. From 2 on, a draw of 0 or 1 picks between the two wordings about a troubled life,
// and the drug goes unnamed.
void TellObituary(const PalimorSimHero& hero, const std::string& drug) {
  const std::string heOrShe = ScenarioKit::HeOrShe(hero.Gender);
  const std::string hisOrHer = ScenarioKit::HisOrHer(hero.Gender);
  // Two forms are kept because the pronoun opens the first two sentences but stands inside the
  // third.
  const std::string HeOrShe = PalimorReference::CapitalizeFirstLetterOfSentenceString(heOrShe);
  if (CuredDiseases() < kTroubledHistory) {
    ScenarioKit::AppendObituarySentence("{0} once {1} {2}.", {HeOrShe,
                                                              PalimorReference::GetRandomNumber(0, 2) == 1
                                                                  ? "suffered a crippling addiction to"
                                                                  : "had a serious problem with",
                                                              drug});
  } else if (PalimorReference::GetRandomNumber(0, 2) != 0) {
    ScenarioKit::AppendObituarySentence(
        "{0} spent much of {1} life {2} substance abuse.",
        {HeOrShe, hisOrHer, PalimorReference::GetRandomNumber(0, 2) == 1 ? "fighting" : "battling"});
  } else {
    // The placeholder {1} appears twice and is filled from the same argument, so two values are
    // enough.
    ScenarioKit::AppendObituarySentence(
        "A tortured soul, {0} spent much of {1} life battling {1} own internal demons.", {heOrShe, hisOrHer});
  }
}

}  // namespace

PalimorScenarioAddictionContract::PalimorScenarioAddictionContract(
    std::shared_ptr<PalimorSimAddiction> theAddiction)
    : _addiction(std::move(theAddiction)) {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  ExteriorTitle = "Addiction";
  // Both are needed: the hero for the pronouns, the addiction for the drug's name. If either is
  // missing, the notice is still made but nothing goes into the obituary.
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero(); hero && _addiction)
    TellObituary(*hero, _addiction->AddictionString());
}

// If the addiction is cured while this notice still waits its turn, the news is out of date and
// the notice no longer applies.
bool PalimorScenarioAddictionContract::ScenarioStillApplies() {
  return HeroAddictions::Holds(_addiction);
}

void PalimorScenarioAddictionContract::RefreshScenario() {
  if (_addiction) {
    Title = PalimorReference::CapitalizeString(_addiction->AddictionString());
    Body = "You are now addicted to " + _addiction->AddictionString() + ".";
  }
  // Cleared before the base refresh, so the notice offers no choices beside its dismiss button.
  ChoiceArray.clear();
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAddictionContract::ShowFromDerived() {
  Show();
}

void PalimorScenarioAddictionContract::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioAddictionContract::DismissSelected() {
  if (_addiction) ScenarioKit::RefreshAndLog("I am addicted to " + _addiction->AddictionString() + ".");
}
