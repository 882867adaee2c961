// Someone attacks the hero. Its effects happen when it is shown: the attack, armed or not, costs
// health and happiness. Three forms: a choice (run away, fight back, call the police or, in prison,
// snitch), a school bully's attack (run away or fight back), and a message that answers the hero's
// own assault, closed by a tap.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataWeapon;

class PalimorScenarioAttackInbound : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioAttackInbound";

  // who starts a sentence ("He", "The stranger"); retaliatory: the message form.
  PalimorScenarioAttackInbound(int gender, const std::string& who, bool retaliatory);
  // The school bully's attack.
  explicit PalimorScenarioAttackInbound(int gender);
  std::string ClassName() const override { return kClassName; }

  // The message form: refreshes the main screen and logs the attack.
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Makes the attack and builds its text; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;  // the log line of the attack
  int _attackerGender = 0;
  std::string _whoString;
  bool _attackerIsBully = false;
  std::shared_ptr<PalimorDataWeapon> _weapon;  // none for an unarmed attack
};
