// Frames that draw again only the region that changed show exactly what a whole redraw shows, for
// every kind of change, and draw little when little changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "tests/sdl/SceneBuilder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

// Compares frames that redraw a changed region with whole redraws of the same scene. One test
// builds a scene with many kinds of object and passes a list of named changes to
// ExpectEachStepDrawsAsAWholeFrame, which applies them one after another and compares two
// screenshots after each. The other reads the share of the window drawn last, to show that a small
// change stays cheap. Both draw a first frame before changing anything, since that one is drawn
// whole.
class PartialRedrawTest : public FrontEndTest {
protected:
  struct Step {
    // Goes into the failure message through SCOPED_TRACE, which tells which change drew wrongly.
    std::string name;
    std::function<void()> change;
  };

  // After each change: the frame the loop draws against a whole redraw of the same scene.
  void ExpectEachStepDrawsAsAWholeFrame(const std::vector<Step>& steps) {
    // An empty list would pass without comparing anything.
    ASSERT_FALSE(steps.empty());
    Frame();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.change();
      Frame(0.05);
      const Pixels partial = Screenshot();
      // The order matters: the partial picture must be taken before the redraw is requested. No
      // Frame call runs between the two screenshots, so both show the scene at the same moment.
      FrontEnd().RequestRedraw();
      const Pixels whole = Screenshot();
      // Colours may differ by 2 steps of 255, which absorbs rounding; beyond that not one pixel
      // may differ.
      EXPECT_EQ(DifferingPixels(partial, whole, 2 / 255.0f), 0);
    }
  }

  std::shared_ptr<PictureList> m_pictures = TestPictures();
};

