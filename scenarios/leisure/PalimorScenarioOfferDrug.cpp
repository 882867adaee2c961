// A drug offered to the hero: taken (an overdose, enlightenment or an addiction may follow) or refused.
#include "scenarios/leisure/PalimorScenarioOfferDrug.h"

#include <algorithm>
#include <vector>

#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioAddictionContract.h"
#include "scenarios/leisure/OfferDraws.h"

namespace {

// GetRandomDrug draws by commonness, so only a drug that weighs something can be offered.
bool CatalogueOffersADrug() {
  // One non-null drug with a commonness above 0 is enough; an empty catalogue gives false.
  const auto& drugs = PalimorDataHub::GetAllDrugs();
  return std::any_of(drugs.begin(), drugs.end(),
                     [](const auto& drug) { return drug && drug->CommonnessScore > 0; });
}

// Needed where the pronoun opens an obituary sentence, since HeOrShe is otherwise used in
// mid-sentence.
std::string CapitalizedHeOrShe(int gender) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(gender));
}

// Enlightenment, or else the addiction test; answers the log line.
std::string SurviveTheDrug(PalimorScenario& offer, PalimorSimHero& hero,
                           const std::shared_ptr<PalimorDataDrug>& drug, const std::string& nickname) {
  // The draw runs from 0 to 14, so a score of 3 succeeds on 0, 1 and 2, or 3 times in 15. A score
  // of 0 never succeeds, and 15 or more always does.
  if (PalimorReference::GetRandomNumber(0, 15) < drug->EnlightenmentLikelinessScore) {
    hero.ImpactHappiness(3);
    hero.ImpactIntelligence(3);
    ScenarioKit::InsertResult(
        offer, "Clarity", "You have achieved enlightenment through your experience with " + drug->Name + ".");
    ScenarioKit::AppendObituarySentence("{0} once achieved enlightment through the use of {1}.",
                                        {CapitalizedHeOrShe(hero.Gender), drug->Name});
    // Returning here skips the addiction test, so one dose can't bring both enlightenment and a
    // new addiction.
    return "I was enlightened by an experience with " + nickname + ".";
  }
  // The line stays empty when the hero becomes addicted, and the caller passes that empty text on
  // to RefreshAndLog.
  std::string line;
  if (hero.ShouldBecomeAddictedToDrug(drug)) {
    hero.ImpactDiscipline(-3);
    hero.ImpactHappiness(-3);
    // The notice logs the addiction when it is dismissed.
    ScenarioKit::InsertAhead(
        offer, std::make_shared<PalimorScenarioAddictionContract>(hero.BecomeAddictedToDrug(drug)));
  } else {
    line = "I tried " + nickname + ".";
  }
  ScenarioKit::AppendObituarySentence("Friends recount the time they saw {0} take {1}.",
                                      {ScenarioKit::HimOrHer(hero.Gender), drug->Name});
  return line;
}

// Answers the log line.
std::string TakeTheDrug(PalimorScenario& offer, PalimorLife& life, PalimorSimHero& hero,
                        const std::shared_ptr<PalimorDataDrug>& drug, const std::string& nickname) {
  // Taking any drug restarts the count of treatment attempts, as accepting alcohol does.
  life.AttemptsToTreatAddiction = 0;
  // Before the overdose roll, so it applies even to a hero who dies.
  if (drug->EnlightenmentLikelinessScore <= 1) hero.ImpactDiscipline(-3);
  // With draws from 0 to 19, a score of 2 kills 2 times in 20. This roll comes first, so a fatal
  // dose skips the health loss, the drug test record and the survival effects.
  if (PalimorReference::GetRandomNumber(0, 20) < drug->OverdoseLikelinessScore) {
    ScenarioKit::KillHero(offer, [&drug](PalimorSimDeath& death) {
      death.OverdoseDrug = drug;
      death.UpdateDeathType(DEATH_TYPE::_OVERDOSE);
    });
    return "I overdosed on " + nickname + ".";
  }
  // The catalogue holds damage as a positive score, so it is negated to become a loss of health.
  // Scores of 0 or less change nothing.
  if (drug->HealthDamageScore > 0)
    hero.ImpactHealth(ScenarioKit::ImpactScoreFromCatalogue(-drug->HealthDamageScore));
  // Records the age only for drugs that a test can detect; refusing an offer or taking another
  // drug leaves the earlier value in place.
  if (drug->SusceptibleToDrugTests) life.AgeAtLastDrugOfferAccept = hero.Age;
  return SurviveTheDrug(offer, hero, drug, nickname);
}

}  // namespace

