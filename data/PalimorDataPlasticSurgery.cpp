// Names of a procedure and whether the hero may have it again.
#include "data/PalimorDataPlasticSurgery.h"

#include "data/CurrentLifeFacts.h"
#include "engine/PalimorReference.h"

// Builds a procedure's display names from its stored parts and checks the current life's count of
// it against the limit.
std::string PalimorDataPlasticSurgery::Name() const {
  return AppendSurgery ? Procedure + " surgery" : Procedure;
}

std::string PalimorDataPlasticSurgery::DescriptiveName() const {
  std::string name = DescriptionString.empty() ? Procedure : DescriptionString;
  if (AppendSurgery) name += " surgery";
  // The article comes last, so that it is chosen for the finished phrase.
  if (UsesIndefiniteArticle) name = PalimorReference::AddIndefiniteArticleToString(name);
  return name;
}

bool PalimorDataPlasticSurgery::HeroIsEligible() const {
  if (MaxSurgeries <= 0) return true;
  return CurrentLifeFacts::PlasticSurgeriesDone(Procedure) < MaxSurgeries;
}
