/*
 * Animates properties through one list of tweens that a per-frame step advances. The public
 * starters hand a getter and a setter to StartProperty, which reads the start value and wraps both
 * end points in a closure; Start then either applies that closure at once or queues it. Step turns
 * elapsed time into eased progress, calls the closure and, at the end, the completion. Stopping
 * merely marks a tween dead; entries are erased outside the step's loop.
 */
#include "platform/anim/TweenService.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/time/GuardedCall.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
namespace {

// Frame times are summed in floating point: 18 frames of 1/60 s must end a 0.3 s tween.
constexpr double kTimeTolerance = 1e-9;

// The end value lands exactly: a + (b - a) * 1 need not equal b in floating point.
float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
kestrum::Color Lerp(const kestrum::Color& a, const kestrum::Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

template <class T>
uint64_t OwnerIdOf(T* target) {
  // A widget's tween is filed under the id of its object, which is how StopAll and CountFor, given
  // just the object, reach it.
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    return target->Id();
  } else {
    return target->Owner().Id();
  }
}

}  // namespace

TweenId TweenService::Start(uint64_t targetObjectId, AnyHandle target, double seconds, TweenOptions options,
                            std::function<bool(float)> apply) {
  // Ids begin at 1, which leaves 0 free for StartProperty to return when nothing was started. An
  // immediate tween uses up an id as well but is never queued.
  const TweenId id = m_nextId++;
  if (seconds <= 0) {
    // At once, inside this call: callers rely on the end value being in place when it returns.
    if (apply(1.0f) && options.on_complete && options.owner.Alive()) options.on_complete();
    return id;
  }
  Tween tween;
  tween.id = id;
  tween.targetObjectId = targetObjectId;
  tween.target = std::move(target);
  tween.duration = seconds;
  tween.easing = options.easing;
  tween.apply = std::move(apply);
  tween.onComplete = std::move(options.on_complete);
  tween.owner = std::move(options.owner);
  // Stopped tweens wait for the next step to be removed; thousands stopped within one frame (a long
  // log replayed) would make every stop and start scan them all. The step indexes the list, so
  // only outside a step may it shrink.
  if (!m_stepping && m_tweens.size() >= 2 * m_sizeAfterCompaction + 16) {
    // With 100 tweens left after the last clean-up, the next scan from here waits until the list
    // holds 216; the added 16 spares short lists.
    RemoveDead();
    // Counts the survivors, so a list full of live tweens raises the next threshold instead of
    // being scanned at every start.
    m_sizeAfterCompaction = m_tweens.size();
  }
  m_tweens.push_back(std::move(tween));
  return id;
}

// Common path of all the starters below: the type of `to` selects the Lerp overload, so numbers,
// vectors and colours share this code.
template <class T, class V, class Get, class Set>
TweenId TweenService::StartProperty(const Handle<T>& target, V to, double seconds, TweenOptions options, Get get,
                                    Set set) {
  T* t = target.Get();
  if (!t) return 0;  // a target gone before the start: no tween, no completion
  const V from = get(*t);
  // The closure keeps the handle, not `t`, because the target may be destroyed between frames. It
  // looks the target up again on each call, and its false tells Step to drop the tween without a
  // completion.
  auto apply = [target, from, to, set](float eased) {
    T* current = target.Get();
    if (!current) return false;
    set(*current, Lerp(from, to, eased));
    return true;
  };
  return Start(OwnerIdOf(t), AnyHandle(target), seconds, std::move(options), apply);
}

TweenId TweenService::Move(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const SceneObject& o) { return o.Rect().anchoredPosition; },
      [](SceneObject& o, Vec2 v) { o.Rect().anchoredPosition = v; });
}

// Reads and writes x alone, so a MoveY on the same object can run alongside without either undoing
// the other; a Move would write both axes.
TweenId TweenService::MoveX(Handle<SceneObject> target, float to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const SceneObject& o) { return o.Rect().anchoredPosition.x; },
      [](SceneObject& o, float v) { o.Rect().anchoredPosition.x = v; });
}

TweenId TweenService::MoveY(Handle<SceneObject> target, float to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const SceneObject& o) { return o.Rect().anchoredPosition.y; },
      [](SceneObject& o, float v) { o.Rect().anchoredPosition.y = v; });
}

TweenId TweenService::Scale(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const SceneObject& o) { return o.Rect().scale; },
      [](SceneObject& o, Vec2 v) { o.Rect().scale = v; });
}

TweenId TweenService::Size(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const SceneObject& o) { return o.Rect().sizeDelta; },
      [](SceneObject& o, Vec2 v) { o.Rect().sizeDelta = v; });
}

TweenId TweenService::Fade(Handle<Image> target, float alpha, double seconds, TweenOptions options) {
  return StartProperty(
      target, alpha, seconds, std::move(options), [](const Image& i) { return i.GetColor().a; },
      [](Image& i, float v) { i.SetAlpha(v); });
}

