// The one-pass template filler: which placeholder wins where two could start, the placeholders
// outside the list, and values that are never read again.
#include <gtest/gtest.h>

#include "data/TemplateFiller.h"

namespace {

TEST(TemplateFillerTest, FillsEveryOccurrenceInOnePass) {
  struct Case {
    std::string text;
    std::string result;
  };
  // The combined placeholder starts at the same character as "<first name>". Where the whole of it
  // fits it must win, or the first case would give "FIRST LAST and FIRST LAST".
  const std::vector<std::string> placeholders = {"<first name> <surname>", "<first name>", "<surname>"};
  const std::vector<Case> cases = {
      {"<first name> <surname> and <first name> <surname>", "FULL and FULL"},
      {"<first name>'s and <surname>'s", "FIRST's and LAST's"},
      {"<first name><surname>", "FIRSTLAST"},
      {"<first name> <surname possessive>", "FIRST <surname possessive>"},  // not in the list: stays
      {"no placeholder", "no placeholder"},
      {"<<first name>>", "<FIRST>"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TemplateFiller filler(c.text, placeholders);
    filler.Set("<first name> <surname>", "FULL");
    filler.Set("<first name>", "FIRST");
    filler.Set("<surname>", "LAST");
    EXPECT_EQ(filler.Result(), c.result);
  }
}

TEST(TemplateFillerTest, HasTellsWhatTheTemplateHoldsAndUnsetOnesStay) {
  TemplateFiller filler("<first name> <surname> met <name>",
                        {"<first name> <surname>", "<first name>", "<name>"});
  EXPECT_TRUE(filler.Has("<first name> <surname>"));
  EXPECT_FALSE(filler.Has("<first name>"));  // only as part of the longer one that won
  EXPECT_TRUE(filler.Has("<name>"));
  EXPECT_FALSE(filler.Has("<city>"));
  // "<name>" is in the list but gets no value, so it stays in the result as written and is not
  // blanked.
  filler.Set("<first name> <surname>", "Ana Silva");
  EXPECT_EQ(filler.Result(), "Ana Silva met <name>");
}

TEST(TemplateFillerTest, InsertedValuesAreNeverReadAgain) {
  // The values are swapped on purpose. Replacing one after the other would first give "<b> then
  // <b>" and then "<a> then <a>".
  TemplateFiller filler("<a> then <b>", {"<a>", "<b>"});
  filler.Set("<a>", "<b>");
  filler.Set("<b>", "<a>");
  EXPECT_EQ(filler.Result(), "<b> then <a>");
}

TEST(TemplateFillerTest, OtherPlaceholdersAreCollectedOnceInOrder) {
  struct Case {
    std::string text;
    std::vector<std::string> others;
  };
  // Listed placeholders such as "<city>" are left out, and "<x/y>" is reported once although it
  // occurs twice.
  const std::vector<Case> cases = {
      {"<x/y> <city> <num1-2> <x/y>", {"<x/y>", "<num1-2>"}},
      {"a < b", {}},
      {"<a <b> c>", {"<b>"}},  // the first "<" has another before its ">"
      {"tail <open", {}},
      {"<>", {"<>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The last argument turns on the collecting of placeholders outside the list.
    TemplateFiller filler(c.text, {"<city>"}, true);
    EXPECT_EQ(filler.Others(), c.others);
    EXPECT_EQ(filler.Result(), c.text);  // nothing set, nothing changed
  }
  // A collected placeholder can be set like a listed one, and its value goes to every occurrence.
  TemplateFiller filler("<up/down> and <up/down>; <city>", {"<city>"}, true);
  filler.Set("<up/down>", "up");
  filler.Set("<city>", "Paris");
  EXPECT_EQ(filler.Result(), "up and up; Paris");
  // Without that argument the same text reports no others.
  TemplateFiller plain("<up/down>", {"<city>"});
  EXPECT_TRUE(plain.Others().empty());
}

}  // namespace
