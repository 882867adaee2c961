// Facts read once at start-up: uname for the system, LC_ALL or LANG for region and language.
#include "platform/services/HostSystemInfo.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <utility>

#include "kestrum/BuildConfig.h"

namespace kestrum {
namespace {

// ISO 639 codes (with the older and regional aliases) to the names of the game's language table.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
    {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "Serbo-Croatian"},
    {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// Plain ranges instead of <cctype>, so the answer does not depend on the C locale and a char with
// a negative value is simply no letter.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Empty text gives false, so the callers turn away a missing language or territory with the same
// test as a malformed one.
bool AllLetters(const std::string& text) {
  for (char c : text) {
    if (!IsAsciiLetter(c)) return false;
  }
  return !text.empty();
}

// A locale name is language[_territory][.codeset][@modifier].
struct LocaleParts {
  std::string language;
  std::string territory;
};

// Cuts at the first '.' or '@', then at the first '_': "sr_RS.UTF-8@latin" becomes "sr_RS", then
// "sr" and "RS". Without an underscore the whole name is the language, since substr up to npos
// takes everything, and the territory stays empty.
LocaleParts Split(const std::string& locale) {
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = name.find('_');
  LocaleParts parts;
  parts.language = name.substr(0, underscore);
  if (underscore != std::string::npos) parts.territory = name.substr(underscore + 1);
  return parts;
}

// The table's codes are lower case, so the code is lowered before the linear search: "DE" finds
// "German". "C" and "POSIX" pass the letter test but match no entry, which gives "".
std::string LanguageName(std::string code) {
  if (!AllLetters(code)) return "";
  for (char& c : code) c = Lower(c);
  for (const auto& [iso, name] : kLanguages) {
    if (code == iso) return name;
  }
  return "";
}

std::string RegionCode(std::string territory) {
  if (territory.size() != 2 || !AllLetters(territory)) return "";  // e.g. the numeric "419"
  for (char& c : territory) c = Upper(c);
  return territory;
}

// Joins three uname fields with spaces; if the call fails, the bare system name still gives
// callers something to show.
std::string DescribeOperatingSystem() {
  struct utsname names {};
  if (::uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

}  // namespace

HostSystemInfo::HostSystemInfo()
    : HostSystemInfo([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // A std::string must not be built from a null pointer, so an unset variable has to leave
        // here. One set to "" comes back as an empty string, and the other constructor skips it.
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      }) {}

// The lookup is used only during construction and not kept, so a later change of the environment
// does not alter the stored region and language.
HostSystemInfo::HostSystemInfo(const Environment& environment) : m_operatingSystem(DescribeOperatingSystem()) {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const std::optional<std::string> value = environment(variable);
    // The first variable with text wins, and an empty one counts as unset: LC_ALL="" with
    // LANG="de_AT.UTF-8" gives "German" and "AT". LC_ALL="C" does win, though, and leaves both
    // facts empty whatever LANG says.
    if (value && !value->empty()) {
      locale = *value;
      break;
    }
  }
  const LocaleParts parts = Split(locale);
  m_language = LanguageName(parts.language);
  m_region = RegionCode(parts.territory);
}

std::string HostSystemInfo::AppVersion() const { return build::kVersion; }

bool HostSystemInfo::IsDebugBuild() const { return build::kDebugBuild; }

// Read afresh on each call, unlike the stored facts. It is wall-clock time, which can jump when
// the system clock is set.
std::chrono::system_clock::time_point HostSystemInfo::Now() const { return std::chrono::system_clock::now(); }

}  // namespace kestrum
