// A partner of the hero or a candidate for one: the relationship, career text, demands, craziness and
// wealth, the yearly step, and the answers to the hero's requests.
#pragma once

#include <optional>
#include <string>

#include "model/PalimorSimPerson.h"

class PalimorSimLover : public PalimorSimPerson {
 public:
  int RelationshipAge = 0;  // years together
  int MarriageYears = 0;
  int EngagementYears = 0;
  int RelationshipStatus = 0;               // LOVER_RELATIONSHIP_STATUS
  float RelationshipStrength = 0.0f;        // 0..100
  std::optional<std::string> CareerString;  // null or empty: no career
  bool Retired = false;
  int HeroAgeAtLastSpendTime = 0;
  int TimesCheatedOnHero = 0;
  int TimesHadThreesome = 0;
  int TimesHeroBeggedToStay = 0;
  // Each unmet demand costs relationship strength every year.
  bool DemandedWedding = false;
  bool DemandedHouse = false;
  bool DemandedCar = false;
  float Att_craziness = 0.0f;
  float Att_money = 0.0f;  // how wealthy

  PalimorSimLover();
  // The person constructor of the same shape; a new candidate also rolls money and craziness and
  // starts at strength 50. The candidate generator fills in the rest.
  PalimorSimLover(bool initFromSaved, bool initWithNewRandomHero);

  // Hides the person's Die: a spouse leaves an inheritance by net worth and relationship.
  void Die();
  // A new draw on every call by wealth band, scaled by the lover's age: callers keep the result.
  float NetWorth() const;
  std::string RelationshipStatusString() const;  // "Girlfriend", "Husband", ...; empty for none
  std::string GetCareerString() const;           // the career, or "Retired", "Student", "Unemployed", ...
  void ImpactRelationshipStrength(int impactScore);
  void ImpactCraziness(int impactScore);
  // Hides the person's step, for the current partner only: ages the relationship, logs anniversaries,
  // may retire.
  void IncrementAge();

  // The date, proposal, baby and spend-time answers stay the same within one hero age.
  bool WillAcceptDateWithHero();
  bool WillAcceptMarriageProposal();
  bool WillAgreeToHaveBaby();
  // At most once in ten hero years, after ten years of marriage.
  bool WillAgreeToRenewWeddingVows();
  bool WillAgreeToSpendTime();
  bool WillAgreeToThreesome() const;  // not remembered

 private:
  // Answers remembered for one hero age, and the hero age of the last renewal of vows (0: never);
  // not saved, so a load forgets them.
  int _heroAgeAtLastDateRequest = 0;
  bool _lastDateRequestOutcome = false;
  int _heroAgeAtLastMarriageProposal = 0;
  bool _lastMarriageProposalOutcome = false;
  int _heroAgeAtLastBabyRequest = 0;
  bool _lastBabyRequestOutcome = false;
  int _heroAgeAtLastSpendTimeRequest = 0;
  bool _lastSpendTimeRequestOutcome = false;
  int _heroAgeAtLastRenewWeddingVows = 0;
};
