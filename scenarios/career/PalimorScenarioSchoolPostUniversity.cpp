// The application to one of the post-graduate schools, opened from the education list.
#include "scenarios/career/PalimorScenarioSchoolPostUniversity.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "platform/text/LetterCase.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolPostUniversity::PalimorScenarioSchoolPostUniversity(int theType) : _schoolType(theType) {
  HasDismissButton = true;
  ExteriorTitle = "Education";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForSchoolType(_schoolType);
}

void PalimorScenarioSchoolPostUniversity::RefreshScenario() {
  const std::string typeName = PalimorDataHub::GetStringForSchoolType(_schoolType);
  ScenarioPlaceholder::Fill(*this, PalimorReference::CapitalizeString(typeName),
                            "Apply to " + kestrum::AsciiLower(typeName) + " today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolPostUniversity::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolPostUniversity::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