TEST_F(PartialRedrawTest, EveryKindOfChangeDrawsWhatAWholeFrameDraws) {
  SceneObject& card = ColorRect(Root(), "Card", 40, 200, 1000, 1500, Color::Rgba8(250, 248, 244), m_pictures);
  SceneObject& log = PlaceAt(card, "Log", 40, 300, 920, 1100);
  auto& logLabel = log.AddComponent<TextLabel>();
  logLabel.SetText("Age: 3 years\nI learned to ride a tricycle. \xF0\x9F\x9A\xB2\nI said my first word.");
  logLabel.SetFontSize(56);
  SceneObject& square = ColorRect(card, "Square", 100, 100, 200, 200, Color::Rgba8(200, 40, 40), m_pictures);
  SceneObject& face = PlaceAt(Root(), "Face", 600, 1500, 300, 300);
  face.AddComponent<Image>().SetPicture(m_pictures, kEmoji);
  // With the pivot in the middle, the position has to move by half the size to keep the picture
  // where it was: 600 + 150 = 750 and 1500 + 150 = 1650. The scale step then grows it from 300 to
  // 318, 9 units past each old edge.
  face.Rect().pivot = {0.5f, 0.5f};
  face.Rect().anchoredPosition = {750, 1650};
  SceneObject& faded = ColorRect(Root(), "Faded", 500, 400, 400, 300, Color::Rgba8(30, 60, 200), m_pictures);
  auto& group = faded.AddComponent<CanvasGroup>();
  SceneObject& track = ColorRect(Root(), "Track", 100, 1800, 560, 60, Color::Rgba8(236, 232, 226), m_pictures);
  SceneObject& bar = ColorRect(track, "Bar", 0, 0, 280, 60, Color::Rgba8(233, 120, 46), m_pictures);
  // Spans 10 to 210 on a bar 280 wide. When the bar shrinks to 40, most of the text lies outside
  // it although the label itself was not touched.
  SceneObject& value = PlaceAt(bar, "Value", 10, 0, 200, 60);
  auto& valueLabel = value.AddComponent<TextLabel>();
  valueLabel.SetText("100%");
  valueLabel.SetFontSize(48);
  valueLabel.SetColor(Color::White());
  valueLabel.SetOverflowColor(Color::Rgba8(40, 40, 40));

  SceneObject& content = ScrollList(Root(), "List", 60, 20, 960, 160, 600);
  // ScrollList returns the content; the ScrollRect sits on its parent.
  auto& scroll = *content.Parent()->GetComponent<ScrollRect>();
  ColorRect(content, "Stripe", 0, 300, 960, 80, Color::Rgba8(20, 140, 60), m_pictures);

  // Kept as a pointer because a step destroys the object; nothing may use it after that.
  SceneObject* doomed = &ColorRect(Root(), "Doomed", 800, 900, 200, 200, Color::Rgba8(120, 0, 120), m_pictures);
  SceneObject& pill = ColorRect(Root(), "Pill", 200, 1000, 500, 160, Color::Rgba8(38, 155, 57), m_pictures);
  pill.GetComponent<Image>()->SetPicture(m_pictures, kRoundedRect);
  // The steps share one scene and their effects add up, so order counts. The faded object is
  // hidden after its alpha has changed, and the cover comes last because it would hide the effect
  // of anything after it.
  ExpectEachStepDrawsAsAWholeFrame({
      {"a fractional move", [&] { square.Rect().anchoredPosition = square.Rect().anchoredPosition + Vec2{13.3f, 7.7f}; }},
      {"a move across another object", [&] { square.Rect().anchoredPosition = {620, 450}; }},
      {"a beat of the scale", [&] { face.Rect().scale = {1.06f, 1.06f}; }},
      {"a rounded shape moved", [&] { pill.Rect().anchoredPosition = pill.Rect().anchoredPosition + Vec2{-31.5f, 15.25f}; }},
      {"a fade", [&] { group.SetAlpha(0.4f); }},
      {"new text", [&] { logLabel.SetText("Age: 4 years\nI went to preschool.\n\xF0\x9F\x8E\x92 A new bag."); }},
      {"a bar shrinking under its value", [&] { bar.Rect().sizeDelta.x = 40; }},
      {"a scrolled list", [&] { scroll.ScrollBy(120); }},
      {"a destroyed object", [&] { doomed->Destroy(); }},
      {"an object hidden", [&] { faded.SetActive(false); }},
      {"a new object", [&] { ColorRect(card, "Late", 300, 900, 300, 150, Color::Rgba8(10, 10, 10), m_pictures); }},
      {"a cover over everything", [&] { ColorRect(Root(), "Cover", 0, 0, 1080, 1920, Color::Rgba8(30, 52, 84), m_pictures); }},
  });
}

TEST_F(PartialRedrawTest, ASmallChangeDrawsASmallRegionAndARequestedRedrawTheWholeWindow) {
  ColorRect(Root(), "Background", 0, 0, 1080, 1920, Color::Rgba8(250, 248, 244), m_pictures);
  SceneObject& square = ColorRect(Root(), "Square", 100, 100, 100, 100, Color::Rgba8(200, 40, 40), m_pictures);
  Frame();
  EXPECT_DOUBLE_EQ(FrontEnd().Stats().lastDrawnShare, 1) << "the first frame is drawn whole";

  // Old and new place together cover 104 by 100 units, about 0.5% of the 1080 by 1920 background.
  // The limit of 2% leaves room for a margin, and the check above 0 makes sure something was
  // drawn.
  square.Rect().anchoredPosition.x += 4;
  Frame();
  EXPECT_GT(FrontEnd().Stats().lastDrawnShare, 0);
  EXPECT_LT(FrontEnd().Stats().lastDrawnShare, 0.02);

  // Nothing in the scene changes here, so a share of 1 can come from the request alone. The share
  // describes the last frame, hence the Frame call before reading it.
  FrontEnd().RequestRedraw();
  Frame();
  EXPECT_DOUBLE_EQ(FrontEnd().Stats().lastDrawnShare, 1) << "a redraw asked for is whole";
}

}  // namespace
}  // namespace kestrum::sdltest
