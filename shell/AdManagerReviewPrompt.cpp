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

// Runs `then` on the controller of the run at the time the alert is answered.
std::function<void()> OnController(void (GameManager::*then)()) {
  return [then] {
    if (GameManager* game = GameManager::Inst; game && game->HasScreen()) (game->*then)();
  };
}

void Ask(GameManager& game, std::string title, std::string message, std::string positive, std::string negative,
         std::function<void()> onPositive, std::function<void()> onNegative) {
  kestrum::AlertRequest alert;
  alert.title = std::move(title);
  alert.message = std::move(message);
  alert.positiveButton = std::move(positive);
  alert.negativeButton = std::move(negative);
  alert.on_positive = std::move(onPositive);
  alert.on_negative = std::move(onNegative);
  game.Services().alerts.ShowAlert(std::move(alert));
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
  Ask(*game, "Quick Question", "Hey, thanks for enjoying Kestrum!\r\n\r\nHow would you describe our app?", "I love it!",
      "It's just ok", Continue(this, &AdManager::ShowReviewConfirmation),
      Continue(this, &AdManager::ShowFeedbackConfirm));
  return true;
}

void AdManager::ShowReviewConfirmation() {
  if (GameManager* game = Game()) {
    Ask(*game, "Wow, Thanks!",
        "Would you mind taking a moment to leave your rating on the store?\r\n\r\nRating takes less than a minute and "
        "your feedback helps keep the updates coming.",
        "Sure!", "I don't like Kestrum", OnController(&GameManager::OpenStorePage), [] {});
  }
}

void AdManager::ShowFeedbackConfirm() {
  if (GameManager* game = Game()) {
    Ask(*game, "Thank you",
        "Thanks for your feedback. Would you mind telling us what we can do to improve the app for you?", "Send Email",
        "Not Now", OnController(&GameManager::SendEmail), [] {});
  }
}
