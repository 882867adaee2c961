// The steps every scenario outcome shares, each with one home: the current life, inserting results and
// scenarios ahead of the rest of a chain, paying with the cannot-afford message, the fatal outcome,
// the end of a relationship, the phrases and pronoun fills of dialog, log and obituary texts, scores
// read from the catalogue, and the log line written after the screen refresh.
//
// A chain is the run of scenarios linked by their next scenarios; the dialog shows the next one when
// it closes (PalimorScenario::ShowScenarioOfAnyClass). The steps below that take a `scenario` change
// what follows it, and may be called at any time, also while its dialog is open (its view follows).
// Scenario steps add their shared helpers here rather than writing their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GenericBarGraph;
class PalimorLife;
class PalimorScenario;
class PalimorSimDeath;
class PalimorSimHero;
class PalimorSimLover;
class PalimorSimOccupation;
class PalimorSimPast;
class PalimorSimPerson;
class PalimorSimPlace;

class ScenarioKit {
public:
  ScenarioKit() = delete;

  // --- the current life ----------------------------------------------------------------------
  // The controller's current life and its hero; null when there is none.
  static std::shared_ptr<PalimorLife> CurrentLife();
  static std::shared_ptr<PalimorSimHero> CurrentHero();
  // The current life's partner; null without one.
  static std::shared_ptr<PalimorSimLover> CurrentPartner();
  // Whether the hero or the current partner is pregnant.
  static bool HeroOrPartnerIsPregnant();
  // The current life's past, else the controller's; null when there is neither.
  static std::shared_ptr<PalimorSimPast> CurrentPast();
  // The current life's bank balance; 0 without a life or finances.
  static float BankBalance();
  // Adds to the current life's bank balance (a negative amount takes away, and nothing refuses it:
  // the balance may go below 0); nothing changes without a life or finances.
  static void AddToBankBalance(float amount);
  // Whether the current hero's occupation is still this very job, service or enrolment: an earlier
  // dialog of the chain may have ended it. False without a hero, and for null.
  static bool HeroStillHolds(const std::shared_ptr<PalimorSimOccupation>& occupation);

  // --- the chain ------------------------------------------------------------------------------
  // Inserts `inserted` (one scenario, or the first of a chain of them) ahead of the rest of
  // `scenario`'s chain: the last entry of the inserted chain continues with `scenario`'s current next,
  // and `inserted` becomes `scenario`'s next, so what is inserted last shows first. It never makes a
  // cycle among the entries reachable from `scenario`: an inserted chain that already leads into the
  // rest of the chain keeps its own links; a link back to `scenario`, or to an entry of the inserted
  // chain itself, is replaced by the current next. Null, `scenario` itself or an entry already in the
  // rest of the chain changes nothing. Returns `inserted`.
  static std::shared_ptr<PalimorScenario> InsertAhead(PalimorScenario& scenario,
                                                      std::shared_ptr<PalimorScenario> inserted);
  // A plain result message (title, body) inserted ahead (InsertAhead). Returns the message.
  static std::shared_ptr<PalimorScenario> InsertResult(PalimorScenario& scenario, const std::string& title,
                                                       const std::string& body);
  // The same with a title drawn from `quips` (PalimorReference::GetRandomNumber(0, count)).
  static std::shared_ptr<PalimorScenario> InsertResultWithQuip(PalimorScenario& scenario,
                                                               const std::vector<std::string>& quips,
                                                               const std::string& body);
  // Makes `replacement` (a scenario, a chain, or null to end the chain) `scenario`'s next in place
  // of the rest of the chain. Every dropped entry, one that `replacement` does not lead to, has its
  // hidden dialog released, as it will never show. Like InsertAhead, it makes no cycle.
  static void ReplaceRestOfChain(PalimorScenario& scenario, std::shared_ptr<PalimorScenario> replacement);

  // --- paying -----------------------------------------------------------------------------------
  // Whole dollars against whole dollars: the balance and the cost each truncated toward zero.
  static bool CanAfford(float cost);
  // Pays the full cost when affordable and answers true. Otherwise changes nothing but inserts the
  // cannot-afford message ("You don't have enough money " + forWhat + ".") ahead of the rest of
  // `scenario`'s chain, and answers false.
  static bool ChargeOrChainCannotAfford(PalimorScenario& scenario, float cost, const std::string& forWhat);

  // --- the fatal outcome ------------------------------------------------------------------------
  // Kills the hero, in this order: the hero's death record (made when missing) gets AgeAtDeath = the
  // hero's age, then `recordCause` sets the kind and the sentence, normally through one of the
  // record's update operations (UpdateDeathType, UpdateWithFatalDisease, ...); the hero dies (Die);
  // a new PalimorScenarioDeathHero replaces the rest of `scenario`'s chain (ReplaceRestOfChain, so
  // every dropped dialog is released). Results inserted after this call still show before the death
  // dialog. Returns the death dialog; without a hero nothing changes and null is returned.
  static std::shared_ptr<PalimorScenario> KillHero(PalimorScenario& scenario,
                                                   const std::function<void(PalimorSimDeath&)>& recordCause);
  // The same with the kind and sentence PalimorSimDeath::UpdateDeathType(deathType) sets.
  static std::shared_ptr<PalimorScenario> KillHero(PalimorScenario& scenario, int deathType);

