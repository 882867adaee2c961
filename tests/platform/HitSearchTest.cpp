// The pointer's target found by searching down from the root is the one the whole drawing list gives:
// a table of scenes, each probed on a grid over the canvas, against the list-based answer, and again
// after components, blockers and subtrees have come, moved or gone. Also the single-object item the
// harness presses at matches that object's entry in the list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VisualTree.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::AddButton;
using test::Place;
using test::Stretch;

// Compares the dispatcher's hit search with a slow reference worked out from the whole drawing
// list. ListAnswer collects that list and derives the hit object and its target, while HitAt and
// TargetAt give the dispatcher's own answer for the same point. ForEachScene builds each scene of
// the table in a fresh harness, advances a frame and runs a check; where a scene has a change, it
// applies it to the same harness and checks again. Anything the dispatcher kept from the first
// probing must therefore still be right afterwards. A second check compares single-object items
// with their list entries.
template <class T>
bool Has(const SceneObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->IsEnabled();
}

bool TakesPointer(const SceneObject& o) {
  // A picture that lets the pointer through doesn't settle the matter: the object still takes the
  // pointer if it also has an enabled control, list or blocker. A text label alone never does.
  if (const auto* image = o.GetComponent<Image>();
      image && image->IsEnabled() && image->GetRaycastTarget() == RaycastTarget::Yes)
    return true;
  return Has<Button>(o) || Has<InputField>(o) || Has<Dropdown>(o) || Has<ScrollRect>(o) || Has<ModalBlocker>(o);
}

// The answer from the whole drawing list: the topmost object taking the pointer that shows the
// point, at or above the topmost blocker; the blocker when there is none above it.
struct Reference {
  // Null when nothing at the point takes the pointer and no blocker is in force.
  SceneObject* hit = nullptr;
  // The hit object or an ancestor that handles the press. It can be null while hit is set, as for
  // a picture with no control above it.
  SceneObject* target = nullptr;
};
Reference ListAnswer(Scene& scene, Vec2 point) {
  const std::vector<VisualItem> items = VisualTree::Collect(scene);
  // For both modal and top, the value items.size() stands for "none". The loop has no break, so
  // the last enabled blocker in drawing order wins. It asks neither where the blocker lies nor
  // whether it is clipped, which is why one scrolled out of view still blocks.
  size_t modal = items.size();
  for (size_t i = 0; i < items.size(); ++i)
    if (Has<ModalBlocker>(*items[i].object)) modal = i;
  size_t top = items.size();
  // Goes from the top of the drawing order down and stops at the blocker, or at 0 without one. The
  // comparison uses i before the decrement: with 6 items and modal 2 it visits 5, 4, 3 and 2.
  for (size_t i = items.size(); i-- > (modal == items.size() ? 0 : modal);)
    if (TakesPointer(*items[i].object) && items[i].Shows(point)) {
      top = i;
      break;
    }
  // If nothing above the blocker shows the point, the blocker is both hit and target, even for
  // points outside its own rectangle.
  if (modal != items.size() && (top == items.size() || top == modal))
    return {items[modal].object, items[modal].object};
  if (top == items.size()) return {};
  Reference answer{items[top].object, nullptr};
  // The hit may be only a part of a control, such as an icon on a button, so the search climbs to
  // the nearest control. ScrollRect is not among them: a press on a list's bare picture has a hit
  // but no target.
  for (SceneObject* o = answer.hit; o; o = o->Parent()) {
    if (Has<Button>(*o) || Has<InputField>(*o) || Has<Dropdown>(*o)) {
      answer.target = o;
      break;
    }
    // The climb ends at a blocker, so a press on the bare picture of a dialog's panel gets no
    // target from the backdrop or from anything further up.
    if (Has<ModalBlocker>(*o)) break;
  }
  return answer;
}

// Sets each row's place and the content's height directly, with no layout group. Rows are 10 units
// shorter than their pitch and 40 narrower than the list, so probes also fall in the gaps between
// them. With a pitch of 100, row 2 covers 200 to 290 units below the content's top.
SceneObject& ScrollList(SceneObject& parent, Vec2 center, Vec2 size, int rows, float rowHeight) {
  SceneObject& list = Place(parent.AddChild("List"), center, size);
  list.AddComponent<Image>();
  auto& scroll = list.AddComponent<ScrollRect>();
  SceneObject& content = list.AddChild("Content");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  content.Rect().sizeDelta = {0, rows * rowHeight};
  scroll.SetContent(&content);
  for (int i = 0; i < rows; ++i) {
    SceneObject& row = content.AddChild("Row" + std::to_string(i));
    row.Rect().anchorMin = {0, 1};
    row.Rect().anchorMax = {1, 1};
    row.Rect().pivot = {0.5f, 1};
    // Negative because y grows upwards and the rows run downwards from the top edge.
    row.Rect().anchoredPosition = {0, -i * rowHeight};
    row.Rect().sizeDelta = {-40, rowHeight - 10};
    row.AddComponent<Image>();
    row.AddComponent<Button>();
  }
  return list;
}

