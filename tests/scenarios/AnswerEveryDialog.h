// Plays a chain out the way a player in a hurry does: every dialog, as it comes, answered with its
// first choice, or a notice dismissed or a message tapped away, until none is open.
#pragma once

#include <functional>

#include "tests/support/TestGame.h"

namespace kestrum::test {

// `seen`, when given, reads each dialog before it is answered. Stops after `limit` dialogs.
inline void AnswerEveryDialog(TestGame& game, const std::function<void(const DialogView&)>& seen = nullptr,
                              int limit = 15) {
  for (int i = 0; i < limit && game.HasOpenDialog(); ++i) {
    const DialogView view = game.ReadDialog();
    if (seen) seen(view);
    if (view.buttons.empty() && view.dismissButtonShown)
      game.PressDismissButton();
    else if (view.buttons.empty())
      game.TapBeside();
    else
      game.Choose(1);
    game.Settle();
  }
}

}  // namespace kestrum::test
