// The best friend's name and the end of the friendship.
#include "scenarios/dilemmas/BestFriend.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"

namespace {

// Reaches the best friend through the current hero's residence, which stores the friend's first
// name, and ends the friendship there. The residence is looked up afresh on each call, and without
// a hero or a home the name is simply empty. Unfriending queues a message, clears the stored name
// and hands the log line back for the caller to log.
std::shared_ptr<PalimorSimPlace> Residence() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->PlaceOfResidence : nullptr;
}

}  // namespace

std::string BestFriend::Name() {
  const std::shared_ptr<PalimorSimPlace> place = Residence();
  return place ? place->GetBestFriendFirstName() : "";
}

std::string BestFriend::UnfriendChoice(int gender) {
  return ScenarioKit::Fill("Unfriend {0}", {ScenarioKit::HimOrHer(gender)});
}

std::string BestFriend::Unfriend(PalimorScenario& dilemma, PalimorSimHero& hero, const std::string& start,
                                 const std::vector<std::string>& titles) {
  // Copied before the residence forgets it below; asked for afterwards, it would be a newly drawn
  // friend's name.
  const std::string name = Name();
  const std::string him = ScenarioKit::HimOrHer(hero.Gender);
  std::string body = ScenarioKit::Fill("You told {0} you can't hang out with {1} anymore.", {name, him});
  if (PalimorReference::GetRandomNumber(0, 2) == 0) {
    hero.ImpactHappiness(-1);
    // The text so far goes back in as {0}, so the insult follows it as a second paragraph.
    body = ScenarioKit::Fill(
        "{0}\n\n{1} called you {2}.",
        {body, PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(hero.Gender)),
         PalimorDataHub::GetRandomInsultForGender(hero.Gender)});
  }
  ScenarioKit::InsertResultWithQuip(dilemma, titles, body);
  if (const std::shared_ptr<PalimorSimPlace> place = Residence()) place->BestFriendFirstName = "";
  return ScenarioKit::Fill("{0} I unfriended {1}.", {start, him});
}
