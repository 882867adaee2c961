// The offer to watch a rewarded video, queued every fifteenth year of age while a video is ready.
#include "scenarios/health/PalimorScenarioWatchAds.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioWatchAds::PalimorScenarioWatchAds() {
  ExteriorTitle = "Support Us!";
}

void PalimorScenarioWatchAds::RefreshScenario() {
  // Queued by the year it must be answered; opened by the player it can be dismissed.
  HasDismissButton = !PushScenario;
  ScenarioPlaceholder::Fill(*this, "Watch video!", "You can watch a video to support us.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWatchAds::ShowFromDerived() {
  Show();
}

void PalimorScenarioWatchAds::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
