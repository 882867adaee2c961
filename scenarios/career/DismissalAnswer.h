// The two answers of a dismissal, the same for a job and for a service: insulting the one in charge
// on the way out, or wishing them well. The dismissals write their own texts around them.
#pragma once

#include <string>

class PalimorSimHero;

class DismissalAnswer {
 public:
  DismissalAnswer() = delete;

  enum class Kind { Insult, Thanks, Other };
  struct Given {
    Kind kind = Kind::Other;
    std::string insult;  // the words used; empty unless insulting
  };

  // The answer whose lower-cased title holds "insult" (tested first) or "wish", with what it does to
  // the hero: an insult costs discipline and karma but pleases the hero, and draws the insult (the
  // words for a man); thanks earn discipline and karma. Any other title does nothing.
  static Given Give(PalimorSimHero& hero, const std::string& choiceKey);
};
