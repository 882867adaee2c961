// A night at a club: staying home, the bouncer, and the one event inside with its result.
#include "scenarios/leisure/PalimorScenarioOpportunityClub.h"

#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"
#include "scenarios/family/PalimorScenarioLoveHookup.h"
#include "scenarios/leisure/PalimorScenarioOfferAlcohol.h"
#include "scenarios/leisure/PalimorScenarioOfferDrug.h"

namespace {

// Carries a club night from the choice of a club to the log. RefreshScenario fills _nightclubArray
// and either fixes one club for an invitation or makes a button for each. ChoiceSelectedAtIndex
// then settles the club, asks PassTheBouncer, lets Party draw the event and the result, and counts
// the visit last. That order matters, because DrawEvent reads AgeAtLastClubVisit before
// CountTheVisit overwrites it. A hero with more followers than this limit skips the bouncer's
// other tests; exactly 10000 is not enough.
constexpr int kFollowersTheBouncerKnows = 10000;
// Inclusive: looks of 15 can still be refused, 15.5 cannot.
constexpr float kLooksTheBouncerTurnsAway = 15;
// The age itself is included. The random draw stops at 49, one year short of it.
constexpr int kAgeTheBouncerTurnsAway = 50;
// The drawn event is drawn again while it is not possible; only scripted draws could keep drawing
// impossible ones, so after this many the night is plain fun.
constexpr int kMaxEventDraws = 100;

std::vector<std::shared_ptr<PalimorSimCompany>> NightclubsWhereTheHeroLives() {
  const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
  return place ? place->GetCompanyArrayForCompanyType(COMPANY_TYPE::_NIGHTCLUB)
               : std::vector<std::shared_ptr<PalimorSimCompany>>();
}

std::string ClubName(const std::shared_ptr<PalimorSimCompany>& club) {
  return club ? club->CompanyName : std::string();
}

// The club a panel button names: by its title, else the club listed at the button's own index.
std::shared_ptr<PalimorSimCompany> ClubOfButton(const std::vector<std::shared_ptr<PalimorSimCompany>>& clubs,
                                                const std::string& key, int indexZI) {
  // The key is compared with the name in lower case. When two clubs share a name, the first one
  // listed is taken.
  for (const auto& club : clubs)
    if (club && kestrum::AsciiLower(club->CompanyName) == key) return club;
  // Relies on the buttons having been made in the order of this list. The entry found may itself
  // be null, which the caller has to test.
  if (indexZI >= 0 && static_cast<size_t>(indexZI) < clubs.size()) return clubs[static_cast<size_t>(indexZI)];
  return nullptr;
}

// Whether the hero gets in; a hero turned away gets the bouncer's message.
bool PassTheBouncer(PalimorScenario& club, const PalimorLife& life, PalimorSimHero& hero) {
  // Tested first, so fame gets the hero past both the looks and the age test.
  if (life.SocialMedia && life.SocialMedia->Followers > kFollowersTheBouncerKnows) return true;
  const std::string turnedAway = "The bouncer won't let you into the club.";
  // The number is drawn only for a hero with poor looks, and just the 0 out of 0 to 9 lets them
  // pass. With even draws that is one chance in ten, and one in a hundred for a hero who must also
  // pass the age test.
  if (hero.Att_appearance <= kLooksTheBouncerTurnsAway && PalimorReference::GetRandomNumber(0, 10) != 0) {
    hero.ImpactHappiness(-2);
    ScenarioKit::InsertResult(club, "Humiliated", turnedAway)
        ->BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", hero.Att_appearance));
    return false;
  }
  if (hero.Age >= kAgeTheBouncerTurnsAway && PalimorReference::GetRandomNumber(0, 10) != 0) {
    hero.ImpactHappiness(-1);
    ScenarioKit::InsertResult(club, "Too old for this", turnedAway)->TableDictionary.Set("Reason", "Age");
    return false;
  }
  return true;
}

// Someone at the club picks an argument with the hero.
std::shared_ptr<PalimorScenario> Argument() {
  int gender = PalimorReference::GetRandomNumber(0, 2) != 0 ? GENDER::_FEMALE : GENDER::_MALE;
  const std::string goGoDancer = "A go-go dancer";
  const std::string who = ScenarioKit::DrawQuip(
      {"Another clubber", "A drunk person", goGoDancer, "Someone at the bar", "Someone on the dancefloor"});
  // Has to come before the pronouns are made, or a go-go dancer drawn as male would speak of "his"
  // drink.
  if (who == goGoDancer) gender = GENDER::_FEMALE;
  const std::string his = ScenarioKit::HisOrHer(gender);
  const std::string him = ScenarioKit::HimOrHer(gender);
  // The pronouns belong to the person arguing, not to the hero: a woman may complain that the hero
  // "made eye contact with her guy".
  const std::string reason = ScenarioKit::DrawQuip(
      {ScenarioKit::Fill("spilled {0} drink", {his}), ScenarioKit::Fill("knocked over {0} drink", {his}),
       ScenarioKit::Fill("bumped into {0}", {him}),
       ScenarioKit::Fill("made eye contact with {0} {1}", {his, gender == GENDER::_FEMALE ? "guy" : "girl"}),
       ScenarioKit::Fill("knocked {0} over while dancing wildly", {him}),
       ScenarioKit::Fill("made a lewd gesture at {0} while drunk", {him}), "took too long getting drinks",
       ScenarioKit::Fill("laughed at the way {0} was dancing", {ScenarioKit::HeOrShe(gender)})});
  return std::make_shared<PalimorScenarioArgueInbound>(gender, who, reason);
}

// Event 1 to 4 when it is possible now, else null.
std::shared_ptr<PalimorScenario> PossibleEvent(const PalimorLife& life, int event) {
  switch (event) {
    case 1:
      // Allows an offer while up to nine are recorded, so the club can go on after the random draw
      // has stopped at five.
      if (life.OfferedDrugsArray.size() <= 9 && !PalimorReference::KeepItClean())
        return std::make_shared<PalimorScenarioOfferDrug>();
      return nullptr;
    case 2:
      // Possible with four offers recorded, no longer with five.
      return life.OfferedAlcoholArray.size() <= 4 ? std::make_shared<PalimorScenarioOfferAlcohol>() : nullptr;
    case 3: {
      const std::shared_ptr<PalimorSimPlace> place = ScenarioKit::CurrentResidence();
      return place && place->AreMoreLoverCandidatesAvailable() ? std::make_shared<PalimorScenarioLoveHookup>()
                                                               : nullptr;
    }
    default:
      // DrawEvent passes only 1 to 4, so this is event 4. It has no condition, which means one
      // event can always be found.
      return Argument();
  }
}

// The night's event, drawn again while the drawn one is not possible; null for plain fun (0 or 5),
// which cheers the hero up on the first visit of a year.
std::shared_ptr<PalimorScenario> DrawEvent(const PalimorLife& life, PalimorSimHero& hero) {
  for (int drawn = 0; drawn < kMaxEventDraws; ++drawn) {
    // Draws 0 to 5. An impossible event is not turned into plain fun but drawn again, which shifts
    // the odds: if only the argument is possible, 0, 4 and 5 end the loop, giving plain fun two
    // times in three and an argument once in three.
    const int event = PalimorReference::GetRandomNumber(0, 6);
    if (event == 0 || event == 5) break;
    if (std::shared_ptr<PalimorScenario> scenario = PossibleEvent(life, event)) return scenario;
  }
  // Reached by a draw of 0 or 5 and also when the draws run out. The age of the last visit still
  // holds the earlier value here, so a second night at the same age brings no happiness.
  if (life.AgeAtLastClubVisit != hero.Age) hero.ImpactHappiness(2);
  return nullptr;
}

// Inside the club: the event and the night's result. Answers the log line.
std::string Party(PalimorScenario& club, const PalimorLife& life, PalimorSimHero& hero,
                  const std::string& name) {
  ScenarioKit::InsertAhead(club, DrawEvent(life, hero));
  const std::string line = "I went clubbing at " + name + ".";
  // Inserted after the event, so it shows first.
  ScenarioKit::InsertResultWithQuip(
      club, {"Oontz oontz oontz", "Party animal", "Cheers!", "Can't touch this", "Where's my shoe?"},
      "You went clubbing at " + name + ".")
      ->BarGraphArray.emplace_back("Enjoyment", PalimorReference::GetRandomNumber(0, 101));
  ScenarioKit::AppendObituarySentence("Clubbers at {0} hold a moment of silence as they mourn {1} loss.",
                                      {name, ScenarioKit::HisOrHer(hero.Gender)});
  return line;
}

// Counted for every hero who went, turned away or not.
void CountTheVisit(PalimorLife& life, const PalimorSimHero& hero) {
  // The comparison must come before the age is stored, or social media would never hear of a
  // visit. It hears of one visit for each year of age.
  if (life.AgeAtLastClubVisit != hero.Age && life.SocialMedia) life.SocialMedia->VisitedClub();
  life.AgeAtLastClubVisit = hero.Age;
}

}  // namespace

