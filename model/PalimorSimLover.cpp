// The lover: a new candidate's wealth and craziness, death and inheritance, net worth, texts, the
// yearly step, and the answers to the hero's requests, each remembered for one hero age where it must.
#include "model/PalimorSimLover.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"

namespace {

// Without a hero the age is 0, which is also what the remembered request ages start at, so those
// answers then come back as their initial false.
int HeroAge() {
  const auto hero = CurrentLife::Hero();
  return hero ? hero->Age : 0;
}

// With no life or no finances the worth is 0, which is below both wealth limits used by the date
// and proposal answers.
float HeroNetWorth() {
  const auto life = CurrentLife::Life();
  return life && life->Finances ? life->Finances->NetWorth() : 0.0f;
}

// A job or military service paying at least 100000 a year.
bool HeroEarnsAHundredThousand() {
  // Occupation is read only after one of the two checks holds, so either check must imply that it
  // is set.
  const auto hero = CurrentLife::Hero();
  return hero && (hero->CurrentlyHasAJob() || hero->CurrentlyInTheMilitary()) &&
         hero->Occupation->Salary >= 100000.0f;
}

// The old value is cut to a whole number before the points are added, so a fraction is lost even
// when the points are 0. If a score is worth 5 points, 50.7 becomes 55 and 98 stops at 100.
void Impact(float& value, int impactScore) {
  const int points = PalimorReference::AttributeAdjustmentPointsForImpactScore(impactScore);
  value = static_cast<float>(std::clamp(PalimorReference::SafeTruncateToInt(value) + points, 0, 100));
}

void Log(const std::string& line) {
  if (const auto life = CurrentLife::Life(); life && life->LifeLog) life->LifeLog->Log(line);
}

}  // namespace

PalimorSimLover::PalimorSimLover() : PalimorSimPerson(PersonKind::Lover) {}

PalimorSimLover::PalimorSimLover(bool initFromSaved, bool initWithNewRandomHero)
    : PalimorSimPerson(PersonKind::Lover, initFromSaved, initWithNewRandomHero) {
  // A lover being restored rolls no dice and keeps the member defaults.
  if (initFromSaved) return;
  // The upper bound of a draw is exclusive, so 101 gives 0 to 100.
  Att_money = static_cast<float>(GetRandomNumber(0, 101));
  Att_craziness = static_cast<float>(GetRandomNumber(0, 101));
  RelationshipAge = 0;
  RelationshipStrength = 50.0f;
}

void PalimorSimLover::Die() {
  Alive = false;
  // Only a spouse leaves anything; in any other status the lover is just marked dead.
  if (RelationshipStatus != LOVER_RELATIONSHIP_STATUS::_MARRIED) return;
  // A death record that is already there is kept and only its inheritance is written.
  if (!Death) Death = std::make_shared<PalimorSimDeath>();
  // Strength acts as a percentage: a draw of 200000 at strength 75 leaves 150000. The worth is
  // drawn once here and the result stored, because another call would give a different sum.
  Death->Inheritence = NetWorth() * RelationshipStrength / 100.0f;
}

float PalimorSimLover::NetWorth() const {
  // The bands are not monotonic: 40 to 50 draws below 30 to 40.
  float base = 0.0f;
  // The bands are tested upwards, so each test needs only its upper limit. A lover with Att_money
  // 65 draws 150000 to 349999, while one below 10 is worth 0 without a draw.
  if (Att_money < 10.0f)
    base = 0.0f;
  else if (Att_money < 20.0f)
    base = static_cast<float>(GetRandomNumber(0, 2500));
  else if (Att_money < 30.0f)
    base = static_cast<float>(2500 + GetRandomNumber(0, 75000));
  else if (Att_money < 40.0f)
    base = static_cast<float>(75000 + GetRandomNumber(0, 25000));
  else if (Att_money < 50.0f)
    base = static_cast<float>(30000 + GetRandomNumber(0, 50000));
  else if (Att_money < 60.0f)
    base = static_cast<float>(80000 + GetRandomNumber(0, 100000));
  else if (Att_money < 70.0f)
    base = static_cast<float>(150000 + GetRandomNumber(0, 200000));
  else if (Att_money < 80.0f)
    base = static_cast<float>(250000 + GetRandomNumber(0, 250000));
  else if (Att_money < 90.0f)
    base = static_cast<float>(500000 + GetRandomNumber(0, 500000));
  else
    base = static_cast<float>(1000000 + GetRandomNumber(0, 1000000));

  // Younger lovers hold only part of their band's wealth: a draw of 200000 counts as 50000 at 29,
  // 100000 at 35, 150000 at 45 and in full from 50 on.
  if (Age < 30) return base * 0.25f;
  if (Age < 40) return base * 0.5f;
  if (Age < 50) return base * 0.75f;
  return base;
}

