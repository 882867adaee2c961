// The shared steps that change a chain: inserting ahead, the arrest, replacing the rest, passing
// over, the fatal outcome, the end of a relationship and a disease caught.
#include <algorithm>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "scenarios/family/PalimorScenarioLoverArgues.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"

namespace {

using Chain = std::vector<std::shared_ptr<PalimorScenario>>;

// Entries are matched by address, so two scenarios with the same title and body still count as
// different ones.
bool Contains(const Chain& chain, const PalimorScenario* entry) {
  return std::any_of(chain.begin(), chain.end(), [entry](const auto& item) { return item.get() == entry; });
}

// Every entry from `first` on, in order and each once: the walk ends with the chain or where it
// comes back to an entry it has walked.
Chain ChainFrom(std::shared_ptr<PalimorScenario> first) {
  // The list holds shared pointers, so its entries stay alive while a caller relinks or destroys
  // them. A chain A, B that leads back to A yields A, B and then stops.
  Chain chain;
  for (std::shared_ptr<PalimorScenario> entry = std::move(first); entry && !Contains(chain, entry.get());
       entry = entry->NextScenario())
    chain.push_back(entry);
  return chain;
}

}  // namespace

std::shared_ptr<PalimorScenario> ScenarioKit::InsertAhead(PalimorScenario& scenario,
                                                          std::shared_ptr<PalimorScenario> inserted) {
  const std::shared_ptr<PalimorScenario> rest = scenario.NextScenario();
  // Both the early return and the walk below test against this list, taken before any link
  // changes.
  const Chain restChain = ChainFrom(rest);
  if (!inserted || inserted.get() == &scenario || Contains(restChain, inserted.get())) return inserted;

  // Walks the inserted chain to its last entry and joins the rest there. With `scenario` followed
  // by R1 and an inserted chain A, B, the walk ends at B, B gets R1 as its next, and the order
  // becomes `scenario`, A, B, R1.
  Chain walked{inserted};
  for (;;) {
    PalimorScenario& tail = *walked.back();
    const std::shared_ptr<PalimorScenario> next = tail.NextScenario();
    if (next && Contains(restChain, next.get())) break;  // it leads into the rest already
    // These three cases mark the tail: the chain ends, it returns to `scenario`, or it loops into
    // itself. Overwriting the link is what breaks the loop; when `rest` is null the chain simply
    // ends here.
    if (!next || next.get() == &scenario || Contains(walked, next.get())) {
      tail.SetNextScenario(rest);
      break;
    }
    walked.push_back(next);
  }
  scenario.SetNextScenario(inserted);
  return inserted;
}

std::shared_ptr<PalimorScenario> ScenarioKit::InsertResult(PalimorScenario& scenario,
                                                           const std::string& title,
                                                           const std::string& body) {
  return InsertAhead(scenario, std::make_shared<PalimorScenario>(title, body, nullptr));
}

std::shared_ptr<PalimorScenario> ScenarioKit::InsertResultWithQuip(PalimorScenario& scenario,
                                                                   const std::vector<std::string>& quips,
                                                                   const std::string& body) {
  return InsertResult(scenario, DrawQuip(quips), body);
}

std::string ScenarioKit::DrawQuip(const std::vector<std::string>& quips) {
  // The pick indexes the list directly, so it has to stay below the list's size. An empty list
  // still makes the draw, then gives an empty title.
  const int pick = PalimorReference::GetRandomNumber(0, static_cast<int>(quips.size()));
  return quips.empty() ? std::string() : quips[static_cast<size_t>(pick)];
}

bool ScenarioKit::InsertArrestForOpenCrimes(PalimorScenario& scenario) {
  if (!HeroIsWantedWhereItLives()) return false;
  InsertAhead(scenario, std::make_shared<PalimorScenarioCrimeCapture>());
  return true;
}

void ScenarioKit::ReplaceRestOfChain(PalimorScenario& scenario,
                                     std::shared_ptr<PalimorScenario> replacement) {
  // What the replacement leads to is collected first, so that an old entry which stays in use
  // keeps its dialog.
  const Chain kept = ChainFrom(replacement);
  for (const auto& entry : ChainFrom(scenario.NextScenario()))
    if (entry.get() != &scenario && !Contains(kept, entry.get())) entry->Destroy();
  // The link is cleared first because InsertAhead changes nothing for an entry already in the
  // rest. Replacing A, B, C by C would otherwise leave A and B linked; now the rest is empty and C
  // follows directly. A null replacement leaves the chain ended here.
  scenario.SetNextScenario(nullptr);
  InsertAhead(scenario, std::move(replacement));
}

