// The outcome of a driving test, shared by the test the player asks for and the one the year offers.
#include "scenarios/career/DrivingTestOutcome.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"

// Writes a test result into the current life, then changes the hero's attributes, inserts a
// message and logs a line. The life is updated first, so the closing refresh already finds the new
// values. Without a life or a hero nothing happens, and no attempt is counted.
void DrivingTestOutcome::Record(PalimorScenario& scenario, bool passed) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  life->DrivingLicense = passed;
  life->DrivingTestAttempts += 1;
  life->AgeWhenLicensed = hero.Age;

  // The numbers are impact scores. Passing raises discipline as well as happiness, while failing
  // lowers happiness only.
  if (passed) {
    hero.ImpactDiscipline(1);
    hero.ImpactHappiness(2);
    ScenarioKit::InsertResultWithQuip(scenario,
                                      {"Piece of cake", "Too easy", "Done & done", "Pull up, skrrt"},
                                      "You passed your driving test!");
    ScenarioKit::RefreshAndLog("I passed my driving test and got a driving license.");
  } else {
    hero.ImpactHappiness(-2);
    ScenarioKit::InsertResultWithQuip(
        scenario, {"How embarrassing", "Whatever", "Better hitchhike", "Who gets it first try?"},
        "You failed your driving test!");
    ScenarioKit::RefreshAndLog("I failed my driving test.");
  }
}
