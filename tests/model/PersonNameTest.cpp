// Person names: trimming, the order of the full name, possessives.
#include <gtest/gtest.h>

#include "model/PalimorSimPersonName.h"

namespace {

TEST(PersonNameTest, FullNameFollowsTheNameOrder) {
  // The padding and the carriage return pin that the constructor trims both ends of each part
  // before storing it.
  const PalimorSimPersonName western("  Ann ", " Lee\r", false);
  EXPECT_EQ(western.FirstName, "Ann");
  EXPECT_EQ(western.LastName, "Lee");
  EXPECT_EQ(western.FullName(), "Ann Lee");
  EXPECT_EQ(western.Description(), "Ann Lee");
  EXPECT_EQ(western.FirstNamePossessive(), "Ann's");
  EXPECT_FALSE(western.IsCustom);

  const PalimorSimPersonName reversed("Yuki", "Sato", true);
  EXPECT_EQ(reversed.FullName(), "Sato Yuki");
  EXPECT_EQ(reversed.FirstNamePossessive(), "Yuki's");

  // Even with both parts empty, the separating space stays: "" + " " + "" gives " ".
  const PalimorSimPersonName empty(true);
  EXPECT_EQ(empty.FullName(), " ");
  // A final s gets no special treatment: James becomes James's.
  EXPECT_EQ(PalimorSimPersonName("James", "", false).FirstNamePossessive(), "James's");
}

}  // namespace
