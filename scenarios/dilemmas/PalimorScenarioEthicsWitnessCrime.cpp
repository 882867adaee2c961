// A witnessed street crime: looking away, calling the police or intervening.
#include "scenarios/dilemmas/PalimorScenarioEthicsWitnessCrime.h"

#include "data/PalimorDataHub.h"
#include "data/PalimorDataStreetPerson.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/StreetPersonReadings.h"

namespace {

// The perpetrator may see the call: an argument one time in five, else an attack one time in ten.
// Answers the log line.
std::string CallPolice(PalimorScenarioEthicsWitnessCrime& witness, const PalimorSimHero& hero,
                       const std::string& line) {
  // The description is a bare noun such as "tourist"; "The " or an indefinite article is put
  // before it wherever a text needs one.
  const std::string& description = StreetPersonReadings::Description(witness._streetPerson);
  const int gender = StreetPersonReadings::Gender(witness._streetPerson);
  const std::string him = ScenarioKit::HimOrHer(gender);
  std::string result;
  // Ahead of the rest of the chain, which goes on after the arrest.
  if (ScenarioKit::InsertArrestForOpenCrimes(witness)) {
    // The arrest takes the place of the perpetrator's reaction: neither draw below is made, and
    // the log line stays at what the hero witnessed.
    result = line;
  } else {
    // Shared by the argument and the attack, since in both the perpetrator noticed the call. The
    // pronoun opens a sentence and is therefore capitalized.
    const std::string sawMe = ScenarioKit::Fill(
        "{0} {1} saw me call the police!",
        {line, PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender))});
    // The second draw happens just when the first one fails. An argument comes in 20 of 100 cases,
    // an attack in a tenth of the other 80, which is 8, and the remaining 72 pass without a
    // reaction.
    if (PalimorReference::GetRandomNumber(0, 5) == 0) {
      result = sawMe;
      // The last argument is the grievance, worded to follow the hero's part in it: "called the
      // police on him".
      ScenarioKit::InsertAhead(
          witness, std::make_shared<PalimorScenarioArgueInbound>(
                       gender, "The " + description, ScenarioKit::Fill("called the police on {0}", {him})));
    } else if (PalimorReference::GetRandomNumber(0, 10) == 0) {
      result = sawMe;
      ScenarioKit::InsertAhead(
          witness, std::make_shared<PalimorScenarioAttackInbound>(gender, "The " + description, false));
    } else {
      result = ScenarioKit::Fill("{0} I called the police on {1}.", {line, him});
    }
  }
  // Added on every path, the arrest included, since the call was made in each of them.
  ScenarioKit::AppendObituarySentence(
      "Friends laugh as they recall the time {0} called the cops on {1}.",
      {ScenarioKit::HeOrShe(hero.Gender), PalimorReference::AddIndefiniteArticleToString(description)});
  return result;
}

// Stopped, the perpetrator attacks three times in four. Answers what the log line gets.
std::string Intervene(PalimorScenarioEthicsWitnessCrime& witness, PalimorSimHero& hero) {
  const std::string& description = StreetPersonReadings::Description(witness._streetPerson);
  // Earned by stepping in, before the draw decides whether it ends in a fight.
  hero.ImpactKarma(3);
  hero.ImpactDiscipline(3);
  // The draw gives 0 to 3, and 0, 1 and 2 bring the attack. On 3 the player gets the success
  // message instead, so exactly one dialog is inserted.
  if (PalimorReference::GetRandomNumber(0, 4) < 3)
    ScenarioKit::InsertAhead(
        witness, std::make_shared<PalimorScenarioAttackInbound>(
                     StreetPersonReadings::Gender(witness._streetPerson), "The " + description, false));
  else
    ScenarioKit::InsertResult(
        witness, "Hero",
        "You successfully stopped the " + description + " from " + witness._crimeString + ".");
  ScenarioKit::AppendObituarySentence(
      "Friends recount the time {0} stopped {1} from {2}.",
      {ScenarioKit::HeOrShe(hero.Gender), PalimorReference::AddIndefiniteArticleToString(description),
       witness._crimeString});
  // Starts with a space because the caller appends it to the line. CallPolice differs: it takes
  // the line in and answers the whole of it.
  return " I stopped the " + description + "!";
}

}  // namespace

PalimorScenarioEthicsWitnessCrime::PalimorScenarioEthicsWitnessCrime() {
  ExteriorTitle = "Citizen";
  Title = "Witness";
  HasDismissButton = false;
}

// Earlier presentations of 0 or 1 pass, which makes two showings in a life. The hero must be at
// least 18 and out of prison, and the clean mode shuts the scenario out.
bool PalimorScenarioEthicsWitnessCrime::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

bool PalimorScenarioEthicsWitnessCrime::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEthicsWitnessCrime::RefreshScenario() {
  // The person comes first, as the description below is read from it. It stays in a member because
  // the outcome of a choice needs the same perpetrator's gender and description.
  _streetPerson = PalimorDataHub::GetRandomStreetPersonInNeed(false);
  // Kept apart from the combined string because Intervene needs the crime alone: "stopped the
  // tourist from jaywalking".
  _crimeString = PalimorDataHub::GetRandomCrimeToWitness();
  _crimeAndPerpetratorString =
      PalimorReference::AddIndefiniteArticleToString(StreetPersonReadings::Description(_streetPerson)) + " " +
      _crimeString;
  // The circumstance opens the sentence and is used just here, so it is neither stored nor
  // repeated in the log.
  Body = PalimorDataHub::GetRandomCircumstance() + ", you witness " + _crimeAndPerpetratorString +
         "!\n\nWhat will you do?";
  // Emptied first, so that a repeated refresh does not double the choices. The words "look",
  // "police" and "intervene" in the new labels are what the handler matches.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Look the other way", false, true);
  ChoiceArray.emplace_back("Call the police", false, true);
  ChoiceArray.emplace_back("Try to intervene", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsWitnessCrime::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsWitnessCrime::Show() {
  // A new perpetrator and crime for each showing, ready before the base puts up the dialog.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEthicsWitnessCrime::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // All outcomes begin with this sentence, built from the members of the last refresh so that the
  // log names the crime the player saw.
  std::string line = "I witnessed " + _crimeAndPerpetratorString + ".";
  if (key.find("look") != std::string::npos) {
    hero->ImpactKarma(-2);
    hero->ImpactDiscipline(-1);
    line += " I looked the other way.";
  } else if (key.find("police") != std::string::npos) {
    hero->ImpactDiscipline(2);
    // Assigned, not appended: the answer already contains the line passed in.
    line = CallPolice(*this, *hero, line);
  } else if (key.find("intervene") != std::string::npos) {
    line += Intervene(*this, *hero);
  }
  // Comes after the branches, so the refresh follows the changes to karma and discipline and the
  // log gets the finished line.
  ScenarioKit::RefreshAndLog(line);
}
