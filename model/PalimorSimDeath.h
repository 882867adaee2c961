// The death record of a person: the planned age of death from birth on, and the cause, its sentence
// and the inheritance once the person has died.
#pragma once

#include <memory>
#include <string>

#include "model/DeathTypes.h"

class PalimorDataAnimal;
class PalimorDataDrug;
class PalimorDataPlasticSurgery;
class PalimorDataWitchRemedy;
class PalimorSimDisease;

// None of the operations sets AgeAtDeath: the callers set it to the age the person dies at.
class PalimorSimDeath {
 public:
  int DeathType = 0;  // DEATH_TYPE
  // Begins with the placeholder "<pronoun>", which its readers replace.
  std::string DescriptiveSentence;
  std::shared_ptr<PalimorDataDrug> OverdoseDrug;
  std::shared_ptr<PalimorSimDisease> FatalDisease;
  std::shared_ptr<PalimorDataAnimal> KillerAnimal;
  std::shared_ptr<PalimorDataWitchRemedy> FatalWitchRemedy;
  std::shared_ptr<PalimorDataPlasticSurgery> FatalPlasticSurgery;
  int AgeAtDeath = 0;        // planned, then actual
  float Inheritence = 0.0f;  // what the hero inherits from this death

  // Both leave every member empty.
  PalimorSimDeath();
  explicit PalimorSimDeath(bool initFromSaved);
  // The type with a sentence of the catalogue's for it.
  explicit PalimorSimDeath(int theDeathType);

  // The type with its sentence: fixed ones for overdoses (set OverdoseDrug first) and failed rescues,
  // the catalogue's for the rest.
  void UpdateDeathType(int theDeathType);
  void UpdateWithFatalDisease(std::shared_ptr<PalimorSimDisease> theDisease);
  void UpdateWithKillerAnimal(std::shared_ptr<PalimorDataAnimal> theAnimal);
  void UpdateWithFatalWitchRemedy(std::shared_ptr<PalimorDataWitchRemedy> theWitchRemedy);
  void UpdateWithFatalPlasticSurgery(std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery);
  void UpdateWithSuicide();              // keeps the sentence there was
  bool IsDeathTypeFailedRescue() const;  // 101..115
};
