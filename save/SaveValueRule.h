// What the model can use of a member read from the save file. The reader holds every value to its
// member's rule before the member is set, so a damaged or crafted file can put no value into the
// model that its arithmetic, its tables or the screen cannot take.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "save/SaveFormatError.h"

namespace kestrum {

// A member type of the game's own that holds texts (the log's lines, kept in one buffer) is
// declared true here beside its codec, so that its table line takes a text bound. Its codec holds
// each text to the bound as it reads it (a ReadInto that takes the rule).
template <class M>
inline constexpr bool kSaveHoldsTexts = false;

class SaveValueRule {
public:
  enum class Kind { None, Number, Text };

  // Numbers from min to max; one beyond becomes the nearer end. A float that is not a number has no
  // nearest sound value: it fails the read.
  static SaveValueRule Range(double min, double max) { return SaveValueRule(Kind::Number, min, max, {}, 0); }
  // Only these whole numbers (an enumeration with gaps); any other becomes the nearest of them, the
  // smaller one on a tie.
  static SaveValueRule OneOf(std::initializer_list<int> members) {
    if (members.size() == 0) throw std::logic_error("an enumeration rule without members");
    const auto [low, high] = std::minmax(members);
    std::vector<int> sorted(members);
    std::sort(sorted.begin(), sorted.end());
    return SaveValueRule(Kind::Number, low, high, std::move(sorted), 0);
  }
  // Texts of at most this many bytes; a longer one is cut after its last whole character that fits,
  // its combining marks with it (TextCut).
  static SaveValueRule Text(size_t maxBytes) { return SaveValueRule(Kind::Text, 0, 0, {}, maxBytes); }
  // Every value the member can be read as is taken as it is: for truth values, records, unions
  // and the log category, and for records whose values the model does not use.
  static SaveValueRule None() { return SaveValueRule(Kind::None, 0, 0, {}, 0); }

  // The kind of rule a member of type M takes: texts a text bound, numbers a range, others none.
  template <class M>
  static constexpr Kind KindFor() {
    if constexpr (IsText<M>()) return Kind::Text;
    else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t> ||
                       std::is_same_v<M, std::vector<int32_t>>)
      return Kind::Number;
    else
      return Kind::None;
  }
  Kind GetKind() const { return m_kind; }

  void Apply(int32_t& value) const {
    if (m_kind == Kind::Number) value = static_cast<int32_t>(Whole(value));
  }
  void Apply(int64_t& value) const {
    if (m_kind == Kind::Number) value = Whole(value);
  }
  void Apply(float& value) const {
    if (m_kind != Kind::Number) return;
    if (std::isnan(value)) throw SaveFormatError("a float member is not a number");
    value = static_cast<float>(std::clamp(static_cast<double>(value), m_min, m_max));
  }
  void Apply(std::string& text) const {
    if (m_kind == Kind::Text && text.size() > m_maxBytes) text.resize(CutLength(text));
  }
  // How much of a text the bound keeps: all of it, or up to where a longer one is cut.
  size_t KeptLength(std::string_view text) const {
    return m_kind != Kind::Text || text.size() <= m_maxBytes ? text.size() : CutLength(text);
  }
  void Apply(std::optional<std::string>& text) const {
    if (text) Apply(*text);
  }
  template <class E>
  void Apply(std::vector<E>& list) const {
    for (E& element : list) Apply(element);
  }
  template <class E>
  void Apply(std::optional<std::vector<E>>& list) const {
    if (list) Apply(*list);
  }
  template <class T>
  void Apply(T&) const {
    static_assert(!kSaveHoldsTexts<T>, "texts held in a type of the game's own are bounded by its codec as it reads");
  }

private:
  SaveValueRule(Kind kind, double min, double max, std::vector<int> members, size_t maxBytes)
      : m_kind(kind), m_min(min), m_max(max), m_members(std::move(members)), m_maxBytes(maxBytes) {}

  template <class M>
  static constexpr bool IsText() {
    using Text = std::optional<std::string>;
    return kSaveHoldsTexts<M> || std::is_same_v<M, std::string> || std::is_same_v<M, Text> ||
           std::is_same_v<M, std::vector<std::string>> ||
           std::is_same_v<M, std::optional<std::vector<std::string>>> || std::is_same_v<M, std::vector<Text>> ||
           std::is_same_v<M, std::optional<std::vector<Text>>>;
  }

  int64_t Whole(int64_t value) const;
  size_t CutLength(std::string_view text) const;

  Kind m_kind;
  double m_min;
  double m_max;
  std::vector<int> m_members;  // empty: every whole number of the range
  size_t m_maxBytes;
};

// The kinds of value of the model. Ages reach a few hundred years at most; counts and years are
// never negative, and a billion of them leaves room for their yearly growth; attributes and the
// catalogue's minimums are percentages, its scores small numbers of either sign; money and factors are finite, within bounds far
// beyond any life yet small enough that a year's arithmetic stays finite. A name or a place is one
// line of a label; a log line a paragraph; other texts (the obituary) a page or two.
struct SaveRules {
  static const SaveValueRule& Age();
  static const SaveValueRule& Count();
  static const SaveValueRule& Signed();
  static const SaveValueRule& Percent();
  static const SaveValueRule& Score();
  static const SaveValueRule& Money();
  static const SaveValueRule& Name();
  static const SaveValueRule& LogLine();
  static const SaveValueRule& Text();
};

// The rule of a member that its table line does not name: counts for whole numbers, money for
// floats, the general bound for texts, none for the rest.
template <class M>
SaveValueRule DefaultSaveValueRule() {
  constexpr SaveValueRule::Kind kind = SaveValueRule::KindFor<M>();
  if constexpr (std::is_same_v<M, float>) return SaveRules::Money();
  else if constexpr (kind == SaveValueRule::Kind::Text) return SaveRules::Text();
  else if constexpr (kind == SaveValueRule::Kind::Number) return SaveRules::Count();
  else return SaveValueRule::None();
}

}  // namespace kestrum
