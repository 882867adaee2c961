// Checked weak references to scene objects and components, built from each object's life token.
// A handle goes null as soon as its object is queued for destroy (or freed); test it before use.
#pragma once

#include <memory>

namespace kestrum {

// The per-object token that handles watch. Its only job is to expire.
struct LifeToken {};

// A typed weak handle. `T` is a SceneObject or a Component (or a class derived from either); both
// offer `LifeToken()`. The handle watches the token without keeping it (or the object) alive and
// keeps the object's address beside it, which it hands out only while the token lives: an object
// expires its token before it is freed, so a non-null answer never points at freed memory.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(T* object) {  // NOLINT: implicit, so `Handle<Button> h = &button;` reads naturally
    if (object) {
      const std::shared_ptr<kestrum::LifeToken>& token = object->LifeToken();
      if (token) {
        m_token = token;
        m_object = object;
      }
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : m_token(other.Token()), m_object(other.Get()) {}  // NOLINT: upcast

  // The object, or null once it is gone. Valid for the rest of the current call on the main
  // thread: destroy is deferred to the end of the frame or the event dispatch. Only reads the
  // token's count: asking costs no reference counting.
  T* Get() const { return m_token.expired() ? nullptr : m_object; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return !m_token.expired(); }
  bool IsNull() const { return m_token.expired(); }

  // Down-cast; null when the object is gone or is not a U.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  const std::weak_ptr<kestrum::LifeToken>& Token() const { return m_token; }

  friend bool operator==(const Handle& a, const Handle& b) {
    return !a.m_token.owner_before(b.m_token) && !b.m_token.owner_before(a.m_token) && a.Get() == b.Get();
  }

private:
  std::weak_ptr<kestrum::LifeToken> m_token;
  T* m_object = nullptr;
};

// An untyped owner reference for timers and tween completions. Unbound (the default) means "no
// owner": the work runs regardless. Bound to an object or component, the work is skipped once that
// owner is gone, also when the handle was already null when bound.
class AnyHandle {
public:
  AnyHandle() = default;
  template <class T>
  AnyHandle(const Handle<T>& handle) : m_weak(handle.Token()), m_bound(true) {}  // NOLINT
  template <class T>
  AnyHandle(T* object) : AnyHandle(Handle<T>(object)) {}  // NOLINT

  bool IsBound() const { return m_bound; }
  bool Alive() const { return !m_bound || !m_weak.expired(); }

private:
  std::weak_ptr<const void> m_weak;
  bool m_bound = false;
};

}  // namespace kestrum
