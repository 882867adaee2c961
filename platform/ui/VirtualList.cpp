#include "platform/ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Runtime.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
namespace {

// Objects are made for this much of the list beyond each edge of the viewport, in viewport heights:
// a scroll of less shows rows that are ready.
constexpr double kMarginViewports = 0.5;
// No row is thought shorter than this when the objects a viewport needs are counted.
constexpr float kShortestRow = 8;
// A viewport that has not been laid out yet counts as the whole canvas.
constexpr float kCanvasHeight = 1920;

void ShowText(SceneObject& object, const std::string& text) {
  if (auto* label = object.GetComponent<TextLabel>()) label->SetText(text);
}

}  // namespace

VirtualList::VirtualList(const VirtualList& other)
    : ClonableComponent<VirtualList>(other), m_padding(other.m_padding), m_spacing(other.m_spacing) {}

size_t VirtualList::KindOf(const std::shared_ptr<const Template>& rowTemplate) {
  for (size_t i = 0; i < m_kinds.size(); ++i)
    if (m_kinds[i].rowTemplate == rowTemplate) return i;
  Kind kind;
  kind.rowTemplate = rowTemplate;
  kind.estimate = rowTemplate ? std::max(0.0f, rowTemplate->Root().Rect().sizeDelta.y) : 0;
  if (rowTemplate) {
    const RectTransform& rect = rowTemplate->Root().Rect();
    kind.hangsFromTop = rect.anchorMin.y == 1 && rect.anchorMax.y == 1;
  }
  m_kinds.push_back(std::move(kind));
  return m_kinds.size() - 1;
}

size_t VirtualList::ObjectsWanted(const Kind& kind) const {
  const double window = ViewportHeight() * (1 + 2 * kMarginViewports);
  return static_cast<size_t>(std::ceil(window / std::max(kind.minimum + m_spacing, kShortestRow))) + 2;
}

float VirtualList::ViewportHeight() const {
  const SceneObject* viewport = Owner().Parent();
  const float height = viewport ? CanvasRect(*viewport).height : 0;
  return height > 0 ? height : kCanvasHeight;
}

void VirtualList::GrowPool(Kind& kind) {
  Scene* scene = Owner().GetScene();
  Runtime* runtime = scene ? scene->GetRuntime() : nullptr;
  if (!kind.rowTemplate || !runtime || scene->InTraversal()) return;
  if (kind.objects == 0) {
    // The first object measures the template's one-line height: no row of the kind is shorter.
    SceneObject& object = scene->Instantiate(*kind.rowTemplate, &Owner());
    ShowText(object, "M");
    LayoutPass::Run(object, runtime->GetMeasurer());
    object.SetActive(false);
    if (kind.estimate <= 0) kind.estimate = object.Rect().sizeDelta.y * object.Rect().scale.y;
    kind.minimum = kind.estimate;
    kind.idle.push_back(object.GetHandle());
    kind.objects = 1;
  }
  kind.wanted = ObjectsWanted(kind);
  while (kind.objects < kind.wanted) {
    SceneObject& object = scene->Instantiate(*kind.rowTemplate, &Owner());
    object.SetActive(false);
    kind.idle.push_back(object.GetHandle());
    ++kind.objects;
  }
}

void VirtualList::Append(const std::shared_ptr<const Template>& rowTemplate, std::string text) {
  const size_t kind = KindOf(rowTemplate);
  if (m_kinds[kind].idle.empty()) ForgetDestroyedObjects();
  if (m_kinds[kind].objects < m_kinds[kind].wanted) GrowPool(m_kinds[kind]);
  m_rows.push_back({kind, std::move(text)});
  m_extents.Append(m_kinds[kind].estimate + m_spacing);
  m_measured.push_back(false);
  // The owner's height now, so a scroll list sees the new row before the next arrangement.
  if (m_arranged) SetOwnerHeight(static_cast<float>(ContentHeight()), m_parentHeight);
}

bool VirtualList::NeedsArrange() const {
  if (!m_arranged || m_rows.empty()) return true;
  // The last arrangement still holds when nothing moved and the new rows lie below what it reached.
  return Owner().Rect().anchoredPosition.y != m_arrangedAtY || TopOf(m_rows.size() - 1) < m_reachedTo;
}

void VirtualList::SetOwnerHeight(float height, float parentHeight) {
  RectTransform& rect = Owner().Rect();
  rect.sizeDelta.y = height - (rect.anchorMax.y - rect.anchorMin.y) * parentHeight;
}

