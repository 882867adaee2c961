// The appeal of a prison term, chosen from the prison profile once a term: three local law firms of
// rising fee and odds. A hired firm may overturn the sentence (release, or deportation for an illegal
// immigrant), take years off it, or lose. Closing it with the dismiss button hires nobody.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationPrisoner;

class PalimorScenarioSentenceAppeal : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSentenceAppeal";

  // Builds the whole dialog: the firms and their fees are fixed here.
  explicit PalimorScenarioSentenceAppeal(std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner);
  std::string ClassName() const override { return kClassName; }

  // False once the term is over or has been appealed.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The base refresh and Show: the dialog was built when it was made.
  void Show();

  std::shared_ptr<PalimorSimOccupationPrisoner> _prisoner;
  float _firm1Cost = 0;
  float _firm2Cost = 0;
  float _firm3Cost = 0;
};