// A backdrop holding a panel with a button, as a template copied into the scene.
std::shared_ptr<Template> DialogTemplate() {
  auto dialog = std::make_shared<Template>("Dialog");
  // The root has no component of its own and fills whatever it is copied into, so the backdrop
  // covers the canvas in one scene and just a row in another.
  Stretch(dialog->Root());
  SceneObject& backdrop = Stretch(dialog->Root().AddChild("ModalBackDrop"));
  backdrop.AddComponent<Image>();
  backdrop.AddComponent<ModalBlocker>();
  SceneObject& panel = Place(backdrop.AddChild("ScenarioPanel"), {540, 960}, {700, 600});
  panel.AddComponent<Image>();
  AddButton(panel, "ScenarioButton1", {350, 100}, {500, 120}, nullptr);
  return dialog;
}

// A scene without a change is probed once. The name goes into the failure trace.
struct SceneCase {
  const char* name;
  std::function<void(SceneObject& root)> build;
  // Run after the scene has been probed once (the dispatcher has looked at every object), then the
  // scene is probed again.
  std::function<void(SceneObject& root)> change = nullptr;
};

const SceneCase kScenes[] = {
    {"nested panels, children outside their parents, inactive and disabled parts",
     [](SceneObject& root) {
       SceneObject& panel = Place(root.AddChild("Panel"), {540, 960}, {800, 800});
       panel.AddComponent<Image>().SetRaycastTarget(RaycastTarget::No);
       AddButton(panel, "Inner", {400, 400}, {300, 200}, nullptr);
       SceneObject& icon = Place(panel.FindChild("Inner")->AddChild("Icon"), {150, 100}, {100, 100});
       icon.AddComponent<Image>();
       AddButton(panel, "Outside", {900, 900}, {400, 300}, nullptr);  // reaches past the panel
       AddButton(panel, "Hidden", {400, 600}, {300, 200}, nullptr).Owner().SetActive(false);
       AddButton(panel, "Disabled", {400, 150}, {300, 200}, nullptr).SetEnabled(false);
       // Overlaps the lower left corner of Inner, at x 390 to 500 and y 860 to 900. Drawn later,
       // it must win there.
       AddButton(root, "Above", {300, 700}, {400, 400}, nullptr);
       AddButton(root, "Gone", {700, 1200}, {400, 400}, nullptr).Owner().Destroy();
       SceneObject& field = Place(root.AddChild("Field"), {540, 1600}, {600, 120});
       field.AddComponent<Image>();
       field.AddComponent<InputField>();
     }},
    {"a modal backdrop over buttons, with a panel and a second backdrop in it",
     [](SceneObject& root) {
       AddButton(root, "Beneath", {540, 400}, {600, 300}, nullptr);
       SceneObject& backdrop = Stretch(root.AddChild("ModalBackDrop"));
       backdrop.AddComponent<ModalBlocker>();
       SceneObject& panel = Place(backdrop.AddChild("ScenarioPanel"), {540, 1000}, {800, 900});
       panel.AddComponent<Image>();
       AddButton(panel, "Choice", {400, 300}, {500, 150}, nullptr);
       // Drawn after Choice, so as the topmost blocker it hides Choice as well as Beneath. Only
       // its own InnerChoice and the later DrawnAfter stay reachable; any other point answers
       // InnerBackDrop.
       SceneObject& inner = Place(panel.AddChild("InnerBackDrop"), {400, 700}, {600, 200});
       inner.AddComponent<ModalBlocker>();
       AddButton(inner, "InnerChoice", {300, 100}, {200, 100}, nullptr);
       AddButton(root, "DrawnAfter", {540, 1800}, {400, 150}, nullptr);
     }},
    {"scroll lists: rows beyond the viewport, a list in a list, a backdrop clipped away",
     [](SceneObject& root) {
       SceneObject& list = ScrollList(root, {540, 900}, {900, 600}, 20, 100);
       // These rows are clipped by two viewports. The inner one is 80 tall, so the third row,
       // which starts 80 units down, is wholly out of view.
       ScrollList(*list.FindChild("Content")->FindChild("Row2"), {450, 45}, {500, 80}, 3, 40);
       AddButton(root, "Toolbar", {540, 1800}, {1000, 200}, nullptr);
       SceneObject& offList = Place(ScrollList(root, {540, 300}, {900, 200}, 4, 100).AddChild("Spill"),
                                    {450, -400}, {900, 100});
       offList.AddComponent<Button>();
     }},
    {"a backdrop inside a scrolled-away row still hides everything beneath it",
     [](SceneObject& root) {
       AddButton(root, "Beneath", {540, 1500}, {600, 300}, nullptr);
       SceneObject& list = ScrollList(root, {540, 600}, {900, 300}, 10, 100);
       // Row 8 starts 800 units down in a viewport of 300, so no part of the blocker shows.
       // AboveAll is drawn after it and must stay reachable.
       Stretch(list.FindChild("Content")->FindChild("Row8")->AddChild("Blocker")).AddComponent<ModalBlocker>();
       AddButton(root, "AboveAll", {540, 1800}, {300, 100}, nullptr);
     }},
    {"a disabled scroll list clips nothing, a disabled backdrop blocks nothing",
     [](SceneObject& root) {
       SceneObject& list = ScrollList(root, {540, 900}, {900, 300}, 12, 100);
       // The content is 1200 tall in a list of 300, so with clipping off the rows below the list
       // take the pointer too.
       list.GetComponent<ScrollRect>()->SetEnabled(false);
       // Fills the canvas and is drawn above the list, so it would hide every row if its disabled
       // state were ignored.
       Stretch(root.AddChild("OffBackDrop")).AddComponent<ModalBlocker>().SetEnabled(false);
       SceneObject& dropdown = Place(root.AddChild("Choices"), {540, 1700}, {500, 120});
       dropdown.AddComponent<Image>();
       dropdown.AddComponent<Dropdown>();
     }},
    {"copies of a dialog template: a parked copy with its backdrop off blocks nothing, an open one all",
     [](SceneObject& root) {
       AddButton(root, "Beneath", {540, 400}, {600, 300}, nullptr);
       const std::shared_ptr<Template> dialog = DialogTemplate();
       Scene& scene = *root.GetScene();
       // Only the backdrop is switched off and the copy's root stays active. One such copy is
       // drawn before the open dialog and one after it, so neither order may disturb the open one.
       scene.Instantiate(*dialog).FindChild("ModalBackDrop")->SetActive(false);
       SceneObject& open = scene.Instantiate(*dialog);
       // Copies keep the template's names and the checks compare by name, so the open copy's root
       // and button get names of their own.
       open.SetName("OpenDialog");
       open.FindPath("ModalBackDrop/ScenarioPanel/ScenarioButton1")->SetName("OpenChoice");
       scene.Instantiate(*dialog).FindChild("ModalBackDrop")->SetActive(false);
     }},
    {"a dialog copied into a row scrolled out of its list still hides everything beneath it",
     [](SceneObject& root) {
       AddButton(root, "Beneath", {540, 1600}, {600, 200}, nullptr);
       SceneObject& list = ScrollList(root, {540, 700}, {900, 300}, 10, 100);
       // The backdrop stretches over Row9 only, which starts 900 units down in a viewport of 300.
       // It must block all the same.
       root.GetScene()->Instantiate(*DialogTemplate(), list.FindChild("Content")->FindChild("Row9"));
       AddButton(root, "AboveAll", {540, 1850}, {300, 100}, nullptr);
     }},
    {"controls, lists and backdrops that arrive after the first presses",
     [](SceneObject& root) {
       SceneObject& list = ScrollList(root, {540, 700}, {900, 400}, 12, 100);
       Place(list.FindChild("Content")->FindChild("Row9")->AddChild("LateBlocker"), {450, 45}, {100, 100});
       SceneObject& picture = Place(root.AddChild("Picture"), {540, 1500}, {600, 200});
       picture.AddComponent<Image>().SetRaycastTarget(RaycastTarget::No);
       SceneObject& frame = Place(root.AddChild("Frame"), {540, 1750}, {400, 100});
       // Half outside its parent: (700, 1700) on the canvas.
       Place(frame.AddChild("Spill"), {700, 910}, {300, 100}).AddComponent<Image>();
       Stretch(root.AddChild("OffBackDrop")).AddComponent<ModalBlocker>().SetEnabled(false);
     },
     [](SceneObject& root) {
       // A blocker in a row scrolled out of its list still hides everything beneath it.
       root.FindByName("LateBlocker")->AddComponent<ModalBlocker>();
       // The picture lets the pointer through, so the first probing passes it by and this button
       // makes it a hit. It is drawn after the list, so the new blocker inside the list doesn't
       // hide it.
       root.FindByName("Picture")->AddComponent<Button>();
       // A list added to an object clips what spills out of it.
       root.FindByName("Frame")->AddComponent<ScrollRect>();
       AddButton(root, "Late", {540, 1850}, {300, 60}, nullptr);
     }},
    {"backdrops destroyed, and one switched on and moved into a row scrolled out of its list",
     [](SceneObject& root) {
       SceneObject& list = ScrollList(root, {540, 600}, {900, 300}, 10, 100);
       SceneObject& row = *list.FindChild("Content")->FindChild("Row8");
       Stretch(row.AddChild("RowBlocker")).AddComponent<ModalBlocker>();
       AddButton(root, "Middle", {540, 1300}, {600, 200}, nullptr);
       Stretch(root.AddChild("Sleeper")).AddComponent<ModalBlocker>().SetEnabled(false);
       Stretch(root.AddChild("TopBlocker")).AddComponent<ModalBlocker>();
       AddButton(root, "AboveAll", {540, 1800}, {300, 100}, nullptr);
     },
     [](SceneObject& root) {
       root.FindByName("TopBlocker")->Destroy();
       root.FindByName("RowBlocker")->Destroy();
       SceneObject& sleeper = *root.FindByName("Sleeper");
       sleeper.GetComponent<ModalBlocker>()->SetEnabled(true);
       // Moves the blocker from after Middle to before it in drawing order. TopBlocker is gone as
       // well, so Middle, hidden during the first probing, must now be reachable.
       sleeper.SetParent(*root.FindByName("Row9"), Placement::KeepLocal);
     }},
};

