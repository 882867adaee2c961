// The rewarded-video offer: the video through the ad manager, or nothing.
#include "scenarios/leisure/PalimorScenarioWatchAds.h"

#include "engine/ScenarioKit.h"
#include "shell/AdManager.h"
#include "shell/GameManager.h"

PalimorScenarioWatchAds::PalimorScenarioWatchAds() {
  ExteriorTitle = "Support Us!";
  Title = "Watch video!";
}

void PalimorScenarioWatchAds::RefreshScenario() {
  // Queued by the year it must be answered; opened otherwise it can be dismissed.
  HasDismissButton = !PushScenario;
  Body = "Time to watch a video ads to support us!";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Watch video", false, true);
  ChoiceArray.emplace_back("No, thanks", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWatchAds::ShowFromDerived() {
  Show();
}

void PalimorScenarioWatchAds::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioWatchAds::ChoiceSelectedAtIndex(int indexZI) {
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("thanks") != std::string::npos) return;
  GameManager* game = GameManager::Inst;
  // The video may have gone since the year queued the offer; the ad manager then shows what it has.
  if (AdManager* ads = game ? game->AdManager.Get() : nullptr) ads->ShowRewardedAd();
}
