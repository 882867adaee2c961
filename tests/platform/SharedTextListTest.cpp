/*
 * Checks that a shared list of strings reads like a plain vector, and that copies use one list
 * until one of them is assigned or cleared.
 */
#include "platform/text/SharedTextList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrum {
namespace {

using Texts = std::vector<std::string>;

TEST(SharedTextList, ReadsLikeItsListAndCopiesShareItUntilOneChanges) {
  const SharedTextList empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.begin(), empty.end());
  // A list that was never assigned still converts to a vector reference, so there has to be an
  // empty vector to refer to.
  EXPECT_EQ(static_cast<const Texts&>(empty), Texts{});

  SharedTextList cities;
  cities = Texts{"Porto", "Faro", "Braga"};
  ASSERT_EQ(cities.size(), 3u);
  EXPECT_EQ(cities[1], "Faro");
  EXPECT_EQ(cities.front(), "Porto");
  EXPECT_EQ(cities.back(), "Braga");
  EXPECT_THROW((void)cities.at(3), std::out_of_range);
  EXPECT_EQ(Texts(cities.begin(), cities.end()), (Texts{"Porto", "Faro", "Braga"}));

  SharedTextList copy = cities;
  EXPECT_TRUE(copy.SharesListWith(cities));
  // Addresses are compared because equal contents would also pass after a full copy.
  EXPECT_EQ(&copy.Vector(), &cities.Vector());

  // Each way of changing a copy leaves the other as it was.
  copy = Texts{"Coimbra"};
  EXPECT_EQ(copy, Texts{"Coimbra"});
  EXPECT_FALSE(copy.SharesListWith(cities));
  SharedTextList cleared = cities;
  cleared.clear();
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(cities, (Texts{"Porto", "Faro", "Braga"}));
}

}  // namespace
}  // namespace kestrum
