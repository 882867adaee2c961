// Row templates of the panel lists that the controller fills at run time: the spacer that ends a
// list, and the custom-people rows (a person, and the row for adding one).
#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/CustomPerson.h"
#include "shell/GameManager.h"
#include "shell/MainSceneBuilder.h"
#include "shell/SceneParts.h"

using kestrum::SceneObject;

namespace {

constexpr const char* kManEmoji = "\xF0\x9F\x91\xA8";
constexpr const char* kPlusEmoji = "\xE2\x9E\x95";

std::shared_ptr<kestrum::Template> TemplateOf(const SceneObject& row) {
  return std::make_shared<kestrum::Template>(row.CloneTree());
}

// A list row with the custom-person component pointing at its picture and text.
CustomPerson& PersonRow(SceneObject& row) {
  auto& person = row.AddComponent<CustomPerson>();
  if (SceneObject* text = row.FindChild("ItemText")) person.ItemText = text->GetComponent<kestrum::TextLabel>();
  return person;
}

}  // namespace

void MainSceneBuilder::BuildRowTemplates(GameManager& game) {
  // Rows are made in a scratch tree and copied into the templates; the taps are wired on each copy.
  kestrum::Template scratch("RowScratch");

  SceneObject& personRow = SceneParts::ListRow(scratch.Root(), "ItemCustomPerson", kManEmoji, "", {});
  CustomPerson& person = PersonRow(personRow);
  if (SceneObject* icon = personRow.FindChild("ItemIcon")) {
    icon->SetName("GenderImage");
    person.GenderImage = icon->GetComponent<kestrum::Image>();
  }
  game.ItemCustomPersonTemplate = TemplateOf(personRow);

  SceneObject& addRow = SceneParts::ListRow(scratch.Root(), "ItemAddCustomPerson", kPlusEmoji, "Add Custom Person", {});
  PersonRow(addRow);
  game.ItemAddCustomPersonTemplate = TemplateOf(addRow);

  SceneObject& space = SceneParts::Node(scratch.Root(), "ItemSpace", {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 118});
  game.ItemSpaceTemplate = TemplateOf(space);
}
