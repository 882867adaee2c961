// A child of the hero, born or adopted: relationship, custody, moving out, its cost of living and its
// answers to the child profile's requests.
#pragma once

#include <string>

#include "model/PalimorSimPerson.h"

class PalimorSimChild : public PalimorSimPerson {
 public:
  int RelationshipStatus = 0;         // CHILD_RELATIONSHIP_STATUS
  float RelationshipStrength = 0.0f;  // 0..100
  int ChildType = 0;                  // CHILD_TYPE
  bool MovedOut = false;
  int HeroAgeAtLastSpendTime = 0;
  int HeroAgeAtLastMourn = 0;
  std::string FatherNameString;  // full name; empty when unknown
  std::string MotherNameString;  // full name; empty when unknown
  std::string LastNameAtBirth;

  PalimorSimChild();
  // Only the person constructor of the same shape; the life's generators fill in the rest.
  PalimorSimChild(bool initFromSaved, bool initWithNewRandomHero);

  std::string RelationshipStatusString() const;  // "son", "daughter", "adopted son", "adopted daughter"
  // Not abandoned, not adopted out, not moved out, and living in the hero's country (by name).
  bool IsLivingWithHero() const;
  // A non-empty parent name equal to the current partner's full name.
  bool IsChildWithCurrentLover() const;
  // 0 over 17 or when abandoned; otherwise a yearly sum scaled by the hero's country, not the child's.
  float AnnualCostOfLiving() const;
  void ImpactRelationshipStrength(int impactScore);
  // Hides the person's step: ages, drifts the relationship from 9 on, may move out after 17.
  void IncrementAge();
  // Each gives the same answer for every request within one hero age.
  bool WillAgreeToSpendTime();
  bool WillAgreeToReconnect();

 private:
  // Answers remembered for one hero age; not saved, so a load forgets them.
  int _heroAgeAtLastSpendTimeRequest = 0;
  bool _lastSpendTimeRequestOutcome = false;
  int _heroAgeAtLastReconnectRequest = 0;
  bool _lastReconnectRequestOutcome = false;
};
