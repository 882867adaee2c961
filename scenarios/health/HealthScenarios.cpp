// The registration list of the health, crime, encounters and leisure scenarios.
#include "scenarios/health/HealthScenarios.h"

#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/crime/PalimorScenarioEncounterAnimal.h"
#include "scenarios/crime/PalimorScenarioEncounterPerson.h"
#include "scenarios/crime/PalimorScenarioEncounterProstitute.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsBreakSomething.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindDrugs.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFindObject.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendAddiction.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsFriendConfession.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsSaveLife.h"
#include "scenarios/dilemmas/PalimorScenarioEthicsWitnessCrime.h"
#include "scenarios/dilemmas/PalimorScenarioOpportunitySmuggle.h"
#include "scenarios/health/PalimorScenarioDoctors.h"
#include "scenarios/health/PalimorScenarioMeditation.h"
#include "scenarios/health/PalimorScenarioRehabAA.h"
#include "scenarios/health/PalimorScenarioRehabCenter.h"
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"
#include "scenarios/health/PalimorScenarioWitchDoctor.h"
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
    // brought by nothing yet
    ScenarioRegistry::Register<PalimorScenarioOpportunityChildhoodMovie>(),
};

}  // namespace

std::span<const ScenarioRegistry::Entry> HealthScenarios::Entries() {
  return kHealthScenarios;
}