void VirtualList::Clear() {
  while (!m_realised.empty()) ReleaseBack();
  m_arranged = false;
  m_rows.clear();
  m_extents.Clear();
  m_measured.clear();
}

SceneObject* VirtualList::ObjectOf(size_t row) const {
  if (m_realised.empty() || row < m_realised.front().row || row > m_realised.back().row) return nullptr;
  return m_realised[row - m_realised.front().row].object.Get();
}

void VirtualList::Release(const Realised& realised) {
  Kind& kind = m_kinds[m_rows[realised.row].kind];
  if (SceneObject* object = realised.object.Get()) {
    object->SetActive(false);
    kind.idle.push_back(realised.object);
  } else {
    --kind.objects;  // destroyed by someone else; made anew at the next append
  }
}

void VirtualList::ForgetDestroyedObjects() {
  const bool anyGone = std::any_of(m_realised.begin(), m_realised.end(),
                                   [](const Realised& r) { return r.object.Get() == nullptr; });
  if (anyGone)
    while (!m_realised.empty()) ReleaseBack();
  for (Kind& kind : m_kinds) {
    const auto gone = std::remove_if(kind.idle.begin(), kind.idle.end(),
                                     [](const Handle<SceneObject>& h) { return h.Get() == nullptr; });
    kind.objects -= static_cast<size_t>(kind.idle.end() - gone);
    kind.idle.erase(gone, kind.idle.end());
  }
}

void VirtualList::Measure(size_t row, SceneObject& object, const ObjectFrame& frame, const TextMeasurer& measurer) {
  LayoutPass::Run(object, frame, measurer);
  const float height = object.Rect().sizeDelta.y * object.Rect().scale.y;
  if (static_cast<double>(height + m_spacing) != m_extents.At(row)) {
    m_extents.Set(row, height + m_spacing);
    m_firstChangedRow = std::min(m_firstChangedRow, row);
  }
  m_kinds[m_rows[row].kind].estimate = height;
  m_measured[row] = true;
}

bool VirtualList::Realise(size_t row, bool atFront, const ObjectFrame& frame, const TextMeasurer& measurer) {
  Kind& kind = m_kinds[m_rows[row].kind];
  // Without an idle object the row waits for the next append to add objects.
  if (kind.idle.empty()) return false;
  SceneObject* object = kind.idle.back().Get();
  kind.idle.pop_back();
  if (!object) return false;
  ShowText(*object, m_rows[row].text);
  object->SetActive(true);
  // Laid out even when the row was measured before: the object last showed another row.
  Measure(row, *object, frame, measurer);
  if (atFront)
    m_realised.push_front({row, object->GetHandle()});
  else
    m_realised.push_back({row, object->GetHandle()});
  return true;
}

void VirtualList::ReleaseFront() {
  Release(m_realised.front());
  m_realised.pop_front();
}

void VirtualList::ReleaseBack() {
  Release(m_realised.back());
  m_realised.pop_back();
}

double VirtualList::ContentHeight() const {
  const double rows = m_extents.Total(m_extents.Size());
  return m_padding.top + m_padding.bottom + rows - (m_rows.empty() ? 0 : m_spacing);
}

void VirtualList::PlaceRow(SceneObject& object, double rowTop, float contentHeight) const {
  // As a vertical layout group places its rows: the row's top edge `rowTop` below the owner's.
  const RectTransform& rect = Owner().Rect();
  RectTransform& r = object.Rect();
  const float rowHeight = r.sizeDelta.y * r.scale.y;
  const float top = (1 - rect.pivot.y) * contentHeight - static_cast<float>(rowTop);
  const float pivotY = top - (1 - r.pivot.y) * rowHeight;
  const float anchorY =
      -rect.pivot.y * contentHeight + (r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y) * contentHeight;
  r.anchoredPosition.y = pivotY - anchorY;
}