// Rewrites the scenario in place, so its link to the next scenario is untouched. Table, bars and
// choices are emptied so that none of the former content stays beside the new title and body.
void ScenarioKit::TurnIntoMessage(PalimorScenario& scenario, const std::string& title,
                                  const std::string& body) {
  scenario.FeedbackStyleScenario = true;
  scenario.ExteriorTitle = "";
  scenario.Title = title;
  scenario.Body = body;
  scenario.TableDictionary.Clear();
  scenario.BarGraphArray.clear();
  scenario.ChoiceArray.clear();
}

void ScenarioKit::PassOver(PalimorScenario& scenario) {
  // The next scenario is taken before Destroy, so showing it does not depend on what Destroy
  // leaves of this one.
  const std::shared_ptr<PalimorScenario> rest = scenario.NextScenario();
  scenario.Destroy();
  PalimorScenario::ShowScenarioOfAnyClass(rest);
}

std::shared_ptr<PalimorScenario> ScenarioKit::KillHero(
    PalimorScenario& scenario, const std::function<void(PalimorSimDeath&)>& recordCause) {
  const std::shared_ptr<PalimorSimHero> hero = CurrentHero();
  if (!hero) return nullptr;
  if (!hero->Death) hero->Death = std::make_shared<PalimorSimDeath>();
  // Set before `recordCause` runs, so the callback can already read the age from the record.
  hero->Death->AgeAtDeath = hero->Age;
  // Calling an empty std::function would throw, so a missing callback leaves the record's kind and
  // sentence as they are.
  if (recordCause) recordCause(*hero->Death);
  hero->Die();
  auto death = std::make_shared<PalimorScenarioDeathHero>();
  // Results inserted before this point belong to the rest and are dropped with it.
  ReplaceRestOfChain(scenario, death);
  return death;
}

std::shared_ptr<PalimorScenario> ScenarioKit::KillHero(PalimorScenario& scenario, int deathType) {
  return KillHero(scenario, [deathType](PalimorSimDeath& death) { death.UpdateDeathType(deathType); });
}

std::shared_ptr<PalimorSimLover> ScenarioKit::EndRelationship(PalimorScenario& scenario,
                                                              std::shared_ptr<PalimorSimLover> newPartner) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life || !life->Lover) return nullptr;
  // This reference keeps the former partner alive once `life->Lover` is overwritten below, also
  // when there is no past to store it in.
  const std::shared_ptr<PalimorSimLover> former = life->Lover;
  if (former->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED) {
    former->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DIVORCED;
    // The settlement is created after the status has changed and while `life->Lover` is still the
    // former partner.
    InsertAhead(scenario, std::make_shared<PalimorScenarioDivorceSettlement>());
  } else {
    former->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_NONE;
  }
  if (const std::shared_ptr<PalimorSimPast> past = CurrentPast()) {
    auto& exPartners = past->ExLoverArray;
    if (std::find(exPartners.begin(), exPartners.end(), former) == exPartners.end())
      exPartners.push_back(former);
  }
  life->Lover = std::move(newPartner);
  return former;
}

std::shared_ptr<PalimorSimLover> ScenarioKit::EndRelationshipWithMessage(
    PalimorScenario& scenario, const std::string& title, const std::string& body,
    std::shared_ptr<PalimorSimLover> newPartner) {
  std::shared_ptr<PalimorSimLover> former = EndRelationship(scenario, std::move(newPartner));
  // Inserted second, so the order is message, settlement if there was a marriage, then the rest.
  // Without a partner no message appears.
  if (former) InsertResult(scenario, title, body);
  return former;
}

bool ScenarioKit::PartnerFindsOut(int outOf) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life || !life->Hero || !life->Lover || life->AgeAtLastLoverArgument == life->Hero->Age) return false;
  // With `outOf` 50, a craziness of 40 leaves 60, which beats every draw up to 50; a craziness of
  // 80 leaves 20, so only a draw below 20 answers true. An equal draw answers false.
  return 100 - life->Lover->Att_craziness > static_cast<float>(PalimorReference::GetRandomNumber(0, outOf));
}

std::shared_ptr<PalimorSimDisease> ScenarioKit::CatchSexuallyTransmittedDisease(PalimorScenario& scenario) {
  const std::shared_ptr<PalimorSimHero> hero = CurrentHero();
  if (!hero) return nullptr;
  const std::shared_ptr<PalimorDataDiseaseType> type = PalimorDataHub::GetRandomSTDDiseaseType();
  if (!type || hero->CurrentlySufferingFromDiseaseType(type)) return nullptr;
  hero->ImpactHappiness(-4);
  std::shared_ptr<PalimorSimDisease> disease = hero->ContractDiseaseType(type);
  if (!disease) return nullptr;
  // The argument goes in before the disease dialog, so the player sees the disease first, then the
  // argument, then the rest.
  if (PartnerFindsOut(50)) InsertAhead(scenario, std::make_shared<PalimorScenarioLoverArgues>(type));
  InsertAhead(scenario, std::make_shared<PalimorScenarioDiseaseContract>(disease));
  return disease;
}
