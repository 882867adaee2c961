// A house party: the guests, the police or an overdose, and what the hero does about them.
#include "scenarios/career/PalimorScenarioHouseParty.h"

#include <algorithm>
#include <utility>

#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "scenarios/career/HouseReadings.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"

namespace {

// Throws the party while the dialog is being built: RefreshScenario counts it on the house, draws
// the guests and settles whether it ends well, with the police or with an overdose. The outcome,
// the overdose details and the account are kept in members for the answer. A party without trouble
// is closed by dismissal; the other two demand a choice, which goes to the helper for that outcome
// and yields a second log line.
constexpr int kGuestsPerBedroom = 10;
constexpr int kGuestsPerBedroomOfAMansion = 50;
constexpr int kMansionBedrooms = 6;
constexpr int kGuestsAlwaysCome = 5;
// Fewer guests than this always have a great time.
constexpr int kQuietPartyGuests = 20;
constexpr int kGuestsPerOverdose = 100;
constexpr int kApologyBound = 100;
constexpr const char* kGreatTime = "Everyone had a great time.";
constexpr int kArgumentBound = 200;

std::string Words(int number) {
  return PalimorReference::LonghandStringForAmount(number);
}

std::string CapitalWords(int number) {
  return PalimorReference::CapitalizeString(Words(number));
}

std::string HimOrThem(int guests) {
  return guests < 2 ? "him" : "them";
}

int GuestBound(const PalimorSimHouse& house) {
  // Five bedrooms give a bound of 50, six jump to 300. With the guaranteed five added, that makes
  // 5 to 54 guests or 5 to 304.
  return house.Bedrooms *
         (house.Bedrooms >= kMansionBedrooms ? kGuestsPerBedroomOfAMansion : kGuestsPerBedroom);
}

// A catalogue drug's name as the texts use it; empty when the catalogue has none.
std::string DrugName(const std::shared_ptr<PalimorDataDrug>& drug) {
  return drug ? drug->GetNameOrNickname() : std::string();
}

// The overdosed guests taken to hospital or kicked out; answers the log line.
std::string AnswerTheOverdose(const PalimorScenarioHouseParty& party, const std::string& key) {
  // The hero is not tested here: ChoiceSelectedAtIndex returns early without one.
  PalimorSimHero& hero = *ScenarioKit::CurrentHero();
  // The tests look for words of the choice labels built in RefreshScenario, so label and test must
  // change together.
  if (key.find("hospital") != std::string::npos) {
    hero.ImpactKarma(2);
    hero.ImpactDiscipline(2);
    hero.ImpactHappiness(-3);
    return "I took " + Words(party._overdoseGuests) + " of my guests who overdosed on " +
           party._overdoseDrugName + " to the hospital.";
  }
  if (key.find("kick") != std::string::npos) {
    hero.ImpactKarma(-5);
    hero.ImpactDiscipline(-5);
    hero.ImpactHappiness(-1);
    return ScenarioKit::Fill(
        "{0} of my guests overdosed on {1}. I kicked {2} out onto the street.",
        {CapitalWords(party._overdoseGuests), party._overdoseDrugName, HimOrThem(party._overdoseGuests)});
  }
  return "";
}

// The police at the door: the outcome of apologising or arguing; answers the log line.
std::string AnswerThePolice(PalimorScenario& party, const std::string& key) {
  PalimorSimHero& hero = *ScenarioKit::CurrentHero();
  const bool apologized = key.find("apologize") != std::string::npos;
  // An unknown answer leaves before any draw or change to the hero.
  if (!apologized && key.find("argue") == std::string::npos) return "";
  // Both tests read the karma before this answer changes it.
  const int bound = apologized ? kApologyBound : kArgumentBound;
  // Arguing doubles the range and so the risk. With a karma of 50, an apology leads to arrest on
  // draws 51 to 99, 49 in 100; an argument on 51 to 199, 149 in 200.
  const bool arrested = hero.Att_karma < PalimorReference::GetRandomNumber(0, bound);
  // A second, separate draw, made only for a wanted hero, so either result can occur without the
  // other.
  const bool captured =
      ScenarioKit::HeroIsWantedWhereItLives() && hero.Att_karma < PalimorReference::GetRandomNumber(0, bound);
  hero.ImpactKarma(apologized ? 2 : -1);
  hero.ImpactDiscipline(apologized ? 2 : -2);

  // Capture is tested first and wins over an arrest or a warning: it replaces the rest of the
  // chain and adds no line to the log.
  if (captured) {
    ScenarioKit::ReplaceRestOfChain(party, std::make_shared<PalimorScenarioCrimeCapture>());
    return "";
  }
  if (!arrested) {
    ScenarioKit::InsertResult(party, "There is a god", "The police gave you a warning.");
    return "The police came and gave me a warning.";
  }
  hero.ImpactHappiness(-4);
  std::string body;
  std::string line;
  // The draw is 0 or 1, so drugs and underage drinking are equally likely.
  if (PalimorReference::GetRandomNumber(0, 2) == 1) {
    ScenarioKit::InsertAhead(party,
                             std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_DRUG_POSSESSION));
    const std::string drug = DrugName(PalimorDataHub::GetRandomIllegalDrug());
    body = "The police searched your house and found some of your guests using " + drug + "!";
    line = "The police came and found some of my guests using " + drug + ".";
  } else {
    ScenarioKit::InsertAhead(
        party, std::make_shared<PalimorScenarioCrimeSentence>(CRIME_TYPE::_SUPPLYING_ALCOHOL_TO_MINORS));
    // Gives 2 to 6 drinkers, drawn once so that the card and the log agree.
    const std::string drinkers = Words(PalimorReference::GetRandomNumber(0, 5) + 2);
    body = "The police identified " + drinkers + " underage drinkers at your party!";
    line = "The police came and identified " + drinkers + " underage drinkers at my party.";
  }
  // After the sentence, so it shows first.
  ScenarioKit::InsertResult(party, "Oh hell no", body);
  return line;
}

}  // namespace

