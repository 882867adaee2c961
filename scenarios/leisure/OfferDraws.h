// What the offers of drink, drugs and food share: an item not offered before in this life, drawn a
// bounded number of times, and the name test of the drug and food lists.
#pragma once

#include <string>
#include <vector>

class OfferDraws {
 public:
  OfferDraws() = delete;

  // An offer gives up looking for a new item after this many draws and takes the last one, so a
  // life that has been offered every item still gets its dialog.
  static constexpr int kMaxDraws = 500;

  // Draws with `draw` until `offeredBefore` passes an item, at most kMaxDraws times; the last draw is
  // taken whatever it is.
  template <class Draw, class OfferedBefore>
  static auto DrawNotOfferedBefore(Draw draw, OfferedBefore offeredBefore) {
    auto item = draw();
    for (int drawn = 1; drawn < kMaxDraws && offeredBefore(item); ++drawn)
      item = draw();
    return item;
  }

  // Whether some entry of the list equals the name, both lower-cased and trimmed.
  static bool ListHoldsName(const std::vector<std::string>& list, const std::string& name);
};
