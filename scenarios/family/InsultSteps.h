// What the two insult dialogs share: the three answers, insulting back with the insulter's possible
// attack, and the words drawn for the obituary's sentence about the hero's temper.
#pragma once

#include <string>

class PalimorScenario;

class InsultSteps {
 public:
  InsultSteps() = delete;

  // "Forgive {0}", "Insult {0} back", "Assault {0}" with "him" or "her" for the insulter's gender.
  static void SetAnswers(PalimorScenario& scenario, int insulterGender);
  // The "Take that" card of the insult thrown back; before it, when a draw of 0 to below `odds`
  // gives 0, the insulter's attack, which then shows after the card.
  static void InsultBack(PalimorScenario& scenario, int insulterGender, const std::string& insultBack,
                         int odds);
  // "was prone to" on a draw of 1, "struggled with" on 0.
  static std::string ProneOrStruggled();
  // "severe" on a draw of 1, "serious" on 0.
  static std::string SevereOrSerious();
};
