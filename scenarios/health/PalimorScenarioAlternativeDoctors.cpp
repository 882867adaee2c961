// One of the four alternative treatments, opened from the alternative doctors list.
#include "scenarios/health/PalimorScenarioAlternativeDoctors.h"

#include "engine/PalimorEmojiHub.h"
#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

// Title and body by ALTERNATIVE_DOCTOR, 1 to 4.
std::pair<std::string, std::string> TitleAndBody(int kind) {
  switch (kind) {
    case 1:
      return {"Acupuncture", "Get acupuncture today!"};
    case 2:
      return {"Chiropractor", "Visit the chiropractor today!"};
    case 3:
      return {"Homeopathic Doctor", "Visit the homeopathic doctor today!"};
    case 4:
      return {"Colon Hydrotherapy", "Get your colon cleansed today!"};
    default:
      return {"Treatment", "Try an alternative treatment today!"};
  }
}

}  // namespace

PalimorScenarioAlternativeDoctors::PalimorScenarioAlternativeDoctors(int theAlternativeDoctor)
    : _alternativeDoctor(theAlternativeDoctor) {
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForAlternativeDoctorType(_alternativeDoctor);
}

void PalimorScenarioAlternativeDoctors::RefreshScenario() {
  const auto [title, body] = TitleAndBody(_alternativeDoctor);
  ScenarioPlaceholder::Fill(*this, title, body);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAlternativeDoctors::ShowFromDerived() {
  Show();
}

void PalimorScenarioAlternativeDoctors::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