PalimorScenarioOfferDrug::PalimorScenarioOfferDrug() {
  ExteriorTitle = "Drugs";
  HasDismissButton = false;
  // Counts as pushed for the log even when another scenario chains it.
  PushScenario = true;
}

bool PalimorScenarioOfferDrug::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Unlike the alcohol offer, this one may reach a hero in prison, and RefreshScenario words the
  // body for that case. The limit counts showings, whether accepted or refused.
  return hero.Age >= 14 && life->OfferedDrugsArray.size() < 5 && !PalimorReference::KeepItClean();
}

bool PalimorScenarioOfferDrug::ScenarioStillApplies() {
  // Checked without looking at the hero, because the offer only needs a drug that can be drawn.
  return CatalogueOffersADrug();
}

void PalimorScenarioOfferDrug::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Every refresh draws again and records another offer, so calling it twice for one dialog uses
  // up two of the five.
  _offeringDrug = OfferDraws::DrawNotOfferedBefore(
      [] { return PalimorDataHub::GetRandomDrug(); },
      [&life](const std::shared_ptr<PalimorDataDrug>& drug) {
        // A null drug counts as not offered, which ends the search at once and leads to the empty
        // case below. Without a life there is no list to compare with, so the first draw is kept.
        return drug && life && OfferDraws::ListHoldsName(life->OfferedDrugsArray, drug->Name);
      });
  ChoiceArray.clear();
  if (!_offeringDrug) {
    // Only a direct Show with an empty catalogue gets here: let the player close it.
    HasDismissButton = true;
    PalimorScenario::RefreshScenario();
    return;
  }
  CustomEmojiIndex = PalimorEmojiHub::EmojiForDrug(*_offeringDrug);
  // The catalogue name is stored, not the nickname, because the search above compares names.
  // Storing the nickname would let the same drug pass as new.
  if (life) life->OfferedDrugsArray.push_back(_offeringDrug->Name);
  Title = PalimorReference::CapitalizeString(_offeringDrug->Name);
  // Kept in a field so that the body, the choice and the later log line all use the same word for
  // the drug.
  _offeringDrugNickname = _offeringDrug->GetNameOrNickname();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::string where = hero && hero->CurrentlyInPrison() ? " in prison" : "";
  Body = "You have been offered " + _offeringDrugNickname + where + ".\n\nWhat will you do?";
  // The choice handler recognizes acceptance by the word "give", so this label must keep it and
  // the refusal must not contain it.
  ChoiceArray.emplace_back("Give me the " + _offeringDrugNickname, false, true);
  ChoiceArray.emplace_back("I say no to drugs", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferDrug::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferDrug::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioOfferDrug::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The drug is null after a refresh that found nothing to offer; TakeTheDrug reads its scores
  // without a check, so the handler stops here.
  if (!life || !life->Hero || !_offeringDrug) return;
  PalimorSimHero& hero = *life->Hero;
  std::string line;
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("give") != std::string::npos) {
    line = TakeTheDrug(*this, *life, hero, _offeringDrug, _offeringDrugNickname);
  } else {
    // Any choice without "give" counts as a refusal, which leaves the count of treatment attempts
    // alone.
    hero.ImpactDiscipline(2);
    line = "I said no to " + _offeringDrugNickname + ".";
  }
  ScenarioKit::RefreshAndLog(line);
}
