// The partner who leaves: wishing well, begging with its odds, a last insult or an assault, and the end
// of the relationship unless begging works.
#include "scenarios/family/PalimorScenarioLoverLeaves.h"

#include <string>

#include "data/PalimorDataBreakupScenario.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"

namespace {

// Plays out a breakup or divorce from the announcement to its entry in the log. Show passes the
// scenario over when no partner is left; otherwise RefreshScenario writes the text and the
// choices. ChoiceSelectedAtIndex then passes an Outcome through the branch of the chosen answer,
// and that Outcome alone decides whether the relationship ends and whether a message accompanies
// it. Begging can keep the partner; the other answers let them go.
bool IsMarried(const PalimorSimLover& partner) {
  return partner.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
}

// Yields an empty string when the data hub has no story for this gender; RefreshScenario then
// leaves the paragraph out.
std::string BreakupStory(const PalimorSimLover& partner) {
  const auto story = PalimorDataHub::GetRandomBreakupScenarioForGender(partner.Gender);
  return story ? story->GetScenarioStringForGender(partner.Gender) : std::string();
}

// The partner's resolve against begging: the willpower, firmer at the first plea after five years.
float ResolveAgainstBegging(const PalimorSimLover& partner) {
  float resolve = partner.Att_willpower;
  // Moves the willpower halfway to 100. With willpower 40 after six years the first plea meets a
  // resolve of 70; once a plea has succeeded, the next one meets the plain 40 again.
  if (partner.TimesHeroBeggedToStay == 0 && partner.RelationshipAge >= 5) resolve = (resolve + 100) * 0.5f;
  return resolve;
}

std::string CapitalHeOrShe(int gender) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender));
}

// What one answer leads to: the log line so far, the message it shows (none when the title is empty)
// and whether the partner goes.
struct Outcome {
  std::string line;
  std::string title;
  std::string body;
  // Leaving is the default, so an answer that sets neither this nor a title ends the relationship
  // without a message.
  bool leaves = true;
};

// Continues the log line begun by the caller and fills in the message. The discipline is lost
// whether or not the plea works.
void Beg(Outcome& outcome, PalimorSimHero& hero, PalimorSimLover& partner) {
  hero.ImpactDiscipline(-2);
  const float resolve = ResolveAgainstBegging(partner);
  const int plea = PalimorReference::GetRandomNumber(0, 101);
  const std::string opening = "You begged " + ScenarioKit::FirstName(partner) + " to stay with you.";
  const std::string him = ScenarioKit::HimOrHer(partner.Gender);
  const std::string she = ScenarioKit::HeOrShe(partner.Gender);
  // The draw has to reach the resolve for the partner to stay: against a resolve of 70, a draw of
  // 69 fails and a draw of 70 succeeds.
  if (resolve > static_cast<float>(plea)) {
    const bool married = IsMarried(partner);
    hero.ImpactHappiness(-3);
    outcome.title =
        ScenarioKit::DrawQuip({"Humiliated", "So it's like that", "That's embarassing", "Hard to swallow"});
    outcome.body = ScenarioKit::Fill(
        married ? "{0}\n\n{1} insisted on getting a divorce." : "{0}\n\n{1} dumped you anyway.",
        {opening, CapitalHeOrShe(partner.Gender)});
    outcome.line = ScenarioKit::Fill("{0} I begged {1} to stay but {2} {3}.",
                                     {outcome.line, him, she, married ? "insisted" : "left anyway"});
    return;
  }
  // Counts successful pleas, since a failed one has already returned. From now on
  // ResolveAgainstBegging no longer adds its bonus for a long relationship.
  partner.TimesHeroBeggedToStay += 1;
  hero.ImpactHappiness(-1);
  outcome.title = "No shame";
  outcome.body =
      ScenarioKit::Fill("{0}\n\n{1} decided to stay with you.", {opening, CapitalHeOrShe(partner.Gender)});
  outcome.line = ScenarioKit::Fill("{0} I begged {1} to stay and {2} changed {3} mind.",
                                   {outcome.line, him, she, ScenarioKit::HisOrHer(partner.Gender)});
  // The one place that keeps the couple together; the caller then shows the message without ending
  // anything.
  outcome.leaves = false;
}

// Leaves the outcome's default of a departing partner in place, so the title set here makes the
// caller end the relationship with this message.
void InsultOneLastTime(Outcome& outcome, PalimorSimHero& hero, const PalimorSimLover& partner) {
  hero.ImpactDiscipline(-4);
  hero.ImpactKarma(-3);
  const std::string insult = PalimorDataHub::GetRandomInsultForGender(partner.Gender);
  const std::string him = ScenarioKit::HimOrHer(partner.Gender);
  const std::string she = ScenarioKit::HeOrShe(partner.Gender);
  outcome.line = ScenarioKit::Fill("{0} I called {1} {2}.", {outcome.line, him, insult});
  outcome.title = "Stay classy";
  outcome.body =
      ScenarioKit::Fill("{0} broke up with you.\n\nYou called {1} {2} as {3} was walking out the door.",
                        {ScenarioKit::FirstName(partner), him, insult, she});
  // The pronouns are easy to swap: 0, 2 and 6 speak of the hero, 1, 3 and 5 of the partner, and 4
  // is the insult. A man leaving a heroine gives "Her ex says he couldn't believe it when she
  // called him ...".
  ScenarioKit::AppendObituarySentence(
      "{0} ex says {1} couldn't believe it when {2} called {3} {4} as {5} was breaking up with {6}.",
      {PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HisOrHer(hero.Gender)), she,
       ScenarioKit::HeOrShe(hero.Gender), him, insult, she, ScenarioKit::HimOrHer(hero.Gender)});
}

}  // namespace

