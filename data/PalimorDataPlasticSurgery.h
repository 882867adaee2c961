// A plastic-surgery procedure the hero can buy: its names, who can have it, how often in one life,
// its price and how it tends to turn out.
#pragma once

#include <string>

class PalimorDataPlasticSurgery {
 public:
  std::string Procedure;  // "nose job"; the life's list of surgeries done holds it
  std::string DescriptionString;
  bool UsesIndefiniteArticle = false;
  bool AppendSurgery = false;
  int Gender = 0;        // GENDER: 0 men, 1 women, 2 everyone
  int MaxSurgeries = 0;  // per life; 0 or less: no limit
  float Cost = 0;
  int OptimalAge = 0;
  int SuccessScore = 0;
  int DangerScore = 0;
  int AppearanceScore = 0;

  // Procedure, followed by " surgery" when AppendSurgery.
  std::string Name() const;
  // The description (or the procedure), " surgery" when AppendSurgery, and "a"/"an" in front when
  // UsesIndefiniteArticle: "a face lift surgery".
  std::string DescriptiveName() const;
  // Always empty; the procedure's picture comes from the picture tables.
  std::string Emoji() const { return ""; }
  // Whether the current life may have it once more: always without a limit; otherwise while it has
  // had fewer than MaxSurgeries of exactly this procedure. With no current life nothing was done yet.
  bool HeroIsEligible() const;
};
