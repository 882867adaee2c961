// The once-per-installation question how the player likes the game: a lover is sent to the store
// page to rate it, anyone else is invited to write a feedback mail.
#include <chrono>
#include <functional>
#include <string>

#include "shell/AdManager.h"
#include "shell/GameManager.h"

namespace {

// Runs `then` on the ad manager if it is still there when the alert is answered.
std::function<void()> Continue(AdManager* manager, void (AdManager::*then)()) {
  return [self = kestrum::Handle<AdManager>(manager), then] {
    if (AdManager* alive = self.Get()) (alive->*then)();
  };
}

std::string TimestampText(std::chrono::system_clock::time_point now) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
  return std::to_string(static_cast<long long>(micros.count()));
}

}  // namespace

bool AdManager::ShowReviewPloy() {
  GameManager* game = Game();
  if (!game || game->LivesCompleted() < kLivesBeforeReview) return false;
  kestrum::PreferenceStore& preferences = game->Services().preferences;
  preferences.SetString(kReviewAskedKey, TimestampText(game->Services().system.Now()));
  // Saved at once: the question is never asked twice, even when the game does not end cleanly.
  preferences.Save();

  kestrum::AlertRequest alert;
  alert.title = "Quick Question";
  alert.message = "Hey, thanks for enjoying Kestrum!\r\n\r\nHow would you describe our app?";
  alert.positiveButton = "I love it!";
  alert.negativeButton = "It's just ok";
  alert.on_positive = Continue(this, &AdManager::ShowReviewConfirmation);
  alert.on_negative = Continue(this, &AdManager::ShowFeedbackConfirm);
  game->Services().alerts.ShowAlert(std::move(alert));
  return true;
}

void AdManager::ShowReviewConfirmation() {
  GameManager* game = Game();
  if (!game) return;
  kestrum::AlertRequest alert;
  alert.title = "Wow, Thanks!";
  alert.message =
      "Would you mind taking a moment to leave your rating on the store?\r\n\r\nRating takes less than a minute and "
      "your feedback helps keep the updates coming.";
  alert.positiveButton = "Sure!";
  alert.negativeButton = "I don't like Kestrum";
  alert.on_positive = [] {
    if (GameManager* current = Game()) current->OpenStorePage();
  };
  alert.on_negative = [] {};
  game->Services().alerts.ShowAlert(std::move(alert));
}

void AdManager::ShowFeedbackConfirm() {
  GameManager* game = Game();
  if (!game) return;
  kestrum::AlertRequest alert;
  alert.title = "Thank you";
  alert.message = "Thanks for your feedback. Would you mind telling us what we can do to improve the app for you?";
  alert.positiveButton = "Send Email";
  alert.negativeButton = "Not Now";
  alert.on_positive = [] {
    if (GameManager* current = Game()) current->SendEmail();
  };
  alert.on_negative = [] {};
  game->Services().alerts.ShowAlert(std::move(alert));
}