  // --- the end of a relationship ----------------------------------------------------------------
  // Ends the partnership with the life's partner in the one order every caller uses: a spouse
  // (status 3) becomes divorced (4) and a new PalimorScenarioDivorceSettlement is inserted ahead of
  // the rest of `scenario`'s chain; any other partner gets status 0; the partner is appended to the
  // past's former partners (ExLoverArray) unless it is there already; the life's partner becomes
  // `newPartner` (none by default). Returns the former partner; without a partner nothing changes
  // and null is returned.
  static std::shared_ptr<PalimorSimLover> EndRelationship(PalimorScenario& scenario,
                                                          std::shared_ptr<PalimorSimLover> newPartner = nullptr);
  // The same, then the leaving message (title, body) inserted after the settlement, so it shows
  // first. Build the body before the call: the partner phrase changes with the status.
  static std::shared_ptr<PalimorSimLover> EndRelationshipWithMessage(
      PalimorScenario& scenario, const std::string& title, const std::string& body,
      std::shared_ptr<PalimorSimLover> newPartner = nullptr);

  // --- places ---------------------------------------------------------------------------------------
  // Whether two places lie in the same country: their countries' names are equal. A place or country
  // that is not known counts as the same country, so a missing record never sends anyone abroad.
  static bool InSameCountry(const std::shared_ptr<PalimorSimPlace>& a,
                            const std::shared_ptr<PalimorSimPlace>& b);
  // The full name of the place's country; empty when it is not known.
  static std::string CountryFullName(const std::shared_ptr<PalimorSimPlace>& place);

  // --- phrases ----------------------------------------------------------------------------------
  // An amount as every text and row shows money: whole dollars, cut toward zero ("$1,234", "$-7").
  static std::string MoneyText(float amount);
  // A person's first and full names; empty for a person without a name.
  static std::string FirstName(const PalimorSimPerson& person);
  static std::string FullName(const PalimorSimPerson& person);
  // The partner phrase: the relationship word (the status in lower case) and the first name,
  // "girlfriend, Anna" or "husband, Tom"; taken as the partner stands at the call.
  static std::string PartnerPhrase(const PalimorSimLover& partner);
  // How a child is named in a relative phrase: by its relationship ("son", "adopted daughter") or
  // by its gender alone ("son", "daughter").
  enum class ChildWord { Relationship, Gender };
  // A relative named after `owner` ("your", "Your", "My", "my") inside a sentence that goes on:
  // "your father", "your mother", "your girlfriend, Anna," and "your son, Tom,". Anyone else is
  // named by the first name alone.
  static std::string RelativePhrase(const std::string& owner, const PalimorSimPerson& relative,
                                    ChildWord childWord = ChildWord::Relationship);

  // A relative's death as the dialogs tell it: "Your mother passed away at the age of 78." or "Your
  // son, Tom, passed away at the age of 9.", then the death's sentence told of "She" or "He".
  static std::string DeathAnnouncement(const PalimorSimPerson& deceased);

  // --- pronouns by gender (GENDER: 1 female, anything else male) --------------------------------
  static std::string HeOrShe(int gender);
  static std::string HimOrHer(int gender);
  static std::string HisOrHer(int gender);
  static std::string HimselfOrHerself(int gender);
  static std::string ManOrWoman(int gender);
  static std::string BoyOrGirl(int gender);
  static std::string MotherOrFather(int gender);

  // --- filling texts (one pass: an inserted value is never read as a template again) ------------
  static constexpr const char* kPronoun = "<pronoun>";
  // Every "<pronoun>" of a text written once for the dialog and the log replaced by `pronoun`: the
  // second person for the dialog ("You", "Your"), the first for the log line ("I", "My"), or a
  // relative's words for a death sentence ("She", "My father", "who").
  static std::string WithPronoun(const std::string& text, const std::string& pronoun);
  // "{0}", "{1}", ... filled with `values`; a number without a value stays as written.
  static std::string Fill(const std::string& pattern, const std::vector<std::string>& values);
  // Appends the sentence, filled like Fill, to the current life's obituary sentences.
  static void AppendObituarySentence(const std::string& pattern, const std::vector<std::string>& values = {});

  // --- dialog bars ------------------------------------------------------------------------------
  // A bar of an attribute or a relationship strength (0 to 100), in whole points.
  static GenericBarGraph AttributeBar(const std::string& label, float value);

  // --- scores from the catalogue ----------------------------------------------------------------
  // A catalogue score for an impact operation, clamped to -6..6, the range the impact table knows:
  // outside it a score would silently move nothing. Negate before clamping for a loss.
  static int ImpactScoreFromCatalogue(int score);

  // --- choices --------------------------------------------------------------------------------
  // The lower-cased title of the choice at indexZI, the text an answer looks for its key words in;
  // empty outside the choices.
  static std::string ChoiceKey(const PalimorScenario& scenario, int indexZI);

  // --- log lines --------------------------------------------------------------------------------
  // The screen refresh of the current life, then its log line (an empty text writes nothing), the
  // order every outcome follows.
  static void RefreshAndLog(const std::string& text);
};