std::string NameOf(const SceneObject* o) { return o ? o->Name() : "(none)"; }

// Each scene of the table built and brought to its first frame, and again after its change.
template <class Check>
void ForEachScene(Check check) {
  for (const SceneCase& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    SceneHarness harness;
    scene.build(harness.Root());
    harness.AdvanceFrames(1);
    // A failed ASSERT in the check returns from the check alone, so the remaining scenes still
    // run.
    check(harness);
    if (!scene.change) continue;
    SCOPED_TRACE("after the change");
    scene.change(harness.Root());
    harness.AdvanceFrames(1);
    check(harness);
  }
}

TEST(HitSearchTest, ThePointerReachesWhatTheWholeDrawingListSaysInEveryScene) {
  ForEachScene([](SceneHarness& harness) {
    EventDispatcher& events = harness.GetRuntime().GetEvents();
    int reached = 0;
    // Probes 36 columns by 64 rows, 2304 points a pass, and the reference collects the whole
    // drawing list anew for each.
    for (float x = 5; x < 1080; x += 30) {
      for (float y = 5; y < 1920; y += 30) {
        const Reference expected = ListAnswer(harness.GetScene(), {x, y});
        ASSERT_EQ(NameOf(events.HitAt({x, y})), NameOf(expected.hit)) << "at " << x << ", " << y;
        ASSERT_EQ(NameOf(events.TargetAt({x, y})), NameOf(expected.target)) << "at " << x << ", " << y;
        reached += expected.target != nullptr;
      }
    }
    // Two answers that agree on "nothing" everywhere would also match, so at least one probe must
    // find a target. A blocker counts as one.
    EXPECT_GT(reached, 0) << "the probes must reach controls";
  });
}

