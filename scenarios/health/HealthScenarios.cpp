// The registration list of the health, crime, encounters and leisure scenarios.
#include "scenarios/health/HealthScenarios.h"

#include "scenarios/health/PalimorScenarioCrimeCapture.h"
#include "scenarios/health/PalimorScenarioDeportation.h"
#include "scenarios/health/PalimorScenarioDoctors.h"
#include "scenarios/health/PalimorScenarioEncounterAnimal.h"
#include "scenarios/health/PalimorScenarioEncounterPerson.h"
#include "scenarios/health/PalimorScenarioEncounterProstitute.h"
#include "scenarios/health/PalimorScenarioEthicsBreakSomething.h"
#include "scenarios/health/PalimorScenarioEthicsFindDrugs.h"
#include "scenarios/health/PalimorScenarioEthicsFindObject.h"
#include "scenarios/health/PalimorScenarioEthicsFriendAddiction.h"
#include "scenarios/health/PalimorScenarioEthicsFriendConfession.h"
#include "scenarios/health/PalimorScenarioEthicsSaveLife.h"
#include "scenarios/health/PalimorScenarioEthicsWitnessCrime.h"
#include "scenarios/health/PalimorScenarioGym.h"
#include "scenarios/health/PalimorScenarioLibrary.h"
#include "scenarios/health/PalimorScenarioLottery.h"
#include "scenarios/health/PalimorScenarioMeditation.h"
#include "scenarios/health/PalimorScenarioOfferAlcohol.h"
#include "scenarios/health/PalimorScenarioOfferDrug.h"
#include "scenarios/health/PalimorScenarioOfferFood.h"
#include "scenarios/health/PalimorScenarioOpportunityClub.h"
#include "scenarios/health/PalimorScenarioOpportunityMovie.h"
#include "scenarios/health/PalimorScenarioOpportunitySmuggle.h"
#include "scenarios/health/PalimorScenarioRehabAA.h"
#include "scenarios/health/PalimorScenarioRehabCenter.h"
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"
#include "scenarios/health/PalimorScenarioSocialMedia.h"
#include "scenarios/health/PalimorScenarioWatchAds.h"
#include "scenarios/health/PalimorScenarioWitchDoctor.h"

namespace {

const ScenarioRegistry::Entry kHealthScenarios[] = {
    ScenarioRegistry::Register<PalimorScenarioCrimeCapture>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsBreakSomething>(),
    ScenarioRegistry::Register<PalimorScenarioOfferAlcohol>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsWitnessCrime>(),
    ScenarioRegistry::Register<PalimorScenarioOfferDrug>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunityClub>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterProstitute>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterPerson>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFindObject>(),
    ScenarioRegistry::Register<PalimorScenarioOfferFood>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunitySmuggle>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFindDrugs>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFriendConfession>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsSaveLife>(),
    ScenarioRegistry::Register<PalimorScenarioEthicsFriendAddiction>(),
    ScenarioRegistry::Register<PalimorScenarioEncounterAnimal>(),
    ScenarioRegistry::Register<PalimorScenarioDeportation>(),
    ScenarioRegistry::Register<PalimorScenarioWatchAds>(),
    // opened by the player from the toolbar panels
    ScenarioRegistry::Register<PalimorScenarioLottery>(),
    ScenarioRegistry::Register<PalimorScenarioOpportunityMovie>(),
    ScenarioRegistry::Register<PalimorScenarioSocialMedia>(),
    ScenarioRegistry::Register<PalimorScenarioDoctors>(),
    ScenarioRegistry::Register<PalimorScenarioWitchDoctor>(),
    ScenarioRegistry::Register<PalimorScenarioGym>(),
    ScenarioRegistry::Register<PalimorScenarioLibrary>(),
    ScenarioRegistry::Register<PalimorScenarioMeditation>(),
    ScenarioRegistry::Register<PalimorScenarioRehabCenter>(),
    ScenarioRegistry::Register<PalimorScenarioRehabHypnosis>(),
    ScenarioRegistry::Register<PalimorScenarioRehabAA>(),
};

}  // namespace

std::span<const ScenarioRegistry::Entry> HealthScenarios::Entries() {
  return kHealthScenarios;
}
