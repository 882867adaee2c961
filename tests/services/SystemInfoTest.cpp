// Region and language of the host, taken from a given locale environment.
#include "platform/services/HostSystemInfo.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrum {
namespace {

// Checks how HostSystemInfo derives a region code and an English language name from LC_ALL and
// LANG. The helper replaces the real environment with a lookup in the given map, so results do not
// depend on the host; a name not in the map reads as unset, which differs from a variable set to
// an empty text.
HostSystemInfo WithEnvironment(std::map<std::string, std::string> variables) {
  return HostSystemInfo([variables](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  });
}

TEST(HostSystemInfoTest, RegionAndLanguageComeFromTheLocale) {
  struct Case {
    std::string lang;
    std::string region;
    std::string language;
  };
  // Region and language are judged separately: xx_YY keeps its region though the language is
  // unknown, while the 419 of es_419 is no two-letter region. Lower-case en_gb gives GB.
  const Case cases[] = {
      {"en_US.UTF-8", "US", "English"},
      {"de_DE@euro", "DE", "German"},
      {"pt_BR", "BR", "Portuguese"},
      {"fr", "", "French"},
      {"en_gb.utf8", "GB", "English"},
      {"sr_RS@latin", "RS", "Serbo-Croatian"},
      {"he_IL.UTF-8", "IL", "Hebrew"},
      {"nb_NO.UTF-8", "NO", "Norwegian"},
      {"es_419.UTF-8", "", "Spanish"},
      {"xx_YY", "YY", ""},
      {"C", "", ""},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"_", "", ""},
      {"e1_U2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LANG=" + c.lang);
    const HostSystemInfo info = WithEnvironment({{"LANG", c.lang}});
    EXPECT_EQ(info.Region(), c.region);
    EXPECT_EQ(info.Language(), c.language);
  }
}

TEST(HostSystemInfoTest, LcAllOverridesLangUnlessEmpty) {
  const HostSystemInfo both = WithEnvironment({{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}});
  EXPECT_EQ(both.Region(), "JP");
  EXPECT_EQ(both.Language(), "Japanese");

  // LC_ALL is set but empty, so LANG decides.
  const HostSystemInfo emptyOverride = WithEnvironment({{"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}});
  EXPECT_EQ(emptyOverride.Region(), "IT");
  EXPECT_EQ(emptyOverride.Language(), "Italian");

  const HostSystemInfo none = WithEnvironment({});
  EXPECT_EQ(none.Region(), "");
  EXPECT_EQ(none.Language(), "");
}

}  // namespace
}  // namespace kestrum
