// The shared scenario helpers: the current life, paying, phrases, pronouns, text fills, catalogue
// scores and the log line. The chain steps are in ScenarioKitChain.cpp.
#include "engine/ScenarioKit.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioInsufficientFinances.h"
#include "engine/TextReplace.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/text/LetterCase.h"
#include "shell/GameManager.h"
#include "shell/GenericBarGraph.h"

// Gives scenarios null-tolerant access to the current life and the text pieces their dialogs
// share. The getters start from CurrentLife and fall back to null, zero or an empty text when a
// link is missing, so callers can ask at any time. Payments go through ChargeOrChainCannotAfford,
// which either takes the money or puts a message into the scenario's chain. The phrase helpers
// build on one another, from names and pronouns up to the full death announcement.
std::shared_ptr<PalimorLife> ScenarioKit::CurrentLife() {
  GameManager* game = GameManager::Inst;
  return game ? game->_currentLife_ : nullptr;
}

std::shared_ptr<PalimorSimHero> ScenarioKit::CurrentHero() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  return life ? life->Hero : nullptr;
}

std::shared_ptr<PalimorSimLover> ScenarioKit::CurrentPartner() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  return life ? life->Lover : nullptr;
}

bool ScenarioKit::HeroOrPartnerIsPregnant() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life) return false;
  // Any state other than _NO counts as pregnant, for either of the two.
  return (life->Hero && life->Hero->Pregnant != PREGNANT::_NO) ||
         (life->Lover && life->Lover->Pregnant != PREGNANT::_NO);
}

std::shared_ptr<PalimorSimPast> ScenarioKit::CurrentPast() {
  // The current life's own past wins; CurrentLife::Past() is asked only when there is no life or
  // it has none.
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (life && life->Past) return life->Past;
  return CurrentLife::Past();
}

float ScenarioKit::BankBalance() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

void ScenarioKit::AddToBankBalance(float amount) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (life && life->Finances) life->Finances->BankBalance += amount;
}

bool ScenarioKit::HeroStillHolds(const std::shared_ptr<PalimorSimOccupation>& occupation) {
  const std::shared_ptr<PalimorSimHero> hero = CurrentHero();
  // Compares the objects themselves, so another occupation with equal contents does not count as
  // still held.
  return hero && occupation && hero->Occupation == occupation;
}

bool ScenarioKit::CanAfford(float cost) {
  // Both sides are cut to whole amounts, the way the money texts show them: a balance of 99.20
  // covers a cost of 99.90, since both read "$99".
  return PalimorReference::SafeTruncateToInt(BankBalance()) >= PalimorReference::SafeTruncateToInt(cost);
}

bool ScenarioKit::ChargeOrChainCannotAfford(PalimorScenario& scenario, float cost, const std::string& forWhat) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  // Finances are tested separately because a missing balance reads as 0, which would pass
  // CanAfford for a free item and leave nothing to charge.
  if (life && life->Finances && CanAfford(cost)) {
    // The untruncated cost is subtracted, so fractions stay in the balance although the check
    // ignored them.
    life->Finances->BankBalance -= cost;
    return true;
  }
  // Also reached when there is no life or no finances; the message then reads a balance of 0 and
  // says the player is broke. Callers should grant the purchase only on true.
  InsertAhead(scenario, std::make_shared<PalimorScenarioInsufficientFinances>(forWhat, cost, nullptr));
  return false;
}

bool ScenarioKit::InSameCountry(const std::shared_ptr<PalimorSimPlace>& a,
                                const std::shared_ptr<PalimorSimPlace>& b) {
  // An unknown place or country counts as the same country, so missing data never makes two people
  // look like they live abroad from each other.
  if (!a || !b || !a->Country || !b->Country) return true;
  return a->Country->Name == b->Country->Name;
}

std::string ScenarioKit::CountryFullName(const std::shared_ptr<PalimorSimPlace>& place) {
  return place && place->Country ? place->Country->FullName() : std::string();
}

std::string ScenarioKit::MoneyText(float amount) {
  return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(amount));
}

std::string ScenarioKit::FirstName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FirstName : std::string();
}

std::string ScenarioKit::FullName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FullName() : std::string();
}

std::string ScenarioKit::PartnerPhrase(const PalimorSimLover& partner) {
  return kestrum::AsciiLower(partner.RelationshipStatusString()) + ", " + FirstName(partner);
}

