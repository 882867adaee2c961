// One of the player's stored custom persons: a name and a gender that generated people may get.
// The same class is the row component of the custom-people list (GenderImage and ItemText set) and
// the plain record of GameManager::CustomPersonArray (no scene object behind it).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class Image;
class TextLabel;
}  // namespace kestrum

class CustomPerson final : public kestrum::ClonableComponent<CustomPerson> {
public:
  // Row only.
  kestrum::Handle<kestrum::Image> GenderImage;
  kestrum::Handle<kestrum::TextLabel> ItemText;

  std::string FirstName;
  std::string LastName;
  int Gender = 0;  // GENDER: 0 male, 1 female

  std::string FullName() const { return FirstName + " " + LastName; }

  // A tap on a person row: the controller edits this person.
  void ShowEditCustomPersonPanel() const;
  // A tap on the add row.
  void ShowNewCustomPersonPanel() const;

  void OnCloned(const kestrum::CloneMap& map) override;
};
