// Road rage: the situation, the company in the car and the three ways to answer the other driver.
#include "scenarios/career/PalimorScenarioRoadRage.h"

#include <memory>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/PalimorScenarioCarAccident.h"

namespace {

// Drawn keeps the gender picked at random; Man and Woman override it, for situations whose wording
// already settles who is driving.
enum class Driver { Drawn, Man, Woman };

// The company flag decides the punctuation. With it set, both texts must stop without a full stop,
// because the code adds the company and the full stop; without it, they must be complete
// sentences. A row with company also needs its own account, since the default one already ends in
// a full stop.
struct Situation {
  const char* text;     // "{0}" is the driver's "his" or "her"
  const char* account;  // null: kDefaultAccount
  Driver driver;
  bool company;  // the texts go on with who rides with the hero
};

// A finished sentence, so it fits only rows without company.
constexpr const char* kDefaultAccount = "Another driver made me angry.";
constexpr const char* kEndangered = "A crazy driver endangered me while I was out driving";

// A row's position has no meaning, as one is picked at random with equal chance. A new row needs
// no other change as long as it keeps the punctuation rule of Situation.
const Situation kSituations[] = {
    {"A crazy driver is endangering you while you are out driving", kEndangered, Driver::Drawn, true},
    {"A driver who is texting on {0} phone has swerved into your lane, narrowly missing you.",
     "A driver who was texting while driving almost crashed into me.", Driver::Drawn, false},
    {"You are angry because another driver is driving way under the speed limit in the fast lane.", nullptr,
     Driver::Drawn, false},
    {"Another driver is making lewd gestures at you while you are out driving",
     "Another driver made lewd gestures at me while I was out driving", Driver::Drawn, true},
    {"You are angry because another driver is tailing you and flashing {0} lights at you while you are out "
     "driving",
     kEndangered, Driver::Drawn, true},
    {"You are angry because the driver ahead of you has not noticed the light has turned green.", nullptr,
     Driver::Drawn, false},
    {"The man in the car next to you is masturbating while driving.", nullptr, Driver::Man, false},
    {"A big truck cuts you off while you are out driving", kEndangered, Driver::Drawn, true},
    {"While you are driving, you see another driver throw a cigarette out his window toward your car.",
     nullptr, Driver::Drawn, false},
    {"You see a woman in the car next to you throwing trash out of her window at a red light.", nullptr,
     Driver::Woman, false},
    {"Another car is weaving through traffic without using a turn signal while you are out driving",
     kEndangered, Driver::Drawn, true},
    {"You see a man in another car drinking a can of beer while driving.", nullptr, Driver::Man, false},
    {"While driving to the store, you see young kids riding in the back of a truck.", nullptr, Driver::Man,
     false},
    {"While driving your car, you see toddlers in another car who are not buckled in.", nullptr,
     Driver::Woman, false},
    {"You see the woman driving next to you is breastfeeding while driving.", nullptr, Driver::Woman, false},
    {"While driving to the mall, you miss a green light because the woman in the car ahead of you was "
     "putting on "
     "makeup and didn't notice the light change.",
     nullptr, Driver::Woman, false},
    {"Another car almost hits your car after failing to stop at a stop sign.", nullptr, Driver::Drawn, false},
    {"You are blinded by an oncoming car that has its high beams on.", nullptr, Driver::Drawn, false},
    {"You almost hit a car while driving at night because the other driver didn't turn on the headlights.",
     nullptr, Driver::Drawn, false},
    {"At a red light, the car next to you rolls its windows down and blares the latest hit by Glitterfrog "
     "Parade "
     "at full volume.",
     nullptr, Driver::Drawn, false},
    {"The car behind you keeps honking at you, even though you are driving the speed limit.", nullptr,
     Driver::Man, false},
    {"While you are out driving, landscaping clippings keep flying out of the truck ahead of you and hitting "
     "your "
     "car.",
     nullptr, Driver::Man, false},
    {"While out driving, you notice the car ahead of you has disparaging bumper stickers about a politician "
     "you "
     "support.",
     nullptr, Driver::Drawn, false},
    {"While driving on the highway, your freshly cleaned car gets soaked when the driver ahead of you uses "
     "his "
     "windshield wipers.",
     nullptr, Driver::Drawn, false},
    {"While driving to your friend's house, you see another driver loading a gun.", nullptr, Driver::Man,
     false},
};
// Follows the table's length, now 25. It serves as the exclusive upper bound of the draw, which
// gives indexes 0 to 24.
constexpr int kSituationCount = static_cast<int>(sizeof(kSituations) / sizeof(kSituations[0]));

// Tries to name who rides with the hero.
constexpr int kCompanyTries = 3;
// The value of the two-way draw that stands for the partner; the other value, 1, goes to the
// children.
constexpr int kDrawPartner = 0;

// Gives an empty string for a person without a name object.
std::string FirstNameOf(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FirstName : std::string();
}

// Countries are compared by name, so two separate objects for the same country still match. A
// missing place or country on either side counts as a different country.
bool InHeroesCountry(const PalimorSimChild& child, const PalimorSimHero& hero) {
  const auto& childPlace = child.PlaceOfResidence;
  const auto& heroPlace = hero.PlaceOfResidence;
  return childPlace && heroPlace && childPlace->Country && heroPlace->Country &&
         childPlace->Country->Name == heroPlace->Country->Name;
}

// Skips null entries as well as the dead, so callers can use each pointer without a test.
std::vector<std::shared_ptr<PalimorSimChild>> LivingChildren(const PalimorLife& life) {
  std::vector<std::shared_ptr<PalimorSimChild>> living;
  for (const auto& child : life.ChildArray)
    if (child && child->Alive) living.push_back(child);
  return living;
}

// One try to name who rides with the hero: a living child in the hero's country, or the partner.
// On success `text` and `account` go on with the company and end with ".".
bool TryToNameCompany(const PalimorLife& life, std::string& text, std::string& account) {
  if (PalimorReference::GetRandomNumber(0, 2) == kDrawPartner) {
    // A missing partner uses up the try; it does not fall through to the children.
    if (!life.Lover) return false;
    // The dialog describes the partner by the phrase for the relationship, while the log uses the
    // first name.
    text += " with your " + ScenarioKit::PartnerPhrase(*life.Lover) + ".";
    account += " with " + FirstNameOf(*life.Lover) + ".";
    return true;
  }
  const auto children = LivingChildren(life);
  if (children.empty()) return false;
  // The upper bound is exclusive, so the list must not be empty, which the line above ensures. The
  // reference stays valid because the local list lives until the function returns.
  const auto& child =
      children[static_cast<size_t>(PalimorReference::GetRandomNumber(0, static_cast<int>(children.size())))];
  // The child is picked first and checked afterwards, so a child abroad fails this try even when a
  // sibling lives nearby; a later try may pick the sibling. Both strings are still untouched at
  // this point, so the next try starts from the same text.
  if (!life.Hero || !InHeroesCountry(*child, *life.Hero)) return false;
  const std::string word = child->Gender == GENDER::_FEMALE ? "daughter" : "son";
  // The text so far is passed in as the first value and comes back extended, for example "...
  // while you are out driving with your son, Tom."
  text = ScenarioKit::Fill("{0} with your {1}, {2}.", {text, word, FirstNameOf(*child)});
  account = ScenarioKit::Fill("{0} with my {1}, {2}.", {account, word, FirstNameOf(*child)});
  return true;
}

}  // namespace