void VirtualList::Arrange(const ObjectFrame& parentFrame, const TextMeasurer& measurer) {
  ForgetDestroyedObjects();
  SceneObject& owner = Owner();
  SceneObject* viewport = owner.Parent();
  const ObjectFrame frame = ChildFrame(parentFrame, owner.Rect());
  const float scale = frame.toCanvas.scale.y;
  const bool widthChanged = frame.size.x != m_measuredWidth;
  if (widthChanged) std::fill(m_measured.begin(), m_measured.end(), false);
  m_measuredWidth = frame.size.x;
  m_firstChangedRow = kNone;
  // Rows that keep their object, their place and the rows above them need not be placed again: only
  // the ones added below them, unless something above them changed.
  size_t placeFrom = 0;

  if (viewport && scale > 0 && !m_rows.empty()) {
    // The part of the list to have objects for, as distances below the owner's top edge.
    const ScreenRect view = parentFrame.CanvasRect();
    const double offset = (frame.CanvasRect().Top() - view.Top()) / scale;
    const double viewHeight = view.height / scale;
    if (view.height != m_viewHeight) {
      // A taller viewport shows more rows: the next append makes the objects they need.
      m_viewHeight = view.height;
      for (Kind& kind : m_kinds) kind.wanted = ObjectsWanted(kind);
    }
    const double from = offset - kMarginViewports * viewHeight;
    const double to = offset + (1 + kMarginViewports) * viewHeight;
    m_reachedTo = to;
    const size_t first = std::min(m_extents.FirstPassing(from - m_padding.top), m_rows.size() - 1);
    // The row at the viewport's top, whose place on screen the arrangement keeps.
    const size_t anchor = std::min(m_extents.FirstPassing(offset - m_padding.top), m_rows.size() - 1);
    const double anchorTopBefore = TopOf(anchor);

    while (!m_realised.empty() && m_realised.front().row < first) ReleaseFront();
    while (!m_realised.empty() && TopOf(m_realised.back().row) >= to) ReleaseBack();
    // Rows that got their object in this arrangement above those that kept theirs.
    bool addedAbove = m_realised.empty();
    if (m_realised.empty()) Realise(first, false, frame, measurer);
    while (!m_realised.empty() && m_realised.front().row > first) {
      if (!Realise(m_realised.front().row - 1, true, frame, measurer)) break;
      addedAbove = true;
    }
    placeFrom = m_realised.size();
    const size_t firstAddedBelow = m_realised.empty() ? m_rows.size() : m_realised.back().row + 1;
    if (!m_realised.empty()) {
      // Rows are added below while their tops are within reach; the running top saves a lookup each.
      size_t next = m_realised.back().row + 1;
      double top = TopOf(next);
      while (next < m_rows.size() && top < to && Realise(next, false, frame, measurer)) {
        top += m_extents.At(next);
        ++next;
      }
    }
    if (widthChanged) {
      for (Realised& realised : m_realised)
        if (SceneObject* object = realised.object.Get()) Measure(realised.row, *object, frame, measurer);
    }
    // A row above those added below changed its height: everything below it moves.
    if (addedAbove || (m_firstChangedRow != kNone && m_firstChangedRow < firstAddedBelow)) placeFrom = 0;

    const double moved = TopOf(anchor) - anchorTopBefore;
    if (moved != 0) owner.Rect().anchoredPosition.y += static_cast<float>(moved) * owner.Rect().scale.y;
  } else {
    while (!m_realised.empty()) ReleaseBack();
    m_reachedTo = 0;
  }

  const float height = static_cast<float>(ContentHeight());
  m_parentHeight = parentFrame.size.y;
  SetOwnerHeight(height, m_parentHeight);
  m_arranged = true;
  m_arrangedAtY = owner.Rect().anchoredPosition.y;
  if (height != m_placedForHeight) {
    // Rows that do not hang from the top edge move when the owner's height changes.
    m_placedForHeight = height;
    if (std::any_of(m_kinds.begin(), m_kinds.end(), [](const Kind& kind) { return !kind.hangsFromTop; }))
      placeFrom = 0;
  }
  PlaceRealisedRows(placeFrom, height);
}

void VirtualList::PlaceRealisedRows(size_t from, float contentHeight) {
  if (from >= m_realised.size()) return;
  double top = TopOf(m_realised[from].row);
  for (size_t i = from; i < m_realised.size(); ++i) {
    Realised& realised = m_realised[i];
    // A row whose object someone else destroyed shows nothing until it scrolls in again.
    if (SceneObject* object = realised.object.Get()) {
      const RectTransform& r = object->Rect();
      const float rowHeight = r.sizeDelta.y * r.scale.y;
      // A row hanging from the owner's top edge keeps its place when the owner grows below it.
      const bool hangsFromTop = r.anchorMin.y == 1 && r.anchorMax.y == 1;
      if (top != realised.placedTop || rowHeight != realised.placedRowHeight ||
          (!hangsFromTop && contentHeight != realised.placedContentHeight)) {
        PlaceRow(*object, top, contentHeight);
        realised.placedTop = top;
        realised.placedRowHeight = rowHeight;
        realised.placedContentHeight = contentHeight;
      }
    }
    top += m_extents.At(realised.row);
  }
}

}  // namespace kestrum
