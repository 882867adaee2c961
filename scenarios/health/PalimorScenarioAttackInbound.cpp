// Someone attacks the hero.
#include "scenarios/health/PalimorScenarioAttackInbound.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// The description opens both the log sentence and the dialog sentence, so it must be capitalised
// and fit before "assaulted". The retaliatory flag selects the feedback style, which changes how
// RefreshScenario writes the text.
PalimorScenarioAttackInbound::PalimorScenarioAttackInbound(int gender, const std::string& who, bool retaliatory)
    : _attackerGender(gender), _whoString(who) {
  ExteriorTitle = "Conflict";
  Title = "Assault";
  FeedbackStyleScenario = retaliatory;
  HasDismissButton = false;
}

PalimorScenarioAttackInbound::PalimorScenarioAttackInbound(int gender)
    : _attackerGender(gender), _whoString("The bully"), _attackerIsBully(true) {
  ExteriorTitle = "School";
  Title = "Bully";
  HasDismissButton = false;
}

// Logs what RefreshScenario wrote, so a refresh must have run before the dialog ends, by dismissal
// or by choice.
void PalimorScenarioAttackInbound::DismissSelected() {
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioAttackInbound::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioAttackInbound::RefreshScenario() {
  _narrative = _whoString + " assaulted me!";
  DismissSelectedCallback = true;
  // The feedback style replaces only the body and keeps the constructor's title; otherwise the
  // placeholder receives both.
  if (FeedbackStyleScenario)
    Body = _whoString + " assaulted you!";
  else
    ScenarioPlaceholder::Fill(*this, Title, _whoString + " assaulted you!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAttackInbound::ShowFromDerived() {
  Show();
}

void PalimorScenarioAttackInbound::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
