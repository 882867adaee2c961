// What the addiction notices and treatments read of the hero's addictions and say about them, and
// the cure the meeting, hypnosis and meditation share: the addiction leaves the hero and its cure
// notice comes next.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorScenario;
class PalimorSimAddiction;
class PalimorSimHero;

class HeroAddictions {
 public:
  HeroAddictions() = delete;

  using List = std::vector<std::shared_ptr<PalimorSimAddiction>>;

  // The current hero's addictions in the order acquired; empty without a hero.
  static List Current();
  // Whether the current hero is still addicted with this very addiction.
  static bool Holds(const std::shared_ptr<PalimorSimAddiction>& addiction);

  // The drug names in list order: "alcohol", "alcohol and cocaine", "alcohol, cocaine, and heroin".
  static std::string NamesOf(const List& addictions);
  // "addiction" for one, else "addictions".
  static std::string Word(const List& addictions);
  // "an addiction to alcohol" for one, else "addictions to " and the names.
  static std::string Phrase(const List& addictions);
  // "You are currently suffering from " and the phrase.
  static std::string Summary(const List& addictions);
  // Said to a hero without addictions.
  static std::string NoneText();

  // The lowest addictiveness score below 6, the first of equals; null when none qualifies.
  enum class Kind { Any, SubstancesOnly };
  static std::shared_ptr<PalimorSimAddiction> LeastAddictive(const List& addictions, Kind kind);
  // The slow cure of practice: attempts so far, less the addictiveness, beat a draw of 0 to 299.
  static bool CuredByPractice(int attempts, const PalimorSimAddiction& addiction);

  // The health and happiness the drug took each year, given back on a cure.
  static void GiveBackYearlyToll(PalimorSimHero& hero, const PalimorSimAddiction& addiction);
  // Cures the hero of the addiction and inserts its cure notice ahead of the rest of `scenario`'s chain.
  static void CureWithNotice(PalimorScenario& scenario,
                             const std::shared_ptr<PalimorSimAddiction>& addiction);
};
