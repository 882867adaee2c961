// Templates are copied deeply: objects, transforms and components, with handles inside the tree
// re-pointed at the copies.
#include <gtest/gtest.h>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
namespace {

// A script component of the kind the game writes: it refers to a label inside its own tree and to
// an object outside it.
class DialogView : public ClonableComponent<DialogView> {
public:
  // The fixture points this at the label in the panel's own subtree, so after a copy it must name
  // the copied label, not the template's.
  Handle<TextLabel> header;
  Handle<SceneObject> outside;
  // OnCloned leaves this alone, so a copy showing 3 proves that ordinary members come across
  // without help from the component.
  int refreshCount = 0;

  // Both handles go through the map, with no need to know which of them lies inside the tree. One
  // whose target was copied comes back pointing at the copy, and one whose target was not copied
  // comes back as it was.
  void OnCloned(const CloneMap& map) override {
    header = map.Remap(header);
    outside = map.Remap(outside);
  }
};

// A component whose Component part does not start the object: found through a lookup, its
// address differs from its Component address.
struct Tally {
  // The virtual destructor makes Tally polymorphic. Under the usual C++ ABIs a base with virtual
  // functions is laid out ahead of one without, so a plain Tally could end up behind Component,
  // and the address shift this type exists for would be gone.
  virtual ~Tally() = default;
  int count = 0;
};
// Tally has to stay first in the base list. With the bases swapped, Component would sit at the
// start of the object and a lookup that mixes up the two addresses would still pass.
class TalliedView : public Tally, public ClonableComponent<TalliedView> {};

class InstantiateTest : public testing::Test {
protected:
  // The tree is ModalBackDrop, then ScenarioPanel, which holds the header, List/Content,
  // Choice/Label and ScenarioButton1. The tests find objects by these names and paths, so renaming
  // or moving a node here breaks them. Position, scale, tag, active flag and texts are set to
  // recognisable values so that a copy that loses one of them is noticed.
  void SetUp() override {
    SceneObject& root = dialogTemplate.Root();
    root.Rect().anchoredPosition = {0, -2000};
    SceneObject& backdrop = root.AddChild("ModalBackDrop");
    backdrop.SetTag("Backdrop");
    SceneObject& panel = backdrop.AddChild("ScenarioPanel");
    panel.Rect().scale = {0.6f, 0.6f};
    SceneObject& headerObject = panel.AddChild("ScenarioTextHeader");
    // Lookups by name and path still find an inactive object, so the tests can reach the header
    // and check that the flag was copied.
    headerObject.SetActive(false);
    auto& header = headerObject.AddComponent<TextLabel>();
    // The markup keeps two readings apart: Text() gives back the string with its tags, while
    // DisplayedText() gives "Template".
    header.SetText("<b>Template</b>");
    auto& view = panel.AddComponent<DialogView>();
    view.header = &header;
    // This object is neither in the template nor in the scene, so no clone map built from the
    // template can contain it.
    view.outside = outsideObject.GetHandle();
    view.refreshCount = 3;

    SceneObject& list = panel.AddChild("List");
    SceneObject& content = list.AddChild("Content");
    list.AddComponent<ScrollRect>().SetContent(&content);

    SceneObject& choice = panel.AddChild("Choice");
    auto& dropdown = choice.AddComponent<Dropdown>();
    dropdown.SetCaptionLabel(&choice.AddChild("Label").AddComponent<TextLabel>());
    // The first option is selected without a call to SetValue, and the caption label takes its
    // text. Later checks rely on both reading "Male" at the start.
    dropdown.SetOptions({"Male", "Female"});
    // A callback is set here, and on the button below, so that finding none on a copy means it was
    // dropped. Had the template none either, that check would pass for nothing.
    dropdown.on_value_changed = [](int) {};

    auto& button = panel.AddChild("ScenarioButton1").AddComponent<Button>();
    button.SetInteractable(false);
    button.on_click = [] {};
  }