TEST(HitSearchTest, OneObjectsItemIsItsEntryInTheDrawingList) {
  ForEachScene([](SceneHarness& harness) {
    const std::vector<VisualItem> items = VisualTree::Collect(harness.GetScene());
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(items.empty());
    for (const VisualItem& item : items) {
      SCOPED_TRACE(item.object->Name());
      const std::optional<VisualItem> alone = VisualTree::ItemOf(*item.object);
      ASSERT_TRUE(alone.has_value());
      // Compared exactly, with no tolerance: the item worked out alone must have the very same
      // numbers as the one from the full walk.
      EXPECT_EQ(alone->rect.x, item.rect.x);
      EXPECT_EQ(alone->rect.y, item.rect.y);
      EXPECT_EQ(alone->rect.width, item.rect.width);
      EXPECT_EQ(alone->rect.height, item.rect.height);
      EXPECT_EQ(alone->clipped, item.clipped);
      // The clip rectangle is compared only where the item is clipped at all.
      if (item.clipped) {
        EXPECT_EQ(alone->clip.x, item.clip.x);
        EXPECT_EQ(alone->clip.height, item.clip.height);
      }
      EXPECT_EQ(alone->groupAlpha, item.groupAlpha);
      EXPECT_EQ(alone->look, item.look);
      EXPECT_EQ(alone->depth, item.depth);
    }
    // Objects the list leaves out have no item either.
    for (const auto& child : harness.Root().Children()) {
      // Looks at the root's direct children only. One still waiting to be destroyed counts as
      // absent, just like an inactive one.
      if (!child->ActiveSelf() || child->IsQueuedForDestroy()) {
        EXPECT_FALSE(VisualTree::ItemOf(*child));
      }
    }
  });
}

}  // namespace
}  // namespace kestrum
