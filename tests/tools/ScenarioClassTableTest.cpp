// The random player's table of scenario classes: lives counted once per class, every registered
// class listed in registration order whether shown or not, and the unregistered ones after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/autoplay/ScenarioClassTable.h"

namespace {

using Row = ScenarioClassTable::Row;

TEST(ScenarioClassTableTest, CountsLivesNotShowingsAndListsTheUnregisteredAfterTheRegistry) {
  ScenarioClassTable table;
  table.CountLife({"Date", "Date", "Gym", "Surgeons"});
  table.CountLife({"Date", "Adopt"});
  table.CountLife({});
  const std::vector<Row> rows = table.Rows({"Gym", "Date", "Lottery"});
  const std::vector<Row> expected = {
      {"Gym", 1, true}, {"Date", 2, true}, {"Lottery", 0, true}, {"Adopt", 1, false}, {"Surgeons", 1, false}};
  EXPECT_EQ(rows, expected);
}

TEST(ScenarioClassTableTest, ThePrintedTableMarksTheUnregisteredAndCountsTheClassesNeverShown) {
  ScenarioClassTable table;
  table.CountLife({"Date", "Surgeons"});
  const std::string text = table.Format({"Date", "Lottery", "Gym"});
  EXPECT_NE(text.find("       1  Date\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       0  Lottery\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       1  Surgeons *\n"), std::string::npos) << text;
  EXPECT_NE(text.find("registered classes never shown: 2 of 3\n"), std::string::npos) << text;
  EXPECT_LT(text.find("Gym"), text.find("Surgeons")) << "registered classes come first";
}

}  // namespace
