// The base of what a person is doing: going to school, working a job, serving in the military or
// serving a prison term.
#pragma once

#include <memory>

#include "model/OccupationTypes.h"

// Abstract: only its four kinds are made, and records are owned through std::shared_ptr made from the
// concrete kind (the destructor is protected and not virtual; there are no virtual operations).
//
// Kind() is the concrete class, an OCCUPATION_TYPE value fixed when the object is made. OccupationType
// is a saved number that a damaged save file can set to anything, so never downcast on it: use As<T>().
class PalimorSimOccupation {
 public:
  int OccupationType = 0;  // OCCUPATION_TYPE
  float Salary = 0.0f;     // yearly pay; stays 0 for a student and a prisoner

  int Kind() const { return m_kind; }

  // The occupation as its concrete kind T, or null when it is of another kind (or null itself).
  template <class T>
  static std::shared_ptr<T> As(const std::shared_ptr<PalimorSimOccupation>& occupation) {
    if (!occupation || occupation->Kind() != T::kKind) return nullptr;
    return std::static_pointer_cast<T>(occupation);
  }

 protected:
  explicit PalimorSimOccupation(int kind);
  ~PalimorSimOccupation() = default;

 private:
  int m_kind;  // OCCUPATION_TYPE of the concrete class
};
