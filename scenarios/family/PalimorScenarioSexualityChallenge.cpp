// A confrontation about the hero's sexuality: who asks, and denying, arguing or coming out.
#include "scenarios/family/PalimorScenarioSexualityChallenge.h"

#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PersonTypes.h"

namespace {

using QUESTIONER = PalimorScenarioSexualityChallenge::QUESTIONER;

// Both the random push and the still-applies check rest on this, so once the coming-out answer has
// set the hero to homosexual the confrontation stops applying. A bisexual hero counts as out as
// well.
bool IsNotOut(const PalimorSimHero& hero) {
  return hero.Sexuality == SEXUALITY::_UNDECIDED || hero.Sexuality == SEXUALITY::_HETERO;
}

// The partner asks only when of the other gender; null otherwise.
std::shared_ptr<PalimorSimLover> PartnerWhoAsks(const PalimorSimHero& hero) {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // Having no partner and having one of the hero's own gender both give null, which sends the
  // refresh on to the parents and then to the friend.
  return partner && partner->Gender != hero.Gender ? partner : nullptr;
}

// How the questioner is named after "your": "mother", or the partner phrase with its comma.
std::string QuestionerWord(int questioner) {
  switch (questioner) {
    case QUESTIONER::_FATHER:
      return "father";
    case QUESTIONER::_MOTHER:
      return "mother";
    case QUESTIONER::_LOVER:
      // The partner is looked up again rather than remembered from the refresh, so the word is
      // empty when there is no current partner by now.
      if (const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner())
        return ScenarioKit::PartnerPhrase(*partner) + ",";
      return {};
    default:
      return "friend";
  }
}

// Karma, discipline and happiness, in that order.
void Impact(PalimorSimHero& hero, int karma, int discipline, int happiness) {
  hero.ImpactKarma(karma);
  hero.ImpactDiscipline(discipline);
  hero.ImpactHappiness(happiness);
}

}  // namespace

PalimorScenarioSexualityChallenge::PalimorScenarioSexualityChallenge() {
  ExteriorTitle = "Identity";
  // Without a dismiss button, the hero responds through one of the answers that the refresh
  // builds.
  HasDismissButton = false;
  Title = "Sexuality";
}

bool PalimorScenarioSexualityChallenge::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // With an attraction of 81, zero to four earlier showings still pass and five block it; at
  // exactly 80 a single earlier showing is enough to block it.
  const int presented = life->PresentedCountForScenario(kClassName);
  // Both limits are exclusive: an attraction of 15 or an age of 15 is refused, so 16 is the
  // youngest age that passes.
  if (!IsNotOut(hero) || hero.Att_homo <= 15 || hero.Age <= 15) return false;
  // A strong leaning may come back up to five times; otherwise the question comes once.
  if (hero.Att_homo > 80 ? presented >= 5 : presented > 0) return false;
  return !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

// Looser than the random push: age, attraction, prison and earlier showings no longer count here,
// only whether the hero is still straight or undecided.
bool PalimorScenarioSexualityChallenge::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && IsNotOut(*hero);
}

void PalimorScenarioSexualityChallenge::RefreshScenario() {
  // Reset first, so that without a life or hero the questioner stays _NONE, no answers are offered
  // and ChoiceSelectedAtIndex returns at once.
  _questioner = QUESTIONER::_NONE;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero) {
    const PalimorSimHero& hero = *life->Hero;
    // The order decides who speaks: a partner of the other gender comes before the parents, a
    // living mother before a living father, and the friend is left for when none of them is there.
    if (const std::shared_ptr<PalimorSimLover> partner = PartnerWhoAsks(hero)) {
      _questioner = QUESTIONER::_LOVER;
      _questionerGender = partner->Gender;
      Body = "Your " + ScenarioKit::PartnerPhrase(*partner) +
             ", has accused you of being gay.\n\nHow will you respond?";
    } else {
      if (life->Mother && life->Mother->Alive) {
        _questioner = QUESTIONER::_MOTHER;
        _questionerGender = GENDER::_FEMALE;
      } else if (life->Father && life->Father->Alive) {
        _questioner = QUESTIONER::_FATHER;
        _questionerGender = GENDER::_MALE;
      } else {
        _questioner = QUESTIONER::_FRIEND;
        // The friend has no person behind it, so it borrows the hero's gender; the pronouns in the
        // answers and in the log need one.
        _questionerGender = hero.Gender;
      }
      Body = "Your " + QuestionerWord(_questioner) +
             " has confronted you about your sexuality, suspecting you are gay.\n\nHow will you respond?";
    }
    // The answers may appear in another order, which is why the selection is recognised by its
    // wording and not by its position.
    RandomizeChoices = true;
    const std::string him = ScenarioKit::HimOrHer(_questionerGender);
    const std::string hes = _questionerGender == GENDER::_MALE ? "He's" : "She's";
    ChoiceArray.emplace_back("I swear I'm not gay", false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Argue with {0}", {him}), false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("{0} right, I'm coming out", {hes}), false, true);
  }
  // Runs last, so that the base class sees the finished body and answers; it also runs when there
  // is no hero and the list is empty.
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSexualityChallenge::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || _questioner == QUESTIONER::_NONE) return;
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // The key is compared with fragments of the labels made by the refresh. Rewording a label there
  // means changing its fragment here, or the answer has no effect.
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string word = QuestionerWord(_questioner);
  const std::string him = ScenarioKit::HimOrHer(_questionerGender);
  const std::string start = _questioner == QUESTIONER::_LOVER && partner
                                ? ScenarioKit::FirstName(*partner) + " accused me of being gay."
                                : "My " + word + " suspects I am gay.";
  std::string line;
  if (key.find("not gay") != std::string::npos) {
    line = ScenarioKit::Fill("{0} I told {1} I am absolutely positively not gay.", {start, him});
    Impact(*hero, -3, -2, -2);
  } else if (key.find("argue") != std::string::npos) {
    // Drawn once and kept, so that the log line and the result dialog name the same action.
    const std::string action = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2}.", {start, action, him});
    Impact(*hero, -3, -3, -2);
    ScenarioKit::InsertResult(*this, "Mind your own business",
                              "You " + action + " your " + word + " for questioning your sexuality.");
  } else if (key.find("coming out") != std::string::npos) {
    // The attraction plays no part here: coming out sets the hero to homosexual whatever its
    // value, and IsNotOut is false from then on.
    hero->Sexuality = SEXUALITY::_HOMO;
    line = start + " I decided to come out of the closet.";
    Impact(*hero, 3, 3, 3);
    // The current partner loses affection even when a parent or the friend asked the question.
    if (partner) partner->ImpactRelationshipStrength(-6);
    ScenarioKit::InsertResultWithQuip(*this, {"Finally", "Closet didn't stand a chance"},
                                      "You came out of the closet.");
  }
  // An answer that matches none of the fragments arrives here with an empty line and has moved no
  // scores.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioSexualityChallenge::ShowFromDerived() {
  Show();
}

void PalimorScenarioSexualityChallenge::Show() {
  // The questioner and the answers are worked out on each showing, before the base class displays
  // them, so a partner or parent lost since the last showing is no longer named.
  RefreshScenario();
  PalimorScenario::Show();
}
