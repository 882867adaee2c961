// The plain stand-in dialog.
#include "scenarios/ScenarioPlaceholder.h"

#include "engine/PalimorScenario.h"

void ScenarioPlaceholder::Fill(PalimorScenario& scenario, const std::string& title, const std::string& body) {
  scenario.Title = title;
  scenario.Body = body;
  scenario.ChoiceArray.clear();
  scenario.ChoiceArray.emplace_back(kContinue, false, true);
}