TweenId TweenService::Fade(Handle<TextLabel> target, float alpha, double seconds, TweenOptions options) {
  return StartProperty(
      target, alpha, seconds, std::move(options), [](const TextLabel& l) { return l.GetColor().a; },
      [](TextLabel& l, float v) { l.SetAlpha(v); });
}

TweenId TweenService::Fade(Handle<CanvasGroup> target, float alpha, double seconds, TweenOptions options) {
  return StartProperty(
      target, alpha, seconds, std::move(options), [](const CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

// Blends all four channels, so when it overlaps a Fade of the same image, the tween started later
// decides the alpha in each step. The type is spelled kestrum::Color because plain Color names
// this method inside the class.
TweenId TweenService::Color(Handle<Image> target, kestrum::Color to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const Image& i) { return i.GetColor(); },
      [](Image& i, const kestrum::Color& v) { i.SetColor(v); });
}

TweenId TweenService::Color(Handle<TextLabel> target, kestrum::Color to, double seconds, TweenOptions options) {
  return StartProperty(
      target, to, seconds, std::move(options), [](const TextLabel& l) { return l.GetColor(); },
      [](TextLabel& l, const kestrum::Color& v) { l.SetColor(v); });
}

TweenId TweenService::ScrollTo(Handle<ScrollRect> target, float normalized, double seconds, TweenOptions options) {
  return StartProperty(
      target, normalized, seconds, std::move(options),
      [](const ScrollRect& s) { return s.NormalizedVerticalPosition(); },
      [](ScrollRect& s, float v) { s.SetNormalizedVerticalPosition(v); });
}

void TweenService::StopAll(const SceneObject& target) {
  // Marks instead of erasing, since a completion may call this while Step is indexing the list;
  // marked tweens further on in that step are skipped.
  for (auto& tween : m_tweens)
    if (tween.targetObjectId == target.Id()) tween.dead = true;
}

// An id that is 0, finished or unknown matches nothing, so a caller may stop a tween without
// checking it first.
void TweenService::Stop(TweenId id) {
  for (auto& tween : m_tweens)
    if (tween.id == id) tween.dead = true;
}

// The target is checked too, because a tween whose target has gone stays unmarked until the next
// step notices.
bool TweenService::IsRunning(TweenId id) const {
  return std::any_of(m_tweens.begin(), m_tweens.end(),
                     [&](const Tween& t) { return t.id == id && !t.dead && t.target.Alive(); });
}

size_t TweenService::CountFor(const SceneObject& target) const {
  return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [&](const Tween& t) {
    return t.targetObjectId == target.Id() && !t.dead && t.target.Alive();
  }));
}

size_t TweenService::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(m_tweens.begin(), m_tweens.end(), [](const Tween& t) { return !t.dead && t.target.Alive(); }));
}

void TweenService::RemoveDead() {
  // The survivors keep their relative order, on which the start order of writes and completions
  // depends.
  m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(), [](const Tween& t) { return t.dead; }),
                 m_tweens.end());
}

void TweenService::Step(double seconds) {
  // While this is set, Start leaves dead entries in place; erasing them would shift the tweens
  // behind the loop's index.
  m_stepping = true;
  // Fixed before the loop, so tweens appended by completions lie beyond it and receive no time
  // from this frame.
  const size_t count = m_tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // Completions may start tweens (growing the vector), so index afresh and hold no reference
    // across a call into game code.
    if (m_tweens[i].dead) continue;
    if (!m_tweens[i].target.Alive()) {
      m_tweens[i].dead = true;
      continue;
    }
    Tween& tween = m_tweens[i];
    tween.elapsed += seconds;
    const bool finished = tween.elapsed + kTimeTolerance >= tween.duration;
    // A late frame gives exactly 1, which makes Lerp return the end value itself. Before that,
    // 0.05 s into a 0.2 s tween is 0.25, which out-quad eases to 0.4375.
    const float progress = finished ? 1.0f : static_cast<float>(tween.elapsed / tween.duration);
    if (!tween.apply(Ease(tween.easing, progress))) {
      tween.dead = true;
      continue;
    }
    if (!finished) continue;
    // Set before the completion runs, so IsRunning already answers false for this tween inside it.
    tween.dead = true;
    // Taken out of the list first: if the completion starts a tween, the vector may reallocate,
    // which would leave `tween` dangling and move the function while it is running.
    std::function<void()> complete = std::move(tween.onComplete);
    const AnyHandle owner = tween.owner;
    if (complete && owner.Alive()) GuardedCall("tween completion", complete);
  }
  m_stepping = false;
  RemoveDead();
  m_sizeAfterCompaction = m_tweens.size();
}

}  // namespace kestrum
