// What the disease notices and the healers read of the hero's diseases, and the cure they share:
// the disease leaves the hero and its cure notice comes next.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorScenario;
class PalimorSimDisease;

class HeroDiseases {
 public:
  HeroDiseases() = delete;

  // The current hero's diseases in the order caught; empty without a hero.
  static std::vector<std::shared_ptr<PalimorSimDisease>> Current();
  // Whether the current hero still suffers from this very disease.
  static bool Holds(const std::shared_ptr<PalimorSimDisease>& disease);
  // A disease whose type is known: a missing one is never told of.
  static bool IsKnown(const std::shared_ptr<PalimorSimDisease>& disease);

  // The caption of a notice by the type's seriousness: "Ailment" up to 2, "Illness" at 3, else "Disease".
  static std::string CaptionForSeriousness(int seriousnessScore);

  // Cures the hero of the disease and inserts its cure notice ahead of the rest of `scenario`'s chain.
  static void CureWithNotice(PalimorScenario& scenario, const std::shared_ptr<PalimorSimDisease>& disease);
};
