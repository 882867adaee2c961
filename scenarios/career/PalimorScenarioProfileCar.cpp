// The profile of one of the hero's cars, opened from the owned cars of the assets panel.
#include "scenarios/career/PalimorScenarioProfileCar.h"

#include <utility>

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimCar.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileCar::PalimorScenarioProfileCar(std::shared_ptr<PalimorSimCar> theCar)
    : Car(std::move(theCar)) {
  ExteriorTitle = "Car";
  HasDismissButton = true;
  if (!Car) return;
  if (Car->Model) Title = Car->Model->Make + " " + Car->Model->Model;
  CustomEmojiIndex = PalimorEmojiHub::EmojiForCar(*Car);
}

bool PalimorScenarioProfileCar::ScenarioStillApplies() {
  return ScenarioPlaceholder::StillOwned(Car);
}

void PalimorScenarioProfileCar::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "Car" : Title, "One of your cars.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileCar::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileCar::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
