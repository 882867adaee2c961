// The player's own end-of-life screen.
#include "scenarios/family/PalimorScenarioSuicide.h"

#include <memory>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "shell/GameManager.h"

namespace {

// Gives an empty name when there is no hero, so the constructor can still build its texts.
std::string HeroFullName() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? ScenarioKit::FullName(*hero) : std::string();
}

void ShowTheDeathOnTheMainScreen(const PalimorSimHero& hero) {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  game->SetToolBarState(GameManager::ToolbarState::Death);
  // The casts drop the fraction, so a happiness of 49.9 is shown as 49.
  game->SetHeroHappiness(static_cast<int>(hero.Att_happiness));
  game->SetHeroHealth(static_cast<int>(hero.Att_health));
  game->SetHeroSmarts(static_cast<int>(hero.Att_intelligence));
  game->SetHeroLooks(static_cast<int>(hero.Att_appearance));
}

}  // namespace

PalimorScenarioSuicide::PalimorScenarioSuicide() {
  HasDismissButton = true;
  ExteriorTitle = "Death";
  Title = "End Life";
  // The name goes into the body and the confirmation question here, and Show does not rebuild
  // them, so a later change of name would not reach this screen.
  const std::string name = HeroFullName();
  Body = "Don't give up on " + name + "!";
  ChoiceArray.emplace_back("Continue this life", true, false);
  ChoiceArray.emplace_back("End this life", "Are you sure you want to end the life of " + name + "?", false);
}

bool PalimorScenarioSuicide::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->Alive;
}

void PalimorScenarioSuicide::ChoiceSelectedAtIndex(int indexZI) {
  // "Continue this life" does not contain "end" and leaves here with nothing changed. Any new
  // wording for it must avoid those three letters in a row.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("end") == std::string::npos) return;
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // A hero who is already dead is not killed a second time.
  if (!hero || !hero->Alive) return;
  // The planned sentence stays in the record; the dialogs tell a suicide by its type.
  ScenarioKit::KillHero(*this, [](PalimorSimDeath& death) { death.UpdateWithSuicide(); });
  // Comes after the killing, so that the bars show the hero's values as the death left them.
  ShowTheDeathOnTheMainScreen(*hero);
  ScenarioKit::RefreshAndLog("I ended my life.");
}

void PalimorScenarioSuicide::ShowFromDerived() {
  Show();
}

void PalimorScenarioSuicide::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
