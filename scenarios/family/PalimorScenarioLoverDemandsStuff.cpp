// The partner's demand for a car or a house, and the shopping, arguing or refusing it meets.
#include "scenarios/family/PalimorScenarioLoverDemandsStuff.h"

#include <algorithm>
#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioCarSellers.h"
#include "scenarios/career/PalimorScenarioHouseSellers.h"
#include "shell/GameManager.h"

namespace {

// Lets a partner ask once for a car and once for a house, each only while the hero owns none.
// RefreshScenario picks the demand, marks it on the partner and keeps it in _demandsCar and
// _demandsHouse, which ChoiceSelectedAtIndex reads later, so an answer needs a refresh before it.
// The answer is recognised by words in the choice labels and leads to the shops, an argument or a
// refusal.
constexpr int kOldestNestingChild = 18;
// Craziness has to be above this: 85 itself is not enough.
constexpr float kNestingCraziness = 85;
constexpr int kOldestFamilyChild = 17;
constexpr int kGrowingFamilyBelow = 5;

bool CarIsOpen(const PalimorLife& life, const PalimorSimLover& partner) {
  // Both halves are needed: owning any car closes the demand, and so does an earlier demand by
  // this same partner, however it was answered.
  return life.CarArray.empty() && !partner.DemandedCar;
}

bool HouseIsOpen(const PalimorLife& life, const PalimorSimLover& partner) {
  return life.HouseArray.empty() && !partner.DemandedHouse;
}

// A partner who wants a home: a young child together, a marriage, or a very erratic mind.
bool IsNester(const PalimorLife& life, const PalimorSimLover& partner) {
  if (partner.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED ||
      partner.Att_craziness > kNestingCraziness)
    return true;
  // The child must be the current partner's too and at most 18. Null entries in the list are
  // skipped.
  return std::any_of(life.ChildArray.begin(), life.ChildArray.end(), [](const auto& child) {
    return child && child->Age <= kOldestNestingChild && child->IsChildWithCurrentLover();
  });
}

// " for your growing family", " for your family" or nothing, by the youngest child of the life.
std::string FamilyPhrase(const PalimorLife& life) {
  // Looks at all the hero's children, not only those with this partner, so the phrase can appear
  // for a partner who nests for another reason. Youngest aged 4 gives " for your growing family",
  // 5 to 17 gives " for your family", and 18 or no child gives nothing. The leading space belongs
  // to the phrase, so the sentence needs none when it is empty.
  const PalimorSimChild* youngest = nullptr;
  for (const auto& child : life.ChildArray)
    if (child && (!youngest || child->Age < youngest->Age)) youngest = child.get();
  if (!youngest || youngest->Age > kOldestFamilyChild) return "";
  return ScenarioKit::Fill(" for your {0}family", {youngest->Age < kGrowingFamilyBelow ? "growing " : ""});
}

// Opens the dealers or the brokers for a hero who may shop there; otherwise the shop's own dialog
// says why not.
void GoShopping(PalimorScenario& demand, bool forCar) {
  const bool mayShop = forCar ? PalimorScenarioCarSellers::UserIsEligibleToGoCarShopping()
                              : PalimorScenarioHouseSellers::UserIsEligibleToGoHouseShopping();
  // A hero who may not shop gets the shop scenario queued behind this one, with no discipline
  // gained.
  if (!mayShop) {
    if (forCar)
      ScenarioKit::InsertAhead(demand, std::make_shared<PalimorScenarioCarSellers>());
    else
      ScenarioKit::InsertAhead(demand, std::make_shared<PalimorScenarioHouseSellers>());
    return;
  }
  // Earned by going to the shop; nothing here waits for a purchase.
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) hero->ImpactDiscipline(1);
  GameManager* game = GameManager::Inst;
  if (!game) return;
  if (forCar) {
    // The list is filled before the screen opens, so that the screen has dealers to show.
    game->PopulateMyCarDealersList();
    game->ShowMyCarDealers();
  } else {
    game->PopulateMyHouseBrokersList();
    game->ShowMyHouseBrokers();
  }
}

}  // namespace

PalimorScenarioLoverDemandsStuff::PalimorScenarioLoverDemandsStuff() {
  HasDismissButton = false;
}

bool PalimorScenarioLoverDemandsStuff::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover || life->Hero->CurrentlyInPrison()) return false;
  const PalimorSimLover& partner = *life->Lover;
  // Wanting a home is not enough: at least one of the two demands must still be open.
  return IsNester(*life, partner) && (CarIsOpen(*life, partner) || HouseIsOpen(*life, partner));
}

