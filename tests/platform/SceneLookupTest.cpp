// Finding objects by tag, by name (depth first), by child path, and components by type.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace kestrum {
namespace {

class Marker : public ClonableComponent<Marker> {};
// Naming Marker as the base makes this a Marker as well, which the lookups by base type below rely
// on.
class SpecialMarker : public ClonableComponent<SpecialMarker, Marker> {};

// Root
// +- Canvas [tag Canvas]
// |  +- Panel
// |  |  +- Item            (deep, first in depth-first order)
// |  +- ModalBackDrop
// |     +- ScenarioPanel
// +- Item                  (shallow, later)
// +- Hidden (inactive)
//    +- Inner [tag Canvas]
class SceneLookupTest : public testing::Test {
public:
  // Child order matters: Canvas is added before the shallow Item, so a depth-first search meets
  // the deep Item first, while a breadth-first one would meet the shallow Item.
  void SetUp() override {
    canvas = &scene.Root().AddChild("Canvas");
    canvas->SetTag("Canvas");
    deepItem = &canvas->AddChild("Panel").AddChild("Item");
    scenarioPanel = &canvas->AddChild("ModalBackDrop").AddChild("ScenarioPanel");
    shallowItem = &scene.Root().AddChild("Item");
    hidden = &scene.Root().AddChild("Hidden");
    hidden->SetActive(false);
    inner = &hidden->AddChild("Inner");
    inner->SetTag("Canvas");
  }

  // A bare scene with no runtime around it, so no frame ever flushes it. The fields are public
  // because the path test forms pointers to them from a derived class, which C++ refuses for
  // protected members named through the base.
  Scene scene;
  SceneObject* canvas = nullptr;
  SceneObject* deepItem = nullptr;
  SceneObject* scenarioPanel = nullptr;
  SceneObject* shallowItem = nullptr;
  SceneObject* hidden = nullptr;
  SceneObject* inner = nullptr;
};

TEST_F(SceneLookupTest, NameSearchIsDepthFirstInChildOrder) {
  EXPECT_EQ(scene.FindByName("Item"), deepItem);
  EXPECT_EQ(canvas->FindByName("Canvas"), canvas) << "the start object itself counts";
  EXPECT_EQ(scene.FindByName("Inner"), inner) << "inactive objects are found";
  EXPECT_EQ(scene.FindByName("Nothing"), nullptr);
}

TEST_F(SceneLookupTest, TagSearchFindsTheFirstTaggedObject) {
  EXPECT_EQ(scene.FindByTag("Canvas"), canvas);
  // Two objects carry this tag. Starting the search at Hidden is what reaches the second, as a
  // search of the whole scene stops at Canvas.
  EXPECT_EQ(hidden->FindByTag("Canvas"), inner);
  EXPECT_EQ(scene.FindByTag(""), nullptr) << "untagged objects do not match an empty tag";
}

TEST_F(SceneLookupTest, ChildPathsStepThroughDirectChildrenOnly) {
  struct Case {
    const char* path;
    // A pointer to a fixture field, so the table can name the expected object; this->* reads it
    // from the running test.
    SceneObject* SceneLookupTest::*expected;
  };
  const Case cases[] = {
      {"Canvas/ModalBackDrop/ScenarioPanel", &SceneLookupTest::scenarioPanel},
      {"Canvas/Panel/Item", &SceneLookupTest::deepItem},
      {"Item", &SceneLookupTest::shallowItem},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(scene.FindPath(c.path), this->*c.expected);
  }
  // Each path fails in its own way: no step at all, a deep name without its parents, a level left
  // out, a wrong last step, and a step below an object with no children.
  for (const char* missing : {"", "ScenarioPanel", "Canvas/ScenarioPanel", "Canvas/ModalBackDrop/Nope",
                              "Canvas/ModalBackDrop/ScenarioPanel/Deeper"}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(scene.FindPath(missing), nullptr);
  }
  SceneObject* dialog = canvas->FindChild("ModalBackDrop");
  ASSERT_NE(dialog, nullptr);
  // The path starts at a child of the object asked, so the object's own name is not part of it.
  EXPECT_EQ(dialog->FindPath("ScenarioPanel"), scenarioPanel);
}

TEST_F(SceneLookupTest, QueuedObjectsAreNoLongerFound) {
  canvas->FindChild("Panel")->Destroy();
  EXPECT_EQ(scene.FindByName("Item"), shallowItem) << "the queued subtree is skipped";
  EXPECT_EQ(scene.FindPath("Canvas/Panel/Item"), nullptr);
  EXPECT_EQ(canvas->ChildCount(), 2u) << "still in the tree until the flush";
  // Called by hand, in place of the flush that a frame would do.
  scene.FlushDestroyed();
  EXPECT_EQ(canvas->ChildCount(), 1u);
}

TEST_F(SceneLookupTest, GetComponentMatchesDerivedTypes) {
  shallowItem->AddComponent<Image>();
  auto& special = shallowItem->AddComponent<SpecialMarker>();
  // The Image was added first, so the lookup has to pass over a component that does not match
  // before it reaches the derived one.
  EXPECT_EQ(shallowItem->GetComponent<Marker>(), &special);
  EXPECT_EQ(shallowItem->GetComponent<SpecialMarker>(), &special);
  EXPECT_NE(shallowItem->GetComponent<Image>(), nullptr);
  EXPECT_EQ(shallowItem->GetComponent<Button>(), nullptr);
  EXPECT_EQ(&special.Owner(), shallowItem);
}

TEST_F(SceneLookupTest, AComponentAddedAfterALookupIsFound) {
  // Asked for and missing first, then added: the earlier answer must not stick.
  EXPECT_EQ(deepItem->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(deepItem->GetComponent<Button>(), nullptr);
  // The missing answer was for Marker, but the component added is a SpecialMarker. A remembered
  // miss therefore has to be dropped for base types too, not just for the exact type added.
  auto& marker = deepItem->AddComponent<SpecialMarker>();
  EXPECT_EQ(deepItem->GetComponent<Marker>(), &marker);
  EXPECT_EQ(deepItem->GetComponent<Button>(), nullptr);
  // A clone answers for its own components, not the original's.
  auto copy = deepItem->CloneTree();
  // Both checks are needed: the clone must have a marker, and it must be at another address than
  // the original's.
  EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
  EXPECT_NE(copy->GetComponent<Marker>(), &marker);
}

}  // namespace
}  // namespace kestrum
