// The death record: the cause of a death and the sentence that tells it.
#include "model/PalimorSimDeath.h"

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimDisease.h"

namespace {

// The fixed sentences of the failed rescues, 101 to 115 in order.
constexpr const char* kFailedRescueSentences[] = {
    "<pronoun> drowned while trying to save a stranger's life.",
    "<pronoun> died after being hit by a train while trying to save a stranger's life.",
    "<pronoun> died after getting trapped in a burning home while trying to save a neighbor's life.",
    "<pronoun> died after being crushed by a person who jumped off a window ledge.",
    "<pronoun> died after being stabbed while trying to break up a knife fight.",
    "<pronoun> died after falling out of a tree while trying to save a child.",
    "<pronoun> died after being shot while trying to stop a mugging.",
    "<pronoun> died in an explosion after trying to rescue a person from a car that was leaking fuel.",
    "<pronoun> contracted AIDS and died after performing CPR on an unconscious person with AIDS.",
    "<pronoun> died after being shot while trying to stop a bank robbery.",
    "<pronoun> died after being beaten to death by a man who was overdosing on opiates.",
    "<pronoun> died after being crushed to death when an extemely large person collapsed during a heart "
    "attack.",
    "<pronoun> died after sucking the venom out of a stranger's snake bite wound.",
    "<pronoun> died after being mauled by a dog while trying to rescue another person.",
    "<pronoun> died after being decapitated from a gorilla punch while trying to save a stranger's life.",
};

// Both ends count, so 101 and 115 are failed rescues and 100 and 116 are not. The same test guards
// the index into the sentence table, so a type added to the range needs its sentence at the
// matching position.
bool IsFailedRescue(int deathType) {
  return deathType >= DEATH_TYPE::_FAILED_RESCUE_DROWNING && deathType <= DEATH_TYPE::_FAILED_RESCUE_GORILLA;
}

}  // namespace

PalimorSimDeath::PalimorSimDeath() = default;

PalimorSimDeath::PalimorSimDeath(bool /*initFromSaved*/) {}

// Takes the catalogue's sentence whatever the type, including an overdose or a failed rescue; the
// fixed wordings come only from UpdateDeathType.
PalimorSimDeath::PalimorSimDeath(int theDeathType)
    : DeathType(theDeathType),
      DescriptiveSentence(PalimorDataHub::GetDescriptiveDeathForDeathType(theDeathType)) {}

void PalimorSimDeath::UpdateDeathType(int theDeathType) {
  DeathType = theDeathType;
  // The drug's name is copied into the text here, so setting OverdoseDrug afterwards leaves the
  // sentence as it was. With no drug set, the name goes in as an empty string.
  if (theDeathType == DEATH_TYPE::_OVERDOSE) {
    const std::string drug = OverdoseDrug ? OverdoseDrug->Name : std::string();
    DescriptiveSentence =
        "<pronoun> died from " + PalimorReference::AddIndefiniteArticleToString(drug) + " overdose.";
  } else if (IsFailedRescue(theDeathType)) {
    // The first rescue type is subtracted to get a zero-based index: 101 gives 0, the drowning,
    // and 115 gives 14, the gorilla, the last of the fifteen entries.
    DescriptiveSentence = kFailedRescueSentences[theDeathType - DEATH_TYPE::_FAILED_RESCUE_DROWNING];
  } else {
    DescriptiveSentence = PalimorDataHub::GetDescriptiveDeathForDeathType(theDeathType);
  }
}

void PalimorSimDeath::UpdateWithFatalDisease(std::shared_ptr<PalimorSimDisease> theDisease) {
  // The description has to be read before the move on the next line, which leaves theDisease null.
  const std::string description = theDisease ? theDisease->Description() : std::string();
  FatalDisease = std::move(theDisease);
  DeathType = DEATH_TYPE::_DISEASE;
  DescriptiveSentence = "<pronoun> died from complications associated with " + description + ".";
}

// Sets only its own cause: a disease, drug, remedy or surgery stored by an earlier call stays in
// the record, so DeathType tells which pointer applies.
void PalimorSimDeath::UpdateWithKillerAnimal(std::shared_ptr<PalimorDataAnimal> theAnimal) {
  KillerAnimal = std::move(theAnimal);
  DeathType = DEATH_TYPE::_ANIMAL;
  // Reads through the member, because the parameter is already empty after the move. A null animal
  // still gives the animal death type, with empty words in the sentence.
  const std::string attack = KillerAnimal ? KillerAnimal->AttackString : std::string();
  const std::string animal = KillerAnimal ? KillerAnimal->Animal : std::string();
  DescriptiveSentence = "<pronoun> died after being " + attack + " by " +
                        PalimorReference::AddIndefiniteArticleToString(animal) + ".";
}

void PalimorSimDeath::UpdateWithFatalWitchRemedy(std::shared_ptr<PalimorDataWitchRemedy> theWitchRemedy) {
  FatalWitchRemedy = std::move(theWitchRemedy);
  // A remedy death is filed under the poison type; FatalWitchRemedy is what tells it from a
  // poisoning set through UpdateDeathType.
  DeathType = DEATH_TYPE::_POISON;
  DescriptiveSentence =
      "<pronoun> died after taking " + (FatalWitchRemedy ? FatalWitchRemedy->Name : std::string()) + ".";
}

void PalimorSimDeath::UpdateWithFatalPlasticSurgery(
    std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery) {
  FatalPlasticSurgery = std::move(thePlasticSurgery);
  // The type is set even for a null surgery, whose name is then left empty in the sentence.
  DeathType = DEATH_TYPE::_PLASTIC_SURGERY;
  DescriptiveSentence = "<pronoun> died after a botched " +
                        (FatalPlasticSurgery ? FatalPlasticSurgery->Name() : std::string()) + ".";
}

void PalimorSimDeath::UpdateWithSuicide() {
  // Only the type changes, so a record that had no sentence still has none after this call.
  DeathType = DEATH_TYPE::_SUICIDE;
}

// Looks at the current DeathType alone, so a later Update call with another cause turns the answer
// to false.
bool PalimorSimDeath::IsDeathTypeFailedRescue() const {
  return IsFailedRescue(DeathType);
}