PalimorScenarioHouseParty::PalimorScenarioHouseParty(std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  ExteriorTitle = "House";
  Title = "House Party";
  HasDismissButton = true;
  DismissSelectedCallback = true;
}

int PalimorScenarioHouseParty::OverdosedGuestsForGuests(int guests) {
  // Rounds up to one guest per started hundred: 100 guests give 199 / 100 = 1, 101 give 200 / 100
  // = 2. The minimum of 1 covers a count of zero, where the division gives 0.
  return std::max(1, (guests + kGuestsPerOverdose - 1) / kGuestsPerOverdose);
}

bool PalimorScenarioHouseParty::ScenarioStillApplies() {
  return HouseReadings::StillOwned(_house);
}

void PalimorScenarioHouseParty::RefreshScenario() {
  _successfulParty = false;
  _narrative.clear();
  _partyOutcome = PARTY_OUTCOME_NORMAL;
  // Restored on each refresh because the police and overdose branches switch it off.
  HasDismissButton = true;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!_house || !hero) {
    PalimorScenario::RefreshScenario();
    return;
  }
  PalimorSimHouse& house = *_house;
  const std::string name = HouseReadings::NameWithDescriptor(house);

  // A second party at the same house and age draws no guests. It returns before the party is
  // counted, so it does not raise the risk of later ones.
  if (house.AgeAtLastHouseParty == hero->Age) {
    _narrative = "I threw a party at my " + name + " but no one came.";
    Body = "No one came to the party at your " + name + ".";
    PalimorScenario::RefreshScenario();
    return;
  }
  // From here the refresh changes the house, not just the dialog. Refreshing again at the same age
  // would take the branch above and replace this party's outcome.
  house.AgeAtLastHouseParty = hero->Age;
  house.PartiesThrown += 1;
  const int guests = PalimorReference::GetRandomNumber(0, GuestBound(house)) + kGuestsAlwaysCome;
  _narrative = "I threw a party at my " + name + " for " + Words(guests) + " guests.";
  const std::string came = CapitalWords(guests) + " guests came to the party at your " + name + ".";

  // Counted with this party, so the first at a house is busted two times in five, the fourth and
  // every later one always.
  if (PalimorReference::GetRandomNumber(0, 5) < house.PartiesThrown + 1) {
    _partyOutcome = PARTY_OUTCOME_BUSTED;
    Body = came +
           "\n\nThe police showed up after your neighbors complained about the noise.\n\nWhat will you do?";
    HasDismissButton = false;
    ChoiceArray.emplace_back("Apologize for the noise", false, true);
    ChoiceArray.emplace_back("Argue with them", false, true);
  } else {
    // A great time needs a draw of 0 or 1, and the range grows with the parties: 2 in 4 at the
    // first, 2 in 5 at the second, 2 in 6 at the third.
    const int mood = PalimorReference::GetRandomNumber(0, house.PartiesThrown + 3);
    const bool greatTime = guests < kQuietPartyGuests || mood < 2;
    // The drug is drawn only when the party went wrong; a great time leaves the name empty and
    // takes the successful branch.
    const std::string drug = greatTime ? std::string() : DrugName(PalimorDataHub::GetRandomOverdoseDrug());
    // Without a drug in the catalogue nobody can overdose on one.
    if (drug.empty()) {
      _successfulParty = true;
      _narrative += std::string(" ") + kGreatTime;
      Body = came + "\n\n" + kGreatTime;
    } else {
      _partyOutcome = PARTY_OUTCOME_OVERDOSE;
      _overdoseDrugName = drug;
      _overdoseGuests = OverdosedGuestsForGuests(guests);
      Body = ScenarioKit::Fill(
          "{0}\n\n{1} of your guests {2} overdosed on {3}.\n\nWhat will you do?",
          {came, CapitalWords(_overdoseGuests), _overdoseGuests < 2 ? "has" : "have", drug});
      HasDismissButton = false;
      ChoiceArray.emplace_back("Take " + HimOrThem(_overdoseGuests) + " to the hospital", false, true);
      ChoiceArray.emplace_back("Kick " + HimOrThem(_overdoseGuests) + " out", false, true);
    }
  }
  // Reached by every party that had guests, whatever its outcome, but not by one that nobody came
  // to.
  ScenarioKit::AppendObituarySentence(
      "{0} was known to throw wild house parties.",
      {PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(hero->Gender))});
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseParty::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // The happiness is paid on closing the dialog, and only for a successful party; one without
  // guests is logged with no gain.
  if (hero && _successfulParty) hero->ImpactHappiness(3);
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioHouseParty::ChoiceSelectedAtIndex(int indexZI) {
  if (!ScenarioKit::CurrentHero()) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The account of the party is an entry of its own, before what came of it.
  ScenarioKit::RefreshAndLog(_narrative);
  std::string line;
  // The stored outcome picks the helper, since the key alone does not tell which situation it
  // answers.
  if (_partyOutcome == PARTY_OUTCOME_OVERDOSE)
    line = AnswerTheOverdose(*this, key);
  else if (_partyOutcome == PARTY_OUTCOME_BUSTED)
    line = AnswerThePolice(*this, key);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioHouseParty::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseParty::Show() {
  if (!_house) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
