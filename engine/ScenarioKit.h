// The helpers every scenario outcome shares: result messages inserted ahead of the rest of a chain,
// paying with the cannot-afford message, pronouns, and log lines written after the screen refresh.
// Scenario steps add their shared helpers here rather than writing their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

class PalimorLife;
class PalimorScenario;
class PalimorSimHero;

class ScenarioKit {
public:
  ScenarioKit() = delete;

  // --- the current life ----------------------------------------------------------------------
  // The controller's current life and its hero; null when there is none.
  static std::shared_ptr<PalimorLife> CurrentLife();
  static std::shared_ptr<PalimorSimHero> CurrentHero();
  // The current life's bank balance; 0 without a life or finances.
  static float BankBalance();

  // --- results ahead of the rest of the chain --------------------------------------------------
  // A plain message (title, body) whose next scenario is `scenario`'s current next scenario becomes
  // `scenario`'s next scenario, so results inserted later show first. Returns the message.
  static std::shared_ptr<PalimorScenario> InsertResult(PalimorScenario& scenario, const std::string& title,
                                                       const std::string& body);
  // The same with a title drawn from `quips` (PalimorReference::GetRandomNumber(0, count)).
  static std::shared_ptr<PalimorScenario> InsertResultWithQuip(PalimorScenario& scenario,
                                                               const std::vector<std::string>& quips,
                                                               const std::string& body);

  // --- paying -----------------------------------------------------------------------------------
  // Whole dollars against whole dollars: the balance and the cost each truncated toward zero.
  static bool CanAfford(float cost);
  // Pays the full cost when affordable and answers true. Otherwise changes nothing but chains the
  // cannot-afford message ("You don't have enough money " + forWhat + ".") ahead of the rest of
  // `scenario`'s chain, and answers false.
  static bool ChargeOrChainCannotAfford(PalimorScenario& scenario, float cost, const std::string& forWhat);

  // --- pronouns by gender (GENDER: 1 female, anything else male) --------------------------------
  static std::string HeOrShe(int gender);
  static std::string HimOrHer(int gender);
  static std::string HisOrHer(int gender);
  static std::string HimselfOrHerself(int gender);
  static std::string ManOrWoman(int gender);
  static std::string BoyOrGirl(int gender);

  // --- log lines --------------------------------------------------------------------------------
  // The screen refresh of the current life, then its log line (an empty text writes nothing), the
  // order every outcome follows.
  static void RefreshAndLog(const std::string& text);
};
