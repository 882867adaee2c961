// What taking the driving test does, whichever dialog offered it: the licence and the attempt are
// recorded, the hero's mood follows the result, and a result message is inserted ahead of the chain.
#pragma once

class PalimorScenario;

class DrivingTestOutcome {
 public:
  DrivingTestOutcome() = delete;

  // The life's licence becomes `passed`, its attempts grow by one and the licensing age becomes the
  // hero's age (also on a fail); then the impacts, the message ahead of `scenario`'s chain and the
  // log line.
  static void Record(PalimorScenario& scenario, bool passed);
};
