// One of the four alternative treatments (acupuncture, chiropractor, homeopathic doctor, colon
// hydrotherapy), opened from the activities panel for a hero over 17. Paid for, it may cure one
// disease of its kind, whose cure notice follows its result, may give a little health or happiness,
// and always leaves an obituary sentence.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioAlternativeDoctors : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioAlternativeDoctors";

  // theAlternativeDoctor: PalimorEmojiHub::ALTERNATIVE_DOCTOR, 1 to 4.
  explicit PalimorScenarioAlternativeDoctors(int theAlternativeDoctor);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // Only for one of the four kinds.
  bool ScenarioStillApplies() override;

  // The kind's offer and its price, then the base refresh.
  void RefreshScenario();
  void Show();

  int _alternativeDoctor;
  float _cost = 0;
};
