// Compulsory retirement from the military; one of the five yearly scenarios, once per life.
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioMilitaryRetire::PalimorScenarioMilitaryRetire() {
  ExteriorTitle = "Military";
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (const auto military =
          hero ? PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero->Occupation) : nullptr)
    CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(military->MilitaryBranch);
}

bool PalimorScenarioMilitaryRetire::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return presented == 0 && hero.CurrentlyInTheMilitary() &&
         hero.Age >= PalimorDataHub::MandatoryMilitaryRetirementAge() && !hero.CurrentlyInPrison();
}

bool PalimorScenarioMilitaryRetire::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->CurrentlyInTheMilitary();
}

void PalimorScenarioMilitaryRetire::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Retirement", "You have reached the age to retire from the military.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioMilitaryRetire::ShowFromDerived() {
  Show();
}

void PalimorScenarioMilitaryRetire::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