// Words a relative for use as the subject of a sentence. A parent gives "Your mother" with no
// name; a partner or child gives the relation and name between commas, as in "Your wife, Anna,"
// for a status of "Wife", so the verb can follow directly. Other kinds give the first name alone
// and drop the owner.
std::string ScenarioKit::RelativePhrase(const std::string& owner, const PalimorSimPerson& relative,
                                        ChildWord childWord) {
  // The kind is fixed by the concrete type, so the casts below are exact.
  switch (relative.Kind()) {
    case PalimorSimPerson::PersonKind::Parent:
      return owner + (relative.Gender == GENDER::_FEMALE ? " mother" : " father");
    case PalimorSimPerson::PersonKind::Lover:
      return owner + " " + PartnerPhrase(static_cast<const PalimorSimLover&>(relative)) + ",";
    case PalimorSimPerson::PersonKind::Child: {
      // ChildWord::Gender takes the word from the child's gender; any other value takes the
      // child's relationship status.
      const std::string word = childWord == ChildWord::Gender
                                   ? relative.GenderOffspringString()
                                   : static_cast<const PalimorSimChild&>(relative).RelationshipStatusString();
      return owner + " " + word + ", " + FirstName(relative) + ",";
    }
    default:
      return FirstName(relative);
  }
}

std::string ScenarioKit::DeathAnnouncement(const PalimorSimPerson& deceased) {
  // Without a death record the current age stands in, and the descriptive sentence stays empty.
  const int ageAtDeath = deceased.Death ? deceased.Death->AgeAtDeath : deceased.Age;
  const std::string sentence = deceased.Death ? deceased.Death->DescriptiveSentence : std::string();
  // The pronoun is capitalised before it is filled in, so each placeholder in the sentence becomes
  // "He" or "She".
  return RelativePhrase("Your", deceased) + " passed away at the age of " + std::to_string(ageAtDeath) + ".\n\n" +
         WithPronoun(sentence, PalimorReference::CapitalizeFirstLetterOfSentenceString(HeOrShe(deceased.Gender)));
}

// In this group any gender value other than _FEMALE gets the male word.
std::string ScenarioKit::HeOrShe(int gender) { return gender == GENDER::_FEMALE ? "she" : "he"; }
std::string ScenarioKit::HimOrHer(int gender) { return gender == GENDER::_FEMALE ? "her" : "him"; }
std::string ScenarioKit::HisOrHer(int gender) { return gender == GENDER::_FEMALE ? "her" : "his"; }
std::string ScenarioKit::HimselfOrHerself(int gender) { return gender == GENDER::_FEMALE ? "herself" : "himself"; }
std::string ScenarioKit::ManOrWoman(int gender) { return gender == GENDER::_FEMALE ? "woman" : "man"; }
std::string ScenarioKit::BoyOrGirl(int gender) { return gender == GENDER::_FEMALE ? "girl" : "boy"; }
std::string ScenarioKit::MotherOrFather(int gender) { return gender == GENDER::_FEMALE ? "mother" : "father"; }

std::string ScenarioKit::WithPronoun(const std::string& text, const std::string& pronoun) {
  return ReplaceEvery(text, kPronoun, pronoun);
}

std::string ScenarioKit::Fill(const std::string& pattern, const std::vector<std::string>& values) {
  return FillNumbered(pattern, values);
}

void ScenarioKit::AppendObituarySentence(const std::string& pattern, const std::vector<std::string>& values) {
  // The values are filled in now, so the stored sentence keeps the wording of this moment; with no
  // current life it is dropped.
  if (const std::shared_ptr<PalimorLife> life = CurrentLife()) life->ObituaryColorArray.push_back(Fill(pattern, values));
}

GenericBarGraph ScenarioKit::AttributeBar(const std::string& label, float value) {
  // The bar takes a whole number: 72.9 becomes 72, and NaN becomes 0.
  return GenericBarGraph(label, PalimorReference::SafeTruncateToInt(value));
}

int ScenarioKit::ImpactScoreFromCatalogue(int score) {
  // Scores beyond the range would earn 0 points from AttributeAdjustmentPointsForImpactScore;
  // clamping makes a 9 count as 6 instead.
  return std::clamp(score, -6, 6);
}

// Returns the button's text in lower case, so outcomes can look for key words whatever the title's
// capitals. An index outside the choices gives an empty key, which matches no word.
std::string ScenarioKit::ChoiceKey(const PalimorScenario& scenario, int indexZI) {
  if (indexZI < 0 || static_cast<size_t>(indexZI) >= scenario.ChoiceArray.size()) return "";
  return kestrum::AsciiLower(scenario.ChoiceArray[static_cast<size_t>(indexZI)].Title);
}

void ScenarioKit::RefreshAndLog(const std::string& text) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life) return;
  // The interface and the log are checked separately, so a life lacking one still gets the other.
  if (life->LifeInterface) life->LifeInterface->RefreshUI();
  if (life->LifeLog) life->LifeLog->Log(text);
}