  Scene scene;
  // Declared before the template because the template's view refers to it. Members are destroyed
  // in reverse order, so the template goes first.
  SceneObject outsideObject{"GameManager"};
  Template dialogTemplate{"ScenarioAlertTemplate"};
};

TEST_F(InstantiateTest, CopiesTheWholeTreeWithItsState) {
  SceneObject& canvas = scene.Root().AddChild("Canvas");
  SceneObject& copy = scene.Instantiate(dialogTemplate, &canvas);
  EXPECT_EQ(copy.Parent(), &canvas);
  EXPECT_EQ(copy.Name(), "ScenarioAlertTemplate");
  EXPECT_EQ(copy.Rect().anchoredPosition, (Vec2{0, -2000}));
  EXPECT_EQ(copy.GetScene(), &scene);
  EXPECT_EQ(dialogTemplate.Root().GetScene(), nullptr) << "the template stays outside the scene";

  SceneObject* panel = copy.FindPath("ModalBackDrop/ScenarioPanel");
  ASSERT_NE(panel, nullptr);
  // The same path exists in both trees, so comparing the addresses shows that the panel was really
  // duplicated and not shared.
  EXPECT_NE(panel, dialogTemplate.Root().FindPath("ModalBackDrop/ScenarioPanel"));
  // The tag search starts at the copy, so it must return the copy's own backdrop.
  EXPECT_EQ(copy.FindByTag("Backdrop"), copy.FindChild("ModalBackDrop"));
  EXPECT_EQ(panel->Rect().scale, (Vec2{0.6f, 0.6f}));
  SceneObject* headerObject = panel->FindChild("ScenarioTextHeader");
  ASSERT_NE(headerObject, nullptr);
  EXPECT_FALSE(headerObject->ActiveSelf());
  EXPECT_EQ(headerObject->GetComponent<TextLabel>()->DisplayedText(), "Template");
  EXPECT_FALSE(panel->FindChild("ScenarioButton1")->GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(panel->FindChild("Choice")->GetComponent<Dropdown>()->SelectedText(), "Male");
}

TEST_F(InstantiateTest, HandlesIntoTheTreePointAtTheCopyAndOthersStay) {
  SceneObject& copy = scene.Instantiate(dialogTemplate);
  EXPECT_EQ(copy.Parent(), &scene.Root()) << "no parent given: under the root";
  SceneObject* panel = copy.FindPath("ModalBackDrop/ScenarioPanel");
  ASSERT_NE(panel, nullptr);

  auto* view = panel->GetComponent<DialogView>();
  ASSERT_NE(view, nullptr);
  // FindByName searches at any depth, whereas FindPath needs each step of the way. Both reach the
  // panel here.
  EXPECT_NE(view, dialogTemplate.Root().FindByName("ScenarioPanel")->GetComponent<DialogView>());
  EXPECT_EQ(view->refreshCount, 3);
  // Comparing the label's owner with the header object found in the copy catches a handle that
  // still leads to the template, since that label has a different owner.
  EXPECT_EQ(&view->header->Owner(), panel->FindChild("ScenarioTextHeader"));
  EXPECT_EQ(view->outside.Get(), &outsideObject);

  EXPECT_EQ(panel->FindChild("List")->GetComponent<ScrollRect>()->Content(), panel->FindPath("List/Content"));
  auto* dropdown = panel->FindChild("Choice")->GetComponent<Dropdown>();
  EXPECT_EQ(dropdown->CaptionLabel(), panel->FindPath("Choice/Label")->GetComponent<TextLabel>());
  // Option 1 is "Female". The caption has to follow the selection even with Notify::No, and it is
  // the label in the copy that must change while the template's still says "Male".
  dropdown->SetValue(1, Notify::No);
  EXPECT_EQ(panel->FindPath("Choice/Label")->GetComponent<TextLabel>()->Text(), "Female");
  EXPECT_EQ(dialogTemplate.Root().FindByName("Label")->GetComponent<TextLabel>()->Text(), "Male")
      << "the copy's caption is its own";
}

// Two copies of one template are compared with each other as well as with the template, because
// text shared between siblings would not show if only one copy were made.
TEST_F(InstantiateTest, CopiesAreIndependentAndCarryNoCallbacks) {
  SceneObject& first = scene.Instantiate(dialogTemplate);
  SceneObject& second = scene.Instantiate(dialogTemplate);
  first.FindByName("ScenarioTextHeader")->GetComponent<TextLabel>()->SetText("Changed");
  EXPECT_EQ(second.FindByName("ScenarioTextHeader")->GetComponent<TextLabel>()->Text(), "<b>Template</b>");
  EXPECT_EQ(dialogTemplate.Root().FindByName("ScenarioTextHeader")->GetComponent<TextLabel>()->Text(),
            "<b>Template</b>");
  // Whoever instantiates a template has to attach the handlers to the copy, since those set on the
  // template do not come along.
  EXPECT_FALSE(first.FindByName("ScenarioButton1")->GetComponent<Button>()->on_click);
  EXPECT_FALSE(first.FindByName("Choice")->GetComponent<Dropdown>()->on_value_changed);
}

TEST_F(InstantiateTest, ACopyStartsWithTheOriginalsLookupsPointingAtItsOwnComponents) {
  SceneObject& panel = *dialogTemplate.Root().FindPath("ModalBackDrop/ScenarioPanel");
  // A count of 4 differs from the default of 0, so a component built afresh instead of copied is
  // told apart.
  panel.AddComponent<TalliedView>().count = 4;
  // The original is asked first, so its answers (found and not found) are remembered there.
  ASSERT_NE(panel.GetComponent<TalliedView>(), nullptr);
  ASSERT_NE(panel.GetComponent<DialogView>(), nullptr);
  // A remembered "not found" has to carry over as correctly as a remembered pointer, and the copy
  // is asked the same question below.
  ASSERT_EQ(panel.GetComponent<Button>(), nullptr);
  // This asks by the base type, so the remembered answer is filed under Component and not under
  // the concrete class.
  ASSERT_NE(panel.FindChild("Choice")->GetComponent<Component>(), nullptr);

  // The second round copies the same original again, which shows that the first copy neither used
  // up nor altered what the original remembers.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    SceneObject& copy = scene.Instantiate(dialogTemplate);
    SceneObject& copiedPanel = *copy.FindPath("ModalBackDrop/ScenarioPanel");
    auto* tallied = copiedPanel.GetComponent<TalliedView>();
    ASSERT_NE(tallied, nullptr);
    // A remembered pointer carried over unchanged would give the template's panel as owner, and
    // one rebuilt without the address shift would not reach a valid owner at all.
    EXPECT_EQ(&tallied->Owner(), &copiedPanel);
    EXPECT_EQ(tallied->count, 4);
    EXPECT_EQ(&copiedPanel.GetComponent<DialogView>()->Owner(), &copiedPanel);
    EXPECT_EQ(copiedPanel.GetComponent<Button>(), nullptr);
    SceneObject* choice = copiedPanel.FindChild("Choice");
    EXPECT_EQ(&choice->GetComponent<Component>()->Owner(), choice);
    // Asked for the first time on the copy.
    EXPECT_EQ(&copiedPanel.FindChild("ScenarioButton1")->GetComponent<Button>()->Owner(),
              copiedPanel.FindChild("ScenarioButton1"));
  }
}

TEST_F(InstantiateTest, ALiveObjectCanBeCopiedWithoutItsQueuedChildren) {
  SceneObject& original = scene.Instantiate(dialogTemplate);
  // Destroy only queues the list. No flush follows, so the list is still waiting when the copy is
  // made and the copying itself has to leave it out.
  original.FindByName("List")->Destroy();
  SceneObject& copy = scene.Instantiate(original);
  EXPECT_EQ(copy.FindByName("List"), nullptr);
  // The sibling is still there, so only the queued child was skipped.
  EXPECT_NE(copy.FindByName("Choice"), nullptr);
}

}  // namespace
}  // namespace kestrum
