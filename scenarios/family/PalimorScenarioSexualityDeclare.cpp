// The hero's declaration of its sexuality: the band of its attraction, the answers and their costs.
#include "scenarios/family/PalimorScenarioSexualityDeclare.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"

namespace {

// ChoiceSelectedAtIndex finds the answer by the words "straight", "bisexual" and "gay", so these
// labels must keep them, and no label may contain the word of another.
constexpr const char* kStraight = "I'm straight";
constexpr const char* kBisexual = "I'm bisexual";
constexpr const char* kGay = "I'm gay";

// The bound is inclusive. The order of the answers matters too, because the refresh highlights the
// first one.
struct Band {
  float upTo;
  const char* tendency;
  std::vector<const char*> answers;  // the band's own first
};

// The first band whose bound the attraction does not pass.
const Band& BandFor(float homo) {
  // The bounds must stay in rising order, since the first match wins. An attraction of 15 is still
  // "heterosexual", 15.5 and 40 are "bisexual", and 41 is "homosexual".
  static const std::vector<Band> kBands = {
      {2, "very strong heterosexual", {kStraight, kBisexual, kGay}},
      {7, "strong heterosexual", {kStraight, kBisexual, kGay}},
      {15, "heterosexual", {kStraight, kBisexual, kGay}},
      {40, "bisexual", {kBisexual, kGay, kStraight}},
      {60, "homosexual", {kGay, kBisexual, kStraight}},
      {80, "strong homosexual", {kGay, kBisexual, kStraight}},
      {std::numeric_limits<float>::infinity(), "very strong homosexual", {kGay, kBisexual, kStraight}},
  };
  for (const Band& band : kBands)
    if (homo <= band.upTo) return band;
  // A NaN fails every comparison, even the one with infinity, so this return keeps the reference
  // valid for it.
  return kBands.back();  // not a number
}

// Karma, discipline and happiness by one score each, in that order.
void ImpactAll(PalimorSimHero& hero, int score) {
  hero.ImpactKarma(score);
  hero.ImpactDiscipline(score);
  hero.ImpactHappiness(score);
}

// The score of an answer against the attraction H and the sexuality S before it; 0 moves nothing.
int ScoreForStraight(int was, float homo) {
  // The limit of 25 lies inside the bisexual band. At 20 the highlighted answer is bisexual, which
  // earns an undecided hero 3, yet "straight" still earns 1; at 26 it costs 3.
  if (was == SEXUALITY::_UNDECIDED) return homo <= 25 ? 1 : -3;
  if (was == SEXUALITY::_HOMO) return homo <= 25 ? 2 : -3;
  // Reached by a hero who was already straight or was bisexual: neither gains nor loses by this
  // answer.
  return 0;
}

int ScoreForBisexual(int was, float homo) {
  if (was != SEXUALITY::_UNDECIDED) return 0;
  // Only a first declaration counts. At 15 it costs 1, from just above 15 up to 75 it earns 3, and
  // at 76 it costs 1 again.
  return homo <= 15 || homo > 75 ? -1 : 3;
}

int ScoreForGay(int was, float homo) {
  // There is a neutral stretch between the two limits: 15 costs 2, 20 moves nothing and 26 earns
  // 3.
  if (was == SEXUALITY::_UNDECIDED) return homo <= 15 ? -2 : homo > 25 ? 3 : 0;
  if (was == SEXUALITY::_HETERO) return homo > 25 ? 2 : -3;
  return 0;
}

// A declared change costs a bisexual's partner some affection; any other change, the partner.
// Answers what the log line gets.
std::string PartnerAfterTheChange(PalimorScenarioSexualityDeclare& declaration, PalimorSimHero& hero,
                                  int was) {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // The hero's new sexuality must already be set when this runs, because it is compared with the
  // old one. A first declaration by an undecided hero, or repeating the same answer, leaves the
  // partner alone.
  if (!partner || was == SEXUALITY::_UNDECIDED || hero.Sexuality == was) return {};
  if (hero.Sexuality == SEXUALITY::_BI) {
    partner->ImpactRelationshipStrength(-5);
    return {};
  }
  // The phrase and the marriage status are read while the partner is still the current one, before
  // the relationship is ended below.
  const std::string body = "Your " + ScenarioKit::PartnerPhrase(*partner) + ", has left you.";
  hero.ImpactHappiness(partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED ? -4 : -3);
  ScenarioKit::EndRelationshipWithMessage(declaration, "Oops", body);
  // The leading line break puts this sentence under the declaration in the same log entry.
  return "\n" + ScenarioKit::FirstName(*partner) + " left me.";
}

}  // namespace

PalimorScenarioSexualityDeclare::PalimorScenarioSexualityDeclare() {
  ExteriorTitle = "Identity";
  Title = "Sexuality";
}

bool PalimorScenarioSexualityDeclare::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Both ages are inclusive. A hero who has declared anything is no longer drawn.
  return hero && hero->Age >= 14 && hero->Age <= 24 && hero->Sexuality == SEXUALITY::_UNDECIDED;
}

void PalimorScenarioSexualityDeclare::RefreshScenario() {
  DismissSelectedCallback = true;
  // Only the one the player opened may be put aside.
  HasDismissButton = !PushScenario;
  ChoiceArray.clear();
  if (const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero()) {
    const Band& band = BandFor(hero->Att_homo);
    Body = std::string("You are feeling ") + band.tendency + " tendencies.\n\nWhat are you?";
    for (const char* answer : band.answers)
      ChoiceArray.emplace_back(answer, ChoiceArray.empty(), true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSexualityDeclare::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // A hero who has already declared can put the question aside at no cost.
  if (!hero || hero->Sexuality != SEXUALITY::_UNDECIDED) return;
  hero->ImpactKarma(-1);
  hero->ImpactDiscipline(-1);
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioSexualityDeclare::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // The old sexuality is kept before the branches overwrite it; both the score and the partner's
  // reaction are measured against it.
  const int was = hero->Sexuality;
  const float homo = hero->Att_homo;
  int score = 0;
  std::string line;
  if (key.find("straight") != std::string::npos) {
    score = ScoreForStraight(was, homo);
    hero->Sexuality = SEXUALITY::_HETERO;
    line = "I am heterosexual.";
  } else if (key.find("bisexual") != std::string::npos) {
    score = ScoreForBisexual(was, homo);
    hero->Sexuality = SEXUALITY::_BI;
    line = "I am bisexual.";
  } else if (key.find("gay") != std::string::npos) {
    score = ScoreForGay(was, homo);
    hero->Sexuality = SEXUALITY::_HOMO;
    line = "I am homosexual.";
  } else {
    // An unknown answer leaves the hero, the partner and the log untouched.
    return;
  }
  // A straight, married hero with an attraction of 50 who answers "gay" scores 2 on karma,
  // discipline and happiness; the step below then takes 4 happiness for the spouse who leaves.
  if (score != 0) ImpactAll(*hero, score);
  line += PartnerAfterTheChange(*this, *hero, was);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioSexualityDeclare::ShowFromDerived() {
  Show();
}

void PalimorScenarioSexualityDeclare::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