std::string PalimorSimLover::RelationshipStatusString() const {
  // Any gender other than male gets the female words.
  const bool male = Gender == GENDER::_MALE;
  switch (RelationshipStatus) {
    case LOVER_RELATIONSHIP_STATUS::_DATING:
      return male ? "Boyfriend" : "Girlfriend";
    case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
      return male ? "Fiance" : "Fiancee";
    case LOVER_RELATIONSHIP_STATUS::_MARRIED:
      return male ? "Husband" : "Wife";
    case LOVER_RELATIONSHIP_STATUS::_DIVORCED:
      return male ? "Ex-Husband" : "Ex-Wife";
    default:
      return "";
  }
}

std::string PalimorSimLover::GetCareerString() const {
  const std::string career = CareerString.value_or("");
  // Retirement is tested before the career, so a retired teacher keeps the old career in the text
  // instead of showing it as current.
  if (Retired) return career.empty() ? "Retired" : "Retired " + career;
  if (!career.empty()) return career;
  // Up to 18 a lover without a career is a student whatever the intelligence; from 19 to 22 that
  // takes an intelligence of at least 40.
  if (Age <= 22 && (Att_intelligence >= 40.0f || Age < 19)) return "Student";
  return Att_money >= 90.0f ? "Independently Wealthy" : "Unemployed";
}

void PalimorSimLover::ImpactRelationshipStrength(int impactScore) {
  Impact(RelationshipStrength, impactScore);
}

void PalimorSimLover::ImpactCraziness(int impactScore) {
  Impact(Att_craziness, impactScore);
}

void PalimorSimLover::IncrementAge() {
  // The person's own step runs first, so the retirement test at the end uses the age it leaves.
  PalimorSimPerson::IncrementAge();
  RelationshipAge += 1;
  const bool married = RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
  if (RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_ENGAGED) EngagementYears += 1;
  if (married) MarriageYears += 1;

  if (RelationshipAge > 4) {
    // From the fifth year on the relationship drifts. The draw is 0 to 3: 0 gives score -1, 2
    // gives -2, and 1 or 3 gives +1, so it improves half the time. These are impact scores, which
    // are turned into points later.
    const int r = GetRandomNumber(0, 4);
    ImpactRelationshipStrength(r == 0 ? -1 : r == 2 ? -2 : 1);
  }

  const std::string first = Name ? Name->FirstName : std::string();
  // A married couple counts from the wedding and everyone else from the start of the relationship,
  // so one step logs at most one anniversary.
  if (married && MarriageYears > 0 && MarriageYears % 5 == 0)
    Log(first + " and I have been married for " + std::to_string(MarriageYears) + " years.");
  else if (!married && RelationshipAge > 0 && RelationshipAge % 5 == 0)
    Log(first + " and I have been together for " + std::to_string(RelationshipAge) + " years.");

  // Without a career there is nothing to retire from, and the Retired test keeps the retirement
  // from being logged again each year.
  if (CareerString.value_or("").empty() || Retired) return;
  const auto country = PlaceOfResidence ? PlaceOfResidence->Country : nullptr;
  if (country && Age >= country->GetRetirementAgeForGender(Gender)) {
    Retired = true;
    Log(first + " retired.");
  }
}

bool PalimorSimLover::WillAcceptDateWithHero() {
  const int heroAge = HeroAge();
  // Repeating the stored answer stops the hero from asking again within one age until a lucky draw
  // comes up.
  if (_heroAgeAtLastDateRequest == heroAge) return _lastDateRequestOutcome;
  bool accepts = false;
  if (const auto hero = CurrentLife::Hero()) {
    // The weights add up to 6 here and to 7 on the lover's side below, so between equals the lover
    // asks for more than the hero offers.
    float appeal =
        2.0f * hero->Att_appearance + hero->Att_intelligence + 2.0f * hero->Att_karma + hero->Att_health;
    // The cuts multiply: two diseases leave 0.85 * 0.85, about 72 percent of the appeal.
    for (size_t i = 0; i < hero->DiseaseArray.size(); ++i)
      appeal *= 0.85f;
    if (const auto past = CurrentLife::Past(); past && past->HasCriminalRecordInPlaceOfResidence())
      appeal *= 0.75f;
    // With all four hero attributes at 60 the appeal is 360, which beats a lover at 50 and 50, who
    // asks for 350. One disease lowers it to 306, and money has to decide.
    if (appeal - (4.0f * Att_appearance + 3.0f * Att_money) > 0.0f) {
      accepts = true;
    } else {
      // Strictly between the two limits two draws in three accept and pay is not looked at. From
      // 250000 the answer is yes; at 100000 or less only a high salary helps.
      const float worth = HeroNetWorth();
      if (worth > 100000.0f && worth < 250000.0f)
        accepts = GetRandomNumber(0, 3) < 2;
      else
        accepts = worth >= 250000.0f || HeroEarnsAHundredThousand();
    }
  }
  // The answer is stored with the age it belongs to, including the refusal given when there is no
  // hero.
  _lastDateRequestOutcome = accepts;
  _heroAgeAtLastDateRequest = heroAge;
  return accepts;
}

