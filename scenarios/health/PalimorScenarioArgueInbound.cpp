// Someone argues with the hero.
#include "scenarios/health/PalimorScenarioArgueInbound.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioArgueInbound::PalimorScenarioArgueInbound(int gender, const std::string& who,
                                                         const std::string& reason)
    : _arguerGender(gender), _narrative(who + " started arguing with me after I " + reason + ".") {
  ExteriorTitle = "Conflict";
  HasDismissButton = false;
  ScenarioPlaceholder::Fill(*this, "Argument", who + " started arguing with you because you " + reason + ".");
}

void PalimorScenarioArgueInbound::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioArgueInbound::ShowFromDerived() {
  Show();
}

// Only the base refresh is needed here, as the constructor has already filled the dialog.
void PalimorScenarioArgueInbound::Show() {
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
