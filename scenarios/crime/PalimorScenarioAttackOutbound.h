// The hero assaults someone: a stranger, a school bully, a parent or the partner. A message: its
// effects happen when it is shown (a hit or a miss, injuries, perhaps the victim's death, karma,
// discipline and happiness); closing it logs the assault and may bring the victim's retaliation and
// a sentence for assault or manslaughter. A bully never retaliates and never brings a sentence.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;
class PalimorSimParent;

class PalimorScenarioAttackOutbound : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioAttackOutbound";

  // someoneDescription names the victim and may hold "<pronoun>" ("a beggar who was hassling <pronoun>").
  PalimorScenarioAttackOutbound(const std::string& someoneDescription, int gender, bool retaliatory);
  // The school bully.
  explicit PalimorScenarioAttackOutbound(int gender);
  explicit PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimParent> parent);
  explicit PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimLover> lover);
  std::string ClassName() const override { return kClassName; }

  // Logs the assault; then the retaliation and the sentence it may bring.
  void DismissSelected() override;
  // False when the parent or partner attacked has died in the meantime.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Makes the assault and builds its text; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;
  bool _attackRetaliatory = false;
  bool _attackSuccessful = false;
  bool _attackeeDies = false;
  std::string _attackeeDescription;
  int _attackeeGender = 0;
  std::shared_ptr<PalimorSimParent> _attackeeParent;
  std::shared_ptr<PalimorSimLover> _attackeeLover;
  bool _attackeeIsBully = false;
};