PalimorScenarioRoadRage::PalimorScenarioRoadRage() {
  HasDismissButton = false;
  ExteriorTitle = "Driver";
  Title = "Road Rage";
}

bool PalimorScenarioRoadRage::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The count may be 0 or 1, so the random push can bring this scenario up to its second showing
  // and not beyond.
  return CarReadings::OwnsUsableCar() && presented <= 1 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioRoadRage::ScenarioStillApplies() {
  // Checked again because the chain can take the car away before this scenario's turn; the
  // dismissal of a repossession notice, for one, removes it from the list.
  return CarReadings::OwnsUsableCar();
}

// Draws a new driver, situation and company on each call. ChoiceSelectedAtIndex relies on the
// gender and the account stored here, so it must run after this, and another refresh in between
// would change the story.
void PalimorScenarioRoadRage::RefreshScenario() {
  // The draw gives 0, 1 or 2 and only 2 makes a woman, so a driver left to chance is a man two
  // times in three.
  _driverGender = PalimorReference::GetRandomNumber(0, 3) > 1 ? GENDER::_FEMALE : GENDER::_MALE;
  const Situation& situation = kSituations[PalimorReference::GetRandomNumber(0, kSituationCount)];
  // The override has to come before the texts and choices are filled in, because their pronouns
  // are taken from the gender.
  if (situation.driver == Driver::Man) _driverGender = GENDER::_MALE;
  if (situation.driver == Driver::Woman) _driverGender = GENDER::_FEMALE;

  std::string text = ScenarioKit::Fill(situation.text, {ScenarioKit::HisOrHer(_driverGender)});
  std::string account = situation.account ? situation.account : kDefaultAccount;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (situation.company) {
    bool named = false;
    // Stops at the first success. A hero without a partner whose living children are all in the
    // same country rides alone only if all three draws pick the partner, 1/2 x 1/2 x 1/2 = 1 in 8.
    for (int i = 0; i < kCompanyTries && !named && life; ++i)
      named = TryToNameCompany(*life, text, account);
    // The full stop is added only when nobody was named, as a successful try has already ended
    // both sentences.
    if (!named) {
      text += ".";
      account += ".";
    }
  }
  Body = text + "\n\nWhat will you do?";
  // Holds just what happened; the hero's reaction is added once a choice is made.
  _narrative = account;

  const std::string driver = ScenarioKit::HimOrHer(_driverGender);
  // The labels carry the new driver's pronoun, and without clearing, a second refresh would leave
  // six choices.
  ChoiceArray.clear();
  ChoiceArray.emplace_back(ScenarioKit::Fill("Try to ignore {0}", {driver}), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Make an angry gesture at {0}", {driver}), false, true);
  ChoiceArray.emplace_back(ScenarioKit::Fill("Run {0} off the road", {driver}), false, true);
  PalimorScenario::RefreshScenario();
}

// Each branch adjusts the hero's character and extends the stored account with the reaction. The
// finished text is logged once at the end, so a key that matches no branch logs the account alone.
void PalimorScenarioRoadRage::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string driver = ScenarioKit::HimOrHer(_driverGender);
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);

  if (key.find("ignore") != std::string::npos) {
    hero->ImpactDiscipline(2);
    hero->ImpactKarma(2);
    _narrative = ScenarioKit::Fill("{0} I ignored {1}.", {_narrative, driver});
  } else if (key.find("gesture") != std::string::npos) {
    hero->ImpactDiscipline(-1);
    hero->ImpactKarma(-1);
    _narrative = ScenarioKit::Fill("{0} I made an angry gesture at {1}.", {_narrative, driver});
    // The draw runs from 0 to 4, so one gesture in five leads to an accident.
    if (PalimorReference::GetRandomNumber(0, 5) == 0)
      ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCarAccident>());
  } else if (key.find("road") != std::string::npos) {
    hero->ImpactDiscipline(-5);
    hero->ImpactKarma(-5);
    const std::string tried = "{0} I tried to run {1} off the road.";
    // Half the time the hero crashes instead.
    const bool heroCrashes = PalimorReference::GetRandomNumber(0, 2) == 0;
    if (!heroCrashes) {
      // Draws 0 to 9: eight values fail, 8 ends in the ditch and 9 in oncoming traffic. With the
      // even chance of a crash before it, that makes 50% crash, 40% failure, 5% ditch and 5%
      // traffic.
      const int outcome = PalimorReference::GetRandomNumber(0, 10);
      if (outcome <= 7) {
        ScenarioKit::InsertResult(*this, "Maybe next time",
                                  ScenarioKit::Fill("You were unable to run {0} off the road.", {driver}));
        _narrative = ScenarioKit::Fill(tried, {_narrative, driver});
      } else if (outcome == 8) {
        ScenarioKit::InsertResult(*this, "Take that",
                                  "You ran the other driver off the road and into a ditch!");
        _narrative = ScenarioKit::Fill("{0} I ran {1} off the road and into a ditch!", {_narrative, driver});
      } else {
        // Added to the cost of the attempt, so this outcome takes 5 + 6 = 11 karma, 5 discipline
        // and 3 happiness in all.
        hero->ImpactKarma(-6);
        hero->ImpactHappiness(-3);
        ScenarioKit::InsertResult(
            *this, "Gnarly",
            ScenarioKit::Fill("You ran the other driver off the road and into oncoming "
                              "traffic!\n\nYou saw {0} get into a terrible accident in your "
                              "rear-view mirror!",
                              {driver}));
        // The pronoun opens the second sentence of the log line, hence the capital letter.
        _narrative = ScenarioKit::Fill(
            "{0} I ran {1} off the road and into oncoming traffic! {2} got into a terrible accident.",
            {_narrative, driver,
             PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(_driverGender))});
      }
    } else {
      // Logs the same words as a failed attempt and inserts no result, because the accident
      // scenario added below tells the rest.
      _narrative = ScenarioKit::Fill(tried, {_narrative, driver});
    }
    // Applies to each outcome of this branch, the failed attempt and the hero's own crash
    // included.
    ScenarioKit::AppendObituarySentence("Friends say they were terrified to get in a car with {0}.",
                                        {ScenarioKit::HimOrHer(hero->Gender)});
    if (heroCrashes) ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCarAccident>());
  }
  ScenarioKit::RefreshAndLog(_narrative);
}

void PalimorScenarioRoadRage::ShowFromDerived() {
  Show();
}

void PalimorScenarioRoadRage::Show() {
  // The refresh must come first, since the constructor sets no text or choices. Showing the
  // scenario again therefore brings a newly drawn situation.
  RefreshScenario();
  PalimorScenario::Show();
}