bool PalimorSimLover::WillAcceptMarriageProposal() {
  const int heroAge = HeroAge();
  if (_heroAgeAtLastMarriageProposal == heroAge) return _lastMarriageProposalOutcome;
  bool accepts = false;
  // Below strength 50 neither wealth nor time together helps. Above it the wealth test comes
  // first, and a refusal there still leaves the love test, which also fixes the date answer for
  // this hero age. After four years together its draw says yes three times in four.
  if (RelationshipStrength >= 50.0f) {
    const float worth = HeroNetWorth();
    if (worth > 100000.0f && worth < 250000.0f)
      accepts = GetRandomNumber(0, 3) < 2;
    else
      accepts = worth >= 250000.0f || HeroEarnsAHundredThousand();
    // Love may still say yes after a while together; with one year or less the draw is always 0.
    if (!accepts)
      accepts = RelationshipAge > 0 && WillAcceptDateWithHero() && GetRandomNumber(0, RelationshipAge) != 0;
  }
  _lastMarriageProposalOutcome = accepts;
  _heroAgeAtLastMarriageProposal = heroAge;
  return accepts;
}

bool PalimorSimLover::WillAgreeToHaveBaby() {
  const int heroAge = HeroAge();
  if (_heroAgeAtLastBabyRequest == heroAge) return _lastBabyRequestOutcome;
  bool agrees = false;
  // The draw is 0 to 49, shifted by status. A spouse agrees for certain from strength 50. A fiance
  // never does at 30 or less and surely does from 80; when dating, 50 or less is always a no.
  switch (RelationshipStatus) {
    case LOVER_RELATIONSHIP_STATUS::_MARRIED:
      agrees = RelationshipStrength > static_cast<float>(GetRandomNumber(0, 50));
      break;
    case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
      agrees = RelationshipStrength > static_cast<float>(30 + GetRandomNumber(0, 50));
      break;
    case LOVER_RELATIONSHIP_STATUS::_DATING:
      agrees = RelationshipStrength > static_cast<float>(50 + GetRandomNumber(0, 50));
      break;
    default:
      break;
  }
  _lastBabyRequestOutcome = agrees;
  _heroAgeAtLastBabyRequest = heroAge;
  return agrees;
}

bool PalimorSimLover::WillAgreeToRenewWeddingVows() {
  const int heroAge = HeroAge();
  if (MarriageYears < 10) return false;
  // Zero means no renewal yet. After one at hero age 40, requests are refused until 50.
  if (_heroAgeAtLastRenewWeddingVows != 0 && heroAge < _heroAgeAtLastRenewWeddingVows + 10) return false;
  if (RelationshipStrength < 50.0f) return false;
  // Only a yes is recorded, so a refusal does not start the ten-year wait and the hero may ask
  // again once the strength suffices.
  _heroAgeAtLastRenewWeddingVows = heroAge;
  return true;
}

bool PalimorSimLover::WillAgreeToSpendTime() {
  const int heroAge = HeroAge();
  if (_heroAgeAtLastSpendTimeRequest == heroAge) return _lastSpendTimeRequestOutcome;
  // Nothing is weighed here: a first request at a new hero age gets a yes, and repeats return the
  // stored value.
  _lastSpendTimeRequestOutcome = true;
  _heroAgeAtLastSpendTimeRequest = heroAge;
  return true;
}

bool PalimorSimLover::WillAgreeToThreesome() const {
  if (Att_craziness > 80.0f) {
    // The first time the draw runs to 149, later only to 99, so craziness 90 agrees in 60 percent
    // of cases at first and 90 percent afterwards.
    const int r = GetRandomNumber(0, TimesHadThreesome <= 0 ? 150 : 100);
    if (Att_craziness > static_cast<float>(r)) return true;
  }
  // The tests are tried in turn, each with its own draw, so a lover who fails the first one may
  // still agree here or by the two percent chance below.
  if (Att_craziness > 30.0f && RelationshipStrength < 20.0f && GetRandomNumber(0, 100) < 30) return true;
  return GetRandomNumber(0, 100) < 2;
}
