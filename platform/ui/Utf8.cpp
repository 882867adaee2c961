/*
 * Filters text in one forward pass, copying each sequence that passes the checks as a whole.
 */
#include "platform/ui/Utf8.h"

namespace kestrum::utf8 {

std::string Sanitized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = SequenceLength(lead);
    bool valid = !IsContinuation(lead) && i + length <= text.size() && (lead < 0xF5) && lead != 0xC0 && lead != 0xC1;
    for (size_t k = 1; valid && k < length; ++k) valid = IsContinuation(static_cast<unsigned char>(text[i + k]));
    if (valid) out.append(text.substr(i, length));
    // A rejected lead costs one byte, so what follows is tested afresh: E2 41 loses E2 and keeps
    // 41.
    i += valid ? length : 1;
  }
  return out;
}

}  // namespace kestrum::utf8