bool PalimorScenarioLoverDemandsStuff::ScenarioStillApplies() {
  // This includes the demand marks that RefreshScenario sets, so the result can turn false once
  // the dialog has been built.
  return ScenarioIsEligibleForRandomPush();
}

void PalimorScenarioLoverDemandsStuff::RefreshScenario() {
  // Each refresh makes a new demand. If the first took the car, a second would find only the house
  // open and switch to it, so refresh once for each showing.
  _demandsCar = false;
  _demandsHouse = false;
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Lover) {
    PalimorSimLover& partner = *life->Lover;
    ExteriorTitle = partner.RelationshipStatusString();
    // The open demands first: one of two open ones at even odds, else the one that is open.
    const bool carOpen = CarIsOpen(*life, partner);
    const bool houseOpen = HouseIsOpen(*life, partner);
    if (carOpen && houseOpen) {
      // A draw of 1 means the house and 0 the car, so exactly one flag is set.
      _demandsHouse = PalimorReference::GetRandomNumber(0, 2) == 1;
      _demandsCar = !_demandsHouse;
    } else {
      // At most one of the two is open here, so copying both cannot set both flags.
      _demandsCar = carOpen;
      _demandsHouse = houseOpen;
    }
    // Marked when the dialog is built, not when it is answered, so even a refused demand is not
    // repeated by this partner. The other demand stays open for a later year.
    if (_demandsCar) partner.DemandedCar = true;
    if (_demandsHouse) partner.DemandedHouse = true;

    const std::string noun = _demandsCar ? "car" : "house";
    Title = _demandsCar ? "Car" : "House";
    Body = "Your " + ScenarioKit::PartnerPhrase(partner) + ", is nagging you to buy a " + noun +
           FamilyPhrase(*life) + ".\n\nWhat will you do?";
    const std::string object = ScenarioKit::HimOrHer(partner.Gender);
    ChoiceArray.emplace_back(_demandsCar ? "Shop for cars" : "Shop for houses", false, true);
    ChoiceArray.emplace_back("Argue with " + object, false, true);
    ChoiceArray.emplace_back(ScenarioKit::Fill("Refuse to buy {0} a {1}", {object, noun}), false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverDemandsStuff::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover) return;
  PalimorSimHero& hero = *life->Hero;
  PalimorSimLover& partner = *life->Lover;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // Taken from the flag set by the last refresh, so the log names the same thing as the dialog.
  const std::string noun = _demandsCar ? "car" : "house";
  const std::string object = ScenarioKit::HimOrHer(partner.Gender);
  std::string line =
      ScenarioKit::Fill("{0} started nagging me to buy a {1}.", {ScenarioKit::FirstName(partner), noun});

  // These fragments come from the labels in RefreshScenario. "for cars" and "for houses" are
  // matched with the "for", which keeps them apart from the refusal, "Refuse to buy her a house".
  if (key.find("for cars") != std::string::npos) {
    GoShopping(*this, true);
  } else if (key.find("for houses") != std::string::npos) {
    GoShopping(*this, false);
  } else if (key.find("argue") != std::string::npos) {
    hero.ImpactDiscipline(-2);
    hero.ImpactKarma(-1);
    partner.ImpactRelationshipStrength(-4);
    // One draw serves both the log line and the result message, so the two agree.
    const std::string verb = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2}.", {line, verb, object});
    ScenarioKit::InsertResult(
        *this, "Shut your mouth",
        ScenarioKit::Fill("You {0} your {1}, {2}, for nagging you to buy a {3}.",
                          {verb, kestrum::AsciiLower(partner.RelationshipStatusString()),
                           ScenarioKit::FirstName(partner), noun}));
  } else if (key.find("refuse") != std::string::npos) {
    hero.ImpactDiscipline(-1);
    hero.ImpactKarma(-1);
    partner.ImpactRelationshipStrength(-3);
    line = ScenarioKit::Fill("{0} I told {1} no.", {line, object});
  }
  // Reached by each answer; after shopping the line still holds only the nagging.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoverDemandsStuff::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverDemandsStuff::Show() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // With neither demand open there is nothing to ask for, and RefreshScenario would set neither
  // flag, so the dialog is destroyed unshown. Only the partner and the open demands are tested
  // here, not prison or the wish for a home.
  if (!life || !life->Lover || (!CarIsOpen(*life, *life->Lover) && !HouseIsOpen(*life, *life->Lover))) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
