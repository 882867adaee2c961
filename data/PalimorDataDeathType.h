// One sentence of how a person died, of a kind of death, with its weight in the draw. The sentence
// names the dead by "<pronoun>" and may hold "<drug>" or "<body part>".
#pragma once

#include <string>

class PalimorDataDeathType {
 public:
  int DeathType = 0;  // DEATH_TYPE: the asset holds natural, disease and fluke deaths only
  int CommonnessScore = 0;
  std::string DescriptiveSentence;
};