PalimorScenarioLoverLeaves::PalimorScenarioLoverLeaves() {}

bool PalimorScenarioLoverLeaves::ScenarioStillApplies() {
  return ScenarioKit::CurrentPartner() != nullptr;
}

// Without a hero or a partner just the base refresh runs, and the texts and choices stay as they
// were.
void PalimorScenarioLoverLeaves::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero && life->Lover) {
    PalimorSimHero& hero = *life->Hero;
    const PalimorSimLover& partner = *life->Lover;
    const bool married = IsMarried(partner);
    ExteriorTitle = partner.RelationshipStatusString();
    Title = married ? "Divorce" : "Break Up";
    // The news itself costs happiness, before any answer is chosen. Each call of this method takes
    // it again, so it is more than a redraw.
    hero.ImpactHappiness(-3);
    std::string text = "Your " + ScenarioKit::PartnerPhrase(partner) + "," +
                       (married ? " wants a divorce." : " wants to break up with you.");
    // The stories are added for couples of different genders; other couples get the plain
    // announcement.
    if (hero.Gender != partner.Gender) {
      const std::string story = BreakupStory(partner);
      if (!story.empty()) text += "\n\n" + story;
    }
    Body = text + "\n\nWhat will you do?";
    const std::string him = ScenarioKit::HimOrHer(partner.Gender);
    // Emptied first, so that a second refresh does not list the answers twice.
    ChoiceArray.clear();
    ChoiceArray.emplace_back("Wish " + him + " well", false, true);
    ChoiceArray.emplace_back("Beg " + him + " to stay", false, true);
    ChoiceArray.emplace_back("Insult " + him + " one last time", false, true);
    // A hero in prison cannot reach the partner to attack, but keeps the other three answers.
    if (!hero.CurrentlyInPrison()) ChoiceArray.emplace_back("Assault " + him, false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverLeaves::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover) return;
  PalimorSimHero& hero = *life->Hero;
  // Holds its own reference to the partner, whose name is still needed for the divorce entry after
  // the relationship has been ended.
  const std::shared_ptr<PalimorSimLover> partner = life->Lover;
  // Read before anything changes the relationship, because the wording and the final divorce entry
  // both depend on how things stood when the partner left.
  const bool married = IsMarried(*partner);

  Outcome outcome;
  outcome.line =
      ScenarioKit::FirstName(*partner) + (married ? " asked me for a divorce." : " broke up with me.");
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The fragments tested here match words in the labels built by RefreshScenario, so a reworded
  // label needs its fragment changed too.
  if (key.find("wish") != std::string::npos) {
    hero.ImpactDiscipline(2);
    hero.ImpactKarma(3);
    outcome.line = married ? ScenarioKit::Fill("{0} I honored {1} request.",
                                               {outcome.line, ScenarioKit::HisOrHer(partner->Gender)})
                           : ScenarioKit::Fill("{0} I wished {1} the best.",
                                               {outcome.line, ScenarioKit::HimOrHer(partner->Gender)});
  } else if (key.find("beg") != std::string::npos) {
    Beg(outcome, hero, *partner);
  } else if (key.find("insult") != std::string::npos) {
    InsultOneLastTime(outcome, hero, *partner);
  } else if (key.find("assault") != std::string::npos) {
    // The attack is given the partner directly, as the relationship is ended a few steps further
    // down. No title is set, so that ending shows no message of its own.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(partner));
  }

  // Three endings: a successful plea shows its message and keeps the partner, wishing well or
  // assault ends the relationship silently, and a failed plea or an insult ends it with a message.
  if (!outcome.leaves)
    ScenarioKit::InsertResult(*this, outcome.title, outcome.body);
  else if (outcome.title.empty())
    ScenarioKit::EndRelationship(*this);
  else
    ScenarioKit::EndRelationshipWithMessage(*this, outcome.title, outcome.body);
  ScenarioKit::RefreshAndLog(outcome.line);
  // A divorce gets a second entry after the answer's own; a plea that worked does not, even in a
  // marriage.
  if (outcome.leaves && married)
    ScenarioKit::RefreshAndLog(ScenarioKit::FullName(*partner) + " and I are now divorced.");
}

void PalimorScenarioLoverLeaves::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverLeaves::Show() {
  // Tested before the refresh, so that no happiness is taken for a partner who is already gone.
  if (!ScenarioStillApplies()) {
    ScenarioKit::PassOver(*this);
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