PalimorScenarioOpportunityClub::PalimorScenarioOpportunityClub() {
  ExteriorTitle = "Leisure";
  Title = "Clubbing";
}

bool PalimorScenarioOpportunityClub::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The count is kept under the class name. A count of 2 still allows the third showing, and both
  // ages are included.
  return presented <= 2 && hero.Age >= 21 && hero.Age <= 49 && !hero.CurrentlyInPrison();
}

bool PalimorScenarioOpportunityClub::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Age and earlier showings are left out, so an older hero can still open the club from the
  // activities panel.
  return hero && !hero->CurrentlyInPrison() && !NightclubsWhereTheHeroLives().empty();
}

void PalimorScenarioOpportunityClub::RefreshScenario() {
  // Kept in a member because a button's index is looked up in this same list when the player
  // chooses.
  _nightclubArray = NightclubsWhereTheHeroLives();
  ChoiceArray.clear();
  // A pushed scenario without any club falls through to the other branch, which can at least be
  // closed.
  if (PushScenario && !_nightclubArray.empty()) {
    HasDismissButton = false;
    // The upper bound is not drawn, so three clubs give 0 to 2. The list must not be empty, which
    // the condition above ensures.
    _nightclubCompany = _nightclubArray[static_cast<size_t>(
        PalimorReference::GetRandomNumber(0, static_cast<int>(_nightclubArray.size())))];
    Body = "Some of your friends are going to a local nightclub called " + ClubName(_nightclubCompany) +
           ".\n\nWill you join them?";
    ChoiceArray.emplace_back("I feel like clubbing", false, true);
    ChoiceArray.emplace_back("I feel like staying home", false, true);
  } else {
    HasDismissButton = true;
    Body = "Which local nightclub will you go to?";
    // A null entry still gets a button, with an empty title, so that button indexes and list
    // positions stay equal.
    for (const auto& club : _nightclubArray)
      ChoiceArray.emplace_back(ClubName(club), false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunityClub::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunityClub::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioOpportunityClub::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  if (key.find("staying home") != std::string::npos) {
    hero.ImpactDiscipline(1);
    ScenarioKit::RefreshAndLog("I turned down an opportunity to go clubbing at " +
                               ClubName(_nightclubCompany) + ".");
    return;
  }
  // An invitation has already fixed the club; from the panel it is still open and comes from the
  // button pressed.
  if (!_nightclubCompany) _nightclubCompany = ClubOfButton(_nightclubArray, key, indexZI);
  // With no club found the choice has no effect at all: no visit is counted and nothing is logged.
  if (!_nightclubCompany) return;
  std::string line;
  // For a hero turned away the line stays empty, as the bouncer's message is already a result of
  // its own.
  if (PassTheBouncer(*this, *life, hero)) line = Party(*this, *life, hero, ClubName(_nightclubCompany));
  // Must follow Party: stored earlier, the hero's age would make every visit look like a repeated
  // one and the happiness of the first would be lost.
  CountTheVisit(*life, hero);
  ScenarioKit::RefreshAndLog(line);
}
