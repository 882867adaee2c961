/*
 * Pulls whole numbers into a rule's range or onto its nearest listed member, measures where an
 * overlong text is cut, and holds the model's shared rules. The header's Apply and KeptLength
 * reach the first two once they have checked the rule's kind. Each shared rule is a local static
 * built on its first call, so tables set up during static initialisation can use it.
 */
#include "save/SaveValueRule.h"

#include "save/TextCut.h"

namespace kestrum {

int64_t SaveValueRule::Whole(int64_t value) const {
  const double clamped = std::clamp(static_cast<double>(value), m_min, m_max);
  // An unchanged value is returned as the integer it came in as, not converted back from double.
  if (m_members.empty()) return clamped == static_cast<double>(value) ? value : static_cast<int64_t>(clamped);
  // The first member not below the value, or the one before it when that one is nearer.
  const auto at = std::lower_bound(m_members.begin(), m_members.end(), value,
                                   [](int member, int64_t v) { return member < v; });
  if (at == m_members.end()) return m_members.back();
  if (at == m_members.begin() || *at == value) return *at;
  const int below = *(at - 1);
  // With members 1, 2, 5, a 3 finds 5 and steps back to 2, since 1 <= 2; a 4 stays at 5.
  return value - below <= *at - value ? below : *at;
}

size_t SaveValueRule::CutLength(std::string_view text) const { return TextCut::Length(text, m_maxBytes); }

const SaveValueRule& SaveRules::Age() {
  static const SaveValueRule rule = SaveValueRule::Range(0, 500);
  return rule;
}

const SaveValueRule& SaveRules::Count() {
  // Twice this bound still fits an int32_t.
  static const SaveValueRule rule = SaveValueRule::Range(0, 1e9);
  return rule;
}

const SaveValueRule& SaveRules::Signed() {
  static const SaveValueRule rule = SaveValueRule::Range(-1e9, 1e9);
  return rule;
}

const SaveValueRule& SaveRules::Percent() {
  static const SaveValueRule rule = SaveValueRule::Range(0, 100);
  return rule;
}

const SaveValueRule& SaveRules::Score() {
  static const SaveValueRule rule = SaveValueRule::Range(-100, 100);
  return rule;
}

const SaveValueRule& SaveRules::Money() {
  static const SaveValueRule rule = SaveValueRule::Range(-1e12, 1e12);
  return rule;
}

const SaveValueRule& SaveRules::Name() {
  static const SaveValueRule rule = SaveValueRule::Text(256);
  return rule;
}

const SaveValueRule& SaveRules::LogLine() {
  static const SaveValueRule rule = SaveValueRule::Text(4096);
  return rule;
}

const SaveValueRule& SaveRules::Text() {
  static const SaveValueRule rule = SaveValueRule::Text(65536);
  return rule;
}

}  // namespace kestrum
