// A vertical list of text rows that makes scene objects only for the rows in and near what its
// viewport shows, so a list of a million rows costs what one screenful costs to lay out, draw and
// hit-test. It keeps every row's template and text; the objects, a few per template, are reused as
// rows scroll in and out. It sits on the content object of a scroll list (anchored and pivoted at
// its top), in place of a vertical layout group: the layout pass calls Arrange.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PrefixSums.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kestrum {

class SceneObject;
class Template;
class TextMeasurer;
struct ObjectFrame;

class VirtualList final : public ClonableComponent<VirtualList> {
public:
  bool TakesPartInLayout() const override { return true; }
  VirtualList() = default;
  // A copy starts empty: the rows and their objects belong to the original.
  VirtualList(const VirtualList& other);

  const Padding& GetPadding() const { return m_padding; }
  void SetPadding(const Padding& padding) { m_padding = padding; }
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }

  // A new last row: an instance of `rowTemplate` whose root's text label shows `text`. Outside the
  // layout pass only (it may add the objects the template's rows need).
  void Append(const std::shared_ptr<const Template>& rowTemplate, std::string text);
  // No rows; the objects stay for later rows.
  void Clear();

  size_t Size() const { return m_rows.size(); }
  const std::string& TextAt(size_t row) const { return m_rows[row].text; }
  // The rows that have an object now, first and past-the-last.
  size_t FirstRealised() const { return m_realised.empty() ? 0 : m_realised.front().row; }
  size_t RealisedCount() const { return m_realised.size(); }
  // The object showing the row, or null when the row has none now.
  SceneObject* ObjectOf(size_t row) const;

  // Places the objects of the rows in and near the viewport (the owner's parent), fits their
  // labels, and makes the owner as tall as every row. Rows not yet shown count with the height of
  // their template's last shown row. When a row above what shows changes its height, the owner
  // moves with it, so what shows stays where it is.
  void Arrange(const ObjectFrame& parentFrame, const TextMeasurer& measurer);
  // Whether an arrangement now would change what shows: false while the owner has not moved and
  // every row appended since the last one lies below the rows it reached. Appending keeps the
  // owner's height up to date either way.
  bool NeedsArrange() const;

private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  struct Row {
    size_t kind;  // index into m_kinds
    std::string text;
  };
  struct Kind {
    std::shared_ptr<const Template> rowTemplate;
    std::vector<Handle<SceneObject>> idle;  // objects of this template that show no row
    size_t objects = 0;
    size_t wanted = 1;   // objects enough for the viewport full of the kind's shortest rows
    float minimum = 0;   // the height of a row of one line
    float estimate = 0;  // the height of the last row of this kind that showed
    bool hangsFromTop = true;  // anchored at the owner's top edge: its place ignores the owner's height
  };
  struct Realised {
    size_t row;
    Handle<SceneObject> object;
    // Where the object was placed last, so an unchanged row is not placed again.
    double placedTop = -1;
    float placedRowHeight = -1;
    float placedContentHeight = -1;
  };

  size_t KindOf(const std::shared_ptr<const Template>& rowTemplate);
  // Makes the objects the kind wants (outside the layout pass only).
  void GrowPool(Kind& kind);
  size_t ObjectsWanted(const Kind& kind) const;
  float ViewportHeight() const;
  // False when no object of the row's kind is idle.
  bool Realise(size_t row, bool atFront, const ObjectFrame& frame, const TextMeasurer& measurer);
  void Release(const Realised& realised);
  // Drops the handles of objects someone else destroyed; the pools grow again at the next append.
  void ForgetDestroyedObjects();
  void ReleaseFront();
  void ReleaseBack();
  void Measure(size_t row, SceneObject& object, const ObjectFrame& frame, const TextMeasurer& measurer);
  // Where the row's top lies below the owner's top edge, in the owner's units.
  double TopOf(size_t row) const { return m_padding.top + m_extents.Total(row); }
  double ContentHeight() const;
  void PlaceRow(SceneObject& object, double rowTop, float contentHeight) const;
  void SetOwnerHeight(float height, float parentHeight);
  // Places the rows from the `from`-th realised one on.
  void PlaceRealisedRows(size_t from, float contentHeight);

  Padding m_padding;
  float m_spacing = 0;
  std::vector<Row> m_rows;
  std::vector<Kind> m_kinds;
  PrefixSums m_extents;          // per row: its height (measured or estimated) and the spacing after it
  std::vector<bool> m_measured;  // per row: whether its height was measured at the width below
  float m_measuredWidth = -1;
  float m_viewHeight = -1;
  float m_placedForHeight = -1;
  // What the last arrangement saw: where the owner stood, how far down its objects reached, and the
  // height of the owner's parent.
  bool m_arranged = false;
  float m_arrangedAtY = 0;
  double m_reachedTo = 0;
  float m_parentHeight = 0;
  size_t m_firstChangedRow = kNone;  // during Arrange: the first row measured other than estimated
  std::deque<Realised> m_realised;  // rows with objects, consecutive, in row order
};

}  // namespace kestrum
