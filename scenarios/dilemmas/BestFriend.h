// The hero's best friend, a first name kept by the place the hero lives in, and the end of the
// friendship that the two best-friend dilemmas share.
#pragma once

#include <string>
#include <vector>

class PalimorScenario;
class PalimorSimHero;

class BestFriend {
 public:
  BestFriend() = delete;

  // The best friend's first name where the hero lives, drawn there when there is none yet; empty
  // without a hero or a residence.
  static std::string Name();
  // "Unfriend him" or "Unfriend her": the friend has the hero's gender.
  static std::string UnfriendChoice(int gender);
  // Tells the friend so in a message titled from `titles` ahead of the rest of `dilemma`'s chain;
  // one time in two the friend answers with an insult, which costs happiness too. The residence then
  // forgets the friend, so the next ask draws a new one. Answers the log line: `start` and the
  // unfriending.
  static std::string Unfriend(PalimorScenario& dilemma, PalimorSimHero& hero, const std::string& start,
                              const std::vector<std::string>& titles);
};
