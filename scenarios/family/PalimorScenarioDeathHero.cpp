// The hero's death dialog and its two equal choices.
#include "scenarios/family/PalimorScenarioDeathHero.h"

#include <climits>
#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "shell/GameManager.h"
#include "shell/Obituary.h"

namespace {

// Builds the hero's death dialog, counts the finished life and closes the log with an obituary.
// ShowFromDerived does the counting and then calls Show, so opening through Show alone leaves the
// count as it is. The refresh and the choice handler each read the current life afresh, so the
// dead hero's life must still be the current one when a button is pressed. Both buttons lead to
// the same result because the handler ignores the index.
constexpr int kDeathClip = 5;

std::string DeathSentenceWith(const PalimorSimHero& hero, const std::string& pronoun) {
  // A hero without a death record yields an empty sentence, so the callers need no test of their
  // own.
  return hero.Death ? ScenarioKit::WithPronoun(hero.Death->DescriptiveSentence, pronoun) : "";
}

bool IsSuicide(const PalimorSimHero& hero) {
  return hero.Death && hero.Death->DeathType == DEATH_TYPE::_SUICIDE;
}

// The net worth in whole dollars, cut toward zero.
int WholeNetWorth(const PalimorLife& life) {
  return life.Finances ? PalimorReference::SafeTruncateToInt(life.Finances->NetWorth()) : 0;
}

}  // namespace

PalimorScenarioDeathHero::PalimorScenarioDeathHero() {
  HasDismissButton = false;
  CustomSoundFileIndex = kDeathClip;
  ExteriorTitle = "Death";
}

void PalimorScenarioDeathHero::ShowFromDerived() {
  if (GameManager* game = GameManager::Inst) {
    // Without a screen the life is not counted, but the toolbar state still changes.
    if (game->HasScreen()) {
      // A count at the int limit (a preference file written by hand) stays there rather than wrap.
      const int completed = game->LivesCompleted();
      if (completed < INT_MAX) game->SetLivesCompleted(completed + 1);
    }
    game->SetToolBarState(GameManager::ToolbarState::Death);
  }
  Show();
}

void PalimorScenarioDeathHero::Show() {
  // Set here too because Show can be called directly; after ShowFromDerived this only repeats the
  // same state.
  if (GameManager* game = GameManager::Inst) game->SetToolBarState(GameManager::ToolbarState::Death);
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioDeathHero::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero) {
    const PalimorSimHero& hero = *life->Hero;
    Title = ScenarioKit::FullName(hero);
    // The age stored with the death wins; the hero's present age is used only when there is no
    // death record.
    Body = "You died at the age of " + std::to_string(hero.Death ? hero.Death->AgeAtDeath : hero.Age) + ".";
    if (IsSuicide(hero))
      Body += "\n\nYou ended your own life.";
    else
      Body += "\n\n" + DeathSentenceWith(hero, "You");
    TableDictionary.Clear();
    TableDictionary.Set("Net Worth", PalimorReference::CurrencyStringForAmount(WholeNetWorth(*life)));
  }
  HasDismissButton = false;
  // The choices are appended, so a second refresh of the same object would double them without
  // this.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Rest in peace", false, true);
  ChoiceArray.emplace_back("Haunt this game", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDeathHero::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  const PalimorSimHero& hero = *life->Hero;

  std::string line;
  // For a suicide the line stays empty: neither the cause nor the net worth is put into the log
  // line.
  if (!IsSuicide(hero)) {
    line = DeathSentenceWith(hero, "I");
    const int netWorth = WholeNetWorth(*life);
    // Amounts under a whole dollar were cut to 0 and add no sentence, so 0.60 and -0.60 are both
    // passed over. A debt is shown without its sign; INT_MIN has no positive counterpart in an
    // int, so INT_MAX is shown for it.
    if (netWorth >= 1)
      line += " My net worth at the time of my death was " +
              PalimorReference::CurrencyStringForAmount(netWorth) + ".";
    else if (netWorth <= -1)
      line += " I was " +
              PalimorReference::CurrencyStringForAmount(netWorth == INT_MIN ? INT_MAX : -netWorth) +
              " in debt at the time of my death.";
  }

  const std::string subheader = "Aged " + std::to_string(hero.Age) + " year" + (hero.Age == 1 ? "" : "s");
  if (GameManager* game = GameManager::Inst)
    if (Obituary* panel = game->Obituary.Get())
      panel->ShowPrepopulated(ScenarioKit::FullName(hero), subheader, life->GetObituaryString());

  // Runs whether or not a panel was found. The obituary text has been taken by then, before this
  // line is logged.
  ScenarioKit::RefreshAndLog(line);
}
