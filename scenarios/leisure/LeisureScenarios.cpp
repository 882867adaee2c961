// The registration list of the leisure scenarios.
#include "scenarios/leisure/LeisureScenarios.h"

#include "scenarios/leisure/PalimorScenarioGym.h"
#include "scenarios/leisure/PalimorScenarioLibrary.h"
#include "scenarios/leisure/PalimorScenarioLottery.h"
#include "scenarios/leisure/PalimorScenarioOfferAlcohol.h"
#include "scenarios/leisure/PalimorScenarioOfferDrug.h"
#include "scenarios/leisure/PalimorScenarioOfferFood.h"
#include "scenarios/leisure/PalimorScenarioOpportunityChildhoodMovie.h"
#include "scenarios/leisure/PalimorScenarioOpportunityClub.h"
#include "scenarios/leisure/PalimorScenarioOpportunityMovie.h"
#include "scenarios/leisure/PalimorScenarioSocialMedia.h"
#include "scenarios/leisure/PalimorScenarioWatchAds.h"

namespace {

// Builds a constant table with one entry per leisure scenario class, through which the registry
// can make these scenarios. Each row names a class as a template argument, so a class removed from
// the program breaks the build here instead of failing later. The table is private to this source
// file and is reached through Entries(), which hands out a read-only view.
const ScenarioRegistry::Entry kLeisureScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioOfferAlcohol>(),
    ScenarioRegistry::Register<PalimorScenarioOfferDrug>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunityClub>(),
    ScenarioRegistry::Register<PalimorScenarioOfferFood>(),
    ScenarioRegistry::Register<PalimorScenarioWatchAds>(),
    // opened by the player from the toolbar panels
    ScenarioRegistry::Register<PalimorScenarioLottery>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunityMovie>(),
    ScenarioRegistry::Register<PalimorScenarioSocialMedia>(),
    ScenarioRegistry::Register<PalimorScenarioGym>(),
    ScenarioRegistry::Register<PalimorScenarioLibrary>(),
    // brought by nothing yet
    ScenarioRegistry::Register<PalimorScenarioOpportunityChildhoodMovie>(),
};

}  // namespace

std::span<const ScenarioRegistry::Entry> LeisureScenarios::Entries() {
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // count to be updated. The array has static storage, so the view outlives the call.
  return kLeisureScenarios;
}
