// The shared steps that change a chain: inserting ahead, replacing the rest, the fatal outcome and the
// end of a relationship.
#include <algorithm>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"

namespace {

using Chain = std::vector<std::shared_ptr<PalimorScenario>>;

bool Contains(const Chain& chain, const PalimorScenario* entry) {
  return std::any_of(chain.begin(), chain.end(), [entry](const auto& item) { return item.get() == entry; });
}

// Every entry from `first` on, in order and each once: the walk ends with the chain or where it
// comes back to an entry it has walked.
Chain ChainFrom(std::shared_ptr<PalimorScenario> first) {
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
  const Chain restChain = ChainFrom(rest);
  if (!inserted || inserted.get() == &scenario || Contains(restChain, inserted.get())) return inserted;

  Chain walked{inserted};
  for (;;) {
    PalimorScenario& tail = *walked.back();
    const std::shared_ptr<PalimorScenario> next = tail.NextScenario();
    if (next && Contains(restChain, next.get())) break;  // it leads into the rest already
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
  const int pick = PalimorReference::GetRandomNumber(0, static_cast<int>(quips.size()));
  const std::string title = quips.empty() ? std::string() : quips[static_cast<size_t>(pick)];
  return InsertResult(scenario, title, body);
}

void ScenarioKit::ReplaceRestOfChain(PalimorScenario& scenario,
                                     std::shared_ptr<PalimorScenario> replacement) {
  const Chain kept = ChainFrom(replacement);
  for (const auto& entry : ChainFrom(scenario.NextScenario()))
    if (entry.get() != &scenario && !Contains(kept, entry.get())) entry->Destroy();
  scenario.SetNextScenario(nullptr);
  InsertAhead(scenario, std::move(replacement));
}

std::shared_ptr<PalimorScenario> ScenarioKit::KillHero(
    PalimorScenario& scenario, const std::function<void(PalimorSimDeath&)>& recordCause) {
  const std::shared_ptr<PalimorSimHero> hero = CurrentHero();
  if (!hero) return nullptr;
  if (!hero->Death) hero->Death = std::make_shared<PalimorSimDeath>();
  hero->Death->AgeAtDeath = hero->Age;
  if (recordCause) recordCause(*hero->Death);
  hero->Die();
  auto death = std::make_shared<PalimorScenarioDeathHero>();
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
  const std::shared_ptr<PalimorSimLover> former = life->Lover;
  if (former->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED) {
    former->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_DIVORCED;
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
  if (former) InsertResult(scenario, title, body);
  return former;
}
